// The road from the frame editors to the game: a state given frames and a frame script through
// the object's frame animation, saved and built with the demo project, loads into the engine,
// whose frame counters show the state's frames in turn and run the frame's script.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/editors/frames/frameanimation.h"
#include "engine/loader/gameloader.h"
#include "engine/logic/framecounters.h"
#include "engine/logic/recordingstepscripts.h"
#include "engine/world/world.h"
#include "tests/editor/builder/buildfixture.h"

namespace {

using buildtest::DemoBuild;

// The first placed instance of the object `objName` over the rooms of the project.
quendrel::Rroomobj* PlacedInstance(quendrel::Project& project, const std::string& objName) {
  for (int r = 1; r <= project.Rooms.StoredSlots(); ++r) {
    if (!project.Rooms.Used(r)) continue;
    quendrel::Rroom& room = *project.Rooms.Edit(r);
    for (int o = 1; o <= room.objects.StoredSlots(); ++o) {
      if (room.objects.Used(o) && room.objects[o].objName == objName) return room.objects.Edit(o);
    }
  }
  return nullptr;
}

TEST(FramesBuild, AStateGivenTwoFramesAndAScriptAnimatesInTheBuiltGame) {
  DemoBuild build;
  ASSERT_TRUE(build.setupError.empty()) << build.setupError;

  // Object 1 of the demo ("door"): state 3, two frames from images of the pool, 3 steps a
  // frame, a frame script on the second.
  std::unique_ptr<quendrel::FrameAnimation> door = quendrel::ObjectFrames(build.project, 1);
  quendrel::AnimFrame first, second;
  first.Slot(1).name = "door";
  second.Slot(1).name = "lamp";
  second.Slot(1).x = 4;
  door->SetFrame(3, 1, first);
  door->SetFrame(3, 2, second);
  door->SetScript(3, 2, "setnum(swung; 1)");
  door->SetSpeed(3, 3);
  ASSERT_EQ(door->LastFrame(3), 2);
  quendrel::Rroomobj* placed = PlacedInstance(build.project, "door");
  ASSERT_NE(placed, nullptr);
  placed->state = 3;
  const std::string instance = placed->name;

  ASSERT_EQ(build.Build(), quendrel::BuildOutcome::Created) << ::testing::PrintToString(build.prompter.log);

  auto world = std::make_unique<quenplay::World>();
  quenplay::GameData data;
  std::string error;
  ASSERT_TRUE(quenplay::LoadGameData(*world, {build.game.parent_path(), {}, "Demo"}, data, error)) << error;
  quenplay::World& w = *world;
  int room = 0, slot = 0;
  for (int r = 1; r <= w.Rooms.HighestSlot() && slot == 0; ++r) {
    if (!w.Rooms.Created(r)) continue;
    for (int o = 1; o <= w.Rooms[r].objects.HighestSlot(); ++o) {
      if (w.Rooms[r].objects[o].name == instance) {
        room = r;
        slot = o;
        break;
      }
    }
  }
  ASSERT_NE(slot, 0) << instance;
  w.view.CurrentRoom = room;
  const quenplay::Rroomobj& shown = w.Rooms[room].objects[slot];
  ASSERT_EQ(shown.state, 3);
  const quenplay::Robj& object = w.Objects[shown.objIndex];
  EXPECT_EQ(object.frames[3][1].image1, "door");
  EXPECT_EQ(object.frames[3][2].image1, "lamp");
  EXPECT_EQ(object.frames[3][2].x1, 4);

  // Twelve steps: each frame holds three steps, then the other follows; the script of frame 2
  // runs each time frame 2 comes up.
  quenplay::RecordingStepScripts scripts;
  std::string frames;
  for (int step = 1; step <= 12; ++step) {
    quenplay::AdvanceRoomObjectFrames(w, scripts);
    frames += std::to_string(shown.frame[3]);
  }
  EXPECT_EQ(frames.find("222"), frames.find('2')) << frames;
  EXPECT_NE(frames.find("2221"), std::string::npos) << frames;
  EXPECT_NE(frames.find("1112"), std::string::npos) << frames;
  int scriptRuns = 0;
  for (const std::string& c : scripts.commands) scriptRuns += c.find("setnum(swung") != std::string::npos;
  EXPECT_EQ(scriptRuns, 2) << ::testing::PrintToString(scripts.commands);
}

}  // namespace
