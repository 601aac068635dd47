#include "editor/editors/script/caretcontext.h"

#include <gtest/gtest.h>

#include "editor/editors/script/argumenthint.h"
#include "editor/editors/script/completion.h"
#include "editor/texts/uitexts.h"

namespace {

using quendrel::CaretContext;
using quendrel::GetLangText;

// The context of a script written with "|" at the caret and lines joined by CR LF; the caret
// stands `beyond` columns past where the bar is (only at a line's end).
CaretContext At(const std::string& marked, int beyond = 0) {
  const size_t bar = marked.find('|');
  const std::string text = marked.substr(0, bar) + marked.substr(bar + 1);
  const size_t lineStart = text.rfind('\n', bar == 0 ? 0 : bar - 1);
  const size_t from = bar == 0 || lineStart == std::string::npos ? 0 : lineStart + 1;
  size_t lineEnd = text.find_first_of("\r\n", bar);
  if (lineEnd == std::string::npos) lineEnd = text.size();
  const int column = static_cast<int>(bar - from) + 1 + beyond;
  return quendrel::DetectCaretContext(text, static_cast<int>(lineEnd - from), column, static_cast<int>(bar) + beyond);
}

TEST(CaretContext, CommandArgumentAndTypedPartAroundTheCaret) {
  struct Case {
    const char* text;
    int beyond;
    int arg;
    const char* command;
    const char* prefix;
    const char* rest;
    bool inParens, pastEnd;
  };
  const Case cases[] = {
      {"walkto (|", 0, 1, "walkto", "", "", true, false},
      {"walkto (self;12;3|", 0, 3, "walkto", "3", "", true, false},
      {"walkto (self; he|ro; 4)", 0, 2, "walkto", "he", "ro", true, false},
      {"on (click)\r\n{\r\n  wal|", 0, 0, "wal", "", "", false, false},
      {"walk|o(self)", 0, 0, "walk", "", "o", false, false},
      // A line that does not end in ")", "{" or "}" joins the scan; its break is skipped.
      {"foo\r\nwal|", 0, 0, "foowal", "", "", false, false},
      {"speech (self;\r\n  hel|", 0, 2, "speech", "hel", "", true, false},
      // Past the end of its line the typed part gets one blank; blanks alone stay nothing.
      {"  wal|", 3, 0, "wal ", "", "", false, true},
      {"walkto (|", 2, 1, "walkto", "", "", true, true},
      {"walkto (x; |", 0, 2, "walkto", "", "", true, false},
      {"setbool (a) |", 0, 0, "", "", "", false, false},
      {"|walkto", 0, 0, "", "", "", false, false},
      {"{ a b (c|", 0, 1, "ab", "c", "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CaretContext ctx = At(c.text, c.beyond);
    EXPECT_EQ(ctx.argNumber, c.arg);
    EXPECT_EQ(ctx.command, c.command);
    EXPECT_EQ(ctx.prefix, c.prefix);
    EXPECT_EQ(ctx.restOfWord, c.rest);
    EXPECT_EQ(ctx.inParens, c.inParens);
    EXPECT_EQ(ctx.pastEnd, c.pastEnd);
  }
}

TEST(CaretContext, HintAndListOfTheArgument) {
  struct Case {
    const char* text;
    std::string hint;
    int category;
  };
  const Case cases[] = {
      {"walkto (|", GetLangText(31), 14},
      {"walkto (self;12;3|", "Y (walkmap)", 0},
      {"walkto (self;12;3;|", GetLangText(516) + " or dontwait", 0},
      {"  wal|", GetLangText(265), 17},
      {"IFNOT_HASITEM (self;|", GetLangText(32), 12},
      {"ifnot_bool (|", GetLangText(518), 7},
      {"setparticles (|", GetLangText(30), 0},
      {"speech (self;hi;|", GetLangText(507) + " or dontwait", 9},
      {"setobj (door;1;2;3;|", GetLangText(522), 0},  // "2 and later"
      {"group (g;a;b;|", GetLangText(30), 16},
      {"settransparency (|", GetLangText(435) + "(0-100)", 0},
      {"function (f;|", "loopcount / \"infinit\" / loop2", 0},
      {"stopmusic (|", "", 0},  // no hint at any argument
      {"nosuchcommand (|", "", 0},
      {"walkto (a;b;c;d;e;|", "", 0},  // an argument the row does not name
      {"|", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CaretContext ctx = At(c.text);
    EXPECT_EQ(ctx.hint, c.hint);
    EXPECT_EQ(ctx.category, c.category);
  }
  EXPECT_EQ(quendrel::ArgumentHint("anything", 0).hint, GetLangText(265));
  EXPECT_EQ(quendrel::ArgumentHint("loadroom", 2).category, 1);
  EXPECT_EQ(quendrel::ArgumentHint("loadroom", 2).hint, GetLangText(285) + " (Optional)");
}

quendrel::CompletionListSet ListsWith(int n, std::initializer_list<const char*> words) {
  quendrel::CompletionListSet lists;
  for (const char* w : words) lists[n].Add(w);
  return lists;
}

TEST(Suggestions, FirstMatchAndTheSevenAfterItOrASampleOfTheList) {
  const auto lists = ListsWith(9, {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"});
  CaretContext ctx;
  ctx.category = 9;
  quendrel::Suggestions s = quendrel::FindSuggestions(ctx, lists);  // 9 entries, no typed part
  EXPECT_EQ(s.left, (std::vector<std::string>{"a0", "a1", "a2", "a4"}));
  EXPECT_EQ(s.right, (std::vector<std::string>{"a5", "a6", "a7", "a8"}));

  const auto eight = ListsWith(9, {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7"});
  s = quendrel::FindSuggestions(ctx, eight);
  EXPECT_EQ(s.left, (std::vector<std::string>{"a0", "a1", "a2", "a3"}));
  EXPECT_EQ(s.right, (std::vector<std::string>{"a4", "a5", "a6", "a7"}));

  const auto five = ListsWith(9, {"a0", "a1", "a2", "a3", "a4"});
  s = quendrel::FindSuggestions(ctx, five);
  EXPECT_EQ(s.left, (std::vector<std::string>{"a0", "a1", "a2"}));
  EXPECT_EQ(s.right, (std::vector<std::string>{"a3", "a4"}));

  // A typed part: the entries from the first match on, ignoring case; a non-matching entry
  // among the eight leaves a gap instead of pulling in a later one.
  const auto mixed =
      ListsWith(12, {"attic", "Hall", "hallway", "kitchen", "hallb", "HALLC", "x", "y", "hallz", "hallq"});
  ctx.category = 12;
  ctx.prefix = "hal";
  s = quendrel::FindSuggestions(ctx, mixed);
  EXPECT_EQ(s.left, (std::vector<std::string>{"Hall", "hallway", "hallb"}));
  EXPECT_EQ(s.right, (std::vector<std::string>{"HALLC", "hallz"}));
  ctx.prefix = "zzz";
  EXPECT_TRUE(quendrel::FindSuggestions(ctx, mixed).empty());

  // List 17 matches the command being typed; an empty list or no list offers nothing.
  ctx = CaretContext{};
  ctx.category = 17;
  ctx.command = "WAL";
  const auto commands = ListsWith(17, {"setbool", "walkto", "walksound"});
  EXPECT_EQ(quendrel::FindSuggestions(ctx, commands).left, (std::vector<std::string>{"walkto", "walksound"}));
  ctx.category = 0;
  EXPECT_TRUE(quendrel::FindSuggestions(ctx, commands).empty());
}

TEST(Suggestions, InsertionReplacesTheWordOnTheCaretLineOnly) {
  struct Case {
    const char* line;
    int column;
    const char* marked;  // the whole text, for the context
    int beyond;
    const char* choice;
    const char* after;
    int caret;
  };
  const Case cases[] = {
      {"  wal", 6, "on (click)\r\n{\r\n  wal|", 0, "walkto", "  walkto", 9},
      {"walko(self)", 5, "walk|o(self)", 0, "walkto", "walkto(self)", 7},
      {"speech (self; he; x)", 17, "speech (self; he|; x)", 0, "hero", "speech (self; hero; x)", 19},
      {"walkto (", 9, "walkto (|", 0, "self", "walkto (self", 13},
      // The typed part began on the line before: only this line changes.
      {"wal", 4, "foo\r\nwal|", 0, "walkto", "walkto", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marked);
    const quendrel::LineEdit edit = quendrel::InsertSuggestion(c.line, c.column, At(c.marked, c.beyond), c.choice);
    EXPECT_EQ(edit.line, c.after);
    EXPECT_EQ(edit.caretColumn, c.caret);
  }
}

}  // namespace
