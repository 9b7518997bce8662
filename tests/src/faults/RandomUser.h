// A user at a terminal who gives commands at random, and answers whatever they ask by the look of the prompt.
// An answer that is refused is replaced by another, and left out of the trial's script.
#pragma once

#include <deque>

#include "src/faults/Trial.h"

class RandomUser : private std::streambuf {
 public:
  // A reckless one also copies elements, leaves the plane and types numbers at the limits of what can be
  // held.
  RandomUser(Trial& trial, bool reckless) : trial_(trial), dice_(trial.dice), reckless_(reckless) {}

  // Gives the error line that ended the command, if one did.
  std::string giveCommand();
  // The words of the last command, and whether any of its answers was a cancel or failed.
  const std::string& lastCommand() const { return command_; }
  bool wasInterrupted() const { return interrupted_; }
  // What was typed at the last command prompt and after it: the command's name, then its answers and
  // gestures. The names of all that were typed at a command prompt in the last command, in turn.
  const OdArray<std::string>& lastTyped() const { return typed_; }
  const OdArray<std::string>& commandsTyped() const { return commandsTyped_; }

 private:
  int_type underflow() override;

  std::string chooseCommand();
  std::string answer(const std::string& prompt);
  std::string gesture();
  // A word such as $point stands for a random one of its kind.
  std::string expand(const std::string& word);
  std::string expandAll(const std::string& words);

  std::string number();
  std::string point();
  std::string object(std::string_view typePart);
  std::string member();
  std::string paletteRow();

  Trial& trial_;
  Dice& dice_;
  const bool reckless_;
  // The command and its first answers, as far as they have not been typed.
  std::deque<std::string> planned_;
  std::string line_;
  std::string scriptBeforeLine_;
  std::string lastObject_;
  // The last dialog that was shown, and what the last command printed.
  std::string form_;
  std::string palette_;
  std::string error_;
  std::string command_;
  OdArray<std::string> typed_;
  OdArray<std::string> commandsTyped_;
  bool interrupted_ = false;
};
