// Event blocks: "on (click) { ... }", "level (2) { ... }", "row (3; text; true) { ... }". The
// block of one event is found by walking the script text and handed to a queue or a slot.
#include <algorithm>
#include <string>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {

namespace {

// Walks a script's lines as one text, character by character, passing line ends.
class TextWalk {
 public:
  explicit TextWalk(const StringList& lines) : lines_(lines) { SkipEmptyLines(); }

  bool AtEnd() const { return line_ >= lines_.size(); }
  char Current() const { return lines_[line_][column_]; }
  void Advance() {
    ++column_;
    if (column_ >= lines_[line_].size()) {
      ++line_;
      column_ = 0;
      SkipEmptyLines();
    }
  }

 private:
  void SkipEmptyLines() {
    while (line_ < lines_.size() && lines_[line_].empty()) ++line_;
  }

  const StringList& lines_;
  std::size_t line_ = 0;
  std::size_t column_ = 0;
};

bool EndsWithKeyword(const std::string& text, std::string_view keyword) {
  if (text.size() < keyword.size()) return false;
  const std::size_t start = text.size() - keyword.size();
  for (std::size_t i = 0; i < keyword.size(); ++i) {
    if (common::LowerChar(text[start + i]) != keyword[i]) return false;
  }
  // "gotolevel (2)" is a command, not a header: the keyword must not end the word goto. With
  // fewer than four characters before the keyword, the text's first four are compared.
  const std::size_t from = start >= 4 ? start - 4 : 0;
  const std::size_t count = start >= 4 ? 4 : std::min<std::size_t>(4, text.size());
  static constexpr std::string_view kGoto = "goto";
  if (count != 4) return true;
  for (std::size_t i = 0; i < 4; ++i) {
    if (common::LowerChar(text[from + i]) != kGoto[i]) return true;
  }
  return false;
}

// One body: a braced group up to its matching "}" or one command up to its ")". The first body
// of a block is stored without its final "}".
std::string TakeBody(TextWalk& walk, bool first) {
  std::string body;
  if (walk.Current() == '{') {
    int depth = 0;
    while (!walk.AtEnd()) {
      const char c = walk.Current();
      walk.Advance();
      if (c == '{') ++depth;
      if (c == '}' && --depth == 0) {
        if (!first) body += c;
        return body;
      }
      body += c;
    }
    return body;
  }
  while (!walk.AtEnd()) {
    const char c = walk.Current();
    walk.Advance();
    body += c;
    if (c == ')') break;
  }
  return body;
}

bool BeginsWithIf(const std::string& body) {
  return body.size() >= 2 && common::LowerChar(body[0]) == 'i' && common::LowerChar(body[1]) == 'f';
}

}  // namespace

void Interpreter::QueueScriptBlock(const StringList& script, std::string_view event, int mode,
                                   std::string_view keywordText) {
  const std::string keyword = common::LowerCase(keywordText);
  if (keyword.empty()) return;
  const bool row = keyword == "row";
  TextWalk walk(script);
  std::string running;
  bool matched = false;
  std::string rowArgs;
  while (!walk.AtEnd() && !matched) {
    running += walk.Current();
    walk.Advance();
    if (!EndsWithKeyword(running, keyword)) continue;
    running = keyword;
    while (!walk.AtEnd()) {
      const char c = walk.Current();
      walk.Advance();
      running += c;
      if (c == ')') break;
    }
    std::string args = common::TextInParens(running);
    const std::size_t b = args.find_first_not_of(' ');
    args =
        b == std::string::npos ? std::string() : args.substr(b, args.find_last_not_of(' ') - b + 1);
    const std::string first = common::GetArgument(args, 1);
    matched = row ? !first.empty() && !event.empty() && first[0] == event[0] : first == event;
    if (matched && row) rowArgs = args;
  }
  if (!matched) return;
  if (row) world_.script.RowArgs = rowArgs;

  std::string block;
  bool first = true;
  for (;;) {
    std::string blanks;
    while (!walk.AtEnd() && walk.Current() == ' ') {
      blanks += ' ';
      walk.Advance();
    }
    if (walk.AtEnd()) break;
    const std::string body = TakeBody(walk, first);
    if (!first) block += blanks;
    block += body;
    first = false;
    if (!BeginsWithIf(body)) break;
  }
  if (block.empty()) return;

  ScriptState& s = world_.script;
  if (mode == 1) {
    (keyword == "on" ? s.PendingAction : s.PendingRowBlock) = std::move(block);
    return;
  }
  if (event == "loop1") {
    world_.Loop1Queue.push_back(std::move(block));
  } else if (event == "loop2") {
    world_.Loop2Queue.push_back(std::move(block));
  } else if (event == "enter" || event == "exit") {
    world_.EnterExitQueue.push_back(std::move(block));
  } else {
    world_.MainQueue.push_back(std::move(block));
  }
}

}  // namespace quenplay::script
