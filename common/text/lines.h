#pragma once
// Text lines of project and game files: CR LF on disk; on reading a lone CR or LF also ends a
// line. Lines are CP-1252 bytes.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Splits bytes into lines. CR LF, a lone CR and a lone LF each end a line; a last line without
// an ending counts when it is not empty.
std::vector<std::string> SplitLines(std::string_view bytes);
// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Reads a whole file; false (with a message in `error`) when it cannot be read.
bool ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::string* error = nullptr);
bool ReadTextLines(const std::filesystem::path& file, std::vector<std::string>& lines,
                   std::string* error = nullptr);
// Writes the lines with CR LF through an atomic replace of the file.
bool WriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                    std::string* error = nullptr);

}  // namespace common
