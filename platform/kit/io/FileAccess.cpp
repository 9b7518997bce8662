#include "kit/io/FileAccess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "base/Format.h"
#include "base/Guid.h"
#include "base/Scope.h"
#include "base/Text.h"
#include "base/UserBreak.h"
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

  [[noreturn]] void failWith(int error) const { fail(fromUtf8(std::generic_category().message(error))); }

  // Passes on the result of a system call, unless it tells of a failure.
  template <class Result>
  Result check(Result result) const {
    if (result < 0) failWith(errno);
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

// The file that a link leads to, so that saving does not replace the link, also where that file does not
// exist yet. Links among the folders on the way are left to the system, since the temporary sibling goes
// through them too.
std::filesystem::path linkTarget(const FileTask& task, std::filesystem::path path) {
  constexpr int kMostLinks = 40;  // as many as the system follows in one path
  for (int links = 0;; ++links) {
    std::error_code noLink;
    const std::filesystem::path next = std::filesystem::read_symlink(path, noLink);
    if (noLink) return path;
    if (links == kMostLinks) task.failWith(ELOOP);
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
}

// As it takes the mode, a file that replaces another takes its owner and group where the process may give
// them: root may give both, another user only a group that it belongs to. Where it may not, the file stays
// the writer's, which is no reason to refuse it.
void takeOwnerOf(int file, const struct stat& old) {
  if (fchown(file, old.st_uid, old.st_gid) == 0) return;
  [[maybe_unused]] const int ignored = fchown(file, static_cast<uid_t>(-1), old.st_gid);
}

// The extended attributes of a file, its access list (system.posix_acl_access) among them, as the file's
// owner sets them after the permissions, which the access list holds too. One that the file system or the
// process cannot give the new file is left out, as an owner is.
void takeAttributesOf(int file, const std::filesystem::path& old) {
  // Nothing when it cannot be read.
  const auto fetch = [](const auto& get) -> std::optional<std::string> {
    for (ssize_t size = get(nullptr, 0); size >= 0; size = get(nullptr, 0)) {
      std::string bytes(size, '\0');
      // It may have grown in the meantime.
      if (const ssize_t got = get(bytes.data(), bytes.size()); got >= 0) return bytes.substr(0, got);
      if (errno != ERANGE) break;
    }
    return std::nullopt;
  };
  const std::string names =
      fetch([&](char* list, std::size_t size) { return listxattr(old.c_str(), list, size); }).value_or("");
  for (std::size_t start = 0; start < names.size();) {
    const std::string name = names.c_str() + start;
    start += name.size() + 1;
    const std::optional<std::string> value = fetch(
        [&](char* bytes, std::size_t size) { return getxattr(old.c_str(), name.c_str(), bytes, size); });
    if (value) fsetxattr(file, name.c_str(), value->data(), value->size(), 0);
  }
}

// A write beyond the limit of the file size fails with EFBIG, but the signal that comes with it would end
// the program, whose host need not ignore it. It is held back while a file is written, and then taken.
class FileSizeSignalHeld {
 public:
  FileSizeSignalHeld() {
    sigemptyset(&signal_);
    sigaddset(&signal_, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &signal_, &before_);
  }
  FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
  FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;
  ~FileSizeSignalHeld() {
    sigset_t pending;
    // One that was held back before belongs to whoever did so.
    if (!sigismember(&before_, SIGXFSZ) && sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ)) {
      constexpr timespec kNoWait{};
      sigtimedwait(&signal_, nullptr, &kNoWait);
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }

 private:
  sigset_t signal_;
  sigset_t before_;
};

// Makes the rename last. The file is in place whether or not the folder can be synced.
void syncFolderOf(const std::filesystem::path& file) {
  const int folder = open((file.parent_path() / ".").c_str(), O_RDONLY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

std::string readWholeFile(const OdString& path, const FileStartCheck& startCheck) {
  const FileTask task(L"read", path);
  const int file = task.check(open(toSystemText(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  const ScopeExit closeFile([&] { close(file); });
  struct stat status {};
  task.check(fstat(file, &status));
  task.requireRegular(status);

  const auto size = static_cast<std::size_t>(status.st_size);
  char chunk[1 << 16];
  // Gives each piece from that place up to the size, or to the end of a file that has become shorter.
  const auto readPieces = [&](std::size_t from, std::size_t upTo, const auto& take) {
    while (from < upTo) {
      odCheckUserBreak();
      const ssize_t count = task.perform(FileOperation::kRead, [&] {
        return pread(file, chunk, std::min(sizeof chunk, upTo - from), static_cast<off_t>(from));
      });
      if (count == 0) return;
      take(std::string_view(chunk, count));
      from += count;
    }
  };
  std::string bytes;
  const auto keep = [&](std::string_view piece) { bytes += piece; };
  if (startCheck.check) {
    readPieces(0, std::min(startCheck.size, size), keep);
    startCheck.check(bytes, size);
  }
  if (startCheck.scan) {
    startCheck.scan(bytes);
    readPieces(bytes.size(), size, startCheck.scan);
    startCheck.scan({});
  }
  try {
    bytes.reserve(size);
    readPieces(bytes.size(), size, keep);
  } catch (const std::bad_alloc&) {
    task.fail(L"there is not enough memory to read it");
  }
  return bytes;
}

void writeFileSafely(const OdString& path, std::string_view bytes) {
  const FileTask task(L"write", path);
  const FileSizeSignalHeld signalHeld;
  const std::filesystem::path target = linkTarget(task, toSystemText(path));
  struct stat old {};
  const bool replaces = stat(target.c_str(), &old) == 0;
  if (replaces) {
    task.requireRegular(old);
    task.check(access(target.c_str(), W_OK));
  }

  const std::filesystem::path temporary =
      target.parent_path() / toSystemText(formatText(L".%X.tmp", createGuid().low));
  // Nobody else may read the bytes that replace a file before they have its permissions. A new file starts
  // with its own, which the system gives it.
  int file = task.perform(FileOperation::kCreate, [&] {
    return open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                replaces ? S_IRUSR | S_IWUSR : DEFFILEMODE);
  });
  ScopeExit discard([&] {
    if (file >= 0) close(file);
    unlink(temporary.c_str());
  });
  while (!bytes.empty()) {
    odCheckUserBreak();
    bytes.remove_prefix(
        task.perform(FileOperation::kWrite, [&] { return write(file, bytes.data(), bytes.size()); }));
  }
  if (replaces) {
    takeOwnerOf(file, old);
    // Not every file system keeps permissions, and that is no reason to refuse the file.
    fchmod(file, old.st_mode & ACCESSPERMS);
    takeAttributesOf(file, target);
  }
  task.perform(FileOperation::kSync, [&] { return fsync(file); });
  task.perform(FileOperation::kClose, [&] { return close(std::exchange(file, -1)); });
  task.perform(FileOperation::kRename, [&] { return rename(temporary.c_str(), target.c_str()); });
  discard.dismiss();
  syncFolderOf(target);
}
