#pragma once
// Line edits on project text files, for building broken or unusual files from written ones.
#include <optional>
#include <string>
#include <string_view>

#include "common/text/lines.h"

namespace testsupport {

// The bytes with the first line that starts with `prefix` replaced (or removed when
// `replacement` is empty). Unchanged when no line matches.
inline std::string EditLine(const std::string& bytes, std::string_view prefix, std::optional<std::string> replacement) {
  std::vector<std::string> lines = common::SplitLines(bytes);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].compare(0, prefix.size(), prefix) != 0) continue;
    if (replacement)
      lines[i] = *replacement;
    else
      lines.erase(lines.begin() + static_cast<long>(i));
    break;
  }
  return common::JoinLines(lines);
}

// The first `count` lines.
inline std::string FirstLines(const std::string& bytes, size_t count) {
  std::vector<std::string> lines = common::SplitLines(bytes);
  if (lines.size() > count) lines.resize(count);
  return common::JoinLines(lines);
}

// Number (from 1) of the first line that starts with `prefix`; 0 when none.
inline int LineOf(const std::string& bytes, std::string_view prefix) {
  std::vector<std::string> lines = common::SplitLines(bytes);
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].compare(0, prefix.size(), prefix) == 0) return static_cast<int>(i + 1);
  return 0;
}

}  // namespace testsupport
