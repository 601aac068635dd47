#pragma once
// The order of the editor's sorted word lists: CP-1252 bytes compared after lower-casing
// (common::LowerChar), so letter case never decides the order.
#include <algorithm>
#include <string_view>

#include "common/text/lowercase.h"

namespace quendrel {

inline bool LessIgnoringCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(common::LowerChar(x)) < static_cast<unsigned char>(common::LowerChar(y));
  });
}

}  // namespace quendrel
