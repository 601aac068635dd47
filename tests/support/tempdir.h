#pragma once
// A fresh temporary folder per test, removed again when the test ends.
#include <filesystem>
#include <string>

namespace testsupport {

class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Path of a file or folder inside the temporary folder.
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
  std::filesystem::path path_;
};

// Whole file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& file);
// Writes bytes exactly (creating parent folders); returns false on failure.
bool WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);
// Folder of a test's fixtures: <source>/tests/<area>/fixtures.
std::filesystem::path FixturesDir(const std::string& area);

}  // namespace testsupport
