/*
 * Turns a password into digits and back, one character at a time, with both directions sharing the
 * alphabet check and the multiplier lookup. Encoding gives an empty text for input it rejects,
 * decoding gives false.
 */
#include "common/file/archivepassword.h"

#include <cstddef>

namespace common {

namespace {

bool InAlphabet(int c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int Multiplier(int index) {  // index 0..19
  return kArchivePasswordMultipliers[static_cast<std::size_t>(index / 5)];
}

}  // namespace

std::string EncodeArchivePassword(std::string_view password) {
  if (password.size() != kArchivePasswordLength) return {};
  std::string line;
  for (int k = 0; k < kArchivePasswordLength; ++k) {
    const int code = static_cast<unsigned char>(password[static_cast<std::size_t>(k)]);
    if (!InAlphabet(code)) return {};
    // For example, "A" at index 5 is 65 * 3 = 195, written as "195".
    const int value = code * Multiplier(k);
    line += static_cast<char>('0' + value / 100);
    line += static_cast<char>('0' + value / 10 % 10);
    line += static_cast<char>('0' + value % 10);
  }
  return line;
}

bool DecodeArchivePassword(std::string_view line, std::string& password) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  if (line.size() != 3 * kArchivePasswordLength) return false;
  std::string result;
  for (int k = 0; k < kArchivePasswordLength; ++k) {
    int value = 0;
    for (int d = 0; d < 3; ++d) {
      const char c = line[static_cast<std::size_t>(3 * k + d)];
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    if (value % Multiplier(k) != 0) return false;
    const int code = value / Multiplier(k);
    // Checked before the cast to char: group 999 with multiplier 3 gives 333, which the cast could
    // cut down to 77, an "M".
    if (!InAlphabet(code)) return false;
    result += static_cast<char>(code);
  }
  // Assigned only here, so a rejected line leaves the caller's password unchanged.
  password = std::move(result);
  return true;
}

}  // namespace common
