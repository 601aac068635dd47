/*
 * Turns values into the fields of a save line and back. A text goes out through AppendSaveText,
 * which quotes and escapes it when NeedsEscape finds that the reader would trim, unquote or split
 * it; ReadSaveFieldView undoes this on the way back. Numbers take a short path for small plain
 * decimals and leave other forms to the general conversions. Both directions must stay in step: a
 * character the reader treats specially has to be covered by NeedsEscape, or a saved text comes
 * back altered.
 */
#include "engine/saves/savefields.h"

#include <charconv>
#include <cmath>

#include "common/text/fields.h"
#include "common/text/numbers.h"

namespace quenplay {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool NeedsEscape(std::string_view text) {
  if (text.empty()) return false;
  // The reader trims blanks and drops a quote at either end, so a text with one there would come
  // back shorter.
  if (text.front() == ' ' || text.back() == ' ' || text.front() == '"' || text.back() == '"') {
    return true;
  }
  for (const char c : text) {
    if (c == ';' || c == '\r' || c == '\n') return true;
  }
  return false;
}

// Gives -1 for anything but a hex digit, which makes Decode copy the "%" as it stands. Lower case
// is accepted although the writer uses upper case.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Decode(std::string_view inner) {
  std::string text;
  text.reserve(inner.size());
  for (std::size_t i = 0; i < inner.size(); ++i) {
    // Both digits must lie inside the text: for "%3B" the test is 0 + 2 < 3, while a cut-off "%3"
    // fails it and is copied unchanged.
    if (inner[i] == '%' && i + 2 < inner.size()) {
      const int high = HexValue(inner[i + 1]);
      const int low = HexValue(inner[i + 2]);
      if (high >= 0 && low >= 0) {
        // "3B" gives 3 * 16 + 11 = 59, the ";". The added 2 skips the digits and the loop's own
        // step skips the "%".
        text += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    text += inner[i];
  }
  return text;
}

std::string ReadField(std::string_view field) {
  std::string decoded;
  // Copied before returning, because the view may point into the local string.
  return std::string(ReadSaveFieldView(field, decoded));
}

}  // namespace

// A field as GetArgument reads it, with the escaped form decoded.
std::string_view ReadSaveFieldView(std::string_view field, std::string& decoded) {
  std::size_t begin = 0;
  while (begin < field.size() && field[begin] == ' ') ++begin;
  // Nothing but blanks reads as empty. Past this test there is a non-blank character, which is
  // what stops the loop below.
  if (begin == field.size()) return {};
  std::size_t end = field.size();
  while (field[end - 1] == ' ') --end;
  field = field.substr(begin, end - begin);
  // The length test keeps a single quote character from counting as both the opening and the
  // closing one.
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
    const std::string_view inner = field.substr(1, field.size() - 2);
    if (inner.find('%') == std::string_view::npos) return inner;
    decoded = Decode(inner);
    // The view holds only until the caller changes or destroys `decoded`.
    return decoded;
  }
  if (!field.empty() && field.front() == '"') field.remove_prefix(1);
  if (!field.empty() && field.back() == '"') field.remove_suffix(1);
  return field;
}

bool IsPlainSaveText(std::string_view text) { return !NeedsEscape(text); }

std::string SaveText(std::string_view text) {
  std::string out;
  AppendSaveText(out, text);
  return out;
}

void AppendSaveText(std::string& out, std::string_view text) {
  // A plain text is never decoded, so a "%" in it needs no escape.
  if (!NeedsEscape(text)) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    // Within quotes "%" has to be escaped too, or a text holding a literal "%3B" would come back
    // as ";".
    if (c == ';' || c == '\r' || c == '\n' || c == '%') {
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

void SplitSaveFields(std::string_view line, std::vector<std::string>& fields) {
  fields.clear();
  if (!line.empty() && line.front() == ';') line.remove_prefix(1);
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(';', start);
    if (end == std::string_view::npos) {
      // Also reached when nothing follows the last ";", so "a;b;" gives three fields and an empty
      // line gives one empty field.
      fields.push_back(ReadField(line.substr(start)));
      return;
    }
    fields.push_back(ReadField(line.substr(start, end - start)));
    start = end + 1;
  }
}

std::string ReadSaveField(std::string_view line) { return ReadField(line); }

std::optional<int> SaveInt(std::string_view field) {
  // Plain decimal text of up to 9 digits, the writer's own, without the general conversion.
  std::size_t pos = !field.empty() && field.front() == '-' ? 1 : 0;
  if (field.size() > pos && field.size() - pos <= 9) {
    // Nine digits reach at most 999999999, which an int holds, so the loop cannot overflow.
    int value = 0;
    for (; pos < field.size() && field[pos] >= '0' && field[pos] <= '9'; ++pos) {
      value = value * 10 + (field[pos] - '0');
    }
    if (pos == field.size()) return field.front() == '-' ? -value : value;
  }
  return common::StrToInt(field);
}

std::optional<bool> SaveBool(std::string_view field) { return common::StrToBool(field); }

std::optional<std::uint32_t> SaveColour(std::string_view field) {
  const std::size_t begin = field.find_first_not_of(' ');
  if (begin == std::string_view::npos) return std::nullopt;
  field = field.substr(begin);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  long long value = 0;
  const char* first = field.data();
  const char* last = field.data() + field.size();
  // from_chars reads a leading "-" but refuses a "+", so the plus is skipped here.
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc{} || end != last) return std::nullopt;
  // The range joins that of signed and unsigned 32-bit numbers; the cast below then wraps a
  // negative value, so -1 becomes 4294967295.
  if (value < -2147483648LL || value > 4294967295LL) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::optional<double> SaveReal(std::string_view field) {
  // Whole numbers (positions are written rounded) without the general conversion.
  std::size_t pos = !field.empty() && field.front() == '-' ? 1 : 0;
  if (field.size() > pos && field.size() - pos <= 9) {
    int value = 0;
    for (; pos < field.size() && field[pos] >= '0' && field[pos] <= '9'; ++pos) {
      value = value * 10 + (field[pos] - '0');
    }
    if (pos == field.size()) return field.front() == '-' ? -static_cast<double>(value) : value;
  }
  if (field.find(',') != std::string_view::npos) {
    return common::StrToFloat(common::CommaToPoint(field));
  }
  return common::StrToFloat(field);
}

void AppendInt(std::string& out, long long value) {
  // Most numbers of a save are small: states, colour channels, cells.
  if (value >= 0 && value < 1000) {
    const int v = static_cast<int>(value);
    if (v >= 100) out += static_cast<char>('0' + v / 100);
    // The test is on the size of the number and not on the digit, so the inner zero of 305 is
    // kept.
    if (v >= 10) out += static_cast<char>('0' + v / 10 % 10);
    out += static_cast<char>('0' + v % 10);
    return;
  }
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendBool(std::string& out, bool value) { out += value ? "-1" : "0"; }

void AppendReal(std::string& out, double value) {
  // Whole numbers as integers; others in general format with 15 significant digits and the
  // exponent written "E20" / "E-5", as FloatToStr writes them.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
    // Below 1e15 a double holds whole numbers exactly and the cast to long long stays in range, so
    // no digit is lost.
    AppendInt(out, static_cast<long long>(value));
    return;
  }
  if (!std::isfinite(value)) {
    out += common::FloatToStr(value);
    return;
  }
  char buffer[40];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  if (e == std::string_view::npos) {
    out += text;
    return;
  }
  // Rebuilds the exponent without its plus sign and leading zeros: "1.5e+20" becomes "1.5E20" and
  // "2e-05" becomes "2E-5".
  out += text.substr(0, e);
  out += 'E';
  std::string_view exponent = text.substr(e + 1);
  if (!exponent.empty() && exponent.front() == '-') out += '-';
  if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+'))
    exponent.remove_prefix(1);
  while (exponent.size() > 1 && exponent.front() == '0') exponent.remove_prefix(1);
  out += exponent;
}

}  // namespace quenplay
