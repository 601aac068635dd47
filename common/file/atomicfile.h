#pragma once
// Replacing a file without ever losing the old one: the new content goes to a temporary file in
// the same folder, is flushed to disk and renamed over the old file. On any failure the old file
// is untouched and the temporary file removed.
#include <filesystem>
#include <string>
#include <string_view>

namespace common {

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

// The steps of such a replacement, for writers that fill the temporary file themselves.
// A new, empty file in the folder of `file` under a hidden name made from its own ("." + name +
// six random characters); its path, or an empty path with errno set. With `fd` the file stays
// open and its descriptor is returned there; without, it is closed.
std::filesystem::path CreateTempBeside(const std::filesystem::path& file, int* fd = nullptr);
// Gives the open file `fd` the permissions of `like` when that exists, else those of a new file
// (0666 less the umask).
void TakePermissions(int fd, const std::filesystem::path& like);

}  // namespace common
