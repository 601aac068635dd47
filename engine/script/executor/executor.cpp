// The command executor: a line is tested against every command of the chain in order; each test
// whose name is a prefix of the line's lower-case text runs that command's handler.
#include <algorithm>
#include <string>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {

namespace {

// Longest command name, with room for the "setcharlight" exclusion.
constexpr std::size_t kMatchLength = 32;

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return text.substr(b, text.find_last_not_of(' ') - b + 1);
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
  const std::string argsText = common::TextInParens(line);
  const std::string_view args = TrimBlanks(argsText);
  const std::string match = common::LowerCase(line.substr(0, std::min(line.size(), kMatchLength)));
  CommandCall call{line, args, match, nullptr};
  const auto& chain = CommandChain();
  int lastHandler = -1;
  for (const unsigned char k : ChainEntriesStartingWith(match[0])) {
    const CommandInfo& info = chain[k];
    if (!MatchesCommand(info, match)) continue;
    // Twins share one handler, which runs once for a line that matches both.
    if (info.handler == lastHandler) continue;
    lastHandler = info.handler;
    call.info = &info;
    const CommandResult result = handlers_[static_cast<std::size_t>(info.handler)](*this, call);
    if (result == CommandResult::EndChain || info.endsChain || stepEnded_) return;
  }
}

}  // namespace quenplay::script
