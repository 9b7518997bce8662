// Dialogs and menus as text. No text ends in a line break.
#pragma once

#include "ui/CKyUiDialog.h"

namespace host {

// The caption, and each control with its id, text, state and contents.
OdString textForm(const CKyUiDialog& dialog);
OdString textForm(const OdArray<CKyUiMenuItem>& menu);

// What a form leaves out: the control's tooltip, and how it follows the dialog's size.
OdString aboutText(const CKyUiControl& control);

}  // namespace host
