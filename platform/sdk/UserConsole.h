// The SDK's way to the user, which the application implements.
#pragma once

#include <optional>

#include "kit/db/OdDbObjectId.h"

class UserConsole {
 public:
  virtual void print(std::wstring_view text) = 0;
  virtual void flush() = 0;

  // The next answer: empty for Enter, nothing for a cancel.
  virtual std::optional<OdString> ask(std::wstring_view prompt) = 0;
  // Reports that the last answer is of no use. The console may then cancel every question until the command
  // has ended.
  virtual void refuse(std::wstring_view reason) = 0;

  // The object that an answer other than a point stands for at a pick; null when there is none.
  virtual OdDbObjectId objectNamed(std::wstring_view name) = 0;
  virtual bool allowsDialogs() const = 0;

 protected:
  ~UserConsole() = default;
};
