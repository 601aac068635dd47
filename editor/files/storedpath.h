#pragma once
// Paths as the project files store them (CP-1252 text, Windows-style or absolute Linux paths)
// and the file system's paths.
#include <filesystem>
#include <string>
#include <string_view>

namespace quendrel {

// The file-system path of a stored path (CP-1252 -> UTF-8).
std::filesystem::path FsPath(std::string_view stored);
// The stored text of a file-system path (UTF-8 -> CP-1252).
std::string StoredPath(const std::filesystem::path& path);
// True when the stored path names an existing regular file.
bool StoredFileExists(std::string_view stored);

}  // namespace quendrel
