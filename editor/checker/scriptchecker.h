#pragma once
// Checks of one script against the command table: bracket counts, command names and required
// arguments. Scripts are CP-1252 lines; messages use the editor's current UI language.
#include <string>
#include <string_view>
#include <vector>

#include "editor/checker/scriptcheckresult.h"

namespace quendrel {

// Over all lines, +1 for every opening and -1 for every closing character; true when the count
// ends at 0. Order, nesting, comments and quoted text are not looked at.
bool BracesBalanced(const std::vector<std::string>& lines);    // { }
bool ParensBalanced(const std::vector<std::string>& lines);    // ( )
bool BracketsBalanced(const std::vector<std::string>& lines);  // [ ]

// The text before the first "(" (all of it without one), blanks (character 32) trimmed, lower
// case; a leading "ifnot" becomes "if", so every negated condition is checked as its "if" form.
std::string CommandNameOf(std::string_view statement);

// The text after the first "(" up to, without, the statement's last character (its ")"); empty
// when there is no "(".
std::string ArgumentsOf(std::string_view statement);

// One statement of a script and the line (from 1) on which it ended.
struct ScriptStatement {
  std::string text;
  int line = 0;
};

// The statements of a script: characters gathered up to and including each ")", braces left out,
// lines joined without a separator, comments "(*" .. "*)" skipped (a comment ends at a ")" whose
// preceding character on the same line is "*"). Text after the last ")" is no statement.
std::vector<ScriptStatement> SplitStatements(const std::vector<std::string>& lines);

// Checks the statements of a script in order and stops at the first unknown command or missing
// required argument; the message names the line on which the statement ended.
ScriptCheckResult CheckScript(const std::vector<std::string>& lines);

// The same for a one-line frame script: the line is one statement, no comments, and the message
// names no line.
ScriptCheckResult CheckScriptLine(std::string_view line);

}  // namespace quendrel
