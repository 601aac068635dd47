// Overlay rooms and simulated clicks: sub-rooms and the coin interface opening and closing with
// their fades and blocks, the coin popped up at the pointer and a verb chosen on it, and clicks
// made by scripts with the fall-back to the focus character's cant blocks.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/script/harness/scenario.h"
#include "tests/engine/script/harness/steppedgame.h"

namespace quenplay::script::testing {
namespace {

// The enter and exit blocks add 1 instead of storing a constant, so a block that ran twice would
// show as 2 and one that never ran as unset. The door is the first object, which the rows name as
// obj1.
const std::string kOverlays =
    "room hall\nobject door in hall at 200,100\n| on (click) setnum(clicked;1)\n"
    "| on (open) setnum(opened;1)\n"
    "room map\n| on (enter) setnum(mapin;+1)\n| on (exit) setnum(mapout;+1)\n"
    "room menu\nroom coin\n| on (enter) setnum(coinin;+1)\n| on (exit) setnum(coinout;+1)\n"
    "enter hall\n";

class OverlayCommands : public ::testing::TestWithParam<Scenario> {};
// Play drives the plain Game, whose steps run the queued blocks but leave the fade counters where
// they are: coinsub(coin;40) still reads 0/2 after one step. SubRoomThroughTheStep below covers
// the counting.
TEST_P(OverlayCommands, Scenario) { Play(GetParam()); }

// Fade times are in milliseconds and counted in steps of 20 ms: 500 becomes 25, 40 becomes 2, the
// coin's 200 becomes 10, and no time gives 0. For popupcoin, putting the centre 20,20 on the
// pointer at 630,10 would need offset 610,-10; the 40 by 40 box would then reach 650 across and
// start at -10, so the offset is held at 600,0. In the last row the door's click block goes to
// main and its open block waits as pending.
const Scenario kOverlayScenarios[] = {
    {"subroom fades the room in over its milliseconds", kOverlays, "exec subroom(map;500)", 0,
     "view:SubroomShown = 1\nview:SubRoom = map\nview:SubroomFade = opening 0/25\n"
     "enterexit = setnum(mapin;+1)"},
    {"its enter block runs at the next enter/exit step", kOverlays, "exec subroom(map;500)", 1,
     "num:mapin = 1\nenterexit = "},
    {"an unknown room opens nothing", kOverlays, "exec subroom(nosuchroom;500)", 0,
     "view:SubroomShown = 0\nview:SubRoom = \nenterexit = "},
    {"the game's menu room", kOverlays, "set CustomMenuRoom menu\nexec subroom(menu)", 0,
     "view:MenuRoomShown = 1\nview:SubroomFade = opening 0/0"},
    {"return starts the closing fade only", kOverlays, "exec subroom(map;100)\nexec return()", 0,
     "view:SubroomShown = 1\nview:SubroomFade = closing 0/5"},
    {"realreturn closes it with its exit block", kOverlays,
     "set CustomMenuRoom map\nexec subroom(map)\nstep\nexec realreturn()", 1,
     "view:SubroomShown = 0\nview:MenuRoomShown = 0\nnum:mapout = 1\nview:HotspotName = jaaaaaaa\n"
     "view:LastHoverName = none"},
    {"realreturn with no sub-room does nothing", kOverlays, "exec realreturn()", 1, "num:mapout = unset"},
    {"coinsub opens the coin interface", kOverlays, "exec coinsub(coin;40)", 1,
     "view:CoinShown = 1\nview:CoinSubRoom = coin\nview:CoinFade = opening 0/2\nnum:coinin = 1"},
    {"realcoinreturn closes it", kOverlays,
     "set CoinOpen 1\nexec coinsub(coin)\nexec realcoinreturn()", 1,
     "view:CoinShown = 0\nview:CoinOpen = 0\nnum:coinout = 1\nview:CoinOffset = 0,0"},
    {"popupcoin: the box kept on the screen", kOverlays,
     "set CoinInterfaceOn 1\nset CoinRoom coin\nset CoinCenter 20 20\nset CoinBounds 0 0 40 40\n"
     "set CoinFadeFrames 200\nset Mouse 630 10\nset Hotspot obj1\nexec popupcoin()",
     0, "view:CoinOffset = 600,0\nview:CoinOpen = 1\nview:CoinHotspot = obj1\nview:CoinShown = 1\n"
        "view:CoinFade = opening 0/10"},
    {"popupcoin without the coin interface", kOverlays,
     "set CoinRoom coin\nset Mouse 630 10\nexec popupcoin()", 0, "view:CoinOpen = 0\nview:CoinShown = 0"},
    {"command selects the verb", kOverlays, "exec command(Open)", 0, "command = open\nmain = "},
    {"a verb on the popped coin acts on its thing and closes the coin", kOverlays + "verb open Open\n",
     "set RightMode 2\nset Cursor 4 3\nset CoinOpen 1\nset CoinHotspot obj1\n"
     "exec coinsub(coin)\nexec command(open)",
     0, "command = open\nmain = setnum(clicked;1)\npending = setnum(opened;1)\n"
        "view:CoinFade = closing 0/0\nview:Cursor = 4"},
};
INSTANTIATE_TEST_SUITE_P(Overlays, OverlayCommands, ::testing::ValuesIn(kOverlayScenarios),
                         ScenarioName);

// Through logic steps: the interface fade opens the sub-room and runs realreturn once the
// closing fade has run out.
TEST(SubRoomThroughTheStep, OpensAndClosesWithItsBlocks) {
  SteppedGame game(kOverlays, true);
  game.Act("exec subroom(map;100)");
  // 100 ms is 5 steps, and this first one both runs the enter block and counts the fade to 1.
  game.Step(1);
  EXPECT_EQ(game.Probe("num:mapin"), "1");
  EXPECT_EQ(game.Probe("view:SubroomFade"), "opening 1/5");
  game.Step(4);
  EXPECT_EQ(game.Probe("view:SubroomFade"), "opening 5/5");
  game.Act("exec return()");
  // Closing counts back from 5, so after five steps the counter stands at 0 with the room still
  // shown and the exit block not yet run.
  game.Step(5);
  EXPECT_EQ(game.Probe("view:SubroomFade"), "closing 0/5");
  EXPECT_EQ(game.Probe("view:SubroomShown"), "1");
  EXPECT_EQ(game.Probe("num:mapout"), "unset");
  // The sixth step finds the fade run out, takes the room away and runs its exit block in the same
  // frame.
  game.Step(1);
  EXPECT_EQ(game.Probe("view:SubroomShown"), "0");
  EXPECT_EQ(game.Probe("num:mapout"), "1");
  EXPECT_EQ(game.Probe("num:mapin"), "1");
}

TEST(SubRoomThroughTheStep, WithoutAFadeItClosesInTheNextStep) {
  SteppedGame game(kOverlays, true);
  // The step in between lets the room open fully before return is given. Without a time the fade
  // is 0 steps long, so the single step below both closes the room and runs its exit block.
  game.Act("exec subroom(map)\nstep\nexec return()");
  game.Step(1);
  EXPECT_EQ(game.Probe("view:SubroomShown"), "0");
  EXPECT_EQ(game.Probe("num:mapout"), "1");
}

// The overlay's pictures are loaded for good, so a room change does not release them.
TEST(SubRoomPictures, LoadedPermanently) {
  Game game(kOverlays);
  game.Act("set background map mapwall\nexec subroom(map)");
  EXPECT_EQ(game.Probe("calls"), "LoadImage \"mapwall");
}

// The door has no block for push or pull, so these fall to the hero: push finds cantpush, while
// pull has no block of its own and ends at cantall. Each block sets a different variable, so a
// probe shows which one was chosen.
const std::string kClicks =
    "room hall\nobject door in hall at 200,100\n| on (click) setnum(clicked;1)\n"
    "| on (look) setnum(looked;1)\n"
    "char hero in hall at 10,10 focus\n| on (cantpush) setnum(cantpush;1)\n| on (cantall) setnum(all;1)\n"
    "| on (click) setnum(heroclick;1)\n"
    "item rope\n| on (click) setnum(ropeclick;1)\n"
    "enter hall\n";

class SimulatedClicks : public ::testing::TestWithParam<Scenario> {};
TEST_P(SimulatedClicks, Scenario) { Play(GetParam()); }

// With 0 steps the rows show the queues before anything runs: the click block in main, the
// selected verb's block in pending. Without a focus character the pending block runs one step
// after the click block, so looked is unset after step 1 and 1 after step 2.
const Scenario kClickScenarios[] = {
    {"the click block queued, the verb's block kept", kClicks,
     "set CurrentCommand look\nexec simclick(door)", 0,
     "main = setnum(clicked;1)\npending = setnum(looked;1)"},
    {"no focus: the verb's block runs in the next step", kClicks,
     "set FocusCharacter \"none\"\nset CurrentCommand look\nexec simclick(door)", 1,
     "num:clicked = 1\nnum:looked = unset"},
    {"... in the next step", kClicks,
     "set FocusCharacter \"none\"\nset CurrentCommand look\nexec simclick(door)", 2, "num:looked = 1"},
    {"no block for the verb: the focus character's cant block", kClicks,
     "set CurrentCommand push\nexec simclick(door)", 0, "pending = setnum(cantpush;1)"},
    {"and its cantall block without one", kClicks, "set CurrentCommand pull\nexec simclick(door)", 0,
     "pending = setnum(all;1)"},
    {"no focus: no fall-back", kClicks,
     "set FocusCharacter \"none\"\nset CurrentCommand pull\nexec simclick(door)", 0, "pending = "},
    {"no verb selected: the click block only", kClicks, "exec simclick(door)", 0,
     "main = setnum(clicked;1)\npending = "},
    {"charsimclick", kClicks, "exec charsimclick(hero)", 1, "num:heroclick = 1"},
    {"itemsimclick", kClicks, "exec itemsimclick(rope)", 1, "num:ropeclick = 1"},
    {"an unknown thing: nothing", kClicks, "exec simclick(window)\nexec itemsimclick(window)", 0,
     "main = \npending = "},
};
INSTANTIATE_TEST_SUITE_P(Overlays, SimulatedClicks, ::testing::ValuesIn(kClickScenarios), ScenarioName);

}  // namespace
}  // namespace quenplay::script::testing
