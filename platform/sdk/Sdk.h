// The SDK's lifetime.
#pragma once

#include "kit/rx/OdRxObject.h"
#include "sdk/UserConsole.h"

// While one of these lives, the SDK talks to the user through the console; without one, every question is
// cancelled. It lives inside a Kit, and leaves every setting as it was at first.
class Sdk {
 public:
  explicit Sdk(UserConsole& console);
  Sdk(const Sdk&) = delete;
  Sdk& operator=(const Sdk&) = delete;
  ~Sdk();

 private:
  OdRxClassSet classes_;
};
