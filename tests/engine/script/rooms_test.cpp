// Room and object commands: the room change with its transitions (through the logic step's room
// change), object states, queues, moves and groups, tints, the room light, the view, walk maps,
// the shake and the task bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/script/harness/scenario.h"
#include "tests/engine/script/harness/steppedgame.h"

namespace quenplay::script::testing {
namespace {

// Plays small games written as text and compares probes of their state with expected text. Three
// tables of Scenario rows, for room changes, objects and the view, are run by Play through a
// parameterised suite each; the separate tests use SteppedGame where the exact logic step matters,
// or a plain Game where commands alone do the work. Rooms are numbered in the order of the text,
// so here the hall is 1 and the kitchen 2, and expected values such as CurrentRoom depend on that
// order. A row checks just the probes it lists.
const std::string kTwoRooms =
    "room hall\nobject door in hall at 200,100\nroom kitchen\nenter hall\n";

// Empty, but needed: gtest binds a table to its fixture class, so a class per table keeps the rows
// apart and lets the three instantiations share the prefix Rooms.
class RoomChangeCommands : public ::testing::TestWithParam<Scenario> {};
TEST_P(RoomChangeCommands, Scenario) { Play(GetParam()); }

// These rows take 0 steps, so they show what the command sets by itself, before a logic step moves
// the fade. SavedFadeStyle holds the style to return to, with -1 for none: circle puts 3 in
// FadeStyle and saves the 0 that was there. A second one-off must leave that 0 alone; saving the 3
// instead would turn the first one-off into the default. Refused rooms must leave the style
// untouched too, so the name is checked before the transition word takes effect.
const Scenario kRoomChanges[] = {
    {"from a shown room: the fade-out, with itself deferred", kTwoRooms, "exec loadroom(kitchen)", 0,
     "view:FadeState = fadeout\nview:FadeLevel = 270\nview:DeferredCommand = loadroom (kitchen)\n"
     "view:CurrentRoom = 1\nview:SavedFadeStyle = -1"},
    {"the room shown already: nothing", kTwoRooms, "exec loadroom(hall)", 0,
     "view:FadeState = voll\nview:DeferredCommand = "},
    {"an unknown room: nothing, not even the fade-out", kTwoRooms, "exec loadroom(cellar; circle)", 0,
     "view:FadeState = voll\nview:DeferredCommand = \nview:CurrentRoom = 1\nview:FadeStyle = 0"},
    {"a transition word for this change only", kTwoRooms, "exec loadroom(kitchen; circle)", 0,
     "view:FadeStyle = 3\nview:SavedFadeStyle = 0\nview:FadeState = fadeout"},
    {"a word cut short is no transition", kTwoRooms, "exec loadroom(kitchen; circ)", 0,
     "view:FadeStyle = 0\nview:SavedFadeStyle = -1"},
    {"a pending one-off keeps the default it saved", kTwoRooms,
     "exec loadroom(kitchen; circle)\nexec loadroom(kitchen; 5)", 0,
     "view:FadeStyle = 5\nview:SavedFadeStyle = 0"},
    {"a blend keeps the room's picture", kTwoRooms, "exec loadroom(kitchen; blend)", 0,
     "view:FadeStyle = 6\nview:FadeSnapshotReady = 1\ncalls = CaptureRoomPicture"},
    {"on the empty screen the room is shown ...", kTwoRooms, "set FadeState leer\nexec loadroom(kitchen)",
     0, "view:CurrentRoom = 2\nview:FadeLevel = -130\nview:DeferredCountdown = 6\n"
        "console = \xA6Room loaded \"kitchen\".\nview:FadeSnapshotReady = 0"},
    {"... from 90 with shutters", kTwoRooms,
     "set FadeState leer\nset FadeStyle 4\nexec loadroom(kitchen)", 0, "view:FadeLevel = 90"},
    {"... from -10 with a blend", kTwoRooms,
     "set FadeState leer\nset FadeStyle 7\nexec loadroom(kitchen)", 0, "view:FadeLevel = -10"},
    {"while a cutscene is skipped it is kept for the skip's end", kTwoRooms + "script s\n| wait(1)\n",
     "set cutscene s\nset skipping 1\nexec LoadRoom(Kitchen)", 0,
     "view:deferredRoom = loadroom(kitchen)\nview:FadeState = voll"},
    {"unloadroom fades to black and loads nothing", kTwoRooms, "exec unloadroom()", 0,
     "view:FadeState = fadeout\nview:FadeLevel = 255\nview:DeferredCommand = "},
    {"unloadroom on an empty screen: nothing", kTwoRooms, "set FadeState leer\nexec unloadroom()", 0,
     "view:FadeState = leer"},
    {"unloadroom while skipping is kept", kTwoRooms + "script s\n| wait(1)\n",
     "set cutscene s\nset skipping 1\nexec unloadroom()", 0,
     "view:deferredRoom = unloadroom()\nview:FadeState = voll"},
    {"setscreenchange takes a word", kTwoRooms, "exec setscreenchange(blendslow)", 0, "view:FadeStyle = 7"},
    {"setscreenchange ignores longer text", kTwoRooms, "exec setscreenchange(12)", 0, "view:FadeStyle = 0"},
};
INSTANTIATE_TEST_SUITE_P(Rooms, RoomChangeCommands, ::testing::ValuesIn(kRoomChanges), ScenarioName);

// The whole change through logic steps: fade-out, the hall left, the deferred loadroom four
// steps later, the fade-in with the kitchen's enter block once and its loop block every step.
TEST(RoomChangeThroughTheStep, FadeOutDeferredCommandSwitchEnterOnceLoopEveryStep) {
  SteppedGame game(
      "room hall\n| on (exit) setnum(left;+1)\n"
      "room kitchen\n| on (enter) setnum(entered;+1)\n| on (loop1) setnum(ticks;+1)\n"
      "enter hall\n",
      true);
  game.Act("exec loadroom(kitchen; fadeblack)");
  // Steps count from the command. The fade-out goes down by 11 a step: 270 - 11 = 259 after step
  // 1, 6 after step 24, and step 25 stops at 0. The fade-in goes up by 11 from -130: -119 after
  // step 31 and, 34 steps later, -119 + 374 = 255 after step 65. CurrentRoom is 1000 while no room
  // is shown. The loop block first runs in step 32, so step 80 sees 80 - 32 + 1 = 49 ticks, while
  // entered and left stay at 1.
  const struct {
    int step;
    const char* expect;
  } checkpoints[] = {
      {1, "view:FadeState = fadeout\nview:FadeLevel = 259"},
      {25, "view:FadeState = fadeout\nview:FadeLevel = 0\nview:CurrentRoom = 1"},
      {26, "view:FadeState = leer\nview:CurrentRoom = 1000\nview:DeferredCountdown = 5\nnum:left = unset"},
      {27, "num:left = 1"},
      {29, "view:CurrentRoom = 1000"},
      {30, "view:CurrentRoom = 2\nview:DeferredCountdown = 6\nview:FadeState = leer\nnum:entered = unset"},
      {31, "view:FadeState = fadein\nview:FadeLevel = -119\nnum:entered = unset\nnum:ticks = unset"},
      {32, "num:entered = 1\nnum:ticks = 1"},
      {65, "view:FadeState = fadein\nview:FadeLevel = 255\nview:FadeStyle = 1"},
      {66, "view:FadeState = voll\nview:FadeStyle = 0\nview:SavedFadeStyle = -1"},
      {80, "num:entered = 1\nnum:ticks = 49\nnum:left = 1"},
  };
  // Steps already played. Step gets the difference, 24 between the points 1 and 25, so the
  // checkpoints have to stay in ascending order.
  int done = 0;
  for (const auto& point : checkpoints) {
    game.Step(point.step - done);
    done = point.step;
    for (const std::string& line : common::SplitLines(point.expect)) {
      const std::size_t eq = line.find(" = ");
      EXPECT_EQ(game.Probe(line.substr(0, eq)), line.substr(eq + 3))
          << "step " << point.step << ": " << line.substr(0, eq);
    }
  }
}

// The logic step takes the camera along: the player character stands in another room, so that
// room is loaded. With the style 0 the game starts with the hall is left in the first step, and
// on the empty screen the next step's follow loads the kitchen at once.
TEST(RoomChangeThroughTheStep, FollowsThePlayerCharacterIntoItsRoom) {
  SteppedGame game("room hall\nroom kitchen\nchar hero in kitchen at 100,100 focus\nenter hall\n", true);
  game.Step(1);
  EXPECT_EQ(game.Probe("view:CurrentRoom"), "1000");
  game.Step(1);
  EXPECT_EQ(game.Probe("view:CurrentRoom"), "2");
  // Style 0 has no long fade-in: two steps after the switch the room is fully shown, where
  // fadeblack above needed from step 30 to step 66.
  game.Step(2);
  EXPECT_EQ(game.Probe("view:FadeState"), "voll");
  EXPECT_EQ(game.Probe("view:CurrentRoom"), "2");
}

// What the second half prepares: the pictures, the mirror targets for a room with an active
// effect shape, and the particle barrier of its barrier shapes.
TEST(RoomChangeThroughTheStep, TheShownRoomsPicturesMirrorsAndBarrier) {
  Game game("room hall\nroom kitchen\nobject pot in kitchen at 1,1\nenter hall\n");
  // On the empty screen loadroom switches inside the command, so no logic step is needed.
  // Background, object definition, size and barrier have to be set first, because the load works
  // from them.
  game.Act(
      "set background kitchen kitchenwall\nset objdef pot potdef\nset size kitchen 100 50\n"
      "set barrier kitchen 10,10 19,10 19,19 10,19\nset FadeState leer\nexec loadroom(kitchen)");
  EXPECT_EQ(game.Probe("calls"),
            "MakeMirrorTargets | LoadImage kitchenwall | LoadImage potdef1 | LoadImage potdef2");
  // The square with its outline: 10 x 10 pixels stop particles.
  EXPECT_EQ(game.Probe("view:Barrier"), "100x50 stopped 100");
  // The hall has no barrier shape, so the kitchen's barrier has to go with the change, or it would
  // stop particles in the wrong room.
  game.Act("set FadeState leer\nexec loadroom(hall)");
  EXPECT_EQ(game.Probe("view:Barrier"), "none");
}

// Neither a nor b stands on their group's corner, which is the least x and the least y of the
// members: 100,60. That gives the offsets 0,20 and 40,0, and a move of the group to 10,10 puts a
// on 10,30 and b on 50,10. The box is in the attic, which is not shown, so its rows also cover
// moves in a room off screen.
const std::string kObjects =
    "room hall\nobject door in hall at 0,0 state 2\nobject a in hall at 100,80\n"
    "object b in hall at 140,60\nroom attic\nobject box in attic at 0,0\nenter hall\n";

class ObjectCommands : public ::testing::TestWithParam<Scenario> {};
TEST_P(ObjectCommands, Scenario) { Play(GetParam()); }

// The door starts in state 2, and a sign makes setobj relative: +1 gives 3, -2 gives 0, -3 gives
// -1, which removes the object, and -4 would give -2, which is refused. Plain -1 is the exception:
// it removes the object instead of giving 1. In objmove the first number is the way per step on
// the longer axis, then the direction: 100,50 gives 1,0.5. With 500ms the move takes 25 steps of
// 4, and wait holds the source for 26. In a tint +0 keeps 255 and -55 gives 200.
const Scenario kObjectScenarios[] = {
    {"setobj shows a state and queues the rest", kObjects, "exec setobj(door;2;3;4)", 0,
     "obj:door = 2\nobjqueue:door = 3,4"},
    {"setobj while skipping shows the last at once", kObjects + "script s\n| wait(1)\n",
     "set cutscene s\nset skipping 1\nexec setobj(door;2;3;4)", 0, "obj:door = 4\nobjqueue:door = "},
    {"setobj above 10 changes nothing", kObjects, "exec setobj(door;11)", 0, "obj:door = 2"},
    {"setobj below -1 changes nothing", kObjects, "exec setobj(door;-4)", 0, "obj:door = 2"},
    {"setobj relative down to -1 removes the object", kObjects, "exec setobj(door;-3)", 0, "objlive:door = 0"},
    {"setobj relative, lower", kObjects, "exec setobj(door;-2)", 0, "obj:door = 0"},
    {"setobj -1 removes the object", kObjects, "exec setobj(door;-1)", 0, "objlive:door = 0"},
    {"setobj relative to the state", kObjects, "exec setobj(door;+1)", 0, "obj:door = 3"},
    {"setobj of an unknown object changes nothing", kObjects, "exec setobj(window;3)", 0, "obj:door = 2"},
    {"instobj keeps the state it had first", kObjects, "exec instobj(door;5;6)\nexec instobj(door;7)", 0,
     "obj:door = 7\nobjbase:door = 2\nobjqueue:door = "},
    {"instobj outside 0..10 changes nothing", kObjects, "exec instobj(door;11)", 0,
     "obj:door = 2\nobjbase:door = -1"},
    {"a group keeps its members' offsets from its corner", kObjects, "exec group(g;a;b)", 0,
     "group:g = slot 1 a(0,20) b(40,0)"},
    {"a group redefined keeps its slot", kObjects, "exec group(h;a)\nexec group(g;a)\nexec group(h;b)", 0,
     "group:h = slot 1 b(0,0)\ngroup:g = slot 2 a(0,0)"},
    {"an absolute move places the group's corner", kObjects, "exec group(g;a;b)\nexec moveobj(g;10;10;0)", 0,
     "objtarget:a = 10,30\nobjtarget:b = 50,10"},
    {"a relative move moves every member", kObjects, "exec group(g;a;b)\nexec moveobj(g;+5;+0;0)", 0,
     "objtarget:a = 105,80\nobjtarget:b = 145,60"},
    {"setobj of a group sets every member", kObjects, "exec group(g;a;b)\nexec setobj(g;4)", 0,
     "obj:a = 4\nobj:b = 4\nobj:door = 2"},
    {"a speed code: 25 a step on the longer axis", kObjects, "exec moveobj(box;100;50;1)", 0,
     "objmove:box = 25 1,0.5\nWaitMain = 0"},
    {"milliseconds with wait hold the source", kObjects, "exec moveobj(box;100;50;500ms;wait)", 0,
     "objmove:box = 4 1,0.5\nWaitMain = 26"},
    {"speed 0 jumps", kObjects, "exec moveobj(box;0;30;0)", 0, "objmove:box = 9999 0,1"},
    {"setobjlight at once", kObjects, "exec setobjlight(door;255;0;10)", 0,
     "objtint:door = 255,0,10 now 255,0,10"},
    {"setobjlight fading", kObjects, "exec setobjlight(door;100;+0;-55;fade)", 0,
     "objtint:door = 100,255,200 now 255,255,255"},
};
INSTANTIATE_TEST_SUITE_P(Rooms, ObjectCommands, ::testing::ValuesIn(kObjectScenarios), ScenarioName);

// Moves run in the logic step and arrive on their targets exactly.
TEST(ObjectMoves, ArriveExactly) {
  // The box starts at 0,0. Speed code 1 covers 25 a step, so three steps give 75,37.5 and the
  // fourth arrives; after 20 it must not have gone further. At 500ms it covers 4 a step: 24 steps
  // give 96,48 and the 25th arrives. Speed 0 has a step length of 9999, so landing on -3,7 shows
  // that the last step is cut to the distance left.
  const struct {
    const char* command;
    int steps;
    const char* at;
  } cases[] = {
      {"moveobj(box;100;50;1)", 3, "75,37.5"},
      {"moveobj(box;100;50;1)", 4, "100,50"},
      {"moveobj(box;100;50;1)", 20, "100,50"},
      {"moveobj(box;100;50;500ms)", 25, "100,50"},
      {"moveobj(box;100;50;500ms)", 24, "96,48"},
      {"moveobj(box;-3;7;0)", 1, "-3,7"},
  };
  for (const auto& c : cases) {
    // A new game per row, since the box would otherwise start from where the row before left it.
    SteppedGame game(kObjects, true);
    game.Act(std::string("exec ") + c.command);
    game.Step(c.steps);
    EXPECT_EQ(game.Probe("objpos:box"), c.at) << c.command << " after " << c.steps;
  }
}

class ViewCommands : public ::testing::TestWithParam<Scenario> {};
TEST_P(ViewCommands, Scenario) { Play(GetParam()); }

// A cell is 20 pixels wide and high, so setpos 3;2 means 60,40. The relative row counts from the
// scroll target, not from the place reached: 3 + 1 and 2 - 2 cells give 80,0, though the picture
// is still at 0,0. A speed of 0 is raised to 1 and 77 is cut to 40, but 105 means speed 5 with the
// follow camera off. In the walk map 1 is blocked and 0 is free; the probe of 6:5 would catch
// swapped axes. jiggle multiplies its first number by 50: 2 gives 100.
const Scenario kViewScenarios[] = {
    {"setlight of the room shown, at once", kObjects, "exec setlight(self;10;20;30)", 0,
     "light:hall = 10,20,30 now 10,20,30"},
    {"setlight fading", kObjects, "exec setlight(attic;10;+0;30;true)", 0,
     "light:attic = 10,255,30 now 255,255,255"},
    {"setlight of self without a room shown", "room hall\n", "exec setlight(self;10;20;30)", 0,
     "light:hall = 255,255,255 now 255,255,255"},
    {"setpos jumps in cells", kObjects, "exec setpos(hall;3;2;true)", 0, "scroll:hall = 60,40 -> 60,40"},
    {"setpos scrolls there", kObjects, "exec setpos(hall;3;2)", 0, "scroll:hall = 0,0 -> 60,40"},
    {"setpos relative counts in cells", kObjects, "exec setpos(hall;3;2)\nexec setpos(hall;+1;-2)", 0,
     "scroll:hall = 0,0 -> 80,0"},
    {"setpos slides the picture in", kObjects, "exec setpos(hall;0;0;1;left)", 0,
     "view:ViewPush = -240,0\nview:Shake = -614,0"},
    {"scrollspeed 0", kObjects, "exec scrollspeed(0)", 0, "view:ScrollSpeed = 1\nview:FollowCamera = 1"},
    {"scrollspeed 77", kObjects, "exec scrollspeed(77)", 0, "view:ScrollSpeed = 40\nview:FollowCamera = 1"},
    {"scrollspeed 105", kObjects, "exec scrollspeed(105)", 0, "view:ScrollSpeed = 5\nview:FollowCamera = 0"},
    {"setwalkmap frees a cell", kObjects, "exec setwalkmap(hall;5;6;true)", 0,
     "walk:hall:5:6 = 0\nwalk:hall:6:5 = 1"},
    {"setwalkmap blocks a cell", kObjects, "exec setwalkmap(hall;5;6;1)\nexec setwalkmap(hall;5;6;0)", 0,
     "walk:hall:5:6 = 1"},
    {"set_rect_walkmap stops at the grid's edge", kObjects, "exec set_rect_walkmap(hall;190;95;195;99;true)", 0,
     "walk:hall:190:95 = 0\nwalk:hall:192:96 = 0\nwalk:hall:189:95 = 1\nwalk:hall:190:94 = 1"},
    {"set_rect_walkmap with x2 before x1: nothing", kObjects, "exec set_rect_walkmap(hall;9;1;8;5;true)", 0,
     "walk:hall:8:1 = 1\nwalk:hall:9:1 = 1"},
    {"jiggle: strength 10 for 0", kObjects, "exec jiggle(2;0)", 0, "view:Jiggle = 100 10 10,10"},
    {"jiggle: strength at most 50", kObjects, "exec jiggle(1;99)", 0, "view:Jiggle = 50 50 50,50"},
    {"taskbar on", kObjects, "exec taskbar(TRUE)", 0, "view:TaskbarOn = 1\nview:ActionTextShown = 1"},
    {"taskbar off", kObjects, "exec taskbar(true)\nexec taskbar(off)", 0,
     "view:TaskbarOn = 0\nview:ActionTextShown = 0"},
};
INSTANTIATE_TEST_SUITE_P(Rooms, ViewCommands, ::testing::ValuesIn(kViewScenarios), ScenarioName);

}  // namespace
}  // namespace quenplay::script::testing
