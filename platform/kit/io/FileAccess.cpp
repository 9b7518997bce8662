#include "kit/io/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "base/Format.h"
#include "base/Guid.h"
#include "base/Scope.h"
#include "base/Text.h"
#include "kit/rx/OdResult.h"

std::function<int(FileOperation)> fileFaultInjector;

namespace {

// Names the file and the deed in every error.
class FileTask {
 public:
  FileTask(const wchar_t* verb, const OdString& path) : verb_(verb), path_(path) {
    if (path.empty() || contains(path, L'\0')) fail(L"that is no file name");
  }

  [[noreturn]] void fail(std::wstring_view reason) const {
    throw OdError(eFileAccessError, formatText(L"cannot %s \"%s\": %s", verb_, path_, reason));
  }

  // Passes on the result of a system call, unless it tells of a failure.
  template <class Result>
  Result check(Result result) const {
    if (result < 0) fail(fromUtf8(std::generic_category().message(errno)));
    return result;
  }

  template <class Call>
  auto perform(FileOperation operation, Call call) const {
    errno = fileFaultInjector ? fileFaultInjector(operation) : 0;
    return check(errno != 0 ? -1 : call());
  }

  // Reading a device or a pipe might never end, and renaming over one would destroy it.
  void requireRegular(const struct stat& status) const {
    if (!S_ISREG(status.st_mode)) {
      fail(S_ISDIR(status.st_mode) ? L"it is a folder" : L"it is no regular file");
    }
  }

 private:
  const wchar_t* verb_;
  const OdString& path_;
};

// The file that a link leads to, so that saving does not replace the link.
std::filesystem::path realTarget(const OdString& path) {
  std::error_code missing;
  const std::filesystem::path given = toSystemText(path);
  const std::filesystem::path real = std::filesystem::canonical(given, missing);
  return missing ? given : real;
}

// What a file that is simply created gets. The mask can only be read by setting it, so for that instant it is
// one that lets nobody else in.
mode_t newFileMode() {
  const mode_t mask = umask(S_IRWXG | S_IRWXO);
  umask(mask);
  return DEFFILEMODE & ~mask;
}

// Makes the rename last. The file is in place whether or not the folder can be synced.
void syncFolderOf(const std::filesystem::path& file) {
  const int folder = open((file.parent_path() / ".").c_str(), O_RDONLY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

std::string readWholeFile(const OdString& path) {
  const FileTask task(L"read", path);
  const int file = task.check(open(toSystemText(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  const ScopeExit closeFile([&] { close(file); });
  struct stat status {};
  task.check(fstat(file, &status));
  task.requireRegular(status);

  std::string bytes;
  bytes.reserve(status.st_size);
  char chunk[1 << 16];
  while (const ssize_t count = task.check(read(file, chunk, sizeof chunk))) bytes.append(chunk, count);
  return bytes;
}

void writeFileSafely(const OdString& path, std::string_view bytes) {
  const FileTask task(L"write", path);
  const std::filesystem::path target = realTarget(path);
  struct stat old {};
  const bool replaces = stat(target.c_str(), &old) == 0;
  if (replaces) {
    task.requireRegular(old);
    task.check(access(target.c_str(), W_OK));
  }

  const std::filesystem::path temporary =
      target.parent_path() / toSystemText(formatText(L".%X.tmp", createGuid().low));
  // Nobody else may read the bytes before they have the permissions of the finished file.
  int file = task.perform(FileOperation::kCreate, [&] {
    return open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  });
  ScopeExit discard([&] {
    if (file >= 0) close(file);
    unlink(temporary.c_str());
  });
  while (!bytes.empty()) {
    bytes.remove_prefix(
        task.perform(FileOperation::kWrite, [&] { return write(file, bytes.data(), bytes.size()); }));
  }
  // Not every file system keeps permissions, and that is no reason to refuse the file.
  fchmod(file, replaces ? old.st_mode & ACCESSPERMS : newFileMode());
  task.perform(FileOperation::kSync, [&] { return fsync(file); });
  task.perform(FileOperation::kClose, [&] { return close(std::exchange(file, -1)); });
  task.perform(FileOperation::kRename, [&] { return rename(temporary.c_str(), target.c_str()); });
  discard.dismiss();
  syncFolderOf(target);
}
