/*
 * Follows a room change from the fade-out, through the step that leaves the old room, to the
 * fade-in of the next one. The state goes from "fadeout" to "leer" to "fadein" to "voll", while
 * the deferred command decides what is loaded in between and a countdown delays it. The early
 * tests check single phases against a recording script host; the last one drives the whole
 * sequence through the real interpreter, where each phase depends on what the one before left in
 * the world.
 */
#include "engine/logic/roomchange.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/logic/interpreterscripts.h"
#include "engine/script/interpreter.h"
#include "engine/script/scripthost.h"
#include "tests/engine/logic/stagefixture.h"

namespace {

using namespace logictest;

int AddRoom(World& w, const std::string& name, StringList script = {}) {
  const int index = ++w.RoomCount;
  w.Rooms[index].name = name;
  w.Rooms[index].script = std::move(script);
  return index;
}

// Steps count from 1. The step that ends the fade has no entry in `levels`, so endedAt is one more
// than the last level's step; it stays 0 if the fade outlasts RunFade's limit of 400 steps.
struct Timeline {
  std::map<int, int> levels;  // step -> FadeLevel after it, while the fade runs
  int endedAt = 0;            // the step in which the fade ended
};

// Runs the step until FadeState leaves `state`, noting the levels.
Timeline RunFade(StageHarness& h, const std::string& state) {
  Timeline t;
  for (int step = 1; step <= 400 && h.read().view.FadeState == state; ++step) {
    h.Run();
    if (h.read().view.FadeState == state) {
      t.levels[step] = h.read().view.FadeLevel;
    } else {
      t.endedAt = step;
    }
  }
  return t;
}

// `expected` may be a sample of the steps. A missing step leaves this function alone, not the test
// that called it, so the caller goes on with its next case.
void ExpectLevels(const Timeline& t, const std::map<int, int>& expected, const char* what) {
  for (const auto& [step, level] : expected) {
    ASSERT_TRUE(t.levels.count(step)) << what << " step " << step;
    EXPECT_EQ(t.levels.at(step), level) << what << " step " << step;
  }
}

// The level falls by a fixed amount a step, is held at 0, and the screen counts as empty one step
// later. Fadeblack takes 11: 270 - 24 x 11 = 6, then 0 in step 25, and the end in step 26.
// Shutters take 3 and finish at 90 instead. Blend takes 50 toward a room, whatever the command's
// letter case, but 5 when no command is deferred.
TEST(RoomFadeOut, LevelsOfEveryStyleUntilTheScreenIsEmpty) {
  const std::string toKitchen = "loadroom (\"kitchen\")";
  const struct {
    const char* what;
    int style;
    int start;
    std::string deferred;
    std::map<int, int> levels;
    int emptyAt;
  } cases[] = {
      {"blend toward a room", 6, 270, toKitchen,
       {{1, 220}, {2, 170}, {3, 120}, {4, 70}, {5, 20}, {6, 0}}, 7},
      {"blend of unloadroom", 6, 255, "", {{1, 250}, {51, 0}}, 52},
      {"blendslow toward a load", 7, 270, "\"loadgame\"", {{1, 265}, {54, 0}}, 55},
      {"blend, command in other letter case", 6, 270, "LoadRoom (\"kitchen\")", {{1, 220}}, 7},
      {"fadeblack", 1, 270, toKitchen, {{1, 259}, {24, 6}, {25, 0}}, 26},
      {"rectangle", 2, 270, toKitchen, {{1, 259}, {25, 0}}, 26},
      {"circle", 3, 270, toKitchen, {{1, 263}, {38, 4}, {39, 0}}, 40},
      {"clock", 5, 270, toKitchen, {{1, 263}, {39, 0}}, 40},
      {"shutters", 4, 270, toKitchen, {{1, 267}, {60, 90}}, 61},
      {"direct", 0, 270, toKitchen, {}, 1},
      {"style 9 fades as fadeblack", 9, 270, toKitchen, {{1, 259}, {25, 0}}, 26},
      {"style -2 fades as fadeblack", -2, 270, toKitchen, {{1, 259}, {25, 0}}, 26},
  };
  for (const auto& c : cases) {
    StageHarness h;
    World& w = h.w();
    w.view.FadeState = "fadeout";
    w.view.FadeLevel = c.start;
    w.view.FadeStyle = c.style;
    w.view.DeferredCommand = c.deferred;
    const Timeline t = RunFade(h, "fadeout");
    EXPECT_EQ(t.endedAt, c.emptyAt) << c.what;
    EXPECT_EQ(h.read().view.FadeState, "leer") << c.what;
    ExpectLevels(t, c.levels, c.what);
  }
}

// The level climbs to 255 and the room is shown one step later. Blend adds 8: -10 + 33 x 8 = 254,
// held at 255 in step 34, shown in step 35. Blendslow adds 3, circle and clock 7, shutters 3 from
// 90. Unknown styles add 11 like fadeblack, so their length depends on the start level alone.
TEST(RoomFadeIn, LevelsOfEveryStyleUntilTheRoomIsShown) {
  const struct {
    const char* what;
    int style;
    int start;  // as loadroom leaves it
    std::map<int, int> levels;
    int shownAt;
  } cases[] = {
      {"fadeblack", 1, -130, {{1, -119}, {11, -9}, {34, 244}, {35, 255}}, 36},
      {"direct", 0, -130, {}, 1},
      {"rectangle", 2, -130, {{1, -119}, {35, 255}}, 36},
      {"circle", 3, -130, {{1, -123}, {54, 248}, {55, 255}}, 56},
      {"shutters", 4, 90, {{1, 93}, {55, 255}}, 56},
      {"clock", 5, -130, {{1, -123}, {55, 255}}, 56},
      {"blend", 6, -10, {{1, -2}, {33, 254}, {34, 255}}, 35},
      {"blendslow", 7, -10, {{1, -7}, {88, 254}, {89, 255}}, 90},
      {"style 8 fades as fadeblack", 8, -130, {{1, -119}, {35, 255}}, 36},
      {"style 9, started as styles above 5 are", 9, -10, {{1, 1}, {25, 255}}, 26},
  };
  for (const auto& c : cases) {
    StageHarness h;
    World& w = h.w();
    w.Rooms[1].script = {"on (enter) {setnum (a ; 1)}", "on (loop1) {setnum (b ; 2)}"};
    w.view.FadeState = "fadein";
    w.view.FadeLevel = c.start;
    w.view.FadeStyle = c.style;
    const Timeline t = RunFade(h, "fadein");
    EXPECT_EQ(t.endedAt, c.shownAt) << c.what;
    EXPECT_EQ(h.read().view.FadeState, "voll") << c.what;
    ExpectLevels(t, c.levels, c.what);
    // The room's blocks are queued once, in the first step.
    ASSERT_EQ(h.script.queued.size(), 3U) << c.what;
    EXPECT_EQ(h.script.queued[0].event, "enter");
    EXPECT_EQ(h.script.queued[1].event, "loop1");
    EXPECT_EQ(h.script.queued[2].event, "loop2");
    EXPECT_EQ(h.script.queued[0].script, h.read().Rooms[1].script);
    EXPECT_EQ(h.script.scans.size(), 2U) << c.what;
  }
}

TEST(RoomFadeIn, TheDefaultStyleComesBackOnceTheRoomIsShown) {
  StageHarness h;
  World& w = h.w();
  w.view.FadeState = "fadein";
  w.view.FadeLevel = -10;
  w.view.FadeStyle = 6;
  w.view.SavedFadeStyle = 1;
  // In step 34 the level has reached 255 but the state is still "fadein", so the style in use must
  // not be replaced yet. The next step restores the saved one and sets the saved value to -1.
  h.Run(34);
  EXPECT_EQ(w.view.FadeStyle, 6);
  h.Run();
  EXPECT_EQ(w.view.FadeState, "voll");
  EXPECT_EQ(w.view.FadeStyle, 1);
  EXPECT_EQ(w.view.SavedFadeStyle, -1);
}

// The hall with a speaking character, pooled images, playing effects and objects with states
// to take, faded out at once toward `deferred`.
void LeaveTheHall(StageHarness& h, const std::string& deferred) {
  World& w = h.w();
  w.Rooms[1].script = {"on (exit) {setnum (left ; 1)}"};
  const int cellar = AddRoom(w, "cellar");
  Rroomobj& lamp = w.Rooms[1].objects[1];
  lamp.name = "lamp";
  lamp.objName = "lampdef";
  lamp.state = 1;
  // The lamp is in the room being left and the crate below in a room that is not shown; both must
  // take their waiting state.
  lamp.pendingState = 3;
  w.Rooms[1].objects[2].name = "door";  // no definition
  w.Rooms[cellar].objects[4].name = "crate";
  w.Rooms[cellar].objects[4].pendingState = 2;
  w.ObjectCount = 1;
  w.Objects[1].name = "lampdef";
  w.Objects[1].frames[2][7].imageSlot1 = 12;
  w.Objects[1].frames[2][7].imageSlot2 = 13;
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 3, 3);
  w.RoomChars[bob].talkTime = 40;
  w.RoomChars[bob].speech = "Hello";
  w.ImageCount = 14;
  w.ImagePool[1].name = kHoleImageName;
  w.ImagePool[2].name = "\"cursor";
  w.ImagePool[3].name = "hallback";
  // A use count above zero does not protect the image: leaving the room releases it all the same.
  w.ImagePool[3].useCount = 4;
  w.ImagePool[5].name = "lamp1";
  for (int i = 1; i <= 5; ++i) {
    w.sound.EffectChannels[i].stream = SoundHandle{static_cast<std::uint32_t>(20 + i)};
  }
  // Channel 3 plays nothing, so no "stop 23" may appear among the stop calls.
  w.sound.EffectChannels[3].stream = {};
  w.script.WaitLoop1 = 9;
  w.script.WaitLoop2 = 4;
  w.pointer.HotspotName = "obj1";
  w.pointer.LastHoverName = "obj1";
  w.pointer.HoverLabel = "1lamp";
  w.view.FadeState = "fadeout";
  // Style 0 has no levels in between, so the single step below both ends the fade and leaves the
  // room.
  w.view.FadeStyle = 0;
  w.view.DeferredCommand = deferred;
  h.Run();
}

TEST(LeavingTheRoom, WhatTheStepInWhichTheScreenIsEmptyDoes) {
  StageHarness h;
  LeaveTheHall(h, "loadroom (\"cellar\")");
  const World& w = h.read();
  EXPECT_EQ(w.view.FadeState, "leer");
  ASSERT_EQ(h.script.queued.size(), 1U);
  EXPECT_EQ(h.script.queued[0].event, "exit");
  EXPECT_EQ(h.script.queued[0].script, w.Rooms[1].script);
  EXPECT_EQ(w.RoomChars[1].talkTime, 0);
  EXPECT_TRUE(w.RoomChars[1].speech.empty());
  EXPECT_EQ(h.audio.Lines(),
            (std::vector<std::string>{"stop 21", "stop 22", "stop 24", "stop 25"}));
  EXPECT_EQ(w.script.WaitLoop1, 0);
  EXPECT_EQ(w.script.WaitLoop2, 0);
  // Permanent images (a leading double quote) stay; the others are released.
  EXPECT_EQ(h.media.freed, (std::vector<int>{3, 5}));
  EXPECT_EQ(w.ImagePool[1].name, kHoleImageName);
  EXPECT_EQ(w.ImagePool[2].name, "\"cursor");
  EXPECT_EQ(w.ImagePool[3].useCount, 0);
  // The definition's frames remember pool slots. Those slots may hold other images after the
  // release, so both are set back to -99.
  EXPECT_EQ(w.Objects[1].frames[2][7].imageSlot1, -99);
  EXPECT_EQ(w.Objects[1].frames[2][7].imageSlot2, -99);
  EXPECT_EQ(w.pointer.LastHoverName, "none");
  EXPECT_EQ(w.pointer.HotspotName, "jaaaaaaa");
  EXPECT_TRUE(w.pointer.HoverLabel.empty());
  // CurrentRoom reads 1000 from here until the next room is loaded.
  EXPECT_EQ(w.view.CurrentRoom, 1000);
  // States waiting for the room change are taken in every room.
  EXPECT_EQ(w.Rooms[1].objects[1].state, 3);
  // -1 marks that no state is waiting, so the next room change does not take the same one again.
  EXPECT_EQ(w.Rooms[1].objects[1].pendingState, -1);
  EXPECT_EQ(w.Rooms[2].objects[4].state, 2);
  EXPECT_EQ(w.Rooms[2].objects[4].pendingState, -1);
  // The command is kept and waits for the countdown, so nothing is loaded in this step.
  EXPECT_EQ(w.view.DeferredCountdown, 5);
  EXPECT_EQ(w.view.DeferredCommand, "loadroom (\"cellar\")");
  EXPECT_TRUE(h.loads.empty());
}

// The hall is left in the same way each time; the command settles what follows. A room load waits
// with countdown 5 and keeps its command, a save game is loaded within the same step and its
// command cleared, and an empty command starts nothing.
TEST(LeavingTheRoom, WhatComesAfterDependsOnTheDeferredCommand) {
  const struct {
    const char* what;
    std::string deferred;
    int countdown;
    std::vector<int> loads;
    std::string deferredAfter;
  } cases[] = {
      {"a room to load: four steps later", "loadroom (\"cellar\")", 5, {}, "loadroom (\"cellar\")"},
      {"a save game to load: at once", "\"loadgame\"", 0, {-1}, ""},
      {"unloadroom: the screen stays empty", "", 0, {}, ""},
  };
  for (const auto& c : cases) {
    StageHarness h;
    LeaveTheHall(h, c.deferred);
    EXPECT_EQ(h.read().view.DeferredCountdown, c.countdown) << c.what;
    EXPECT_EQ(h.loads, c.loads) << c.what;
    EXPECT_EQ(h.read().view.DeferredCommand, c.deferredAfter) << c.what;
    EXPECT_EQ(h.read().view.CurrentRoom, 1000) << c.what;
  }
}

// The load is issued when the focus character stands in an existing room other than the shown one,
// no cutscene runs and the screen is either full or empty. Each refused case breaks one of these
// conditions. The harness after the loop covers a focus name that no placed character has.
TEST(FollowingThePlayer, LoadsTheRoomThePlayerCharacterIsIn) {
  const struct {
    const char* what;
    std::string room;
    std::string fade;
    bool cutscene;
    bool loads;
  } cases[] = {
      {"another room, room shown", "kitchen", "voll", false, true},
      {"another room, screen empty", "kitchen", "leer", false, true},
      {"the room shown", "hall", "voll", false, false},
      {"while fading in", "kitchen", "fadein", false, false},
      {"while fading out", "kitchen", "fadeout", false, false},
      {"during a cutscene", "kitchen", "voll", true, false},
      {"a room that does not exist", "attic", "voll", false, false},
  };
  for (const auto& c : cases) {
    StageHarness h;
    World& w = h.w();
    AddRoom(w, "kitchen");
    const int bob = Place(w, "bob", AddDefinition(w, "bob"), 3, 3);
    w.RoomChars[bob].room = c.room;
    w.view.FocusCharacter = "bob";
    w.view.FadeState = c.fade;
    w.view.FadeLevel = c.fade == "fadeout" ? 255 : 0;
    w.CutMode.running = c.cutscene;
    h.Run();
    const std::vector<std::string> expected =
        c.loads ? std::vector<std::string>{"loadroom (\"kitchen\")"} : std::vector<std::string>{};
    EXPECT_EQ(h.script.commands, expected) << c.what;
  }
  StageHarness h;
  AddRoom(h.w(), "kitchen");
  h.w().view.FocusCharacter = "bob";  // placed nowhere
  h.Run();
  EXPECT_TRUE(h.script.commands.empty());
}

// --- The whole room change through the interpreter --------------------------------------

TEST(RoomChange, FromTheDeferredCommandToTheNextRoomShown) {
  // The interpreter needs the world before the harness takes ownership. Moving the pointer does
  // not move the World itself, so `w` and the interpreter's reference stay valid, while `made` is
  // empty afterwards.
  auto made = MakeWorld();
  World& w = *made;
  w.Rooms[1].script = {"on (exit) {setnum (left ; 1)}"};
  const int kitchen = AddRoom(w, "kitchen",
                              {"on (enter) {setnum (arrived ; 1)}",
                               "on (loop1) {if_num (arrived ; 1) {setnum (seen ; 2)}}",
                               "on (loop2) {setnum (ticks ; [ticks] + 1)}"});
  // Leftovers of the hall's loops: a queued block and read positions in the middle of a script.
  // The checks after step 12 show that the fade-in replaces the block and resets both positions.
  w.Loop1Queue = {"hall loop"};
  w.script.ReadLine[kSourceLoop1] = 3;
  w.script.ReadColumn[kSourceLoop2] = 7;
  script::RecordingScriptHost host;
  script::Interpreter interpreter(w, host);
  InterpreterScripts scripts(interpreter);
  StageHarness h(std::move(made), &scripts);

  // loadroom leaves the shown hall with the style blend.
  w.view.FadeState = "voll";
  w.view.FadeStyle = 1;
  interpreter.ExecuteScriptCommand("loadroom (kitchen; blend)");
  EXPECT_EQ(w.view.FadeState, "fadeout");
  EXPECT_EQ(w.view.FadeLevel, 270);
  EXPECT_EQ(w.view.SavedFadeStyle, 1);
  EXPECT_EQ(w.view.FadeStyle, 6);
  // The style is no longer part of the deferred command. It is already held in FadeStyle, with the
  // former style 1 saved for the end of the fade-in.
  EXPECT_EQ(w.view.DeferredCommand, "loadroom (kitchen)");
  EXPECT_TRUE(w.view.FadeSnapshotReady);
  EXPECT_EQ(host.calls, std::vector<std::string>{"CaptureRoomPicture"});

  // Blend toward a room goes 220, 170, 120, 70, 20, 0 in these six steps, so the hall is still
  // current.
  h.Run(6);
  EXPECT_EQ(w.view.FadeState, "fadeout");
  EXPECT_EQ(w.view.CurrentRoom, 1);
  h.Run();  // step 7: the hall is left
  EXPECT_EQ(w.view.FadeState, "leer");
  EXPECT_EQ(w.view.CurrentRoom, 1000);
  // Queued blocks keep their opening brace and lose the closing one.
  EXPECT_EQ(w.EnterExitQueue, StringList{"{setnum (left ; 1)"});
  // The countdown starts at 5, and the command runs in the fourth step after the hall was left.
  h.Run(3);  // steps 8..10: the countdown
  EXPECT_TRUE(host.console.empty());
  EXPECT_EQ(w.view.CurrentRoom, 1000);
  h.Run();  // step 11: the deferred command loads the kitchen
  EXPECT_EQ(host.console, std::vector<std::string>{"\xA6Room loaded \"kitchen\"."});
  // The command saw itself as the deferred command: the hall's picture is kept for the blend.
  EXPECT_TRUE(w.view.FadeSnapshotReady);
  EXPECT_TRUE(w.view.DeferredCommand.empty());
  EXPECT_EQ(w.view.CurrentRoom, kitchen);
  EXPECT_EQ(w.view.FadeState, "leer");
  h.Run();  // step 12: the fade-in starts, with the kitchen's blocks
  EXPECT_EQ(w.view.FadeState, "fadein");
  // The load leaves the level at -10 for this style, and the first fade-in step adds 8.
  EXPECT_EQ(w.view.FadeLevel, -2);
  // Enter blocks are appended, so the hall's exit block keeps its place ahead of the kitchen's.
  // The loop queues are replaced instead: "hall loop" is gone.
  EXPECT_EQ(w.EnterExitQueue, (StringList{"{setnum (left ; 1)", "{setnum (arrived ; 1)"}));
  ASSERT_EQ(w.Loop1Queue.size(), 1U);
  EXPECT_EQ(w.Loop1Queue[0], "{if_num (arrived ; 1) {setnum (seen ; 2)}");
  EXPECT_EQ(w.view.Loop1Text, w.Loop1Queue[0]);
  // Positions count from 1 within the queued text: the inner block's opening brace is character 23
  // and its closing brace character 41.
  EXPECT_EQ(w.script.BraceCache.loop1[1].start, 23);
  EXPECT_EQ(w.script.BraceCache.loop1[1].end, 41);
  EXPECT_EQ(w.Loop2Queue, StringList{"{setnum (ticks ; [ticks] + 1)"});
  EXPECT_EQ(w.script.ReadLine[kSourceLoop1], 0);
  EXPECT_EQ(w.script.ReadColumn[kSourceLoop2], 1);
  // Steps 13 to 45. Together with step 12 these are the 34 steps that blend needs from -10 to 255.
  h.Run(33);
  EXPECT_EQ(w.view.FadeState, "fadein");
  EXPECT_EQ(w.view.FadeLevel, 255);
  h.Run();  // step 46: shown, with the default style back
  EXPECT_EQ(w.view.FadeState, "voll");
  EXPECT_EQ(w.view.FadeStyle, 1);
  // The exit and enter blocks were queued once each; the later fade-in steps added none.
  EXPECT_EQ(w.EnterExitQueue.size(), 2U);
}

}  // namespace
