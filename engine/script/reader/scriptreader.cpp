// The script reader: turns the text of a script source into single commands, one per call,
// evaluating conditions on the way and skipping what a false one guards.
#include <string>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/executor/lowercase.h"
#include "engine/script/interpreter.h"
#include "engine/script/reader/bracecache.h"
#include "engine/script/reader/scriptsource.h"

namespace quenplay::script {

namespace {

struct Fetch {
  std::string command;
  bool viaSkip = false;  // the result is the command after a skipped part
};

class Reader {
 public:
  Reader(Interpreter& interpreter, ScriptSource& source)
      : in_(interpreter), s_(interpreter.world().script), src_(source) {}

  Fetch Next();

 private:
  Fetch End() {
    switch (src_.exhaust()) {
      case ExhaustAction::ResetColumn: src_.MoveTo(0, 1); break;
      case ExhaustAction::Rewind: src_.Rewind(); break;
      case ExhaustAction::EndCutscene: in_.world().CutMode.running = false; break;
      case ExhaustAction::Nothing: break;
    }
    return Fetch{std::string(kEndMarker), false};
  }
  Fetch Skip();
  bool SkipBlock();

  Interpreter& in_;
  ScriptState& s_;
  ScriptSource& src_;
};

std::string TrimBlanks(std::string text) {
  const std::size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  const std::size_t e = text.find_last_not_of(' ');
  return text.substr(b, e - b + 1);
}

Fetch Reader::Next() {
  StringList& lines = src_.lines();
  if (src_.oneLineRule() && lines.size() == 1 && lines[0].size() < 2) {
    // A queued empty block ("{" alone) holds no command. A kept list keeps it; a consumed queue
    // drops it, so that it cannot hold the queue non-empty for ever.
    if (src_.consumed()) {
      lines.clear();
      src_.MoveTo(0, 1);
    } else {
      src_.MoveTo(0, src_.Column());
    }
    return Fetch{std::string(kEndMarker), false};
  }

  std::string command;
  if (!src_.TakeThroughClose(command)) return End();

  command.erase(0, command.find_first_not_of(' '));
  s_.CurrentValue = 0.0;
  // Only conditions, the pseudo-commands c1 and c2 and (while skipping) timers are looked at
  // further; every other command is handed out as it is.
  const char first = FoldCase(command[0]);
  const char second = command.size() > 1 ? FoldCase(command[1]) : '\0';
  if (!(first == 'i' && second == 'f') && !(first == 'c' && (second == '1' || second == '2')) &&
      !(first == 't' && s_.Discarding)) {
    return Fetch{std::move(command), false};
  }
  const std::string lower = common::LowerCase(command);
  const std::string args = TrimBlanks(common::TextInParens(lower));
  if (lower.starts_with("c1")) {
    s_.SelfChar = common::StrToIntDef(common::GetArgument(args, 1), -1);
  } else if (lower.starts_with("c2")) {
    s_.SelfChar = -1;
  }
  bool negate = false;
  std::string test = lower;
  if (lower.starts_with("ifnot")) {
    test = "if" + lower.substr(5);
    negate = true;
  }
  ConditionOutcome outcome = in_.TestCondition(test, args);
  if (negate && outcome != ConditionOutcome::NotCondition) {
    outcome = outcome == ConditionOutcome::True ? ConditionOutcome::False : ConditionOutcome::True;
  }
  // While a command is being skipped, a condition or a timer it holds is false too, so that
  // what that one guards is skipped with it.
  if (s_.Discarding && (test.starts_with("if") || test.starts_with("timer"))) {
    outcome = ConditionOutcome::False;
  }
  switch (outcome) {
    case ConditionOutcome::NotCondition: return Fetch{std::move(command), false};
    case ConditionOutcome::True: return Next();
    case ConditionOutcome::False: break;
  }
  return Skip();
}

Fetch Reader::Skip() {
  if (!src_.SkipBlanks()) return End();
  if (src_.Current() == '{') {
    if (!SkipBlock()) return End();
    s_.Discarding = false;
    Fetch next = Next();
    s_.Fetched = true;
    next.viaSkip = true;
    return next;
  }
  s_.Discarding = true;
  Fetch skipped = Next();
  s_.Discarding = false;
  // The skipped command was itself a condition or a timer: its own skip has fetched the command
  // after what it guards. A source that ended inside the skip ends here, too.
  if (!skipped.viaSkip && skipped.command != kEndMarker) skipped = Next();
  s_.Fetched = true;
  skipped.viaSkip = true;
  return skipped;
}

// From a "{" to just after its matching "}". False when the block is not closed.
bool Reader::SkipBlock() {
  const BraceEnd cached = CachedBraceEnd(in_.world(), src_);
  if (cached.found) {
    src_.MoveTo(cached.line, cached.column);
    src_.Advance();
    return true;
  }
  int depth = 0;
  while (!src_.Exhausted()) {
    const char c = src_.Current();
    if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth == 0) {
      src_.Advance();
      return true;
    }
    src_.Advance();
  }
  return false;
}

}  // namespace

std::string Interpreter::NextScriptCommand(std::string_view tag, int index) {
  world_.script.Fetched = false;
  world_.script.Discarding = false;
  ScriptSource source = SourceForTag(world_, tag, index);
  if (!source.valid()) return std::string(kEndMarker);
  Reader reader(*this, source);
  return reader.Next().command;
}

}  // namespace quenplay::script
