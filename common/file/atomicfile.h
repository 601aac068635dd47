#pragma once
// Replacing a file without ever losing the old one: the new content goes to a temporary file in
// the same folder, is flushed to disk and renamed over the old file. On any failure the old file
// is untouched and the temporary file removed.
#include <filesystem>
#include <string>
#include <string_view>

namespace common {

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

}  // namespace common
