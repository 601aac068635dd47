#include "editor/files/storedpath.h"

#include <system_error>

#include "common/text/cp1252.h"

namespace quendrel {

std::filesystem::path FsPath(std::string_view stored) { return std::filesystem::path(common::Cp1252ToUtf8(stored)); }

std::string StoredPath(const std::filesystem::path& path) { return common::Utf8ToCp1252(path.string()); }

bool StoredFileExists(std::string_view stored) {
  if (stored.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(FsPath(stored), ec);
}

}  // namespace quendrel
