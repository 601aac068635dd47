/*
 * Gives tests a scratch folder tied to an object's lifetime, and reads and writes whole files in
 * binary mode so that bytes pass unchanged.
 */
#include "tests/support/tempdir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#ifndef QUENDREL_SOURCE_DIR
#define QUENDREL_SOURCE_DIR "."
#endif

namespace testsupport {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "quendrel-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, hence the writable string. On failure path_ stays empty.
  if (char* made = mkdtemp(tmpl.data())) path_ = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  // An empty path_ means no folder was made. The error_code overload keeps a failed removal from
  // throwing out of the destructor.
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code ec;
  // The error is dropped here because a missing folder makes the open below fail, which returns
  // false.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::filesystem::path FixturesDir(const std::string& area) {
  return std::filesystem::path(QUENDREL_SOURCE_DIR) / "tests" / area / "fixtures";
}

}  // namespace testsupport
