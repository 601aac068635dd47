/*
 * Cuts one fuzz input into parts at a fixed separator, and joins parts into such an input.
 */
#include "fuzz/support/fuzzinput.h"

namespace fuzz {

// The parts are views into `input`, whose bytes must outlive them. With maxParts 2, a, b and c
// joined by separators give a, then b to c as one part; an empty input gives one empty part.
std::vector<std::string_view> SplitParts(std::string_view input, std::size_t maxParts) {
  std::vector<std::string_view> parts;
  if (maxParts == 0) return parts;
  while (parts.size() + 1 < maxParts) {
    const std::size_t at = input.find(kPartSeparator);
    if (at == std::string_view::npos) break;
    parts.push_back(input.substr(0, at));
    input.remove_prefix(at + kPartSeparator.size());
  }
  parts.push_back(input);
  return parts;
}

std::string JoinParts(const std::vector<std::string>& parts) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += kPartSeparator;
    joined += parts[i];
  }
  return joined;
}

}  // namespace fuzz
