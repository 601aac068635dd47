// Event blocks: "on (click) { ... }", "level (2) { ... }", "row (3; text; true) { ... }". The
// block of one event is found by walking the script text and handed to a queue or a slot.
#include <array>
#include <string>
#include <string_view>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {

namespace {

// A script's lines as one text: the walk passes from the end of a line to the start of the
// next with nothing between them. A single line is looked at in place.
class FlatScript {
 public:
  explicit FlatScript(const StringList& lines) {
    if (lines.size() == 1) {
      text_ = lines[0];
      return;
    }
    std::size_t total = 0;
    for (const std::string& line : lines) total += line.size();
    joined_.reserve(total);
    for (const std::string& line : lines) joined_ += line;
    text_ = joined_;
  }
  FlatScript(const FlatScript&) = delete;
  FlatScript& operator=(const FlatScript&) = delete;

  std::string_view text() const { return text_; }

 private:
  std::string joined_;
  std::string_view text_;
};

// LowerChar of every byte, looked up once per character walked.
const std::array<char, 256>& LowerTable() {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c) {
      t[static_cast<std::size_t>(c)] = common::LowerChar(static_cast<char>(c));
    }
    return t;
  }();
  return table;
}

char Lower(char c) { return LowerTable()[static_cast<unsigned char>(c)]; }

bool SameLower(std::string_view text, std::string_view lower) {
  for (std::size_t i = 0; i < lower.size(); ++i) {
    if (Lower(text[i]) != lower[i]) return false;
  }
  return true;
}

// Whether the text walked so far, t[from..end), ends with the keyword as a header: it ends with
// the keyword in any case, and the four characters before it are not "goto" (with fewer than
// four before it, the first four of the walked text are compared).
bool EndsWithHeader(std::string_view t, std::size_t from, std::size_t end,
                    std::string_view keyword) {
  const std::size_t length = end - from;
  if (length < keyword.size()) return false;
  const std::size_t start = end - keyword.size();
  if (!SameLower(t.substr(start, keyword.size()), keyword)) return false;
  static constexpr std::string_view kGoto = "goto";
  if (start - from >= 4) return !SameLower(t.substr(start - 4, 4), kGoto);
  if (length < 4) return true;
  return !SameLower(t.substr(from, 4), kGoto);
}

// One body from position `at` (a non-blank character): a braced group up to its matching "}"
// or one command up to its ")"; `at` moves past it. The first body of a block is stored
// without its final "}".
std::string TakeBody(std::string_view t, std::size_t& at, bool first) {
  std::string body;
  if (t[at] == '{') {
    int depth = 0;
    while (at < t.size()) {
      const char c = t[at++];
      if (c == '{') ++depth;
      if (c == '}' && --depth == 0) {
        if (!first) body += c;
        return body;
      }
      body += c;
    }
    return body;
  }
  const std::size_t close = t.find(')', at);
  const std::size_t end = close == std::string_view::npos ? t.size() : close + 1;
  body.assign(t.substr(at, end - at));
  at = end;
  return body;
}

bool BeginsWithIf(const std::string& body) {
  return body.size() >= 2 && Lower(body[0]) == 'i' && Lower(body[1]) == 'f';
}

}  // namespace

void Interpreter::QueueScriptBlock(const StringList& script, std::string_view event, int mode,
                                   std::string_view keywordText) {
  const std::string keyword = common::LowerCase(keywordText);
  if (keyword.empty()) return;
  const bool row = keyword == "row";
  const FlatScript flat(script);
  const std::string_view t = flat.text();
  // Only a character that lower-cases to the keyword's last one can end a header.
  const char last = keyword.back();
  // The text walked so far is t[from..p]: a header found starts it again at its keyword.
  std::size_t from = 0;
  std::size_t p = 0;
  std::size_t bodyAt = std::string_view::npos;
  std::string rowArgs;
  while (p < t.size()) {
    const std::size_t end = p + 1;
    if (Lower(t[p]) != last || !EndsWithHeader(t, from, end, keyword)) {
      p = end;
      continue;
    }
    from = end - keyword.size();
    const std::size_t close = t.find(')', end);
    const std::size_t headerEnd = close == std::string_view::npos ? t.size() : close + 1;
    std::string args = common::TextInParens(keyword + std::string(t.substr(end, headerEnd - end)));
    const std::size_t b = args.find_first_not_of(' ');
    args =
        b == std::string::npos ? std::string() : args.substr(b, args.find_last_not_of(' ') - b + 1);
    const std::string first = common::GetArgument(args, 1);
    const bool matched =
        row ? !first.empty() && !event.empty() && first[0] == event[0] : first == event;
    p = headerEnd;
    if (matched) {
      if (row) rowArgs = std::move(args);
      bodyAt = headerEnd;
      break;
    }
  }
  if (bodyAt == std::string_view::npos) return;
  if (row) world_.script.RowArgs = rowArgs;

  std::string block;
  bool first = true;
  for (std::size_t at = bodyAt;;) {
    const std::size_t next = t.find_first_not_of(' ', at);
    if (next == std::string_view::npos) break;
    const std::size_t blanks = next - at;
    at = next;
    const std::string body = TakeBody(t, at, first);
    if (!first) block.append(blanks, ' ');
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
