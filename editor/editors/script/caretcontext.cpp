/*
 * Scans the script text outward from the caret, backward for the typed part, the argument number
 * and the command name and forward for the rest of the word, then asks ArgumentHint what that
 * command expects there.
 */
#include "editor/editors/script/caretcontext.h"

#include <algorithm>

#include "editor/editors/script/argumenthint.h"

namespace quendrel {
namespace {

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

}  // namespace

CaretContext DetectCaretContext(std::string_view text, int lineLength, int caretColumn, int caretIndex) {
  CaretContext ctx;
  long n = text.empty() ? 0 : caretIndex;
  // The columns beyond the line's end are taken off the index: length 5 and column 9 take off 9 -
  // 5 - 1 = 3.
  if (caretColumn > lineLength + 1) {
    ctx.pastEnd = true;
    n -= caretColumn - lineLength - 1;
  }
  n = std::clamp<long>(n, 0, static_cast<long>(text.size()));

  if (n > 0) {
    // Characters are gathered back to front and reversed at the end.
    std::string prefix, command;
    for (long p = n; p >= 1; --p) {
      const char c = text[static_cast<size_t>(p - 1)];
      if (c == ')' || c == '{' || c == '}') break;
      if (!ctx.inParens) {
        // Once a ";" is passed, the characters belong to an earlier argument and are dropped.
        // "walkto (a ; b" gives prefix "b", argument 2 and command "walkto".
        if (ctx.argNumber == 0 && c != ';' && c != '(' && !IsLineBreak(c)) prefix.push_back(c);
        if (c == ';') ++ctx.argNumber;
        if (c == '(') {
          ctx.inParens = true;
          ++ctx.argNumber;
        }
      }
      if (ctx.inParens && c != '(' && c != ')' && !IsLineBreak(c)) command.push_back(c);
    }
    ctx.prefix.assign(prefix.rbegin(), prefix.rend());
    ctx.command.assign(command.rbegin(), command.rend());
    for (size_t p = static_cast<size_t>(n); p < text.size(); ++p) {
      const char c = text[p];
      if (c == ')' || c == '(' || c == ';' || IsLineBreak(c)) break;
      ctx.restOfWord.push_back(c);
    }
  }

  ctx.prefix.erase(0, ctx.prefix.find_first_not_of(' ') == std::string::npos ? ctx.prefix.size()
                                                                              : ctx.prefix.find_first_not_of(' '));
  if (ctx.pastEnd) ctx.prefix.push_back(' ');
  if (ctx.prefix.find_first_not_of(' ') == std::string::npos) ctx.prefix.clear();
  std::erase(ctx.command, ' ');
  // No command name was found before a "(", so the typed part itself is taken as the command and
  // the prefix is left empty.
  if (ctx.command.empty()) {
    ctx.command = ctx.prefix;
    ctx.prefix.clear();
  }
  if (!ctx.command.empty()) {
    ArgumentHintResult hint = ArgumentHint(ctx.command, ctx.argNumber);
    ctx.hint = std::move(hint.hint);
    ctx.category = hint.category;
  }
  return ctx;
}

}  // namespace quendrel
