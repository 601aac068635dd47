#pragma once
// Whether a path stored in the project names an existing file.
#include <filesystem>
#include <string_view>

namespace quendrel {

// True when the stored path (CP-1252, Windows-style or a path of this machine) names an
// existing regular file, looked up ignoring letter case; a relative path, and the parts of a
// drive path, are looked up below `projectDir` (platform/fs/storedpath.h).
bool StoredFileExists(std::string_view stored, const std::filesystem::path& projectDir);

}  // namespace quendrel
