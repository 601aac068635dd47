/*
 * Checks how typed names and script lines are taken into a project. Flag names are trimmed,
 * checked and stored in a sorted flag list, with the matching completion words kept in step. Names
 * for extra actions are checked against the character's other extra names and then left as a reply
 * in the project, not written to the character. Frame script lines are stored unchecked, as long
 * as their target frame exists.
 */
#include "editor/editors/entries/nameentry.h"

#include <gtest/gtest.h>

#include "editor/editors/entries/framescriptline.h"

namespace {

using quendrel::NameEntryOutcome;
using quendrel::Project;

// Fills the flag list and the completion words alike, as entering a name has to keep both in step.
// Only "doorOpen" is checked, so a test can see whether the mark follows a renamed flag.
Project WithFlags() {
  Project p;
  p.commandlist.CheckListBox1.Add("doorOpen", true);
  p.commandlist.CheckListBox1.Add("lampLit");
  p.CompletionLists[quendrel::kBoolWords].Add("doorOpen");
  p.CompletionLists[quendrel::kBoolWords].Add("lampLit");
  return p;
}

std::vector<std::string> FlagNames(const Project& p) {
  std::vector<std::string> names;
  for (const quendrel::BoolFlag& f : p.commandlist.CheckListBox1.Items()) names.push_back(f.name);
  return names;
}

TEST(NameEntry, BooleanNamesAddedAndRenamedWithTheDuplicateAndCharacterChecks) {
  struct Case {
    const char* text;
    bool add;
    // The index of the flag to rename, or -1 when adding.
    int selected;
    NameEntryOutcome outcome;
    // The flag names expected afterwards, in sorted order; a refused name leaves the list as it
    // was.
    std::vector<std::string> flags;
  };
  const Case cases[] = {
      {"  gate open  ", true, -1, NameEntryOutcome::Stored, {"doorOpen", "gate open", "lampLit"}},
      {"LAMPLIT", true, -1, NameEntryOutcome::Duplicate, {"doorOpen", "lampLit"}},
      {" lampLit ", true, -1, NameEntryOutcome::Duplicate, {"doorOpen", "lampLit"}},
      {"lamp(lit)", true, -1, NameEntryOutcome::BadCharacters, {"doorOpen", "lampLit"}},
      {"say \"hi\"", true, -1, NameEntryOutcome::BadCharacters, {"doorOpen", "lampLit"}},
      {"   ", true, -1, NameEntryOutcome::Empty, {"doorOpen", "lampLit"}},
      // Renaming checks duplicates as adding does, but a flag may take its own name in
      // another letter case.
      {"lamplit", false, 0, NameEntryOutcome::Duplicate, {"doorOpen", "lampLit"}},
      {"DoorOpen", false, 0, NameEntryOutcome::Stored, {"DoorOpen", "lampLit"}},
      {"zebra", false, 0, NameEntryOutcome::Stored, {"lampLit", "zebra"}},
      {"a;b", false, 1, NameEntryOutcome::BadCharacters, {"doorOpen", "lampLit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh project for each case, so that no case sees the names stored by another.
    Project p = WithFlags();
    const quendrel::NameEntryResult r = quendrel::EnterBoolName(p, c.text, c.add, c.selected);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(FlagNames(p), c.flags);
    if (r.outcome == NameEntryOutcome::Stored) {
      // The result gives the index after sorting, which may differ from the one passed in:
      // "doorOpen" at 0 renamed to "zebra" ends up at 1.
      EXPECT_EQ(p.commandlist.CheckListBox1[r.selected].name, r.name);
      EXPECT_TRUE(p.CompletionLists[quendrel::kBoolWords].Contains(r.name));
      // As many words as flags: a rename that left the old word behind would give one too many.
      EXPECT_EQ(p.CompletionLists[quendrel::kBoolWords].Count(), static_cast<int>(c.flags.size()));
    }
  }
  // A renamed flag keeps its check mark, and its word replaces the old one in the sorted list.
  Project p = WithFlags();
  const quendrel::NameEntryResult r = quendrel::EnterBoolName(p, "zebra", false, 0);
  EXPECT_TRUE(p.commandlist.CheckListBox1[r.selected].checked);
  EXPECT_EQ(p.CompletionLists[quendrel::kBoolWords].Items(), (std::vector<std::string>{"lampLit", "zebra"}));
}

// Extra names 1 to 20 belong to the actions 17 to 36, so action 17 owns "Extra 1" and action 36
// owns "Extra 20". An action's own name counts as unchanged in any letter case, while another's is
// a duplicate.
TEST(NameEntry, ActionNamesGoToTheMailboxUnlessTakenByAnotherExtraAction) {
  Project p;
  quendrel::Rcharacter& c = *p.Characters.Edit(3);
  c.name = "hero";
  for (int i = 1; i <= 20; ++i) c.extraNames[i] = "Extra " + std::to_string(i);
  struct Case {
    int action;
    const char* text;
    NameEntryOutcome outcome;
    const char* reply;
  };
  const Case cases[] = {
      {17, " Wave ", NameEntryOutcome::Stored, "Wave"},
      {17, "extra 15", NameEntryOutcome::Duplicate, ""},
      {17, "EXTRA 1", NameEntryOutcome::Unchanged, ""},
      {36, "Extra 19", NameEntryOutcome::Duplicate, ""},
      {36, "Dance", NameEntryOutcome::Stored, "Dance"},
      {17, "", NameEntryOutcome::Empty, ""},
      {5, "Walk", NameEntryOutcome::Empty, ""},  // not an extra action
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    // Emptied for each case, so a reply left by an earlier one can't pass for this one's.
    p.ActionNameReply.clear();
    // The cases share the project. "EXTRA 1" is still unchanged after "Wave" was accepted, because
    // accepting a name only fills the reply and leaves the character's name alone.
    EXPECT_EQ(quendrel::EnterActionName(p, 3, k.action, k.text).outcome, k.outcome);
    EXPECT_EQ(p.ActionNameReply.text(), k.reply);
  }
}

TEST(FrameScriptLine, StoredAsTypedIntoTheTargetFrame) {
  using Kind = quendrel::FrameLineTarget::Kind;
  Project p;
  // Edit puts the slot in use; a target in a slot that was not set up this way is refused below.
  p.Items.Edit(2)->name = "key";
  p.Objects.Edit(4)->name = "door";
  p.Characters.Edit(1)->name = "hero";
  // A target is the kind, the slot, then the two frame indexes: the item target ends up in
  // frames(3, 25) of item 2.
  const quendrel::FrameLineTarget item{Kind::Item, 2, 3, 25}, object{Kind::Object, 4, 10, 30},
      person{Kind::Character, 1, 36, 7};
  // The unclosed brackets are intended: the line is kept as typed, with no syntax check.
  EXPECT_TRUE(quendrel::StoreFrameScriptLine(p, item, "playsound(step;(20"));
  EXPECT_TRUE(quendrel::StoreFrameScriptLine(p, object, "setobj(door;2)"));
  // An empty line is a valid script and is stored successfully, unlike a refused target.
  EXPECT_TRUE(quendrel::StoreFrameScriptLine(p, person, ""));
  EXPECT_EQ(p.Items[2].frames(3, 25).script, "playsound(step;(20");
  EXPECT_EQ(p.Objects[4].frames(10, 30).script, "setobj(door;2)");
  EXPECT_EQ(quendrel::FrameScriptLine(p, object), "setobj(door;2)");
  EXPECT_EQ(quendrel::FrameScriptLine(p, person), "");
  // Outside the frames or on a free slot nothing is written.
  EXPECT_FALSE(quendrel::StoreFrameScriptLine(p, {Kind::Item, 2, 3, 26}, "x"));
  // Object 5 was never set up. The refusal must also leave its frames unallocated, which the next
  // check covers.
  EXPECT_FALSE(quendrel::StoreFrameScriptLine(p, {Kind::Object, 5, 1, 1}, "x"));
  EXPECT_FALSE(p.Objects[5].frames.Allocated());
  EXPECT_STREQ(quendrel::FrameLineEditorForm(Kind::Character), "charbox");
  EXPECT_EQ(quendrel::FrameLineLabel("3", 5, "door"), "Scriptline for Frame 3/5  (door)");
}

}  // namespace
