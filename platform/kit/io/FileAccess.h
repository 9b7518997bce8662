// Reading and writing whole files. Failures are thrown as eFileAccessError, with a text fit for the user.
// Paths keep the bytes that fromSystemText carries.
#pragma once

#include <functional>

#include "base/Types.h"

// What a reader may require of a file before all of it is read: `check` sees its first bytes, as many as
// `size` or all of a shorter file, with the size of the whole, and refuses the file by throwing. Then `scan`
// sees the whole file, piece by piece and in order, and an empty piece at its end, before any of it is kept:
// so that proving it whole, as by a checksum, takes no memory for a file that is not.
struct FileStartCheck {
  std::size_t size = 0;
  std::function<void(std::string_view start, std::uint64_t fileSize)> check;
  std::function<void(std::string_view piece)> scan;
};

// Reads as many bytes as the file had when it was opened, and no more, should it grow meanwhile.
std::string readWholeFile(const OdString& path, const FileStartCheck& startCheck = {});

// Writes a temporary sibling, syncs and closes it, and renames it. After a failure the old file is whole and
// no temporary one is left. A link is followed, also one that leads to no file yet. A file that replaces
// another is the owner's alone until it is complete; then it takes the permissions, and where the process may
// give them the owner and group, of the old one. A new file gets what the system gives any file that is
// created: read and write for all, less the umask or as the folder's default ACL says.
void writeFileSafely(const OdString& path, std::string_view bytes);

enum class FileOperation { kCreate, kWrite, kSync, kClose, kRename, kRead };
// For tests. When set, it is asked at each operation of a write, and at each read, and answers an errno to
// fail it with, or 0.
extern std::function<int(FileOperation)> fileFaultInjector;
