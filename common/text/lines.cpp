/*
 * Turns the bytes of a file into lines and back. ReadTextLines goes through ReadFileBytes and
 * SplitLines, WriteTextLines through JoinLines and ReplaceFile. Reading accepts mixed line endings
 * and writing uses one kind, so a file read and written again comes out with uniform endings.
 */
#include "common/text/lines.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/file/atomicfile.h"

namespace common {

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < bytes.size()) {
    char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(bytes.substr(start, i - start));
      // Steps over the LF of a CR LF pair, which would otherwise add an empty line after each
      // line.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  size_t total = 0;
  for (const auto& l : lines) total += l.size() + 2;
  std::string out;
  out.reserve(total);
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

bool ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "Cannot open " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  // Only `in` is tested: inserting an empty file sets the fail bit of `buf`, yet that is a good
  // read with empty bytes.
  if (in.bad()) {
    if (error) *error = "Cannot read " + file.string();
    return false;
  }
  bytes = std::move(buf).str();
  return true;
}

bool ReadTextLines(const std::filesystem::path& file, std::vector<std::string>& lines, std::string* error) {
  std::string bytes;
  // On failure `lines` keeps its old content.
  if (!ReadFileBytes(file, bytes, error)) return false;
  lines = SplitLines(bytes);
  return true;
}

bool WriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                    std::string* error) {
  return ReplaceFile(file, JoinLines(lines), error);
}

}  // namespace common
