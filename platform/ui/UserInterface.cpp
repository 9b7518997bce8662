#include "ui/UserInterface.h"

#include <utility>

namespace {

UserInterface* g_current = nullptr;

}  // namespace

UserInterface::UserInterface() : previous_(std::exchange(g_current, this)) {}

UserInterface::~UserInterface() { g_current = previous_; }

UserInterface* UserInterface::current() { return g_current; }
