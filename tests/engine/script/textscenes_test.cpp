// Text scenes played through small games: the rows step, levels and rows with their flags, the
// player's choice, the end of a scene, and what stands still while a scene runs.
#include <gtest/gtest.h>

#include <string>

#include "engine/script/interpreter.h"
#include "tests/engine/script/harness/scenario.h"

namespace quenplay::script {
namespace {

using testing::Game;
using testing::Scenario;

// Row 3 of level 1 is hidden until row 1 activates it; level 2 lists its rows out of order.
const std::string kTalk = R"(
script talk
| level (1) {
|   row (1; Who are you; true) { setnum(asked;+1) activate(self;1;3) }
|   row (2; More; true) { gotolevel(2) }
|   row (3; And the lamp; false) { setnum(lamp;1) deactivate(self;1;3) }
|   row (4; Bye; true) { endscene() }
| }
| level (2) {
|   row (5; Back; true) { gotolevel(1) }
|   row (2; Deeper; true) { gotolevel(3) }
| }
)";

// Adds one counter for each thing that could run beside the scene: frames for the main script, t
// for the timer, l for the room's loop 1. Ten steps into the scene, frames is still unset, the
// timer still reads 3, and l has reached 10.
const std::string kStill = kTalk +
                           "timer 3 setnum(t;1)\nscript m\n| setnum(frames;+1)\nmain m\nroom hall\n"
                           "| on (loop1) setnum(l;+1)\nenter hall\n";
// The hero is here so that the scenario can set him talking for 5; after 3 steps the scene is
// still in state 1 with no rows.
const std::string kSpeaker = kTalk + "room hall\nchar hero in hall at 10,10\n";
// The wait sits between two assignments, so x and y mark its two ends. x is set in the first step
// after the choice and y in step 51, so wait(1) lasts 50 steps here.
const std::string kWaiter =
    "script waiter\n| level (1) { row (1; Go; true) { setnum(x;1) wait(1) setnum(y;1) } }\n";
// Level 2 exists but its one row is hidden, unlike level 3 of kTalk, which has no block at all.
// This fallback costs an extra step: state 1 on level 1 first, the rows in the step after.
const std::string kFallBack =
    "script fall\n| level (1) { row (1; Go; true) { gotolevel(2) } }\n"
    "| level (2) { row (1; Hidden; false) {} }\n";
// Row 2 is within range so that level 1 still has something to offer; with row 12 alone the scene
// would end when built, and the scenario could not tell a skipped row from an ended scene.
const std::string kOutside =
    "script big\n| level (1) { row (12; twelve; true) {} row (2; two; true) {} }\n";
// The capital L makes the lower-casing of the useitem style visible.
const std::string kItems = "script items\n| level (1) { row (1; Lamp; true) {} }\n";
// The rows probe puts the row number directly before the text, so "13 apples" is row 1 with the
// text "3 apples".
const std::string kCounted = "num n 3\nscript apples\n| level (1) { row (1; [n] apples; true) {} }\n";

// Each entry gives a name, the game's text, the actions, the number of steps played after them,
// and the probes with the values they must have. Steps inside the actions come on top of that
// number. "choose" takes a position among the offered rows, not a row number: with rows 1, 2 and 4
// on offer, "choose 3" picks row 4 and "choose 4" picks nothing. Once row 3 is active, "choose 4"
// is the one that picks Bye. An empty value, as in "rows = ", is itself an expectation.
const Scenario kScenarios[] = {
    {"nothing is offered before the scene's first step", kTalk, "exec textscene(talk)", 0,
     "scene = level 1 state 1\nrows = \nPanel = opening"},
    {"the visible rows of level 1 are offered", kTalk, "exec textscene(talk)", 1,
     "scene = level 1 state 2\nrows = 1Who are you | 2More | 4Bye\nflag:talk:1:1 = 1\n"
     "flag:talk:1:3 = 0"},
    {"choosing a row queues its block and fades the panel out", kTalk,
     "exec textscene(talk)\nstep\nchoose 1", 0, "scene = level 1 state 3\nPanel = closing\nnum:asked = unset"},
    {"the block runs in the main queue", kTalk, "exec textscene(talk)\nstep\nchoose 1", 1,
     "num:asked = 1\nscene = level 1 state 3\nflag:talk:1:3 = 1"},
    {"then the rows come back, the activated one with them", kTalk,
     "exec textscene(talk)\nstep\nchoose 1", 2,
     "scene = level 1 state 2\nrows = 1Who are you | 2More | 3And the lamp | 4Bye\nPanel = opening"},
    {"gotolevel(2) offers level 2 in the order of the row numbers", kTalk,
     "exec textscene(talk)\nstep\nchoose 2", 2, "scene = level 2 state 2\nrows = 2Deeper | 5Back"},
    {"the chosen row is the one of the level on offer; a level without a block falls back", kTalk,
     "exec textscene(talk)\nstep\nchoose 2\nstep 2\nchoose 1", 2,
     "scene = level 1 state 2\nrows = 1Who are you | 2More | 4Bye"},
    {"a row once deactivated stays hidden", kTalk,
     "exec textscene(talk)\nstep\nchoose 1\nstep 2\nchoose 3", 2,
     "num:lamp = 1\nflag:talk:1:3 = 0\nrows = 1Who are you | 2More | 4Bye"},
    {"endscene with the panel faded out ends the scene at once", kTalk,
     "exec textscene(talk)\nstep\nchoose 3", 1, "scene = off"},
    {"endscene with the panel visible leaves the end to the fade", kTalk,
     "exec textscene(talk)\nstep\nchoose 3\nset PanelFade 4", 3,
     "scene = level 1 state 3\nPanel = closing ending"},
    {"the row flags stay with the scene", kTalk,
     "exec textscene(talk)\nstep\nchoose 1\nstep 2\nchoose 4\nstep\nexec textscene(talk)", 1,
     "rows = 1Who are you | 2More | 3And the lamp | 4Bye"},
    {"a choice outside the offered rows does nothing", kTalk, "exec textscene(talk)\nstep\nchoose 4",
     0, "scene = level 1 state 2\nmain = "},
    {"a scene waits for speech to end", kSpeaker, "set talk hero 5\nexec textscene(talk)", 3,
     "scene = level 1 state 1\nrows = "},
    {"the main script, timers and loop 2 stand still; loop 1 runs", kStill,
     "exec textscene(talk)", 10, "num:frames = unset\ntimers = 1:setnum(t;1)/3\nnum:l = 10"},
    {"a wait in a row block holds the main queue", kWaiter,
     "exec textscene(waiter)\nstep\nchoose 1", 50, "num:x = 1\nnum:y = unset"},
    {"for its steps", kWaiter, "exec textscene(waiter)\nstep\nchoose 1", 51,
     "num:y = 1\nscene = level 1 state 3"},
    {"a scene without level (1) ends at once", "script nolevel\n| level (2) { row (1; x; true) {} }\n",
     "exec textscene(nolevel)", 1, "scene = off"},
    {"a scene whose level 1 offers no row ends when it is built",
     "script hidden\n| level (1) { row (1; x; false) {} }\n", "exec textscene(hidden)", 1,
     "scene = off"},
    {"an unknown scene starts nothing", kTalk, "exec textscene(nosuch)", 1, "scene = off"},
    {"a level that offers no row goes back to level 1 ...", kFallBack,
     "exec textscene(fall)\nstep\nchoose 1", 2, "scene = level 1 state 1\nrows = "},
    {"... whose rows are built in the next step", kFallBack,
     "exec textscene(fall)\nstep\nchoose 1", 3, "scene = level 1 state 2\nrows = 1Go\nconsole = "},
    {"rows and levels outside 1..9 are never offered", kOutside,
     "exec textscene(big)\nexec gotolevel(12)\nexec activate(big;1;12)", 1,
     "rows = 2two\nscene = level 1 state 2"},
    {"useitem offers the rows lower-cased", kItems,
     "exec textscenestyle(useitem)\nexec textscene(items)", 1, "rows = 1lamp"},
    {"usetext as written", kItems,
     "exec textscenestyle(useitem)\nexec textscenestyle(usetext)\nexec textscene(items)", 1,
     "rows = 1Lamp"},
    {"row texts are expanded", kCounted, "exec textscene(apples)", 1, "rows = 13 apples"},
    {"the panel's place and width", kTalk, "exec textscene(talk;10;+20;300)", 0,
     "panelbox = 10 20 300"},
    {"0 and negative values are the defaults", kTalk, "exec textscene(talk;-5;0;0)", 0,
     "panelbox = 0 0 0"},
    {"a second textscene while one runs is ignored", kTalk + kItems,
     "exec textscene(talk)\nexec textscene(items)", 1, "rows = 1Who are you | 2More | 4Bye"},
};

// Holds no state, since the parameter brings the whole game and its expectations. The leading ::
// selects googletest's namespace; plain testing:: is the one that supplies Game, Scenario and
// Play.
class TextScenes : public ::testing::TestWithParam<Scenario> {};

TEST_P(TextScenes, Plays) { testing::Play(GetParam()); }

// googletest requires the generated names to be unique and made of letters, digits and
// underscores, so a new scenario needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Games, TextScenes, ::testing::ValuesIn(kScenarios),
                         testing::ScenarioName);

// Written out by hand because it fills the language tables and changes the language between two
// runs of the scene. The table-driven cases are registered as Games/TextScenes, so they don't
// clash with this suite name.
TEST(TextScenes, RowTextIdsTakeTheCurrentLanguagesRowText) {
  Game game("script ids\n| level (1) { row (1; |#00001#|; true) {} row (2; |#00009#|; true) {} }\n");
  World& w = game.world();
  // Ids count from 0, so id 1 is the second entry; "zero" or "null" in the rows would mean an
  // index off by one. Id 9 lies past the end of both lists.
  w.Languages[0].row = {"zero", "Hello there"};
  w.Languages[1].row = {"null", "Hallo"};
  // The step is needed because rows are empty until the scene's first step has built them.
  game.Act("exec textscene(ids)\nstep");
  // An id that names no row stays as written.
  EXPECT_EQ(game.Probe("rows"), "1Hello there | 2|#00009#|");
  // The running scene must end first, since a second textscene is ignored while one is active and
  // the old rows would stay.
  game.Act("exec endscene()");
  w.script.LanguageIndex = 1;
  game.Act("exec textscene(ids)\nstep");
  EXPECT_EQ(game.Probe("rows"), "1Hallo | 2|#00009#|");
}

}  // namespace
}  // namespace quenplay::script
