#pragma once
// The suggestions of the script window's hint panel and the insertion of a chosen one.
#include <string>
#include <string_view>
#include <vector>

#include "editor/editors/script/caretcontext.h"
#include "editor/model/completionlists.h"

namespace quendrel {

// The two suggestion lists, left and right, at most four words each.
struct Suggestions {
  std::vector<std::string> left, right;
  bool empty() const { return left.empty() && right.empty(); }
};

// The word the suggestions are matched against and a chosen one replaces: the command name while
// it is typed (list 17), else the typed part of the argument.
const std::string& MatchWord(const CaretContext& ctx);

// From the list of the caret's category: with a match word, the first entry that begins with it
// (ignoring case) and, of the seven entries after it, those that begin with it too (entries 1 to
// 3 after it to the left, 4 to 7 to the right); without one, a sample of the list (entries 0, 1,
// 2, m | m+1, m+2, n-2, n-1 with m = (n-1) div 2), or the whole list when it has fewer than 8.
Suggestions FindSuggestions(const CaretContext& ctx, const CompletionListSet& lists);

struct LineEdit {
  std::string line;     // the caret's line afterwards
  int caretColumn = 1;  // from 1
};

// The caret's line (`caretColumn` from 1) with the word at the caret replaced by `choice`: the
// typed part left of the caret and the rest of the word right of it go. Only this line changes,
// also when the typed part began on an earlier line; the caret lands after the choice.
LineEdit InsertSuggestion(std::string_view line, int caretColumn, const CaretContext& ctx, std::string_view choice);

}  // namespace quendrel
