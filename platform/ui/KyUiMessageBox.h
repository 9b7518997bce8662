// A message, or a question with standard buttons, that the user must answer before the work goes on.
#pragma once

#include "base/Types.h"

// The answers of message boxes and dialogs.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// A style is one set of buttons, with or without the flags below it.
constexpr unsigned MB_OK = 0;
constexpr unsigned MB_YESNOCANCEL = 3;
constexpr unsigned MB_YESNO = 4;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_DEFBUTTON2 = 0x100;

// Answers the button pressed. A box that is dismissed answers its last button: Cancel, else No, else OK.
// `keywords`, when the box stands for a command's question, are that question's, which press the buttons in
// their order (see UserInterface::Message).
int KyUiMessageBox(std::wstring_view text, unsigned style = MB_OK, std::wstring_view keywords = {});
