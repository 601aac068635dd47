/*
 * LineReader keeps one line loaded ahead: Load finds its end, Peek shows it, and Skip or a Take
 * moves past it. The typed Takes chain a Take with a conversion, and their failures meet in Fail,
 * which writes to the shared ReadReport. The lines are views into the caller's bytes, so those
 * bytes must outlive the reader and the views taken from it.
 */
#include "editor/files/textlines.h"

#include <cstring>

#include "common/text/fields.h"
#include "common/text/numbers.h"

namespace quendrel {

namespace {

// A found value shown in a message: cut when long (a walkmap line has 36864 characters).
std::string Shown(std::string_view text) {
  constexpr size_t kMax = 60;
  if (text.size() <= kMax) return std::string(text);
  return std::string(text.substr(0, kMax)) + "...";
}

}  // namespace

void LineWriter::Int(int64_t value) { Line(common::IntToStr(value)); }

LineReader::LineReader(std::string_view bytes, std::string fileName, ReadReport& report)
    : bytes_(bytes), fileName_(std::move(fileName)), report_(report) {
  Load();
}

void LineReader::Load() {
  if (start_ >= bytes_.size()) {
    current_ = {};
    next_ = start_;
    return;
  }
  // The line ends at its first CR or LF; both searches run over whole blocks of memory.
  const char* begin = bytes_.data() + start_;
  const size_t left = bytes_.size() - start_;
  const void* lf = std::memchr(begin, '\n', left);
  const size_t lfAt = lf ? static_cast<size_t>(static_cast<const char*>(lf) - begin) : left;
  // The CR is sought only before the LF found above. For "ab\r\ncd" lfAt is 3 and end is 2, the
  // line is "ab", and next_ ends up at 4.
  const void* cr = std::memchr(begin, '\r', lfAt);
  const size_t end = start_ + (cr ? static_cast<size_t>(static_cast<const char*>(cr) - begin) : lfAt);
  current_ = bytes_.substr(start_, end - start_);
  next_ = end;
  if (next_ < bytes_.size()) {
    // CR LF counts as one ending; without this step it would give an extra empty line.
    if (bytes_[next_] == '\r' && next_ + 1 < bytes_.size() && bytes_[next_ + 1] == '\n') ++next_;
    ++next_;
  }
}

void LineReader::Skip() {
  if (AtEnd()) return;
  // Recorded before the count goes up, so a conversion that fails after a Take reports the line
  // its text came from.
  takenLine_ = lineNumber_;
  start_ = next_;
  ++lineNumber_;
  Load();
}

bool LineReader::Take(std::string_view& line, std::string_view what) {
  if (AtEnd()) {
    takenLine_ = lineNumber_;
    return Fail("the file ends early; " + std::string(what) + " expected");
  }
  line = current_;
  Skip();
  return true;
}

bool LineReader::Take(std::string& line, std::string_view what) {
  std::string_view view;
  if (!Take(view, what)) return false;
  line.assign(view);
  return true;
}

bool LineReader::TakeInt(int32_t& value, std::string_view what) {
  std::string_view line;
  // A failed Take or conversion leaves `value` as it was.
  return Take(line, what) && ToInt(line, value, what);
}

bool LineReader::TakeBool(bool& value, std::string_view what) {
  std::string_view line;
  return Take(line, what) && ToBool(line, value, what);
}

bool LineReader::ToInt(std::string_view text, int32_t& value, std::string_view what) {
  std::optional<int32_t> v = common::StrToInt(text);
  if (!v) return Expected("an integer (" + std::string(what) + ")", text);
  value = *v;
  return true;
}

bool LineReader::ToBool(std::string_view text, bool& value, std::string_view what) {
  std::optional<bool> v = common::StrToBool(text);
  if (!v) return Expected("a boolean (" + std::string(what) + ")", text);
  value = *v;
  return true;
}

bool LineReader::ToReal(std::string_view text, double& value, std::string_view what) {
  std::optional<double> v = common::StrToFloat(common::CommaToPoint(text));
  if (!v) return Expected("a number (" + std::string(what) + ")", text);
  value = *v;
  return true;
}

bool LineReader::Expected(std::string_view what, std::string_view found) {
  return Fail(std::string(what) + " expected, found \"" + Shown(found) + "\"");
}

bool LineReader::Fail(std::string_view message) {
  // Only the first error is kept, so a later failure cannot hide the cause.
  if (report_.error.empty())
    report_.error = fileName_ + ", line " + std::to_string(takenLine_) + ": " + std::string(message);
  return false;
}

std::string_view Column(std::string_view line, size_t col, size_t len) {
  // Columns count from 1, so 0 would wrap around in col - 1. "Taskroom : " has 11 characters, so
  // asking for column 12 gives an empty value instead of an exception from substr.
  if (col < 1 || col > line.size()) return {};
  return line.substr(col - 1, len);
}

}  // namespace quendrel
