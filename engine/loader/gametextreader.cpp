/*
 * Splits a byte buffer into lines and converts pieces of them, with pos_ as the read position and
 * error_ as the switch that ends reading. Line goes through Peek, which remembers the length and
 * the following position, so looking ahead at a line and then consuming it searches the bytes
 * once. The views handed out point into the buffer given to the constructor, so that buffer must
 * outlive both the reader and the views.
 */
#include "engine/loader/gametextreader.h"

#include <utility>

#include "common/text/fields.h"
#include "common/text/numbers.h"

namespace quenplay {

namespace {

// Length of the line starting at pos and the position after its ending.
std::size_t LineEnd(std::string_view bytes, std::size_t pos, std::size_t& next) {
  std::size_t i = pos;
  while (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') ++i;
  next = i;
  if (i < bytes.size()) {
    next = i + 1;
    // CR LF is one ending: in "ab\r\ncd" the line at 0 has length 2 and next is 4. Otherwise the
    // LF would count as an empty line and shift the line numbers.
    if (bytes[i] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
  }
  return i - pos;
}

// A value quoted for a message, cut short when long (a walk-map line in the wrong place).
std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string shown(text.substr(0, kShown));
  if (text.size() > kShown) shown += "...";
  return "'" + shown + "'";
}

}  // namespace

GameTextReader::GameTextReader(std::string fileName, std::string_view bytes)
    : fileName_(std::move(fileName)), bytes_(bytes) {}

void GameTextReader::Fail(const std::string& message) {
  if (!ok()) return;
  error_ = fileName_;
  if (line_ > 0) error_ += ", line " + std::to_string(line_);
  error_ += ": " + message;
}

std::string_view GameTextReader::Peek() const {
  if (AtEnd()) return {};
  // peekedAt_ starts as npos, which no position inside the buffer equals, so the first call
  // searches.
  if (peekedAt_ != pos_) {
    peekedLength_ = LineEnd(bytes_, pos_, peekedNext_);
    peekedAt_ = pos_;
  }
  return bytes_.substr(pos_, peekedLength_);
}

std::string_view GameTextReader::Line() {
  if (AtEnd()) {
    if (ok()) {
      ++line_;
      Fail("the file ends too early");
    }
    return {};
  }
  const std::string_view line = Peek();
  pos_ = peekedNext_;
  ++line_;
  return line;
}

int GameTextReader::Int(std::string_view text) {
  if (!ok()) return 0;
  if (const auto value = common::StrToInt(text)) return *value;
  Fail(Quoted(text) + " is not a valid integer value");
  return 0;
}

bool GameTextReader::Bool(std::string_view text) {
  if (!ok()) return false;
  if (const auto value = common::StrToBool(text)) return *value;
  Fail(Quoted(text) + " is not a valid boolean value");
  return false;
}

double GameTextReader::Real(std::string_view text) {
  if (!ok()) return 0.0;
  if (const auto value = common::StrToFloat(common::CommaToPoint(text))) return *value;
  Fail(Quoted(text) + " is not a valid floating point value");
  return 0.0;
}

std::string_view Columns(std::string_view line, int from, int count) {
  const auto start = static_cast<std::size_t>(from - 1);
  if (from < 1 || start >= line.size()) return {};
  return count < 0 ? line.substr(start) : line.substr(start, static_cast<std::size_t>(count));
}

}  // namespace quenplay
