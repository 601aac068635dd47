/*
 * Drives the logic one step at a time through a Harness and checks how a placed character walks,
 * turns, idles, speaks, releases script waits, queues cell scripts and follows a room object. A
 * test places the character in a World, writes the fields a script command would set, runs a
 * number of steps and then reads the character and the recorded commands. Cell paths come from the
 * walk service passed to the Harness: PathWalk finds a way to the target, while ScriptedWalk plays
 * back fixed steps. Expected step counts are exact, so a change in the order of work within a step
 * shows up here as an off-by-one.
 */
#include "engine/logic/characterstage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/logic/logicfixture.h"

namespace {

using namespace logictest;

// Cuts the fraction off rather than rounding, so 15.9 would read as 15 in a timeline.
std::string Num(double v) { return std::to_string(static_cast<int>(v)); }

// Visible x, direction and animation of placed character v after each of `steps` steps.
std::vector<std::string> Timeline(Harness& h, int v, int steps) {
  std::vector<std::string> out;
  for (int i = 0; i < steps; ++i) {
    h.Run();
    const Rroomchar& c = h.read().RoomChars[v];
    // x already holds the cell being walked to and subX the distance still to glide, so the
    // difference is where the character is seen. On the first step of a walk from cell 1, x is 30
    // and subX 20, which gives 10.
    out.push_back(Num(c.x - c.subX) + " d" + Num(c.direction) + " a" + Num(c.animation));
  }
  return out;
}

TEST(CharacterWalk, GlidesCellByCellAndArrives) {
  PathWalk walk;
  Harness h(&walk);
  World& w = *h.world;
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 1, 1, 1);
  Rroomchar& c = w.RoomChars[bob];
  c.walkTargetX = 4;
  c.arriveCommand = "say(here)";
  // The flag says that this character's arrival ends the main wait, and -1 in WaitMain marks a
  // wait for a walk. Both have to be set for the release, and both are cleared by it.
  c.waitRelease[kReleaseMain] = 1;
  w.script.WaitMain = -1;

  // 20-pixel cells, walk speed 4: 5 pixels a step; each new step starts as the last glide ends.
  const std::vector<std::string> expected = {
      "10 d1 a4", "15 d3 a6", "20 d3 a6", "25 d3 a6", "30 d3 a6", "35 d3 a6", "40 d3 a6",
      "45 d3 a6", "50 d3 a6", "55 d3 a6", "60 d3 a6", "65 d3 a6", "70 d3 a3", "70 d3 a3"};
  // Twelve steps end at x 65, one step short of the centre of cell 4 at 3 x 20 + 10 = 70. The
  // command and the wait must still be untouched there, which shows that entering the target cell
  // is not yet arriving.
  const auto timeline = Timeline(h, bob, 12);
  EXPECT_EQ(timeline, std::vector<std::string>(expected.begin(), expected.begin() + 12));
  EXPECT_TRUE(h.script.commands.empty());
  EXPECT_EQ(w.script.WaitMain, -1);
  EXPECT_EQ(Timeline(h, bob, 2), std::vector<std::string>(expected.begin() + 12, expected.end()));
  EXPECT_EQ(h.script.commands, std::vector<std::string>{"say(here)"});
  EXPECT_EQ(w.script.WaitMain, 0);
  EXPECT_EQ(c.waitRelease[kReleaseMain], 0);
  EXPECT_FALSE(c.running);
}

TEST(CharacterWalk, ShallowDiagonalGlidesTwoCellsAtOnce) {
  PathWalk walk;
  Harness h(&walk);
  World& w = *h.world;
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 5, 5);
  Rroomchar& c = w.RoomChars[bob];
  c.walkTargetX = 13;
  c.walkTargetY = 6;
  h.Run();
  // The target is 8 cells across and 1 down, so the first step takes the whole y distance together
  // with two cells of x. That leaves 13 - 7 = 6 straight cells.
  EXPECT_EQ((IntPoint{c.stepX, c.stepY}), (IntPoint{2, 1}));
  EXPECT_EQ(c.subX, 40.0F);
  // Eight steps of 5 pixels for the two cells (the y glide ends after four), then one cell a
  // glide: 8 + 6 x 4 steps to stand on the target.
  int steps = 1;
  // Standing means no offset left and no step under way. The cap of 200 turns a walk that never
  // ends into a failed count instead of a hang.
  while (!(c.subX == 0 && c.subY == 0 && c.stepX == 0 && c.stepY == 0) && steps < 200) {
    h.Run();
    ++steps;
  }
  EXPECT_EQ(steps, 1 + 8 + 6 * 4);
  // The centre of cell n lies at (n - 1) x 20 + 10, so cell 13 gives 250 and cell 6 gives 110.
  EXPECT_EQ(c.x, 12 * 20 + 10);
  EXPECT_EQ(c.y, 5 * 20 + 10);
}

TEST(CharacterWalk, AroundAWall) {
  PathWalk walk;
  Harness h(&walk);
  World& w = *h.world;
  // The wall fills column 6 from row 1 to row 8, so the straight line along row 3 is closed and
  // the path has to pass below row 8.
  for (int y = 1; y <= 8; ++y) w.Rooms[1].walkmap.cell(6, y).blocked = 1;
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 3, 3);
  Rroomchar& c = w.RoomChars[bob];
  c.walkTargetX = 9;
  c.arriveCommand = "say(there)";
  for (int i = 0; i < 400 && h.script.commands.empty(); ++i) {
    h.Run();
    // Inverse of the cell centre: x 50 gives 50 / 20 + 1 = 3. As x jumps to the next cell when a
    // glide starts, a blocked cell is noticed on the way in, not after the glide.
    const int cellX = static_cast<int>(c.x / 20) + 1;
    const int cellY = static_cast<int>(c.y / 20) + 1;
    ASSERT_EQ(h.read().Rooms[1].walkmap.cell(cellX, cellY).blocked, 0) << cellX << "," << cellY;
  }
  EXPECT_EQ(h.script.commands, std::vector<std::string>{"say(there)"});
  EXPECT_EQ((IntPoint{static_cast<int>(c.x / 20) + 1, static_cast<int>(c.y / 20) + 1}),
            (IntPoint{9, 3}));
}

// Hands out the given steps, then stands.
class ScriptedWalk final : public WalkService {
 public:
  explicit ScriptedWalk(std::vector<IntPoint> steps) : steps_(std::move(steps)) {}
  IntPoint NextWalkStep(World&, int, int, int, const Rroom&) override {
    // An empty step of 0, 0 means stand still. The position in the list is never reset, so a step
    // is handed out once.
    if (next_ >= steps_.size()) return {};
    return steps_[next_++];
  }
  // Returns the animation unchanged, so no mirrored animation takes part in these tests.
  int MirrorAnimIndex(const World&, int animation, int, int) override { return animation; }

 private:
  std::vector<IntPoint> steps_;
  std::size_t next_ = 0;
};

TEST(CharacterWalk, GlideLengths) {
  const struct {
    const char* what;
    IntPoint step;
    bool running;
    bool fine;
    // Includes the step that starts the glide. One cell is 1 + 20 / 5 = 5, two cells 1 + 40 / 5 =
    // 9, running 1 + 20 / 10 = 3, and a half cell 1 + 10 / 5 = 3.
    int stepsToStand;
  } cases[] = {
      {"one cell", {1, 0}, false, false, 5},
      {"two cells in one glide take twice as long", {2, 1}, false, false, 9},
      {"running at factor 2", {1, 0}, true, false, 3},
      {"fine walkmap: half cells at twice the speed", {0, -1}, false, true, 3},
  };
  for (const auto& c : cases) {
    ScriptedWalk walk({c.step});
    Harness h(&walk);
    World& w = *h.world;
    w.view.RunningFactor = 2.0;
    w.Rooms[1].doubleWalkmap = c.fine;
    const int bob = Place(w, "bob", AddDefinition(w, "bob"), 5, 5);
    w.RoomChars[bob].running = c.running;
    int steps = 0;
    // The offsets are zero before the first step too, so the condition can be tested only after a
    // step has run.
    do {
      h.Run();
      ++steps;
    } while ((w.RoomChars[bob].subX != 0 || w.RoomChars[bob].subY != 0) && steps < 50);
    EXPECT_EQ(steps, c.stepsToStand) << c.what;
    // Coming to a stand clears the running flag, also in the case that set it.
    EXPECT_FALSE(w.RoomChars[bob].running) << c.what;
  }
}

TEST(CharacterTurn, TurnsThroughASide) {
  const struct {
    const char* what;
    int facing;
    int pending;
    // Directions are 1 front, 2 back, 3 right and 4 left. A half-turn shows the direction between
    // for three steps before the final one, while a quarter turn is done in the first step.
    std::vector<int> directions;
  } cases[] = {
      {"front from back via left", 2, 1, {4, 4, 4, 1, 1}},
      {"right from left via back", 4, 3, {2, 2, 2, 3, 3}},
      {"back from front via right", 1, 2, {3, 3, 3, 2, 2}},
      {"a quarter turn at once", 1, 3, {3, 3, 3, 3, 3}},
  };
  for (const auto& c : cases) {
    Harness h;
    World& w = *h.world;
    const int bob = Place(w, "bob", AddDefinition(w, "bob"), 3, 3, c.facing);
    w.RoomChars[bob].pendingDirection = c.pending;
    std::vector<int> directions;
    for (int i = 0; i < 5; ++i) {
      h.Run();
      directions.push_back(w.RoomChars[bob].direction);
    }
    EXPECT_EQ(directions, c.directions) << c.what;
    EXPECT_EQ(w.RoomChars[bob].pendingDirection, kNoPendingDirection) << c.what;
  }
}

TEST(CharacterTurn, ReversingAWalkTurnsThroughASide) {
  ScriptedWalk walk({{-1, 0}, {-1, 0}});
  Harness h(&walk);
  World& w = *h.world;
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 9, 3, 3);
  // Agrees with the two scripted steps, 9 - 2 = 7, so the walk ends on its target.
  w.RoomChars[bob].walkTargetX = 7;
  std::vector<int> directions;
  for (int i = 0; i < 6; ++i) {
    h.Run();
    directions.push_back(w.RoomChars[bob].direction);
  }
  // The first step still shows the old direction, as at the start of other walks. Going from right
  // to left then passes through the back for three steps before left appears.
  EXPECT_EQ(directions, (std::vector<int>{3, 2, 2, 2, 4, 4}));
}

// Step numbers at which the idle commands ran, and the commands.
struct Idles {
  std::vector<int> at;
  std::vector<std::string> commands;
};

Idles RunIdle(Harness& h, int steps) {
  Idles idles;
  for (int i = 1; i <= steps; ++i) {
    // A command is noticed by the growth of the recorded list. If several ran in one step, the
    // last of them would be kept.
    const std::size_t before = h.script.commands.size();
    h.Run();
    if (h.script.commands.size() != before) {
      idles.at.push_back(i);
      idles.commands.push_back(h.script.commands.back());
    }
  }
  return idles;
}

TEST(CharacterIdle, BoredAfterAThousandToTwelveHundredFortyNineSteps) {
  Harness h;
  World& w = *h.world;
  Place(w, "bob", AddDefinition(w, "bob"), 3, 3);
  // Long enough for five idle commands at the longest gaps: 1000 + 4 x 1249 = 5996.
  const Idles idles = RunIdle(h, 6300);
  // Stops the test here if there are fewer than five, since the lines below index up to the fifth.
  ASSERT_GE(idles.at.size(), 5U);
  EXPECT_EQ(idles.at[0], 1000);
  for (std::size_t i = 1; i < 5; ++i) {
    const int gap = idles.at[i] - idles.at[i - 1];
    EXPECT_GE(gap, 1000) << i;
    EXPECT_LE(gap, 1249) << i;
  }
  // Every fifth bored animation is 14 (setchar -2), the others 13 (-3).
  EXPECT_EQ(std::vector<std::string>(idles.commands.begin(), idles.commands.begin() + 5),
            (std::vector<std::string>{"setchar(\"bob\" ; -3)", "setchar(\"bob\" ; -3)",
                                      "setchar(\"bob\" ; -3)", "setchar(\"bob\" ; -3)",
                                      "setchar(\"bob\" ; -2)"}));
}

TEST(CharacterIdle, HeldByCutscenesAndTurnsFrontFirst) {
  Harness held;
  Place(*held.world, "bob", AddDefinition(*held.world, "bob"), 3, 3);
  held.world->CutMode.running = true;
  // 1500 steps go well past the 1000 after which the first idle command would otherwise run.
  EXPECT_TRUE(RunIdle(held, 1500).at.empty());

  Harness turning;
  World& w = *turning.world;
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 3, 3, 2);
  w.RoomChars[bob].turnFrontBeforeIdle = true;
  const Idles idles = RunIdle(turning, 1100);
  // At 1 step before, the turn to the front starts (via left, three steps); the bored
  // animation waits for it.
  EXPECT_EQ(idles.at, std::vector<int>{1003});
  EXPECT_EQ(w.RoomChars[bob].direction, 1);
}

TEST(CharacterWaits, StandingReleasesWaitsItCarries) {
  Harness h;
  World& w = *h.world;
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 3, 3);
  Rroomchar& c = w.RoomChars[bob];
  for (const int flag : {kReleaseMain, kReleaseLoop1, kReleaseLoop2, kReleaseMainScript,
                         kReleaseFunctionBase + 7}) {
    c.waitRelease[flag] = 1;
  }
  // -1 marks a wait for a walk. A positive value, as in WaitLoop2 below, is another kind of wait
  // that standing must leave alone.
  w.script.WaitMain = w.script.WaitLoop1 = w.script.WaitMainScript = -1;
  w.script.WaitLoop2 = 5;  // not a walk wait: kept, and its flag too
  w.FunctionSlots[7].wait = -1;
  w.FunctionSlots[8].wait = -1;  // a wait this character does not carry
  c.pendingDirection = 2;        // a half-turn left to make holds the release
  h.Run();
  EXPECT_EQ(w.script.WaitMain, -1);
  // The turn shows the side in steps 1 to 3 and is complete in step 4, which is when the waits are
  // released.
  h.Run(3);
  EXPECT_EQ(w.script.WaitMain, 0);
  EXPECT_EQ(w.script.WaitLoop1, 0);
  EXPECT_EQ(w.script.WaitMainScript, 0);
  EXPECT_EQ(w.FunctionSlots[7].wait, 0);
  EXPECT_EQ(w.FunctionSlots[8].wait, -1);
  EXPECT_EQ(w.script.WaitLoop2, 5);
  EXPECT_EQ(c.waitRelease[kReleaseMain], 0);
  // The flag stays set because its wait was not released; flag and wait are cleared together or
  // not at all.
  EXPECT_EQ(c.waitRelease[kReleaseLoop2], 1);
}

TEST(CharacterCells, EnteringACellQueuesItsScript) {
  PathWalk walk;
  Harness h(&walk);
  World& w = *h.world;
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 1, 1);
  w.RoomChars[bob].walkTargetX = 3;
  // Both are needed for the test: the mark on the cell and the lines to queue. The lines end up
  // between the entries c1(1) and c2(1).
  w.Rooms[1].walkmap.cell(2, 1).hasScript = 1;
  w.Rooms[1].walkmap.script(2, 1) = {"say(a)", "say(b)"};
  h.Run(2);
  EXPECT_TRUE(w.EnterExitQueue.empty());  // visible x 15: still cell 1
  h.Run();                                // visible x 20: cell 2
  EXPECT_EQ(w.EnterExitQueue, (StringList{"c1(1)", "say(a)", "say(b)", "c2(1)"}));
  // The walk goes on to cell 3, which has no script, and stands there. The queue must not grow, so
  // standing or leaving cell 2 adds nothing.
  h.Run(10);
  EXPECT_EQ(w.EnterExitQueue.size(), 4U);
}

TEST(CharacterSpeech, CountsDownWithTheFontFade) {
  Harness h;
  World& w = *h.world;
  const int definition = AddDefinition(w, "bob");
  w.Characters[definition].frames[7][1].image1 = "talk";
  const int bob = Place(w, "bob", definition, 3, 3);
  w.Fonts[2].fadeFrames = 10;
  w.RoomChars[bob].talkTime = 60;
  w.RoomChars[bob].speechFont = 2;
  w.speech.NarratorTime = 60;
  w.speech.NarratorFont = 2;
  std::vector<int> fades;
  for (int i = 1; i <= 61; ++i) {
    h.Run();
    if (i == 1) {
      EXPECT_EQ(w.RoomChars[bob].animation, 7);
    }
    if (i == 5 || i == 10 || i == 50 || i == 55 || i == 60 || i == 61) {
      fades.push_back(w.RoomChars[bob].speechFade);
      fades.push_back(w.speech.NarratorFade);
    }
  }
  // Pairs of character and narrator fade. The value is the smallest of steps gone, steps left and
  // the font's 10: step 5 gives 5, step 50 gives 10, and step 55 has 5 left and gives 5.
  EXPECT_EQ(fades, (std::vector<int>{5, 5, 10, 10, 10, 10, 5, 5, 0, 0, 0, 0}));
  EXPECT_EQ(w.RoomChars[bob].talkTime, 0);
  EXPECT_EQ(w.RoomChars[bob].animation, 1);
}

TEST(CharacterLink, FollowsItsRoomObject) {
  Harness h;
  World& w = *h.world;
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 3, 3);
  w.Rooms[2].name = "cellar";
  w.Rooms[2].objects[4].name = "cart";
  w.Rooms[2].objects[4].x = 100.0F;
  Rroomchar& c = w.RoomChars[bob];
  c.linked = true;
  c.linkedObject = "cart";
  // Holds the object's position as last seen, in whole pixels. It starts equal to the cart's, so
  // the first step finds no movement.
  c.waypoints[0] = IntPoint{100, 0};
  const float x = c.x;
  w.Rooms[2].objects[4].x = 100.4F;  // still rounds to 100
  h.Run();
  EXPECT_EQ(c.x, x);
  w.Rooms[2].objects[4].x = 103.6F;
  w.Rooms[2].objects[4].y = -2.0F;
  h.Run();
  // The character moves by the difference of the rounded positions, 104 - 100 = 4, and not by 3.6.
  // The new rounded position is then stored for the next step.
  EXPECT_EQ(c.x, x + 4.0F);
  EXPECT_EQ(c.waypoints[0], (IntPoint{104, -2}));
}

}  // namespace
