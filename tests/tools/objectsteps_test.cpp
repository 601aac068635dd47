// quenplay-tool steps reading the animation of the placed objects: the frame an object of the
// shown room shows, its delay counter and the images of that frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/lines.h"
#include "tests/engine/startup/startupfixture.h"
#include "tests/support/tempdir.h"
#include "tests/tools/toolrun.h"

namespace {

using toolrun::Tool;
using toolrun::ToolRun;

// The room "hall" with the object "door1", which shows state 2 of "door": two frames of 3 steps
// each. The room is shown from step 1.
struct DoorGame {
  DoorGame() {
    fixturegame::Game game = startupfixture::GameAt("640");
    fixturegame::Object door;
    door.name = "door";
    door.speed = 3;
    fixturegame::Frame first, second;
    first.slot = second.slot = 2;
    first.image1 = "plank";
    first.image2 = "knob";
    second.frame = 2;
    second.image1 = "plank2";
    door.frames = {first, second};
    game.objects = {door};
    fixturegame::Room hall;
    hall.name = "hall";
    fixturegame::RoomObject door1;
    door1.name = "door1";
    door1.objName = "door";
    door1.state = 2;
    hall.objects = {door1};
    game.rooms = {hall};
    game.cutscenes = {{"Intro", {}}};
    EXPECT_TRUE(startupfixture::WriteGameFolder(dir / "game", game));
    EXPECT_TRUE(testsupport::WriteFileBytes(dir / "events.txt", "step 1 set CurrentRoom 1\n"));
  }

  testsupport::TempDir dir;
};

TEST(ObjectSteps, FramesOfTheShownRoomsObjectsAdvance) {
  DoorGame game;
  const ToolRun run =
      Tool({(game.dir / "game").string(), "8", "--events", (game.dir / "events.txt").string(), "--trace",
            "--print", "Objects[1].frame", "--print", "Objects[1].images", "--print",
            "Rooms[1].objects[1].delayCount"},
           game.dir);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = common::SplitLines(run.out);
  ASSERT_GE(lines.size(), 8u) << run.out;
  std::vector<std::string> frames;
  for (int step = 0; step < 8; ++step) {
    const std::string& line = lines[static_cast<std::size_t>(step)];
    frames.push_back(line.substr(line.find("Objects[1].frame=") + 17, 1));
  }
  // Each frame stays 3 steps, then the state starts again at frame 1.
  EXPECT_EQ(frames, (std::vector<std::string>{"1", "1", "2", "2", "2", "1", "1", "1"})) << run.out;
  EXPECT_EQ(lines[0], "step 1: Objects[1].frame=1 Objects[1].images=plank,knob Rooms[1].objects[1].delayCount=2");
  EXPECT_EQ(lines[2], "step 3: Objects[1].frame=2 Objects[1].images=plank2, Rooms[1].objects[1].delayCount=1");

  const ToolRun usage = Tool({}, game.dir);
  EXPECT_NE(usage.err.find("Objects[i].FIELD (delayCount frame images)"), std::string::npos) << usage.err;
  EXPECT_NE(usage.err.find("Rooms[r].objects[i].FIELD (delayCount frame images)"), std::string::npos);
}

}  // namespace
