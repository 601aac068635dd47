// The character commands: where walks, steps, beams and follows send a character, which source a
// walk holds, turning, animations, the focus, zoom, tint, walk sounds and linking; and, through
// whole logic steps, the walk from a verb click to its pending action.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/script/values/lookups.h"
#include "tests/engine/script/harness/game.h"
#include "tests/engine/script/harness/steppedgame.h"
#include "tests/support/quietdevices.h"

namespace quenplay::script {
namespace {

using testing::Game;
using testing::SteppedGame;

// Cells are 20 pixels: a character "at 90,90" stands in cell (5, 5).
const char* const kHall = R"(
room hall
room cellar
room attic double
char hero in hall at 90,90 focus
char bob in cellar at 250,590
)";

// Slot 1 is the hero because each scene used with this helper declares him as its first character.
// The reference points into the game's world, so it is valid only while that Game lives.
Rroomchar& Hero(Game& game) { return game.world().RoomChars[1]; }

// Cells count from 1 and the division is cut to a whole number: pixel 90 gives 4.5, then 4, then
// cell 5. This holds for rooms with 20-pixel cells, not for "double" rooms, whose cells are 10
// pixels.
int Cell(float pixels) { return static_cast<int>(pixels / 20.0F) + 1; }

TEST(WalkTo, SetsTheTargetFacingAndRun) {
  struct Case {
    const char* line;
    bool movable, linked;
    // The hero starts in cell (5, 5), so a target of 5 in a refused row means that the coordinate
    // was left alone.
    int targetX, targetY, facing;
    bool running, cleared;
  };
  // 250;120 is held to the grid's last cell, 192;96. The relative +2;-1 counts from the hero's own
  // cell: 5+2=7 and 5-1=4. A facing of 9 is not taken, so the 3 set beforehand stays. The
  // coordinates are taken in turn: with an unreadable x nothing changes, while with an unreadable
  // y the x of 9 is already stored, though the queued animations are not cleared.
  const Case cases[] = {
      {"walkto(hero;12;30)", true, false, 12, 30, 3, false, true},
      {"walkto(hero;250;120)", true, false, 192, 96, 3, false, true},
      {"walkto(self;+2;-1)", true, false, 7, 4, 3, false, true},
      {"walkto(hero;5;7;9)", true, false, 5, 7, 3, false, true},
      {"walkto(hero;5;7;2)", true, false, 5, 7, 2, false, true},
      {"runto(hero;5;7)", true, false, 5, 7, 3, true, true},
      {"WalkTo (self; 6; 9)", true, false, 6, 9, 3, false, true},
      {"walktoo(hero;1;1)", true, false, 1, 1, 3, false, true},
      {"walkto(hero;a b;7)", true, false, 5, 5, 3, false, false},
      {"walkto(hero;9;b c)", true, false, 9, 5, 3, false, false},
      {"walkto(hero;12;30)", false, false, 5, 5, 3, false, false},
      {"walkto(hero;12;30)", true, true, 5, 5, 3, false, false},
      {"walkto(nobody;12;30)", true, false, 5, 5, 3, false, false},
  };
  for (const Case& c : cases) {
    Game game(kHall);
    Rroomchar& hero = Hero(game);
    hero.movable = c.movable;
    hero.linked = c.linked;
    // A facing, a queued animation and a resume animation are set beforehand, so that an accepted
    // walk shows by clearing the two animations and a refused one by leaving all three.
    hero.pendingDirection = 3;
    hero.nextAnims[1] = 20;
    hero.resumeAnimation = 19;
    game.Act(std::string("exec ") + c.line);
    EXPECT_EQ(hero.walkTargetX, c.targetX) << c.line;
    EXPECT_EQ(hero.walkTargetY, c.targetY) << c.line;
    EXPECT_EQ(hero.pendingDirection, c.facing) << c.line;
    EXPECT_EQ(hero.running, c.running) << c.line;
    // True only if both animations are gone, so a row expecting false passes as soon as one of
    // them is left.
    EXPECT_EQ(hero.nextAnims[1] == 0 && hero.resumeAnimation == 0, c.cleared) << c.line;
  }
}

// A walk that must be waited for sets the wait of its source to -1 and marks in the character's
// waitRelease which source to release later. Each row names the one wait and the one flag
// expected, or none for a walk that holds nothing.
TEST(WalkTo, HoldsTheSourceItRunsFromUntilTheCharacterStands) {
  struct Case {
    const char* name;
    const char* line;
    // Puts the world into the state the command is to run from; called after the scene is built
    // and before the line is executed.
    std::function<void(World&)> context;
    int waitMain, waitLoop1, waitMainScript, functionWait;
    std::vector<int> flags;  // release flags set
  };
  const auto cutscene = [](World& w) { w.CutMode.running = true; };
  const Case cases[] = {
      {"click handler", "walkto(hero;9;9)", [](World&) {}, 0, 0, 0, 0, {}},
      {"cutscene", "walkto(hero;9;9)", cutscene, -1, 0, 0, 0, {kReleaseMain}},
      {"dontwait", "walkto(hero;9;9;dontwait)", cutscene, 0, 0, 0, 0, {}},
      {"dontwait after a facing", "walkto(hero;9;9;2;dontwait)", cutscene, 0, 0, 0, 0, {}},
      {"DontWait is no dontwait", "walkto(hero;9;9;DontWait)", cutscene, -1, 0, 0, 0,
       {kReleaseMain}},
      {"runto", "runto(hero;9;9)", cutscene, -1, 0, 0, 0, {kReleaseMain}},
      {"text scene", "walkto(hero;9;9)", [](World& w) { w.TextMode.active = true; }, -1, 0, 0, 0,
       {kReleaseMain}},
      {"function in a cutscene", "walkto(hero;9;9)",
       [](World& w) {
         // Both the cutscene and the function are on, and the innermost source takes the wait:
         // slot 3 is held and its flag set, while WaitMain stays 0.
         w.CutMode.running = true;
         w.script.InFunction = true;
         w.script.FunctionSlot = 3;
       },
       0, 0, 0, -1, {kReleaseFunctionBase + 3}},
      {"loop 1 in a cutscene", "walkto(hero;9;9)",
       [](World& w) {
         // As with the function, loop 1 goes before the cutscene that is also running, so WaitMain
         // stays 0.
         w.CutMode.running = true;
         w.script.InLoop1 = true;
       },
       0, -1, 0, 0, {kReleaseLoop1}},
      {"main script", "walkto(hero;9;9)", [](World& w) { w.script.InMainScript = true; }, 0, 0, -1,
       0, {kReleaseMainScript}},
      {"follow", "follow(hero;bob)", cutscene, -1, 0, 0, 0, {kReleaseMain}},
      {"follow dontwait", "follow(hero;bob;dontwait)", cutscene, 0, 0, 0, 0, {}},
      {"stepto", "stepto(hero;up)", cutscene, -1, 0, 0, 0, {kReleaseMain}},
  };
  for (const Case& c : cases) {
    Game game(kHall);
    World& w = game.world();
    w.RoomChars[1].movable = true;
    // Bob starts in the cellar; the follow rows need him in the hero's room to have somebody to
    // walk to.
    w.RoomChars[2].room = "hall";
    w.FunctionSlots[3].name = "f";
    c.context(w);
    game.Act(std::string("exec ") + c.line);
    EXPECT_EQ(w.script.WaitMain, c.waitMain) << c.name;
    EXPECT_EQ(w.script.WaitLoop1, c.waitLoop1) << c.name;
    EXPECT_EQ(w.script.WaitMainScript, c.waitMainScript) << c.name;
    EXPECT_EQ(w.FunctionSlots[3].wait, c.functionWait) << c.name;
    std::vector<int> flags;
    // Flags count from 1, and the function slots' flags come last, so the loop ends at the base
    // plus the number of slots. All set flags are gathered, so a row also fails when a flag too
    // many is set.
    for (int f = 1; f <= kReleaseFunctionBase + kFunctionSlots; ++f) {
      if (w.RoomChars[1].waitRelease[f] != 0) flags.push_back(f);
    }
    EXPECT_EQ(flags, c.flags) << c.name;
  }
}

// A cutscene that walks the hero from cell (5, 5) and then sets a number.
SteppedGame WalkScene(const std::string& walk) {
  // The walk line and the setnum behind it belong to one cutscene, so the number "after" stays
  // unset for as long as the walk holds the script.
  return SteppedGame("room hall\nchar hero in hall at 90,90 focus\nscript intro\n| " + walk +
                     "\n| setnum(after;1)\ncutscene intro\nenter hall\n");
}

// Both halves are needed. Between two glides the sub-cell offsets may be zero in a cell on the
// way, and in the target cell the last glide may still be under way.
bool Standing(const Rroomchar& c) {
  return c.subX == 0.0F && c.subY == 0.0F && Cell(c.x) == c.walkTargetX &&
         Cell(c.y) == c.walkTargetY;
}

TEST(WalkTo, CutsceneGoesOnInTheStepAfterTheCharacterStands) {
  struct Case {
    const char* walk;
    const char* speed;
    // The step at whose end the character stands: one to start plus the glides. Three cells at
    // normal speed take 1 + 3*4 = 13 steps, three at double run speed 1 + 3*2 = 7, and a single
    // cell 1 + 4 = 5.
    int cellX, cellY, arrival, facing;
  };
  // A cell glides in 4 steps (2 at twice the run speed); the first step starts the first glide.
  const Case cases[] = {
      {"walkto(hero;8;5)", "", 8, 5, 13, 3},
      {"walkto(hero;5;2)", "", 5, 2, 13, 2},
      {"walkto(hero;8;5;1)", "", 8, 5, 13, 1},
      {"runto(hero;8;5)", "runspeed(200)", 8, 5, 7, 3},
      {"stepto(hero;left)", "", 4, 5, 5, 4},
  };
  for (const Case& c : cases) {
    SteppedGame game = WalkScene(c.walk);
    // The run speed is set before the first step, so that it already counts for the first glide.
    // Rows without a speed of their own get 100, which is factor 1.
    game.game().Act(std::string("exec ") + (*c.speed ? c.speed : "runspeed(100)"));
    const Rroomchar& hero = game.Char("hero");
    const int arrival = game.StepUntil([&] { return Standing(hero); });
    EXPECT_EQ(arrival, c.arrival) << c.walk;
    EXPECT_EQ(Cell(hero.x), c.cellX) << c.walk;
    EXPECT_EQ(Cell(hero.y), c.cellY) << c.walk;
    // Still unset in the very step of arrival: the script is released one step later, which the
    // next Step() shows.
    EXPECT_EQ(game.Probe("num:after"), "unset") << c.walk;
    game.Step();
    EXPECT_EQ(game.Probe("num:after"), "1") << c.walk;
    EXPECT_EQ(hero.direction, c.facing) << c.walk;
  }
}

TEST(StepTo, WalksOneCell) {
  struct Case {
    const char* word;
    int x, y, facing;
  };
  // Pixel (190, 390) is cell (10, 20), so each known word changes one coordinate by one and sets
  // the matching facing. Capitals do not matter. An unknown word leaves the target as it is and
  // the pending facing at 999, which stands for none.
  const Case cases[] = {{"right", 11, 20, 3}, {"left", 9, 20, 4}, {"down", 10, 21, 1},
                        {"UP", 10, 19, 2},    {"north", 10, 20, 999}};
  for (const Case& c : cases) {
    Game game("room hall\nchar hero in hall at 190,390 focus\n");
    Hero(game).movable = true;
    game.Act(std::string("exec stepto(hero;") + c.word + ")");
    EXPECT_EQ(Hero(game).walkTargetX, c.x) << c.word;
    EXPECT_EQ(Hero(game).walkTargetY, c.y) << c.word;
    EXPECT_EQ(Hero(game).pendingDirection, c.facing) << c.word;
  }
}

// A beam either happens completely or leaves the hero in place. The waitMain column doubles as the
// mark of success: 1 after a beam, 0 after a refusal.
TEST(BeamTo, PlacesOnAFreeCellOfARoom) {
  struct Case {
    const char* line;
    const char* room;
    // The expected position is the middle of the cell. Cell 40 is (40 - 0.5) * 20 = 790 in the
    // cellar, but 395 in the attic with its 10-pixel cells. The relative +1;+0 counts from the
    // hero's cell (5, 5) in the hall and gives (6, 5), which is pixel (110, 90).
    float x, y;
    int direction, waitMain;
  };
  // bob stands in cell (13, 30) of the cellar, the ghost in (20, 30); cellar cell (5, 5) is
  // blocked.
  const Case cases[] = {
      {"beamto(hero;cellar;40;10;4)", "cellar", 790, 190, 4, 1},
      {"beamto(hero;cellar;+1;+0)", "cellar", 110, 90, 1, 1},
      {"beamto(hero;attic;40;10)", "attic", 395, 95, 1, 1},
      {"beamto(hero;cellar;12;30)", "hall", 90, 90, 1, 0},
      {"beamto(hero;cellar;14;30)", "hall", 90, 90, 1, 0},
      {"beamto(hero;cellar;21;30)", "cellar", 410, 590, 1, 1},
      {"beamto(hero;cellar;5;5)", "hall", 90, 90, 1, 0},
      {"beamto(hero;cellar;0;5)", "hall", 90, 90, 1, 0},
      {"beamto(hero;cellar;193;5)", "hall", 90, 90, 1, 0},
      {"beamto(hero;nowhere;8;8)", "hall", 90, 90, 1, 0},
  };
  for (const Case& c : cases) {
    SteppedGame stepped(std::string(kHall) + "char ghost in cellar at 390,590\n");
    World& w = stepped.world();
    w.Rooms[2].walkmap.cell(5, 5).blocked = 1;
    // A new entry behind the existing characters is marked as a ghost, and the third room
    // character is pointed at it. That is why cell 21 next to the ghost is free, while cells 12
    // and 14 on either side of bob are refused.
    const int ghost = ++w.CharacterCount;
    w.Characters[ghost].name = "see-through";
    w.Characters[ghost].ghost = true;
    w.RoomChars[3].charIndex = ghost;
    Rroomchar& hero = w.RoomChars[1];
    // The current and the resume animation differ, so a beam that happened can be told by the
    // switch from 20 to 19.
    hero.resumeAnimation = 19;
    hero.animation = 20;
    hero.pendingDirection = 2;
    stepped.game().Act(std::string("exec ") + c.line);
    const bool moved = c.waitMain == 1;
    EXPECT_EQ(hero.room, c.room) << c.line;
    EXPECT_EQ(hero.x, c.x) << c.line;
    EXPECT_EQ(hero.y, c.y) << c.line;
    EXPECT_EQ(hero.direction, c.direction) << c.line;
    EXPECT_EQ(w.script.WaitMain, c.waitMain) << c.line;
    EXPECT_EQ(hero.animation, moved ? 19 : 20) << c.line;
    // After a refusal the walk target and last cell have nothing new to compare, so only moved
    // rows go on.
    if (!moved) continue;
    const double size = c.room == std::string("attic") ? 10.0 : 20.0;
    EXPECT_EQ(hero.walkTargetX, static_cast<int>(c.x / size) + 1) << c.line;
    EXPECT_EQ(hero.lastCellY, static_cast<int>(c.y / size) + 1) << c.line;
    // A direction given in the command, here 4, drops the pending facing to 999. Without one the
    // pending 2 stays.
    EXPECT_EQ(hero.pendingDirection, c.direction == 4 ? 999 : 2) << c.line;
  }
}

// The larger distance decides the direction: with bob three cells right and one down, the hero
// turns right (3), not to the front (1). A remembered stand or walk animation is changed along
// with the direction, while the others here stay as they are.
TEST(LookTo, TurnsTowardsADirectionOrACharacter) {
  struct Case {
    const char* line;
    int bobX, bobY;  // pixels
    // The animation to go back to, before and after the turn. A front stand 1 becomes the side
    // stand 3 and a walk 34 becomes the back one, 5; the extra animation 20 is left alone.
    int direction, resumeBefore, resumeAfter;
  };
  // The hero stands in cell (5, 5), facing front.
  const Case cases[] = {
      {"lookto(hero;bob)", 150, 110, 3, 0, 0},   // three cells right, one down
      {"lookto(hero;bob)", 90, 170, 1, 0, 0},    // below
      {"lookto(hero;bob)", 30, 90, 4, 1, 3},     // left: a stand turns to the side
      {"lookto(hero;bob)", 90, 10, 2, 34, 5},    // above: a walk turns to the back
      {"lookto(hero;2)", 150, 110, 2, 20, 20},
      {"lookto(hero;self)", 150, 110, 3, 0, 0},  // self is the focus, bob
      {"lookto(hero;nobody)", 150, 110, 1, 0, 0},
      {"lookto(hero;carl)", 150, 110, 1, 0, 0},  // carl is in another room
  };
  for (const Case& c : cases) {
    // Bob has the focus here, so "self" in a command line means bob and not the turning hero. Carl
    // is put in the cellar to be a known character who cannot be looked at.
    Game game(std::string("room hall\nroom cellar\nchar hero in hall at 90,90\nchar bob in hall at ") +
              std::to_string(c.bobX) + "," + std::to_string(c.bobY) +
              " focus\nchar carl in cellar at 10,10\n");
    Rroomchar& hero = Hero(game);
    hero.direction = 1;
    hero.resumeAnimation = c.resumeBefore;
    game.Act(std::string("exec ") + c.line);
    EXPECT_EQ(hero.direction, c.direction) << c.line << " " << c.bobX;
    EXPECT_EQ(hero.resumeAnimation, c.resumeAfter) << c.line << " " << c.bobX;
  }
}

// The follower stops beside the target, turns to it by a command kept for the arrival, and holds
// the cutscene until then.
TEST(Follow, WalksNextToTheTargetAndFacesItOnArrival) {
  struct Case {
    const char* name;
    bool fine;
    int bobX, heroX, carlX;  // cells in row 5; carl 0: not there
    int destX, destY;
  };
  // The follower takes the side he comes from: 20 - 4 = 16 from the left and 20 + 4 = 24 from the
  // right. On the fine map the gap is seven cells, 20 - 7 = 13. If carl stands in cell 16, bob
  // goes to (20, 3), two cells above the hero.
  const Case cases[] = {
      {"from the left", false, 5, 20, 0, 16, 5},
      {"from the left, fine walk map", true, 5, 20, 0, 13, 5},
      {"from the right", false, 30, 20, 0, 24, 5},
      {"left cell taken", false, 5, 20, 16, 20, 3},
  };
  for (const Case& c : cases) {
    const double size = c.fine ? 10.0 : 20.0;
    // Turns a cell into the pixel of its middle: cell 5 is 4.5 * 20 = 90, or 4.5 * 10 = 45 on the
    // fine map.
    const auto at = [&](int cell) { return std::to_string(static_cast<int>((cell - 0.5) * size)); };
    const std::string y = at(5);
    std::string game = std::string("room hall") + (c.fine ? " double" : "") + "\nchar bob in hall at " +
                       at(c.bobX) + "," + y + "\nchar hero in hall at " + at(c.heroX) + "," + y +
                       " focus\n";
    if (c.carlX != 0) game += "char carl in hall at " + at(c.carlX) + "," + y + "\n";
    SteppedGame stepped(game + "script intro\n| follow(bob;hero)\n| setnum(after;1)\ncutscene intro\n");
    const Rroomchar& bob = stepped.Char("bob");
    // The first step runs the cutscene's follow line; its destination and arrival command can be
    // read from then on.
    stepped.Step();
    EXPECT_EQ(bob.walkTargetX, c.destX) << c.name;
    EXPECT_EQ(bob.walkTargetY, c.destY) << c.name;
    EXPECT_EQ(bob.arriveCommand, "lookto (bob ;hero)") << c.name;
    EXPECT_GT(stepped.StepUntil([&] { return stepped.Probe("num:after") == "1"; }), 0) << c.name;
    EXPECT_TRUE(bob.arriveCommand.empty()) << c.name;
    // A destination off row 5 is the one above the hero, so bob ends facing front, down to her
    // cell. Otherwise he faces the side the hero is on: right if he came from the left, left if he
    // came from the right.
    const int facing = c.destY != 5 ? 1 : c.bobX < c.heroX ? 3 : 4;
    EXPECT_EQ(bob.direction, facing) << c.name;
  }
}

TEST(SetChar, PlaysAnimationsAndReturns) {
  // Extra animation 5 is called "wave"; extras 2, 3 and 5 (animations 18, 19, 21) exist.
  struct Case {
    const char* line;
    int first, queued;
    std::vector<int> played;  // animations shown, in order, until the character stands again
  };
  // Extra n is animation n + 16, so 3 is 19, and a name is looked up among the extras regardless
  // of capitals. A second argument is queued and follows the first. Extra 9 would be 25, which has
  // no picture, so the hero keeps standing in 1.
  const Case cases[] = {
      {"setchar(hero;3)", 19, 0, {19, 1}},
      {"setchar(hero;wave;2)", 21, 18, {21, 18, 1}},
      {"setchar(hero;Wave;3)", 21, 19, {21, 19, 1}},
      {"setchar(hero;9)", 1, 0, {1}},  // animation 25 has no picture
  };
  for (const Case& c : cases) {
    SteppedGame game("room hall\nchar hero in hall at 90,90 focus\nenter hall\n");
    World& w = game.world();
    Rcharacter& walker = w.Characters[1];
    walker.extraNames[5] = "wave";
    // One picture and one frame are enough for an animation to count as present and to end by
    // itself after a short while.
    for (int a : {18, 19, 21}) {
      walker.frames[a][1].image1 = "extra" + std::to_string(a);
      walker.speed[a] = 2;
      walker.frameCount[a] = 1;
    }
    game.game().Act(std::string("exec ") + c.line);
    const Rroomchar& hero = game.Char("hero");
    EXPECT_EQ(hero.animation, c.first) << c.line;
    EXPECT_EQ(hero.nextAnims[1], c.queued) << c.line;
    // Starts with the animation shown straight after the command, then notes changes only, so an
    // animation lasting several steps appears once.
    std::vector<int> played = {hero.animation};
    for (int n = 0; n < 20; ++n) {
      game.Step();
      if (hero.animation != played.back()) played.push_back(hero.animation);
    }
    EXPECT_EQ(played, c.played) << c.line;
  }
}

// All steps share one game, so each row starts from the focus the row before it left behind.
// "last" swaps the current and the previous focus, which is why using it twice returns to bob.
TEST(SetFocus, ChoosesThePlayersCharacter) {
  Game game(kHall);
  World& w = game.world();
  struct Step {
    const char* line;
    const char* focus;
    const char* previous;
  };
  const Step steps[] = {
      {"setfocus(bob)", "bob", "hero"},       {"setfocus(last)", "hero", "bob"},
      {"setfocus(last)", "bob", "hero"},      {"setfocus(nobody)", "bob", "hero"},
      {"setfocus(none)", "\"none\"", "bob"},  {"setfocus(last)", "bob", "\"none\""},
  };
  for (const Step& s : steps) {
    // Filled again before every step, since a change of focus drops the pending action and sets
    // its target to -1. The unknown name changes no focus and must keep both.
    w.script.PendingAction = "setnum(x;1)";
    w.script.PendingTarget = IntPoint{3, 3};
    game.Act(std::string("exec ") + s.line);
    EXPECT_EQ(w.view.FocusCharacter, s.focus) << s.line;
    EXPECT_EQ(w.view.PreviousFocus, s.previous) << s.line;
    const bool changed = std::string(s.line) != "setfocus(nobody)";
    EXPECT_EQ(w.script.PendingAction.empty(), changed) << s.line;
    EXPECT_EQ(w.script.PendingTarget.x, changed ? -1 : 3) << s.line;
  }
}

TEST(RunSpeed, KeepsTheFactorBetweenHalfAndThree) {
  // The argument is a percentage: 150 gives 1.5, 20 would give 0.2 and is raised to 0.5, and 500
  // would give 5 and is lowered to 3. A word that is no number leaves the factor at 1.
  const std::pair<const char*, double> cases[] = {
      {"runspeed(20)", 0.5}, {"runspeed(500)", 3.0}, {"runspeed(150)", 1.5}, {"runspeed(fast)", 1.0}};
  for (const auto& [line, factor] : cases) {
    Game game(kHall);
    game.Act(std::string("exec ") + line);
    EXPECT_DOUBLE_EQ(game.world().view.RunningFactor, factor) << line;
  }
}

// The names stay with their slots while the state behind them changes places. The focus goes along
// too: it was on the hero and ends on bob, who now stands where the hero stood.
TEST(SwitchChar, SwapsPlacesAndStatesOfKnownCharactersOnly) {
  for (const char* line : {"switchchar(hero;bob)", "switchchar(self;bob)", "switchchar(hero;nobody)",
                           "switchchar(nobody;hero)"}) {
    Game game(kHall);
    World& w = game.world();
    w.RoomChars[1].inventories[1] = {"key"};
    w.RoomChars[1].counts[1] = {1};
    // Bob gets a zoom and a walk target unlike the hero's, so that an exchange in either direction
    // can be seen.
    w.RoomChars[2].zoom = 50;
    w.RoomChars[2].walkTargetX = 13;
    game.Act(std::string("exec ") + line);
    const bool swapped = std::string(line).find("nobody") == std::string::npos;
    const Rroomchar& hero = w.RoomChars[1];
    const Rroomchar& bob = w.RoomChars[2];
    EXPECT_EQ(hero.name, "hero") << line;
    EXPECT_EQ(hero.room, swapped ? "cellar" : "hall") << line;
    EXPECT_EQ(bob.room, swapped ? "hall" : "cellar") << line;
    EXPECT_EQ(hero.x, swapped ? 250.0F : 90.0F) << line;
    EXPECT_EQ(hero.zoom, swapped ? 50 : 100) << line;
    EXPECT_EQ(bob.walkTargetX, swapped ? 5 : 13) << line;
    EXPECT_EQ(bob.inventories[1].size(), swapped ? 1U : 0U) << line;
    EXPECT_EQ(w.view.FocusCharacter, swapped ? "bob" : "hero") << line;
  }
}

TEST(CharacterLooks, ZoomTintAndDepthScaling) {
  struct Case {
    const char* line;
    int zoom, zoomTarget;
    RgbByte tint, tintTarget;
    bool scaleFixed;
  };
  const RgbByte white{};
  // Colour values wrap at 256: 300 becomes 300 - 256 = 44, +10 on 255 becomes 9, and -5 gives 250.
  // With a fade only the target changes. An unreadable green stops the command after red has
  // reached the target. For stopzooming just the lower-case "false" releases the scaling, so FALSE
  // fixes it.
  const Case cases[] = {
      {"charzoom(hero;50)", 50, 50, white, white, false},
      {"charzoom(hero;150;FADE)", 100, 150, white, white, false},
      {"setcharlight(hero;300;0;0)", 100, 100, {44, 0, 0}, {44, 0, 0}, false},
      {"setcharlight(hero;10;20;30;fade)", 100, 100, white, {10, 20, 30}, false},
      {"setcharlight(hero;10;20;30;true)", 100, 100, white, {10, 20, 30}, false},
      {"setcharlight(hero;+10;-5;0)", 100, 100, {9, 250, 0}, {9, 250, 0}, false},
      {"setcharlight(hero;10;x y;30)", 100, 100, white, {10, 255, 255}, false},
      {"stopzooming(hero;true)", 100, 100, white, white, true},
      {"stopzooming(hero;FALSE)", 100, 100, white, white, true},
      {"stopzooming(hero;false)", 100, 100, white, white, false},
      {"charzoom(nobody;50)", 100, 100, white, white, false},
  };
  for (const Case& c : cases) {
    Game game(kHall);
    // Fixed beforehand only in the row that is to release it; otherwise that row would pass
    // without the command doing anything.
    Hero(game).scaleFixed = std::string(c.line) == "stopzooming(hero;false)";
    game.Act(std::string("exec ") + c.line);
    const Rroomchar& hero = Hero(game);
    EXPECT_EQ(hero.zoom, c.zoom) << c.line;
    EXPECT_EQ(hero.zoomTarget, c.zoomTarget) << c.line;
    EXPECT_EQ(hero.tint, c.tint) << c.line;
    EXPECT_EQ(hero.tintTarget, c.tintTarget) << c.line;
    EXPECT_EQ(hero.scaleFixed, c.scaleFixed) << c.line;
  }
}

TEST(LinkChar, RidesAlongWithTheObjectUntilUnlinked) {
  SteppedGame game("room hall\nobject cart in hall at 200,100\nchar hero in hall at 90,90 focus\nenter hall\n");
  World& w = game.world();
  const Rroomchar& hero = game.Char("hero");
  game.game().Act("exec linkchar(self;cart)");
  EXPECT_TRUE(hero.linked);
  EXPECT_EQ(hero.linkedObject, "cart");
  // The cart's position at the moment of linking is kept as the reference for later movement.
  EXPECT_EQ(hero.waypoints[0], (IntPoint{200, 100}));
  game.game().Act("exec walkto(hero;12;12)");
  EXPECT_EQ(hero.walkTargetX, 5);  // a linked character does not walk
  // The cart moves from 200 to 260, so the hero is carried the same 60 pixels, from 90 to 150.
  w.Rooms[1].objects[1].x = 260.0F;
  game.Step();
  EXPECT_EQ(hero.x, 150.0F);
  game.game().Act("exec unlinkchar(hero)");
  EXPECT_FALSE(hero.linked);
  // Pixel 150 lies in cell 8. Were the target still 5, the hero would walk back there once
  // unlinked; the five steps below show that he stays.
  EXPECT_EQ(hero.walkTargetX, 8);  // the cell it was carried to
  EXPECT_EQ(hero.walkTargetY, 5);
  game.Step(5);
  EXPECT_EQ(hero.x, 150.0F);
}

TEST(LoadChar, LoadsThePicturesOnceAndMarksTheCharacterInUse) {
  Game game(kHall);
  World& w = game.world();
  w.Characters[1].name = "knight";
  w.Characters[1].frames[1][1].image1 = "stand";
  w.Characters[1].frames[4][2].image2 = "walk";
  // Ties the room character to the entry whose pictures were just set up; the loading takes both
  // image1 and image2 from there.
  w.RoomChars[1].charIndex = 1;
  w.RoomChars[1].charName = "knight";
  game.Act("exec loadchar(hero)");
  EXPECT_EQ(game.Probe("calls"), "LoadImage \"stand | LoadImage \"walk");
  const CharacterCache& cache = w.view.CharacterCache;
  EXPECT_EQ(cache.names, (StringList{"hero"}));
  EXPECT_EQ(cache.states, (StringList{"0"}));
  EXPECT_EQ(cache.charNames, (StringList{"knight"}));
  // Marked by hand with another state, so the second loadchar can be seen to set it back to "0"
  // without loading a picture again.
  w.view.CharacterCache.states[0] = "1";
  game.host().calls.clear();
  game.Act("exec loadchar(hero)\nexec loadchar(nobody)");
  EXPECT_EQ(game.Probe("calls"), "");
  EXPECT_EQ(cache.states, (StringList{"0"}));
}

// Opens a stream per file (22050 Hz) and records what it was asked.
class WalkAudio final : public testsupport::QuietAudio {
 public:
  platform::SoundHandle OpenStream(const std::filesystem::path& file,
                                   platform::SoundOptions options) override {
    calls.push_back("open " + file.filename().string() + (options.reverb ? " reverb" : ""));
    // Counting begins above 10, so the first opened stream is handle 11 and cannot be mixed up
    // with the 7 the test gives the hero.
    return platform::SoundHandle{++next_};
  }
  void Free(platform::SoundHandle sound) override { calls.push_back("free " + std::to_string(sound.id)); }
  float SampleRate(platform::SoundHandle) override { return 22050.0F; }
  void SetFrequency(platform::SoundHandle sound, float hz) override {
    calls.push_back("frequency " + std::to_string(sound.id) + " " + std::to_string(static_cast<int>(hz)));
  }
  std::vector<std::string> calls;

 private:
  std::uint32_t next_ = 10;
};

TEST(SetWalkSound, OpensTheFootstepsOfAKnownSound) {
  struct Case {
    const char* line;
    const char* walkSound;
    bool has;
    std::vector<std::string> audio;
  };
  // A known sound with a file frees the old channel before it opens the new one. The extension
  // works with or without its dot, and the folder part "..\" is dropped for the file name but kept
  // in walkSound. Without a file, or without such a sound, the name is still stored but
  // hasWalkSound is off and the audio is not touched.
  const Case cases[] = {
      {"setwalksound(hero;steps)", "steps", true,
       {"free 7", "open steps.wav reverb", "frequency 11 22050"}},
      {"setwalksound(hero;..\\gravel)", "..\\gravel", true,
       {"free 7", "open gravel.ogg reverb", "frequency 11 22050"}},
      {"setwalksound(hero;lost)", "lost", false, {}},     // no file in the sound archive
      {"setwalksound(hero;nothing)", "nothing", false, {}},  // no such sound
      {"setwalksound(hero;old)", "old", true, {}},           // unchanged
  };
  for (const Case& c : cases) {
    Game game(kHall);
    World& w = game.world();
    const char* sounds[][2] = {{"steps", "wav"}, {"..\\gravel", ".ogg"}, {"lost", "wav"}};
    for (int i = 1; i <= 3; ++i) {
      w.Sounds.names[i] = sounds[i - 1][0];
      w.Sounds.exts[i] = sounds[i - 1][1];
    }
    w.SoundCount = 13;
    WalkAudio audio;
    game.host().audio = &audio;
    game.host().soundFiles = {{"steps.wav", "/game/data/temp/steps.wav"},
                              {"gravel.ogg", "/game/data/temp/gravel.ogg"}};
    Rroomchar& hero = Hero(game);
    // The hero already has a playing walk sound on channel 7, so freeing, replacing and leaving it
    // alone can each be told apart.
    hero.walkSound = "old";
    hero.hasWalkSound = true;
    hero.walkChannel = platform::SoundHandle{7};
    hero.walkSoundPlaying = true;
    game.Act(std::string("exec ") + c.line);
    EXPECT_EQ(hero.walkSound, c.walkSound) << c.line;
    EXPECT_EQ(hero.hasWalkSound, c.has) << c.line;
    EXPECT_EQ(audio.calls, c.audio) << c.line;
    if (c.audio.empty()) continue;
    EXPECT_EQ(hero.walkChannel.id, 11U) << c.line;
    EXPECT_EQ(hero.walkFreq, 22050.0F) << c.line;
    EXPECT_FALSE(hero.walkSoundPlaying) << c.line;
  }
}

// A verb click on the door: its click block walks the focus character there, its look block
// waits as the pending action.
const char* const kDoor = R"(
room hall
verb look Look at
char hero in hall at 90,90 focus
object door in hall at 300,100
| on (click) walkto(self;10;5)
| on (look) setnum(looked;1)
enter hall
)";

TEST(PendingAction, VerbClickWalksThereAndRunsTheBlockOnArrival) {
  SteppedGame game(kDoor);
  // The click comes first because its walkto supplies the place where the verb's block is to run;
  // the look block then waits for that target.
  game.Act("click door\nverb look door");
  const World& w = game.world();
  const Rroomchar& hero = game.Char("hero");
  game.Step();
  // The click block ran in the main queue; the pending action took its walk target.
  EXPECT_EQ(hero.walkTargetX, 10);
  EXPECT_EQ(w.script.PendingTarget, (IntPoint{10, 5}));
  EXPECT_EQ(w.script.PendingAction, "setnum(looked;1)");
  EXPECT_EQ(w.pointer.ForcedActionLine, "Look at ");
  // Five cells of 4 steps: it stands at the end of step 21 ...
  const int stood = game.StepUntil([&] { return Standing(hero); });
  // Five cells need 1 + 5*4 = 21 steps, and one was already taken above, which leaves 20.
  EXPECT_EQ(stood, 20);
  EXPECT_EQ(Cell(hero.x), 10);
  EXPECT_TRUE(w.MainQueue.empty());
  // ... the next step hands the block to the main queue ...
  game.Step();
  EXPECT_EQ(game.Probe("main"), "setnum(looked;1)");
  EXPECT_EQ(game.Probe("pending"), "");
  EXPECT_EQ(game.Probe("num:looked"), "unset");
  // ... and the step after that runs it.
  game.Step();
  EXPECT_EQ(game.Probe("num:looked"), "1");
}

TEST(PendingAction, FloorClickOnTheWayDropsIt) {
  SteppedGame game(kDoor);
  // Six steps leave the hero between cells 5 and 10, still walking, when the floor click sends him
  // to cell 3.
  game.Act("click door\nverb look door\nstep 6\nwalkto 3,5");
  game.Step();
  EXPECT_EQ(game.Probe("pending"), "");
  EXPECT_EQ(game.world().script.PendingTarget.x, -1);
  const Rroomchar& hero = game.Char("hero");
  EXPECT_GT(game.StepUntil([&] { return Standing(hero); }), 0);
  // An arrival needs two more steps to queue its block and run it, so after three the number would
  // be set if the action were still pending.
  game.Step(3);
  EXPECT_EQ(Cell(hero.x), 3);
  EXPECT_EQ(game.Probe("num:looked"), "unset");
}

// With nobody to walk, the block goes to the main queue in the first step and runs in the second,
// and the hero's walk target stays at 5.
TEST(PendingAction, WithoutAFocusCharacterTheBlockRunsAtOnce) {
  SteppedGame game(kDoor);
  game.Act("set FocusCharacter \"none\"\nverb look door");
  game.Step();
  EXPECT_EQ(game.Probe("main"), "setnum(looked;1)");
  game.Step();
  EXPECT_EQ(game.Probe("num:looked"), "1");
  EXPECT_EQ(game.Char("hero").walkTargetX, 5);
}

// A relative target may fall left of or above the first cell: the walk ends on the edge.
TEST(WalkTo, TargetOutsideTheFirstCellEndsOnTheEdge) {
  SteppedGame game("room hall\nchar hero in hall at 90,90 focus\nenter hall\n");
  // From cell (5, 5) this asks for 5 - 5 = 0 and 5 - 3 = 2, so x lies one cell left of the grid.
  // Unlike a target beyond the far edge, the 0 is stored as it is.
  game.game().Act("exec walkto(hero;-5;-3)");
  const Rroomchar& hero = game.Char("hero");
  EXPECT_EQ(hero.walkTargetX, 0);
  EXPECT_EQ(hero.walkTargetY, 2);
  // Standing() compares the hero's cell with the walk target, so for him to stand in cell 1 the
  // target must have become 1 on the way.
  EXPECT_GT(game.StepUntil([&] { return Standing(hero); }), 0);
  EXPECT_EQ(Cell(hero.x), 1);
  EXPECT_EQ(Cell(hero.y), 2);
}

}  // namespace
}  // namespace quenplay::script
