// quenplay-tool steps reads the rooms, their objects and the inventories by the tables' own
// field names, on a built game whose start cutscene loads a room, changes an object, gives
// items and opens a sub-room. The door has no definition, so each of its queued states lasts
// one step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/startup/startupfixture.h"
#include "tests/support/tempdir.h"
#include "tests/tools/toolrun.h"

namespace {

using testsupport::TempDir;
using toolrun::Tool;
using toolrun::ToolRun;

TEST(RoomSteps, PrintsRoomObjectAndInventoryFields) {
  TempDir dir;
  fixturegame::Game game = startupfixture::GameAt("640");
  fixturegame::Room hall;
  hall.name = "hall";
  hall.width = 640;
  hall.height = 480;
  fixturegame::RoomObject door;
  door.name = "door";
  door.objName = "door";
  door.x = 200;
  door.y = 100;
  hall.objects = {door};
  fixturegame::Room map = hall;
  map.name = "map";
  map.objects = {};
  game.rooms = {hall, map};
  game.cutscenes = {{"Intro",
                     {"loadroom(hall)", "setobj(door;3;4;5;6)", "moveobj(door;+10;-100;0)",
                      "additem(off;rope)", "additem(off;rope)", "additem(off;coin;2)",
                      "subroom(map)"}}};
  ASSERT_TRUE(startupfixture::WriteGameFolder(dir / "game", game));
  const ToolRun run =
      Tool({(dir / "game").string(), "2", "--print", "CurrentRoom", "--print",
            "Rooms[1].objects[1].state", "--print", "Rooms[1].objects[1].nextStates", "--print",
            "Rooms[1].objects[1].x", "--print", "Rooms[1].objects[1].y", "--print",
            "Rooms[1].name", "--print", "Inventories[1]", "--print", "Inventories[2]", "--print",
            "Inventories[3]", "--print", "SubRoomShown"},
           dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "CurrentRoom=1\nRooms[1].objects[1].state=5\nRooms[1].objects[1].nextStates=6\n"
            "Rooms[1].objects[1].x=210\nRooms[1].objects[1].y=0\nRooms[1].name=hall\n"
            "Inventories[1]=rope\xC3\x97" "1 | rope\xC3\x97" "1\nInventories[2]=coin\xC3\x97" "1\n"
            "Inventories[3]=\nSubRoomShown=1\n");
}

}  // namespace
