/*
 * Turns script text into statements and tests each against the command table. CheckScript splits
 * the lines first and passes every statement to StatementError, while CheckScriptLine hands its
 * line over whole, so comment marks and braces are not removed there. Both stop at the first
 * error. The balance tests are independent of this path, and callers run them separately.
 */
#include "editor/checker/scriptchecker.h"

#include <optional>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "editor/checker/commandtable.h"
#include "editor/texts/uitexts.h"

namespace quendrel {
namespace {

constexpr int kUnknownCommandText = 105;    // "Unknown Command :"
constexpr int kNotEnoughEntriesText = 106;  // "Not enough entries :"
constexpr int kLineText = 545;              // "Line"

// Only the final sum counts: ")(" goes to -1 and back to 0, so it passes, while "(()" ends at 1
// and fails.
bool Balanced(const std::vector<std::string>& lines, char open, char close) {
  long count = 0;
  for (const std::string& line : lines)
    for (char c : line) count += c == open ? 1 : c == close ? -1 : 0;
  return count == 0;
}

// Tabs and other white space are kept, so a name with a tab before it will not be found in the
// command table.
std::string_view TrimBlanks(std::string_view text) {
  size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  size_t e = text.find_last_not_of(' ');
  return text.substr(b, e - b + 1);
}

// What is wrong with one statement; the message without any line reference.
std::optional<std::string> StatementError(std::string_view statement) {
  const std::string name = CommandNameOf(statement);
  const std::optional<int> required = RequiredArguments(name);
  if (!required) return GetLangText(kUnknownCommandText) + " " + name;
  const std::string arguments = ArgumentsOf(statement);
  // Arguments are numbered from 1. A command that requires 0 skips the loop and passes whatever
  // its parentheses hold.
  for (int n = 1; n <= *required; ++n) {
    if (common::GetArgument(arguments, n).empty())
      return GetLangText(kNotEnoughEntriesText) + " " + name + " (" + arguments + ")";
  }
  return std::nullopt;
}

}  // namespace

bool BracesBalanced(const std::vector<std::string>& lines) { return Balanced(lines, '{', '}'); }
bool ParensBalanced(const std::vector<std::string>& lines) { return Balanced(lines, '(', ')'); }
bool BracketsBalanced(const std::vector<std::string>& lines) { return Balanced(lines, '[', ']'); }

std::string CommandNameOf(std::string_view statement) {
  // Without a "(" find gives npos, and substr then takes the whole statement as the name.
  std::string name = common::LowerCase(TrimBlanks(statement.substr(0, statement.find('('))));
  if (name.starts_with("ifnot")) name.replace(0, 5, "if");
  return name;
}

std::string ArgumentsOf(std::string_view statement) {
  const size_t open = statement.find('(');
  // The second test covers a "(" that is the last character: for "a(" open is 1 and the size 2, so
  // the length below, size - open - 2, would wrap around to a huge value. For "a()" that length is
  // exactly 0.
  if (open == std::string_view::npos || open + 2 > statement.size()) return {};
  return std::string(statement.substr(open + 1, statement.size() - open - 2));
}

std::vector<ScriptStatement> SplitStatements(const std::vector<std::string>& lines) {
  std::vector<ScriptStatement> statements;
  bool inComment = false;
  std::string pending;
  for (size_t l = 0; l < lines.size(); ++l) {
    const std::string& line = lines[l];
    for (size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (inComment) {
        // The "*" is looked up in the line itself, since pending receives nothing while inside a
        // comment.
        if (c == ')' && i > 0 && line[i - 1] == '*') inComment = false;
      } else if (c == '(' && i + 1 < line.size() && line[i + 1] == '*') {
        inComment = true;
      } else if (c != '{' && c != '}') {
        pending += c;
        // The first ")" ends the statement, whatever was opened before it; nested parentheses are
        // not counted.
        if (c == ')') {
          statements.push_back({std::move(pending), static_cast<int>(l + 1)});
          // A moved-from string has an unspecified value, so it must be cleared before the next
          // statement is gathered.
          pending.clear();
        }
      }
    }
  }
  return statements;
}

ScriptCheckResult CheckScript(const std::vector<std::string>& lines) {
  for (const ScriptStatement& s : SplitStatements(lines)) {
    if (std::optional<std::string> error = StatementError(s.text)) {
      return ScriptCheckResult::Failed(*error + " (" + GetLangText(kLineText) + " " +
                                       common::IntToStr(s.line) + ")");
    }
  }
  return ScriptCheckResult::Passed();
}

ScriptCheckResult CheckScriptLine(std::string_view line) {
  if (std::optional<std::string> error = StatementError(line))
    return ScriptCheckResult::Failed(std::move(*error));
  return ScriptCheckResult::Passed();
}

}  // namespace quendrel
