// Files that a test writes and reads.
#pragma once

#include <string>
#include <string_view>

// Made when it is first needed, and removed with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder() = default;
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  // The full path of a file in it.
  std::string path(std::string_view fileName = {});

 private:
  std::string folder_;
};

// Empty when the file cannot be read.
std::string fileContents(const std::string& path);
void setFileContents(const std::string& path, std::string_view bytes);
