/*
 * Picks words from the completion list that the caret context names and puts a chosen one into the
 * caret's line; both steps use MatchWord, so the text that was matched is the text that gets
 * replaced.
 */
#include "editor/editors/script/completion.h"

#include <algorithm>

#include "common/text/lowercase.h"

namespace quendrel {
namespace {

bool StartsWithIgnoringCase(std::string_view word, std::string_view start) {
  return word.size() >= start.size() && common::SameText(word.substr(0, start.size()), start);
}

}  // namespace

// The reference points into `ctx`, which must outlive it.
const std::string& MatchWord(const CaretContext& ctx) {
  return ctx.category == kCommandWords ? ctx.command : ctx.prefix;
}

Suggestions FindSuggestions(const CaretContext& ctx, const CompletionListSet& lists) {
  Suggestions s;
  if (!CompletionListSet::InRange(ctx.category)) return s;
  const std::vector<std::string>& list = lists[ctx.category].Items();
  const int n = static_cast<int>(list.size());
  if (n == 0) return s;
  const std::string& word = MatchWord(ctx);
  auto item = [&](int i) -> const std::string& { return list[static_cast<size_t>(i)]; };
  if (!word.empty()) {
    int first = -1;
    for (int i = 0; i < n && first < 0; ++i)
      if (StartsWithIgnoringCase(item(i), word)) first = i;
    if (first < 0) return s;
    // The window covers eight neighbouring entries, so matches further down the list are not
    // offered; a list kept in alphabetical order brings them together.
    for (int k = 0; k < 8 && first + k < n; ++k)
      if (StartsWithIgnoringCase(item(first + k), word)) (k < 4 ? s.left : s.right).push_back(item(first + k));
    return s;
  }
  // From 8 entries on, the eight picks are all different: n = 8 gives m = 3 and each entry once, n
  // = 20 gives 0, 1, 2, 9 and 10, 11, 18, 19.
  if (n >= 8) {
    const int m = (n - 1) / 2;
    for (int i : {0, 1, 2, m}) s.left.push_back(item(i));
    for (int i : {m + 1, m + 2, n - 2, n - 1}) s.right.push_back(item(i));
    return s;
  }
  for (int i = 0; i < n; ++i) (i < 3 ? s.left : s.right).push_back(item(i));
  return s;
}

LineEdit InsertSuggestion(std::string_view line, int caretColumn, const CaretContext& ctx, std::string_view choice) {
  const long length = static_cast<long>(line.size());
  const long x = caretColumn;
  const long word = static_cast<long>(MatchWord(ctx).size());
  // In "link (abcd)" with the caret at column 9, "ab" is typed and "cd" is the rest: 6 characters
  // stay on the left, the right part resumes at index 10, and "abyss" gives "link (abyss)" with
  // the caret at 12.
  const long keepLeft = std::clamp<long>(x - 1 - word, 0, length);
  const long keepRightFrom = std::clamp<long>(x - 1 + static_cast<long>(ctx.restOfWord.size()), keepLeft, length);
  LineEdit edit;
  edit.line.reserve(line.size() + choice.size());
  edit.line.append(line.substr(0, static_cast<size_t>(keepLeft)));
  edit.line.append(choice);
  edit.line.append(line.substr(static_cast<size_t>(keepRightFrom)));
  edit.caretColumn = static_cast<int>(keepLeft + static_cast<long>(choice.size()) + 1);
  return edit;
}

}  // namespace quendrel
