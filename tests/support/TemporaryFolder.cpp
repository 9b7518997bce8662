/*
 * Creates a uniquely named folder on the first path request, deletes it on destruction, and copies
 * whole files to and from strings.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  if (!folder_.empty()) fs::remove_all(folder_, ignored);
}

std::string TemporaryFolder::path(std::string_view fileName) {
  if (folder_.empty()) {
    std::string pattern = fs::temp_directory_path() / "varipart-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real name; folder_ stays empty
    // if it fails.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
  }
  // An empty name yields the folder with a trailing slash.
  return fs::path(folder_) / fileName;
}

std::string fileContents(const std::string& path) {
  std::ostringstream bytes;
  // An unopened file supplies no characters, which leaves the result empty.
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

void setFileContents(const std::string& path, std::string_view bytes) {
  // Opening truncates, so old contents are replaced.
  std::ofstream(path, std::ios::binary) << bytes;
}
