#pragma once
// Fast letter-case folding for the hot paths of the interpreter (matching command names,
// recognising conditions): the one CP-1252 lower-casing routine, looked up in a table.
#include <array>

#include "common/text/lowercase.h"

namespace quenplay::script {

inline char FoldCase(char c) {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> t{};
    for (int i = 0; i < 256; ++i)
      t[static_cast<std::size_t>(i)] = common::LowerChar(static_cast<char>(i));
    return t;
  }();
  return table[static_cast<unsigned char>(c)];
}

}  // namespace quenplay::script
