#pragma once
// File names on disk are UTF-8 here, while names inside project and game data are CP-1252 bytes.
// These two conversions are the only place where a stored name becomes a disk name and back.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The disk form of one CP-1252 name or path text (separators are passed through unchanged).
std::filesystem::path ToDiskName(std::string_view cp1252);

// The CP-1252 form of a disk name or path, as the rest of the system keeps text. Characters
// without a CP-1252 byte become "?".
std::string FromDiskName(const std::filesystem::path& name);

}  // namespace platform
