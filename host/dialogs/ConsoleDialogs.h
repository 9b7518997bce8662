// Dialogs, message boxes and context menus at the console: shown as text, and worked with gestures that come
// from the same input as every other answer.
#pragma once

#include "Console.h"
#include "ui/UserInterface.h"

namespace host {

class ConsoleDialogs final : public UserInterface {
 public:
  explicit ConsoleDialogs(Console& console) : console_(console) {}

  void runModal(CKyUiDialog& dialog) override;
  std::optional<int> ask(const Message& message) override;
  std::optional<int> chooseFromMenu(const OdArray<CKyUiMenuItem>& menu) override;
  void showHelp() override;
  void reportFailure(const OdString& reason) override { console_.reportError(reason); }

 private:
  Console& console_;
  // What the gesture that opens a menu wants of it, until the menu has taken it.
  std::optional<int> menuCommand_;
};

}  // namespace host
