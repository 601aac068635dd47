/*
 * Opening a room by name switches the editor to it, loads its pictures into the image cache and
 * clears what belonged to the room shown before. The test starts with another room open and
 * leftover selection, script cell and pen state, so each reset is visible. It then tries an
 * unknown name and finally closes the room.
 */
#include "editor/editors/room/roomopening.h"

#include <gtest/gtest.h>

#include "tests/editor/editors/room/roomscene.h"

namespace {

using testsupport::Filled;
using testsupport::RoomScene;

TEST(RoomOpening, LoadsTheRoomsPicturesAndDropsTheSelection) {
  RoomScene s;
  for (const char* name : {"bg", "far", "closed", "open", "handle"}) s.AddImage(name, Filled(8, 8, QColor(1, 2, 3)));
  s.room().background = "bg";
  s.room().parallax = "far";
  quendrel::Robj& door = s.DefineObject("door", "closed", 8, 8);
  door.frames.Edit(4, 1)->image1 = "open";
  door.frames.Edit(4, 1)->image2 = "handle";
  door.frames.Edit(4, 2)->image1 = "notshown";  // only frame 1 of a state
  s.PlaceObject("door", 0, 0, 1);
  quendrel::Rroom& other = *s.project.Rooms.Edit(2);
  other.name = "cellar";
  s.state.EditedRoom = 2;
  s.state.RoomReady = false;
  s.state.RoomSelection = "obj1";
  s.state.CopiedScriptCell = {3, 4};
  s.state.ScriptPen = true;
  s.cache.Obtain("far");  // emptied first: the background still goes into slot 1

  EXPECT_EQ(quendrel::OpenRoom(s.project, s.state, s.cache, "hall"), "Room (hall)");
  EXPECT_EQ(s.state.EditedRoom, 1);
  EXPECT_TRUE(s.state.RoomReady);
  // Order matters here: the background takes slot 1 and the parallax picture slot 2, with object
  // pictures after them.
  EXPECT_EQ(s.cache.FindCachedImage("bg"), 1);
  EXPECT_EQ(s.cache.FindCachedImage("far"), 2);
  for (const char* name : {"closed", "open", "handle"}) EXPECT_GT(s.cache.FindCachedImage(name), 2) << name;
  EXPECT_EQ(s.cache.FindCachedImage("notshown"), -1);
  EXPECT_EQ(s.state.RoomSelection, "");
  EXPECT_EQ(s.state.PanelRefresh, "free");
  EXPECT_EQ(s.state.CopiedScriptCell, (quendrel::Point{-1, -1}));
  EXPECT_FALSE(s.state.ScriptPen);
  EXPECT_EQ(s.state.PenSize, 1);
  // Opening a room is a change of view and must not mark the project as modified.
  EXPECT_FALSE(s.project.ProjectModified);

  // A name that differs in case is no room's: the room shown before stays.
  EXPECT_EQ(quendrel::OpenRoom(s.project, s.state, s.cache, "Cellar"), "Room (Cellar)");
  EXPECT_EQ(s.state.EditedRoom, 1);

  // Closing empties the cache and clears RoomReady but leaves EditedRoom at 1, so RoomReady has to
  // be checked before EditedRoom is taken as an open room.
  EXPECT_EQ(quendrel::ResetRoom(s.state, s.cache), "Room (none)");
  EXPECT_FALSE(s.state.RoomReady);
  EXPECT_EQ(s.cache.UsedCount(), 0);
  EXPECT_EQ(s.state.EditedRoom, 1);
}

}  // namespace
