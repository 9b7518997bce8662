#include "ui/KyUiMessageBox.h"

#include "ui/UserInterface.h"

namespace {

OdArray<int> buttonsOf(unsigned style) {
  constexpr unsigned kButtonsMask = 0xF;
  switch (style & kButtonsMask) {
    case MB_YESNOCANCEL:
      return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
      return {IDYES, IDNO};
    default:
      return {IDOK};
  }
}

}  // namespace

int KyUiMessageBox(std::wstring_view text, unsigned style, std::wstring_view keywords) {
  UserInterface::Message message{.text = OdString(text),
                                 .buttons = buttonsOf(style),
                                 .isWarning = (style & MB_ICONWARNING) != 0,
                                 .keywords = OdString(keywords)};
  const bool secondIsDefault = (style & MB_DEFBUTTON2) && message.buttons.size() > 1;
  message.defaultButton = message.buttons[secondIsDefault ? 1 : 0];
  UserInterface* const user = UserInterface::current();
  return (user ? user->ask(message) : std::nullopt).value_or(message.buttons.back());
}
