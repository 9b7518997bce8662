// Dialogs, message boxes and context menus at the console: shown as text, and worked with gestures that come
// from the same input as every other answer.
#pragma once

#include <functional>

#include "Console.h"
#include "sdk/UserConsole.h"
#include "ui/UserInterface.h"

namespace host {

class ConsoleDialogs final : public UserInterface {
 public:
  ConsoleDialogs(Console& console, const UserConsole& user) : console_(console), user_(user) {}

  void runModal(CKyUiDialog& dialog) override;
  std::optional<int> ask(const Message& message) override;
  std::optional<int> chooseFromMenu(const OdArray<CKyUiMenuItem>& menu) override;
  void showHelp() override;
  void reportFailure(const OdString& reason) override { console_.reportError(reason); }

 private:
  // Some commands open a dialog although dialogs are off. A script may work it all the same, or go on with
  // its next command, which dismisses it.
  bool isPassedOver(const std::function<bool(std::wstring_view)>& takesAnswer);

  Console& console_;
  const UserConsole& user_;
  // What the gesture that opens a menu wants of it, until the menu has taken it.
  std::optional<int> menuCommand_;
  int openDialogs_ = 0;
};

}  // namespace host
