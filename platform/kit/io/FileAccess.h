// Reading and writing whole files. Failures are thrown as eFileAccessError, with a text fit for the user.
// Paths keep the bytes that fromSystemText carries.
#pragma once

#include <functional>

#include "base/Types.h"

std::string readWholeFile(const OdString& path);

// Writes a temporary sibling, syncs and closes it, and renames it. After a failure the old file is whole and
// no temporary one is left. Until it is complete only the owner can read it; then it takes the permissions of
// the file that it replaces, or those of a new file.
void writeFileSafely(const OdString& path, std::string_view bytes);

enum class FileOperation { kCreate, kWrite, kSync, kClose, kRename };
// For tests. When set, it is asked at each operation of a write and answers an errno to fail it with, or 0.
extern std::function<int(FileOperation)> fileFaultInjector;
