// OK of the verbs window on the project: the checks in their order with their messages, the
// compaction with the cursors following their verbs, the rebuilt word lists, and the removal
// of a boolean.
#include "editor/editors/verbs/verbrules.h"

#include <gtest/gtest.h>

namespace {

using quendrel::CommandSettings;
using quendrel::Project;
using quendrel::VerbCheck;

// Verb rows as "row:name=text" ("3:use=Use"; an empty side is left out: "2:=Use").
void SetVerbs(CommandSettings& c, std::initializer_list<std::tuple<int, const char*, const char*>> rows) {
  // Writes just the rows it is given and leaves the others as they are, so a second call can
  // change a single row of a valid set.
  for (const auto& [row, name, text] : rows) {
    c.StringGrid1.Cells(0, row) = name;
    c.StringGrid1.Cells(1, row) = text;
  }
}

// Lists a row when either side is filled, so half-filled rows show up too, such as "5:push=".
// Empty rows are skipped but the numbers stay, which makes gaps visible.
std::vector<std::string> Rows(const CommandSettings& c) {
  std::vector<std::string> out;
  for (int row = 1; row <= 19; ++row)
    if (!c.StringGrid1.Cells(0, row).empty() || !c.StringGrid1.Cells(1, row).empty())
      out.push_back(std::to_string(row) + ":" + c.StringGrid1.Cells(0, row) + "=" + c.StringGrid1.Cells(1, row));
  return out;
}

TEST(VerbRules, ChecksInTheirOrderWithTheirMessages) {
  struct Case {
    const char* what;
    std::function<void(CommandSettings&)> set;
    // The number of the message, or 0 when the check passes.
    int text;
    // Tells a message shown as an error from a plain notice: missing texts give a notice,
    // forbidden characters an error.
    bool error;
  };
  const Case cases[] = {
      {"all good", [](CommandSettings&) {}, 0, false},
      {"a name without shown text", [](CommandSettings& c) { SetVerbs(c, {{4, "push", ""}}); }, 322, false},
      {"a shown text without name", [](CommandSettings& c) { SetVerbs(c, {{7, "", "Push"}}); }, 322, false},
      {"missing texts before a forbidden character",
       [](CommandSettings& c) { SetVerbs(c, {{4, "pu(sh", ""}}); }, 322, false},
      {"empty link text", [](CommandSettings& c) { c.linktext.clear(); }, 323, false},
      {"empty walk text", [](CommandSettings& c) { c.walktext.clear(); }, 324, false},
      {"link before walk", [](CommandSettings& c) { c.linktext.clear(); c.walktext.clear(); }, 323, false},
      {"parenthesis in a shown text", [](CommandSettings& c) { SetVerbs(c, {{2, "use", "Use (it)"}}); }, 325, true},
      {"brace in a name", [](CommandSettings& c) { SetVerbs(c, {{19, "u{se", "Use"}}); }, 325, true},
      {"quote in a name", [](CommandSettings& c) { SetVerbs(c, {{1, "\"look", "Look"}}); }, 325, true},
      {"semicolon in the link text", [](CommandSettings& c) { c.linktext = "with;"; }, 326, true},
      {"quote in the walk text", [](CommandSettings& c) { c.walktext = "Walk \"to\""; }, 327, true},
      {"a give text may hold anything", [](CommandSettings& c) { c.givelink = "to; (x)"; }, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CommandSettings settings;
    // Every case starts from a valid set and then spoils it. With more than one fault the first
    // check decides: "pu(sh" without a shown text gives 322, not 325.
    SetVerbs(settings, {{1, "look", "Look at"}, {2, "use", "Use"}});
    c.set(settings);
    const VerbCheck check = quendrel::CheckVerbs(settings);
    EXPECT_EQ(check.text, c.text);
    EXPECT_EQ(check.error, c.error);
  }
}

TEST(VerbRules, CompactionClosesEveryGapAndTheCursorsFollowTheirVerbs) {
  struct Case {
    const char* what;
    std::initializer_list<std::tuple<int, const char*, const char*>> verbs;
    // Verb row r is command r + 2, so row 1 is 3 and the last row, 19, is 21. The values 22 and
    // 255 lie beyond the rows.
    std::vector<int> commands;  // cursor states 1..10 before
    std::vector<std::string> rows;
    // A command follows its verb: with verbs in rows 2, 5 and 9, the commands 4, 7 and 11 become
    // 3, 4 and 5. One whose row is empty or does not exist becomes 1. The first and the tenth
    // cursor keep their command, even one that names an empty row, and a 2 is not a verb and
    // stays.
    std::vector<int> after;
  };
  const Case cases[] = {
      {"a lone verb in row 3 moves to row 1 with its cursor",
       {{3, "talk", "Talk to"}},
       {1, 5, 1, 1, 1, 1, 1, 1, 1, 2},
       {"1:talk=Talk to"},
       {1, 3, 1, 1, 1, 1, 1, 1, 1, 2}},
      {"several gaps at once",
       {{2, "look", "Look"}, {5, "use", "Use"}, {9, "take", "Take"}},
       {1, 4, 7, 11, 1, 1, 1, 1, 1, 2},
       {"1:look=Look", "2:use=Use", "3:take=Take"},
       {1, 3, 4, 5, 1, 1, 1, 1, 1, 2}},
      {"a cursor on an empty row walks, one beyond the rows too",
       {{1, "look", "Look"}, {3, "use", "Use"}},
       {1, 4, 6, 21, 22, 255, 5, 3, 1, 2},
       {"1:look=Look", "2:use=Use"},
       {1, 1, 1, 1, 1, 1, 4, 3, 1, 2}},
      {"walk and loading cursors keep their commands", {}, {5, 1, 2, 1, 1, 1, 1, 1, 1, 7}, {}, {5, 1, 2, 1, 1, 1, 1, 1, 1, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Project p;
    SetVerbs(p.commandlist, c.verbs);
    // Cursor states count from 1 and the vector from 0. A command is a single byte, so 255 is the
    // largest that can be tried.
    for (int s = 1; s <= 10; ++s) p.MouseCursors.command[s] = static_cast<uint8_t>(c.commands[static_cast<size_t>(s - 1)]);
    EXPECT_TRUE(quendrel::CommitVerbs(p).ok());
    EXPECT_EQ(Rows(p.commandlist), c.rows);
    std::vector<int> after;
    for (int s = 1; s <= 10; ++s) after.push_back(p.MouseCursors.command[s]);
    EXPECT_EQ(after, c.after);
  }
}

TEST(VerbRules, OkRebuildsTheVerbAndEventListsSorted) {
  Project p;
  SetVerbs(p.commandlist, {{1, "Use", "Use"}, {3, "look", "Look at"}, {4, "Zap", "Zap"}});
  // Old words must not survive: both lists are filled anew and not added to.
  p.CompletionLists[quendrel::kVerbWords].Add("gone");
  p.CompletionLists[quendrel::kEventWords].Add("gone");
  ASSERT_TRUE(quendrel::CommitVerbs(p).ok());
  // The order ignores case; by plain character codes "Use" and "Zap" would come before "look".
  EXPECT_EQ(p.CompletionLists[quendrel::kVerbWords].Items(), (std::vector<std::string>{"look", "Use", "Zap"}));
  // The fixed event words and the verbs are sorted together into one list.
  EXPECT_EQ(p.CompletionLists[quendrel::kEventWords].Items(),
            (std::vector<std::string>{"cantall", "click", "doubleclick", "enter", "exit", "givelink", "link", "look",
                                      "loop1", "loop2", "mouse", "mouseout", "release", "rightclick", "Use", "Zap"}));
  EXPECT_TRUE(p.ProjectModified);  // "look" moved up
}

TEST(VerbRules, AFailedCheckChangesNothing) {
  Project p;
  // Row 3 could move up and its cursor with it, but row 5 lacks its shown text. The check comes
  // before any change, so nothing moves, not even the valid row.
  SetVerbs(p.commandlist, {{3, "use", "Use"}, {5, "push", ""}});
  p.MouseCursors.command[2] = 5;
  p.CompletionLists[quendrel::kVerbWords].Add("old");
  EXPECT_EQ(quendrel::CommitVerbs(p).text, 322);
  EXPECT_EQ(Rows(p.commandlist), (std::vector<std::string>{"3:use=Use", "5:push="}));
  EXPECT_EQ(p.MouseCursors.command[2], 5);
  EXPECT_EQ(p.CompletionLists[quendrel::kVerbWords].Items(), std::vector<std::string>{"old"});
  EXPECT_FALSE(p.ProjectModified);

  // Nothing to move: the project stays unmodified.
  Project q;
  SetVerbs(q.commandlist, {{1, "use", "Use"}});
  // Command 3 is row 1, where the verb already stands.
  q.MouseCursors.command[2] = 3;
  EXPECT_TRUE(quendrel::CommitVerbs(q).ok());
  // Rebuilding the word lists alone does not mark the project; a verb that moves does.
  EXPECT_FALSE(q.ProjectModified);
}

TEST(VerbRules, RemovingABoolean) {
  Project p;
  p.commandlist.CheckListBox1.Add("doorOpen");
  p.commandlist.CheckListBox1.Add("lampLit", true);
  p.commandlist.CheckListBox1.Add("secret");
  p.CompletionLists[quendrel::kBoolWords].Add("doorOpen");
  p.CompletionLists[quendrel::kBoolWords].Add("lampLit");
  // The index counts from 0, so 1 is "lampLit". The name is removed from both the flags and the
  // completion words.
  quendrel::RemoveBoolFlag(p, 1);
  EXPECT_EQ(p.commandlist.CheckListBox1.Count(), 2);
  EXPECT_EQ(p.commandlist.CheckListBox1.IndexOf("lampLit"), -1);
  EXPECT_EQ(p.CompletionLists[quendrel::kBoolWords].Items(), std::vector<std::string>{"doorOpen"});
  EXPECT_TRUE(p.ProjectModified);
  // Not in list 7: it only leaves the window's list.
  quendrel::RemoveBoolFlag(p, 1);
  // After the first removal index 1 is "secret", which was never added to the completion words, so
  // that list stays as it is.
  EXPECT_EQ(p.commandlist.CheckListBox1.Count(), 1);
  EXPECT_EQ(p.CompletionLists[quendrel::kBoolWords].Items(), std::vector<std::string>{"doorOpen"});
  // An index past the end is ignored.
  quendrel::RemoveBoolFlag(p, 5);
  EXPECT_EQ(p.commandlist.CheckListBox1.Count(), 1);
}

}  // namespace
