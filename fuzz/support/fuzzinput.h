#pragma once
// Fuzz inputs that stand for several files (a game archive's text files, an image pair, a
// font's metrics and pages): the files one after the other with a separator between them.
// The seed writer joins real files so; the dictionaries hold the separator, so mutations can
// add and drop files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Eight bytes no text file of the system holds.
inline constexpr std::string_view kPartSeparator{"\0\xff" "part" "\xff\0", 8};

// The bytes libFuzzer hands a harness.
inline std::string_view InputBytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The parts of `input`: at most `maxParts`, the last one taking the rest, separators included.
std::vector<std::string_view> SplitParts(std::string_view input, std::size_t maxParts);
// The parts joined with separators (what SplitParts takes apart again).
std::string JoinParts(const std::vector<std::string>& parts);

}  // namespace fuzz
