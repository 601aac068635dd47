// The road of a character's walk animation: edited in the character editor, saved and built,
// loaded by the engine, and played while the character walks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "editor/editors/character/charactereditor.h"
#include "editor/editors/images/imagecache.h"
#include "engine/loader/gameloader.h"
#include "engine/logic/logicstep.h"
#include "engine/logic/pathwalk.h"
#include "engine/logic/recordingstepscripts.h"
#include "engine/world/world.h"
#include "tests/editor/builder/buildfixture.h"
#include "tests/engine/logic/logicfixture.h"

namespace {

// Action number of walking right, the same in the editor's frames and in the engine's arrays; it
// is also the value of the walker's animation field.
constexpr int kWalkRight = 6;

// Scans from slot 1, since the tables count from 1, which leaves 0 free to mean "not found".
// Callers assert a result above 0 before they index with it.
int FindByName(const auto& table, int count, const std::string& name) {
  for (int i = 1; i <= count; ++i)
    if (std::as_const(table)[i].name == name) return i;
  return 0;
}

TEST(CharacterBuild, WalkFramesAndFootpointReachTheWalkingCharacter) {
  buildtest::DemoBuild b;
  ASSERT_EQ(b.setupError, "");
  quendrel::Project& p = b.project;
  const int hero = p.Characters.FindExact("hero");
  ASSERT_GT(hero, 0);

  // In the editor: the walk-right action, reset, gets three frames and a footpoint.
  quendrel::ImageCache cache(p);
  quendrel::FrameEditor frames(p, cache);
  quendrel::CharacterEditor editor(p, frames);
  frames.Show(hero, quendrel::CharacterFrames(p, hero));
  frames.SelectState(kWalkRight);
  // The reset clears whatever images, speed and size the demo's hero had in this action, so the
  // values checked below come from the edits made here.
  ASSERT_TRUE(editor.ResetAction([](const std::string&) { return true; }));
  // The size has to be set before the drops and the cross: the second image's place and the
  // footpoint's limits both depend on the box.
  editor.ApplySize("60", "100");
  frames.DropImageOnFrameBar(1, "guide", false);
  frames.DropImageOnFrameBar(2, "hero", false);
  frames.DropImageOnFrameBar(2, "key", false);  // image 1 is set: at a third of the box
  frames.DropImageOnFrameBar(3, "arrow", false);
  frames.SetSpeed(2);
  // MoveCross takes the cross's top left corner, and the footpoint lies 11 pixels further in on
  // both axes: 19 + 11 = 30, 88 + 11 = 99.
  editor.MoveCross({19, 88});  // footpoint (30, 99)
  EXPECT_TRUE(p.ProjectModified);
  const quendrel::Rcharacter& edited = p.Characters[hero];
  EXPECT_EQ(edited.frames(kWalkRight, 2).image2, "key");
  // A third of the 60 x 100 box in whole pixels: 60 / 3 = 20 and 100 / 3 = 33.
  EXPECT_EQ(edited.frames(kWalkRight, 2).x2, 20);
  EXPECT_EQ(edited.frames(kWalkRight, 2).y2, 33);

  // Saved and built.
  ASSERT_EQ(b.Build(), quendrel::BuildOutcome::Created) << testing::PrintToString(b.prompter.log);

  // The engine reads the action as edited.
  auto world = std::make_unique<quenplay::World>();
  quenplay::GameData data;
  std::string error;
  ASSERT_TRUE(quenplay::LoadGameData(*world, {b.game.parent_path(), {}, "Demo"}, data, error)) << error;
  quenplay::World& w = *world;
  // Looked up again by name, so the test does not rely on the engine using the editor's slot
  // number.
  const int definition = FindByName(w.Characters, w.CharacterCount, "hero");
  ASSERT_GT(definition, 0);
  const quenplay::Rcharacter& c = std::as_const(w).Characters[definition];
  EXPECT_EQ(c.frameCount[kWalkRight], 3);
  EXPECT_EQ(c.speed[kWalkRight], 2);
  EXPECT_EQ(c.width[kWalkRight], 60);
  EXPECT_EQ(c.height[kWalkRight], 100);
  EXPECT_EQ(c.footpoint[kWalkRight].x, 30);
  EXPECT_EQ(c.footpoint[kWalkRight].y, 99);
  EXPECT_EQ(c.frames[kWalkRight][1].image1, "guide");
  EXPECT_EQ(c.frames[kWalkRight][2].image1, "hero");
  EXPECT_EQ(c.frames[kWalkRight][2].image2, "key");
  EXPECT_EQ(c.frames[kWalkRight][3].image1, "arrow");
  EXPECT_EQ(c.width[1], 48) << "the other actions as they were";

  // The placed hero walks right through a free hall and shows those frames in turn.
  quenplay::ResetRunState(w);
  const int room = FindByName(w.Rooms, w.RoomCount, "hall");
  ASSERT_GT(room, 0);
  // With every cell unblocked, no obstacle in the demo room can bend the path away from a straight
  // walk to the right.
  for (int x = 1; x <= quenplay::Walkmap::kWidth; ++x)
    for (int y = 1; y <= quenplay::Walkmap::kHeight; ++y) w.Rooms[room].walkmap.cell(x, y).blocked = 0;
  w.view.CurrentRoom = room;
  w.view.FadeState = "voll";
  w.CutMode.running = false;
  const int placed = FindByName(w.RoomChars, w.RoomCharCount, "hero");
  ASSERT_GT(placed, 0);
  quenplay::Rroomchar& walker = w.RoomChars[placed];
  // Ten cells to the right on the same row, so the direction calls for the walk-right action.
  walker.walkTargetX = walker.lastCellX + 10;
  walker.walkTargetY = walker.lastCellY;

  quenplay::PathWalk walk;
  quenplay::RecordingStepScripts scripts;
  logictest::RecordingMedia media;
  logictest::FakeClock clock;
  // A fixed seed keeps the run repeatable.
  quenplay::StepRandom random{7};
  quenplay::LogicServices services;
  services.script = &scripts;
  services.media = &media;
  services.walk = &walk;
  services.clock = &clock;
  services.random = &random;
  quenplay::LogicStep step(w, services);
  std::set<std::string> shown;
  bool walkedRight = false;
  // 60 steps of 0.02 seconds give 1.2 seconds of fake time, in which all three frames have to turn
  // up.
  for (int i = 0; i < 60; ++i) {
    clock.seconds += 0.02;
    step.ProcessFrame();
    // Steps with another animation are left out, so the set holds walk-right images alone. It
    // records which images appeared, not their order.
    if (walker.animation != kWalkRight) continue;
    walkedRight = true;
    shown.insert(c.frames[kWalkRight][walker.frame[kWalkRight]].image1);
  }
  EXPECT_TRUE(walkedRight);
  EXPECT_EQ(shown, (std::set<std::string>{"guide", "hero", "arrow"}));
}

}  // namespace
