// The one way from the dialog layer to the user. The host implements it.
#pragma once

#include <optional>

#include "base/Types.h"

class CKyUiDialog;

// An entry of a context menu; one without a command is a separator.
struct CKyUiMenuItem {
  int command = 0;
  OdString text;
  bool enabled = true;
};

// The newest object of this class serves the dialog layer. Without one, every dialog is cancelled.
class UserInterface {
 public:
  struct Message {
    OdString text;
    OdArray<int> buttons;  // IDOK, IDYES and so on
    int defaultButton = 0;
    bool isWarning = false;
    // A box that stands for a command's question also takes the keywords of that question, as a keyword list
    // ("Save Discard _Save Discard"): the first presses the first button, and so on.
    OdString keywords;
  };

  UserInterface(const UserInterface&) = delete;
  UserInterface& operator=(const UserInterface&) = delete;
  static UserInterface* current();

  // Lets the user work the dialog until it has ended or the user has given up. Calls nest.
  virtual void runModal(CKyUiDialog& dialog) = 0;
  // The button pressed, or none when the box was dismissed.
  virtual std::optional<int> ask(const Message& message) = 0;
  // The command of an enabled item, or none.
  virtual std::optional<int> chooseFromMenu(const OdArray<CKyUiMenuItem>& menu) = 0;
  virtual void showHelp() = 0;
  // A dialog could not be opened.
  virtual void reportFailure(const OdString& reason) = 0;

 protected:
  UserInterface();
  virtual ~UserInterface();

 private:
  UserInterface* previous_;
};
