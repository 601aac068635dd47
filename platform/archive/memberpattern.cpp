#include "platform/archive/memberpattern.h"

#include "common/text/lowercase.h"

namespace platform {

bool MatchesMemberPattern(std::string_view pattern, std::string_view name) {
  // Greedy matching with one backtrack point: the last "*" seen takes one more character each
  // time the text after it fails to match.
  size_t p = 0, n = 0;
  size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && common::LowerChar(pattern[p]) == common::LowerChar(name[n])) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool MatchesMediaName(std::string_view name, std::string_view ext, std::string_view member) {
  std::string_view stem = name.size() <= 4 ? name : name.substr(0, name.size() - 3);
  if (name.size() <= 4 && member.size() != stem.size() + ext.size()) return false;
  if (member.size() < stem.size() + ext.size()) return false;
  return common::SameText(member.substr(0, stem.size()), stem) &&
         common::SameText(member.substr(member.size() - ext.size()), ext);
}

}  // namespace platform
