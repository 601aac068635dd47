/*
 * Converts integers, booleans and reals to text and back, and rounds reals to integers. The
 * parsers give an empty optional rather than a partial result, and StrToIntDef puts the caller's
 * fallback in its place. StrToBool builds on both number parsers before it compares words.
 */
#include "common/text/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "common/text/lowercase.h"

namespace common {

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::optional<int32_t> StrToInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A sign or a prefix with no digit after it, such as "-", "$" or "0x", is no number.
  if (i >= text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return std::nullopt;
    value = value * base + d;
    // Tested after every digit, so the 64-bit value cannot overflow however long the text is.
    if (value > int64_t(std::numeric_limits<uint32_t>::max())) return std::nullopt;
  }
  if (base == 16) {
    // Hex text names the 32-bit pattern, as colour values are often written.
    if (negative) value = -value;
    if (value < std::numeric_limits<int32_t>::min()) return std::nullopt;
    // The upper half of the unsigned range wraps to negative numbers: "$FFFFFFFF" gives -1, and so
    // does "-$1".
    return static_cast<int32_t>(static_cast<uint32_t>(value));
  }
  if (negative) value = -value;
  // The sign is applied before this test because the range is lopsided: "-2147483648" passes and
  // "2147483648" does not.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

int32_t StrToIntDef(std::string_view text, int32_t fallback) {
  auto v = StrToInt(text);
  return v ? *v : fallback;
}

std::string BoolToStr(bool value) { return value ? "-1" : "0"; }

std::optional<bool> StrToBool(std::string_view text) {
  // "2" is settled here; "0.5" fails as an integer and becomes true through the real parser.
  if (auto v = StrToInt(text)) return *v != 0;
  if (auto f = StrToFloat(text)) return *f != 0.0;
  if (SameText(text, "true")) return true;
  if (SameText(text, "false")) return false;
  return std::nullopt;
}

std::string FloatToStr(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buf[64];
  // Fifteen digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3.
  std::snprintf(buf, sizeof buf, "%.15G", value);
  std::string s(buf);
  // C writes "1E+20" / "1E-05"; the file format writes "1E20" / "1E-5".
  size_t e = s.find('E');
  if (e != std::string::npos) {
    std::string mant = s.substr(0, e);
    std::string exp = s.substr(e + 1);
    // The sign is kept apart while the leading zeros are removed: "1E-05" splits into "1" and
    // "-05", and comes back as "1E-5".
    bool neg = !exp.empty() && exp[0] == '-';
    if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) exp.erase(0, 1);
    while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
    s = mant + "E" + (neg ? "-" : "") + exp;
  }
  // A negative zero prints with its sign, which is dropped here.
  if (s == "-0") s = "0";
  return s;
}

std::optional<double> StrToFloat(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  std::string_view t = text.substr(b, e - b);
  // from_chars takes a leading minus but no plus.
  if (!t.empty() && t[0] == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  double v = 0;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  // The whole text must be used up, so "1.5x" and "1,5" fail, as does a value out of range for a
  // double.
  if (ec != std::errc() || ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

// Works from the floor, so negative halves follow the same rule: -2.5 has floor -3 and a
// difference of 0.5, and as -3 is odd the result is -2. The value must be finite and fit 64 bits,
// as for Trunc.
int64_t Round(double value) {
  double floor = std::floor(value);
  double diff = value - floor;
  double r;
  if (diff < 0.5) r = floor;
  else if (diff > 0.5) r = floor + 1;
  else r = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
  return static_cast<int64_t>(r);
}

int64_t Trunc(double value) { return static_cast<int64_t>(std::trunc(value)); }

}  // namespace common
