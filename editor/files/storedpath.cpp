/*
 * Resolves the stored path first, then asks the disk about the result, so an unresolved path or a
 * folder gives false.
 */
#include "editor/files/storedpath.h"

#include <system_error>

#include "platform/fs/storedpath.h"

namespace quendrel {

bool StoredFileExists(std::string_view stored, const std::filesystem::path& projectDir) {
  const platform::ResolvedPath resolved = platform::ResolveStoredPath(stored, projectDir);
  std::error_code ec;
  // With the error code argument, a failing disk query gives false instead of throwing.
  return resolved.found && std::filesystem::is_regular_file(resolved.path, ec);
}

}  // namespace quendrel
