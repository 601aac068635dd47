/*
 * Checks how frame counters advance for characters, items, particles and room objects, and when a
 * frame's script runs. A counter waits out the delay of the current animation or state, moves to
 * the next frame, and at the end either wraps or takes the next queued animation or state.
 * Advancing and running scripts are decided separately: things out of sight may keep moving while
 * their scripts stay silent. Most tests go through a full Harness step; the particle test calls
 * its function directly.
 */
#include "engine/logic/framecounters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/logic/logicfixture.h"

namespace {

using namespace logictest;

TEST(CharacterFrames, QueueThenResumeWithFrameScripts) {
  // The same sequence is played in and out of the current room: the animations must match, and
  // only the scripts differ.
  for (const bool inCurrentRoom : {true, false}) {
    Harness h;
    World& w = *h.world;
    const int definition = AddDefinition(w, "bob");
    Rcharacter& d = w.Characters[definition];
    for (const int a : {20, 21}) {
      d.speed[a] = 1;
      d.frameCount[a] = 2;
    }
    d.frames[20][2].script = "a()";
    d.frames[21][1].script = "b()";
    const int bob = Place(w, "bob", definition, 3, 3);
    Rroomchar& c = w.RoomChars[bob];
    if (!inCurrentRoom) c.room = "cellar";
    // As setchar leaves it: extra animation 20, then 21, then back to 1.
    c.animation = 20;
    // Where to go once the queue is used up. It is cleared to 0 when that animation is taken up
    // again.
    c.resumeAnimation = 1;
    c.nextAnims[1] = 21;
    std::vector<int> animations;
    for (int i = 0; i < 5; ++i) {
      h.Run();
      animations.push_back(c.animation);
    }
    // Step 1 shows frame 2 of animation 20 and runs a(). Step 2 starts 21 at frame 1 and runs b(),
    // step 3 shows its frame 2, and step 4 goes back to 1. Starting an animation therefore runs
    // the script of its first frame.
    EXPECT_EQ(animations, (std::vector<int>{20, 21, 21, 1, 1})) << inCurrentRoom;
    EXPECT_EQ(c.resumeAnimation, 0);
    EXPECT_EQ(h.script.commands,
              (inCurrentRoom ? std::vector<std::string>{"a()", "b()"} : std::vector<std::string>{}))
        << inCurrentRoom;
  }
}

TEST(CharacterFrames, DelaysRunningAndMirror) {
  PathWalk walk;  // mirrors front (1) as back (2)
  Harness h(&walk);
  World& w = *h.world;
  const int definition = AddDefinition(w, "bob");
  Rcharacter& d = w.Characters[definition];
  // Both animations get the same delay and length, so that the mirrored one can be compared with
  // the one being shown.
  d.speed[1] = d.speed[2] = 2;
  d.frameCount[1] = d.frameCount[2] = 3;
  const int bob = Place(w, "bob", definition, 3, 3);
  std::string frames;
  for (int i = 0; i < 8; ++i) {
    h.Run();
    frames += std::to_string(w.RoomChars[bob].frame[1]);
  }
  // With a delay of 2, a frame is held for two steps. Step 1 uses up the rest of frame 1, so frame
  // 2 comes in step 2, and after frame 3 the count goes back to 1.
  EXPECT_EQ(frames, "12233112");
  EXPECT_EQ(w.RoomChars[bob].frame[2], 2);  // the mirror's animation keeps the same pace

  // Running halves the delay (factor 2): a new frame every step.
  Harness run;
  World& r = *run.world;
  const int fast = AddDefinition(r, "ann");
  r.Characters[fast].speed[1] = 2;
  r.Characters[fast].frameCount[1] = 3;
  const int ann = Place(r, "ann", fast, 3, 3);
  r.RoomChars[ann].running = true;
  r.RoomChars[ann].movable = false;
  r.view.RunningFactor = 2.0;
  frames.clear();
  for (int i = 0; i < 4; ++i) {
    run.Run();
    frames += std::to_string(r.RoomChars[ann].frame[1]);
  }
  // The delay is 2 / 2 = 1, so frame 2 already comes in the first step, and the fourth step is
  // past the wrap.
  EXPECT_EQ(frames, "2312");
}

TEST(ItemFrames, ScriptsRunInTheShownInventory) {
  const struct {
    const char* what;
    // Puts the lamp into an inventory, or nowhere. Inventory 1 is the one whose scripts count
    // here; a focus character's own inventory 1 takes the place of the global one.
    std::function<void(World&)> hold;
    bool runs;
  } cases[] = {
      {"nowhere", [](World&) {}, false},
      {"global inventory without a focus character",
       [](World& w) { w.Inventories[1].names = {"lamp"}; }, true},
      {"another global inventory", [](World& w) { w.Inventories[2].names = {"lamp"}; }, false},
      {"the focus character's inventory",
       [](World& w) {
         w.view.FocusCharacter = "bob";
         w.RoomChars[Place(w, "bob", AddDefinition(w, "bob"), 2, 2)].inventories[1] = {"lamp"};
       },
       true},
      {"global inventory while a focus character holds the inventory",
       [](World& w) {
         w.view.FocusCharacter = "bob";
         Place(w, "bob", AddDefinition(w, "bob"), 2, 2);
         w.Inventories[1].names = {"lamp"};
       },
       false},
  };
  for (const auto& c : cases) {
    Harness h;
    World& w = *h.world;
    w.ItemCount = 1;
    RItem& lamp = w.Items[1];
    lamp.name = "lamp";
    lamp.speed[1] = 1;
    lamp.frameCount[1] = 2;
    lamp.frameCount[3] = 1;
    lamp.frames[1][1].script = "f1()";
    lamp.frames[1][2].script = "f2()";
    lamp.frames[3][1].script = "f3()";
    // After the last frame of state 1 the item goes to state 3 instead of wrapping.
    lamp.nextStates[1] = 3;
    c.hold(w);
    // Step 1 shows frame 2 and runs f2(), step 2 enters state 3 and runs f3(), and step 3 changes
    // nothing. The item begins on frame 1 without entering it, so f1() does not run.
    h.Run(3);
    // The state moves on in every case, even when no inventory holds the lamp; being shown matters
    // for the scripts alone.
    EXPECT_EQ(lamp.state, 3) << c.what;
    EXPECT_EQ(h.script.commands,
              (c.runs ? std::vector<std::string>{"f2()", "f3()"} : std::vector<std::string>{}))
        << c.what;
  }
}

TEST(ParticleFrames, WrapWithTheirObjectState) {
  auto world = MakeWorld();
  World& w = *world;
  // Delay and length come from the object's state, while the counter is kept in the particle, so
  // particles sharing an object can be at different frames.
  w.Objects[4].speed[2] = 1;
  w.Objects[4].frameCount[2] = 3;
  Particle& p = w.Particles[9];
  p.active = true;
  p.object = 4;
  p.state = 2;
  w.Particles[10].object = 4;  // inactive
  w.Particles[10].state = 2;
  std::string frames;
  for (int i = 0; i < 4; ++i) {
    AdvanceParticleFrames(w);
    frames += std::to_string(p.frame[2]);
  }
  EXPECT_EQ(frames, "2312");
  // An inactive particle keeps its first frame, although its object and state are the same.
  EXPECT_EQ(w.Particles[10].frame[2], 1);
}

TEST(RoomObjectFrames, ScriptsRunWhereTheRoomIsShown) {
  const struct {
    const char* what;
    std::function<void(World&)> show;  // room 2 holds the object
    // Separate from runs because a room in use but covered or closed keeps its objects moving, so
    // they are not stuck when it is seen again.
    bool advances;
    bool runs;
  } cases[] = {
      {"a room not shown", [](World&) {}, false, false},
      {"the current room", [](World& w) { w.view.CurrentRoom = 2; }, true, true},
      {"task bar room",
       [](World& w) {
         w.view.TaskbarRoom = 2;
         w.game.TaskbarOn = true;
       },
       true, true},
      {"task bar room during a text scene",
       [](World& w) {
         w.view.TaskbarRoom = 2;
         w.game.TaskbarOn = true;
         w.TextMode.active = true;
       },
       true, false},
      {"task bar room in a hiding cutscene",
       [](World& w) {
         w.view.TaskbarRoom = 2;
         w.game.TaskbarOn = true;
         w.CutMode.running = true;
       },
       true, false},
      {"task bar room in a cutscene that does not hide it",
       [](World& w) {
         w.view.TaskbarRoom = 2;
         w.game.TaskbarOn = true;
         w.CutMode.running = true;
         // The case before leaves this at its default, and there the cutscene silences the room.
         // Switched off, the task bar stays in view and its scripts run.
         w.script.HideInterface = false;
       },
       true, true},
      {"sub-room not shown", [](World& w) { w.view.SubRoom = 2; }, true, false},
      {"sub-room shown",
       [](World& w) {
         w.view.SubRoom = 2;
         w.view.SubroomShown = true;
         w.view.SubroomFade.shown = true;
       },
       true, true},
      {"anywhere room", [](World& w) { w.view.AnywhereRoom = 2; }, true, true},
      {"anywhere room under the menu room",
       [](World& w) {
         w.view.AnywhereRoom = 2;
         // The menu room covers the anywhere room, which stops its scripts but not its frames.
         w.view.MenuRoomShown = true;
       },
       true, false},
      {"coin room shown",
       [](World& w) {
         w.view.CoinRoom = 2;
         w.view.CoinShown = true;
         w.view.CoinFade.shown = true;
       },
       true, true},
      {"current room also the anywhere room: once",
       [](World& w) {
         w.view.CurrentRoom = 2;
         // The room now qualifies twice. Advancing it for both would bring the clock to frame 3
         // instead of 2.
         w.view.AnywhereRoom = 2;
       },
       true, true},
  };
  for (const auto& c : cases) {
    Harness h;
    World& w = *h.world;
    w.Rooms[2].name = "cellar";
    w.Objects[5].name = "clock";
    w.Objects[5].speed[1] = 1;
    w.Objects[5].frameCount[1] = 3;
    // On frame 2, the first frame reached by counting, so one step is enough to show whether
    // scripts run.
    w.Objects[5].frames[1][2].script = "tick()";
    Rroomobj& clock = w.Rooms[2].objects[3];
    clock.name = "clock1";
    clock.objIndex = 5;
    clock.state = 1;
    clock.frameChanged = false;
    c.show(w);
    h.Run();
    EXPECT_EQ(clock.frame[1], c.advances ? 2 : 1) << c.what;
    EXPECT_EQ(h.script.commands,
              (c.runs ? std::vector<std::string>{"tick()"} : std::vector<std::string>{}))
        << c.what;
  }
}

TEST(RoomObjectFrames, QueuedStates) {
  Harness h;
  World& w = *h.world;
  w.Objects[5].speed[1] = 0;
  w.Objects[5].frameCount[1] = 1;
  w.Objects[5].frameCount[2] = 1;
  w.Objects[5].speed[2] = 0;
  w.Objects[5].frames[2][1].script = "two()";
  Rroomobj& door = w.Rooms[1].objects[1];
  door.name = "door";
  door.objIndex = 5;
  door.state = 1;
  door.frameChanged = false;
  door.nextStates[1] = 2;
  // State 0 can itself be queued, so it cannot mark an empty entry; 255 does that.
  door.nextStates[2] = 0;
  std::vector<int> states;
  for (int i = 0; i < 3; ++i) {
    h.Run();
    states.push_back(door.state);
  }
  // State 0 draws nothing and stops the counters.
  EXPECT_EQ(states, (std::vector<int>{2, 0, 0}));
  // A queue entry is emptied once it has been taken, so the change does not repeat.
  EXPECT_EQ(door.nextStates[1], 255);
  EXPECT_EQ(h.script.commands, std::vector<std::string>{"two()"});
}

}  // namespace
