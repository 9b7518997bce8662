// The module's type library: its 40 interfaces, a class for each, and the enumerations that they use.
#pragma once

#include "ole/TypeLibrary.h"

constexpr GUID LIBID_KyvoVaripartlib = "{C7FA47C4-8206-48EF-88C1-E55B7DD33BC3}"_guid;

// The module's own copy, whether or not it is registered.
const TypeLibrary& varipartTypeLibrary();
