// The user's break, as Ctrl-C at a terminal gives it. A signal handler asks for it, and long work tests for
// it where the work loops and can stop with nothing half done: there it throws, and the command that was at
// work is taken back whole, as when memory runs out.
#pragma once

#include <exception>

// Thrown at a safe point once a break has been asked for. It is no OdError, so that no failure code stands
// for it on its way out of a call that turns errors into results.
class OdUserBreak : public std::exception {
 public:
  const char* what() const noexcept override { return "cancelled by the user"; }
};

// Safe in a signal handler.
void odRequestUserBreak() noexcept;
// Forgets a break that no work has met.
void odClearUserBreak() noexcept;
// Whether a break has been asked for, which is then forgotten: a wait for the user takes it as a cancel.
bool odTakeUserBreak() noexcept;
// Throws OdUserBreak when a break has been asked for, once for each.
void odCheckUserBreak();
