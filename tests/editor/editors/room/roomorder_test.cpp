/*
 * Reordering and deleting instances in a room is tested through the slot tables, where an
 * instance's slot number is also part of its selection key and script id. Moving a record
 * therefore has to shift its neighbours and rewrite both strings. Objects live in their room's
 * table, while characters of all rooms share one table in the project. Deletion goes through a
 * confirm callback and also updates the completion lists.
 */
#include "editor/editors/room/roomorder.h"

#include <gtest/gtest.h>

#include "editor/editors/room/roomeditorstate.h"
#include "editor/model/completionlists.h"
#include "tests/editor/editors/room/roomscene.h"

namespace {

using testsupport::RoomScene;

// Five objects a..e in slots 1..5, each with a script naming it, listed in list 16.
struct FiveObjects : RoomScene {
  // FirstFree is asked again for each name, so the records fill slots 1 to 5 in order.
  FiveObjects() {
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      quendrel::Rroomobj& o = *room().objects.Edit(room().objects.FirstFree());
      o.name = name;
      o.objName = "box";
      o.script = {std::string("script ") + name};
      project.CompletionLists.AddSorted(quendrel::kRoomObjectWords, name);
    }
  }
  // Reads one slot more than the fixture fills and writes a dot for an unnamed slot, so a gap left
  // by a move or a deletion shows up in the string.
  std::string Order() const {
    std::string names;
    for (int s = 1; s <= 6; ++s) names += project.Rooms[1].objects[s].name.empty() ? "." : project.Rooms[1].objects[s].name;
    return names;
  }
};

const quendrel::ConfirmFn kYes = [](const std::string&) { return true; };

TEST(RoomOrder, BackAndFrontMoveWholeRecordsAndTheSelectionFollows) {
  // Sending obj3 to the back puts c in slot 1 and shifts a and b up by one, giving cabde. The key
  // becomes obj1 and the script id 6001hall, which is 6000 plus the slot, followed by the room's
  // name. Moving an instance already at that end changes no order but still marks the project.
  const struct {
    const char* selected;
    bool front;
    const char* order;
    const char* selection;
    const char* script;
  } cases[] = {
      {"obj3", false, "cabde.", "obj1", "6001hall"}, {"obj3", true, "abdec.", "obj5", "6005hall"},
      {"obj1", false, "abcde.", "obj1", "6001hall"}, {"obj5", true, "abcde.", "obj5", "6005hall"},
  };
  for (const auto& c : cases) {
    FiveObjects s;
    s.state.RoomSelection = c.selected;
    (c.front ? quendrel::SetSelectionToFront : quendrel::SetSelectionToBack)(s.project, s.state);
    EXPECT_EQ(s.Order(), c.order) << c.selected << c.front;
    EXPECT_EQ(s.state.RoomSelection, c.selection);
    EXPECT_EQ(s.project.ScriptRequest, c.script);
    const int slot = std::stoi(std::string(c.selection).substr(3));
    // The expected letter comes from the slot selected before the move: for obj3, '3' - '1' + 'a'
    // is 'c'. This proves the script travelled with its record.
    EXPECT_EQ(s.room().objects[slot].script, (quendrel::Lines{"script " + std::string(1, c.selected[3] - '1' + 'a')}));
    EXPECT_TRUE(s.project.ProjectModified);
  }

  // No open room: only the mark.
  FiveObjects s;
  s.state.RoomReady = false;
  s.state.RoomSelection = "obj3";
  quendrel::SetSelectionToBack(s.project, s.state);
  EXPECT_EQ(s.Order(), "abcde.");
  EXPECT_TRUE(s.project.ProjectModified);
}

TEST(RoomOrder, CharactersMoveOverTheWholeTable) {
  RoomScene s;
  for (const char* name : {"p", "q", "r", "t"}) {
    quendrel::Rroomchar& c = *s.project.RoomChars.Edit(s.project.RoomChars.FirstFree());
    c.name = name;
    // Only q is in another room, so the move has to count slots over the whole table and not
    // within one room.
    c.room = name[0] == 'q' ? "cellar" : "hall";
  }
  s.state.RoomSelection = "chr2";
  quendrel::SetSelectionToFront(s.project, s.state);  // q goes behind t, across rooms
  std::string order;
  for (int v = 1; v <= 4; ++v) order += s.project.RoomChars[v].name;
  EXPECT_EQ(order, "prtq");
  EXPECT_EQ(s.state.RoomSelection, "chr4");
  // A character's script id carries no room name, because its slot is already unique in the
  // project.
  EXPECT_EQ(s.project.ScriptRequest, "7004");
  quendrel::SetSelectionToBack(s.project, s.state);
  order.clear();
  for (int v = 1; v <= 4; ++v) order += s.project.RoomChars[v].name;
  EXPECT_EQ(order, "qprt");
  EXPECT_EQ(s.state.RoomSelection, "chr1");
}

TEST(RoomOrder, RemovingKeepsTheSlotsContiguous) {
  FiveObjects s;
  s.state.RoomSelection = "obj2";
  std::vector<std::string> asked;
  const bool removed = quendrel::RemoveSelection(s.project, s.state, [&](const std::string& q) {
    asked.push_back(q);
    return true;
  });
  EXPECT_TRUE(removed);
  EXPECT_EQ(asked, (std::vector<std::string>{"Delete the Object \"b\" from your room?"}));
  // The records after b move down one slot, so both dots stand at the end. Slot 5 must also be
  // cleared, or it would keep a second copy of e.
  EXPECT_EQ(s.Order(), "acde..");
  EXPECT_TRUE(s.room().objects[5].script.empty());
  EXPECT_EQ(s.room().objects[2].script, (quendrel::Lines{"script c"}));
  EXPECT_EQ(s.project.CompletionLists[quendrel::kRoomObjectWords].Items(),
            (std::vector<std::string>{"a", "c", "d", "e"}));
  EXPECT_EQ(s.state.RoomSelection, "free");
  EXPECT_EQ(s.state.PanelRefresh, "free");
  EXPECT_EQ(s.project.ScriptRequest, "free");
  EXPECT_TRUE(s.project.ProjectModified);
}

TEST(RoomOrder, NoKeepsEverythingAndSilentDeleteDoesNotAsk) {
  FiveObjects s;
  s.state.RoomSelection = "obj4";
  s.project.ScriptRequest = "6004hall";
  // A refusal has to leave the order, selection, script request, word list and modified mark as
  // they were.
  EXPECT_FALSE(quendrel::RemoveSelection(s.project, s.state, [](const std::string&) { return false; }));
  EXPECT_EQ(s.Order(), "abcde.");
  EXPECT_EQ(s.state.RoomSelection, "obj4");
  EXPECT_EQ(s.project.ScriptRequest, "6004hall");
  EXPECT_EQ(s.project.CompletionLists[quendrel::kRoomObjectWords].Count(), 5);
  EXPECT_FALSE(s.project.ProjectModified);

  s.project.SilentDelete = true;
  // With SilentDelete set the callback must not run at all; if it did, it would fail the test and
  // also refuse the deletion.
  EXPECT_TRUE(quendrel::RemoveSelection(s.project, s.state, [](const std::string&) -> bool {
    ADD_FAILURE() << "asked";
    return false;
  }));
  EXPECT_EQ(s.Order(), "abce..");

  // A character: its own question and list.
  s.project.SilentDelete = false;
  quendrel::Rroomchar& hero = *s.project.RoomChars.Edit(1);
  hero.name = "Hero";
  hero.script = {"hi"};
  s.project.CompletionLists.AddSorted(quendrel::kCharInstanceWords, "Hero");
  s.state.RoomSelection = "chr1";
  std::string asked;
  EXPECT_TRUE(quendrel::RemoveSelection(s.project, s.state, [&](const std::string& q) {
    asked = q;
    return true;
  }));
  EXPECT_EQ(asked, "Delete the Character \"Hero\" from your room?");
  EXPECT_FALSE(s.project.RoomChars.Used(1));
  EXPECT_TRUE(s.project.RoomChars[1].script.empty());
  // The list holds "self" besides the instance names, and that entry must survive the removal.
  EXPECT_EQ(s.project.CompletionLists[quendrel::kCharInstanceWords].Items(), (std::vector<std::string>{"self"}));
  EXPECT_EQ(s.project.ScriptRequest, "free");
  // The removal above set the selection to free, so even a yes has nothing to delete and the
  // result is false.
  EXPECT_FALSE(quendrel::RemoveSelection(s.project, s.state, kYes));  // nothing selected
}

}  // namespace
