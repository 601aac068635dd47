// The command executor: a line is tested against every command of the chain in order; each test
// whose name is a prefix of the line's lower-case text runs that command's handler.
#include <algorithm>
#include <string>

#include "engine/script/executor/lowercase.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {

namespace {

// Longest command name, with room for the "setcharlight" exclusion.
constexpr std::size_t kMatchLength = 32;

// The text between the first "(" and the next ")" (or the end), blanks trimmed at both ends.
std::string_view ArgumentText(std::string_view line) {
  const std::size_t open = line.find('(');
  if (open == std::string_view::npos) return {};
  std::size_t begin = open + 1;
  std::size_t end = line.find(')', begin);
  if (end == std::string_view::npos) end = line.size();
  while (begin < end && line[begin] == ' ') ++begin;
  while (end > begin && line[end - 1] == ' ') --end;
  return line.substr(begin, end - begin);
}

}  // namespace

class NestingGuard {
 public:
  explicit NestingGuard(Interpreter& in) : in_(in) { ++in_.depth_; }
  ~NestingGuard() { --in_.depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  Interpreter& in_;
};

void Interpreter::ExecuteScriptCommand(std::string_view line) {
  if (depth_ == 0 && !inStep_) {
    // A line from outside the logic step (console, engine) gets a budget of its own.
    stepEnded_ = false;
    budget_.fill(0);
  }
  if (stepEnded_ || line.empty()) return;
  if (depth_ >= kMaxNesting) {
    EndStep("Script stopped: commands nested more than " + std::to_string(kMaxNesting) +
            " deep (" + std::string(line.substr(0, 60)) + ")");
    return;
  }
  NestingGuard nesting(*this);

  // Text after the command's ")" is not part of it, and the text keeps its case.
  const std::string_view args = ArgumentText(line);
  char lower[kMatchLength];
  const std::size_t length = std::min(line.size(), kMatchLength);
  for (std::size_t i = 0; i < length; ++i) lower[i] = FoldCase(line[i]);
  const std::string_view match(lower, length);
  CommandCall call{line, args, match, nullptr};
  const auto& chain = CommandChain();
  // Every name has at least four characters.
  if (length < 4) return;
  for (const unsigned char k : ChainEntriesStartingWith(match[0], match[1])) {
    const CommandInfo& info = chain[k];
    if (!MatchesCommand(info, match)) continue;
    call.info = &info;
    handlers_[static_cast<std::size_t>(info.handler)](*this, call);
    // Wherever one command name begins another, the chain keeps them apart by an exclusion or
    // gives both one handler, so no later test can match a line that this one matched: the walk
    // ends here, as it does for a handler that ends the chain and after "quit".
    return;
  }
}

}  // namespace quenplay::script
