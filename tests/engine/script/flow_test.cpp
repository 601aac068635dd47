// Flow commands played through small games: waits with exact step counts, timers, functions,
// break, cutscenes and minicuts, the end of a skip, restart, and the runaway guard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/logic/stepclock.h"
#include "engine/script/interpreter.h"
#include "tests/engine/script/harness/scenario.h"
#include "tests/support/quietdevices.h"

namespace quenplay::script {
namespace {

using testing::Game;
using testing::Scenario;

// Base text for the games with a clickable door. It must stay above the constants built from it,
// because globals in one file are initialised from top to bottom and Door() reads it during that
// time.
const std::string kDoorHall =
    "room hall\nverb look Look at\nchar hero in hall at 10,10 focus\nobject door in hall at 200,100\n";

// Gives the door a click script and starts the game in the hall. Lines beginning with "|" belong
// to the declaration before them, so the click line has to follow the object line directly. The
// caller supplies the braces, if the body needs them.
std::string Door(const std::string& click) {
  return kDoorHall + "| on (click) " + click + "\nenter hall\n";
}

// The usual pattern for measuring a wait: a is set before it and b after it, so b shows the exact
// step on which the script went on. One second is 50 steps, so b is set in step 51.
const std::string kCutWait = "script scene\n| setnum(a;1) wait(1) setnum(b;1)\ncutscene scene\n";
const std::string kCutWaitHalf = "script scene\n| setnum(a;1) wait(1,5) setnum(b;1)\ncutscene scene\n";
// "+1" adds to the variable, which turns a and b into counters of how often each half ran. The
// wait of 0.1 s is 5 steps.
const std::string kFunctionWait = "script f\n| setnum(a;+1) wait(0.1) setnum(b;+1)\n";
// g takes slot 1 and starts h in slot 2. The 0.02 s wait is a single step, and after step 1 it
// already reads 0, so h goes on in step 2.
const std::string kStartsAnother =
    "script g\n| function(h)\nscript h\n| setnum(h;+1) wait(0.02) setnum(h2;1)\nfunction g\n";
// The first timer fires in step 1 and its function sets another, 1 step long, which must fire
// within that same step.
const std::string kTimerChain =
    "script t\n| timer(0.02) setnum(t2;1)\ntimer 1 function(t)\nroom hall\nenter hall\n";
// timer(2) takes the command after it, setnum(late;1), and holds it for 100 steps. The one after
// that, setnum(now;1), isn't held and runs in the click's own step.
const std::string kClickTimer = Door("{ timer(2) setnum(late;1) setnum(now;1) }");
const std::string kCounter = "script f\n| setnum(n;+1)\n";
// Fills slots 1 to 4 with a, b, c and f, each in a one-second wait. Once b is stopped, a new f
// must take slot 2 while the old f stays in slot 4.
const std::string kSlots =
    "script a\n| wait(1)\nscript b\n| wait(1)\nscript c\n| wait(1)\nscript f\n| setnum(n;+1) wait(1)\n"
    "function a\nfunction b\nfunction c\nfunction f\n";
// a counts how often walker began, and b would be set as soon as one run got past its wait. The
// expected a = 2 with b unset therefore means a second start with neither run finished.
const std::string kWalker =
    "script walker\n| setnum(a;+1) wait(1) setnum(b;+1)\nscript scene\n| wait(10)\nroom hall\nenter hall\n";
const std::string kLoopBreak = "room hall\n| on (loop1) { setnum(a;+1) break() setnum(b;1) }\nenter hall\n";
// The scenario clicks twice before the step, so two blocks are queued. c ends at 1 because break
// drops the second block along with the rest of the first.
const std::string kClickBreak = Door("{ setnum(c;+1) break() setnum(d;1) }");
const std::string kClickWaitBreak = Door("{ setnum(c;+1) wait(1) setnum(d;1) }");
const std::string kFunctionBreak = "script f\n| setnum(n;+1) break() setnum(m;1)\n";
// The main script starts over after its break, so a grows by one in each step and b is not
// reached.
const std::string kMainBreak =
    "script m\n| setnum(a;+1) break() setnum(b;1)\nmain m\nroom hall\nenter hall\n";
const std::string kCutBreak = "script scene\n| setnum(a;1) break() setnum(b;1)\ncutscene scene\n";
const std::string kEnterBreak =
    "room hall\n| on (enter) { setnum(a;1) break() setnum(b;1) }\nenter hall\n";
// Commands named by "record" are noted in the console as "ran ..." instead of taking effect, which
// lets the scenarios check the order in which they ran.
const std::string kSkipped =
    "record playmusic\nrecord loadroom\nscript scene\n| setnum(a;1)\ncutscene scene\n";
// Puts a game in the middle of a skip with a music command and a room command held back. When the
// skip ends, both must run, the music first.
const char* const kSkipping =
    "set skipping 1\nset deferred music playmusic(theme)\nset deferred room loadroom(hall)";
const std::string kMinicut = Door("{ minicut() setnum(a;1) wait(1) setnum(b;1) }");
// Differs from the next game only by the blank before the closing brace. That brace is dropped, so
// here the block ends exactly with wait(1) and the queue is done: the minicut is off after step 2
// while WaitMain still reads 49.
const std::string kMinicutWaitLast = Door("{ minicut() setnum(a;1) wait(1)}");
// The blank left after wait(1) is still unread text, so the queue and the minicut last through the
// wait and end in step 52.
const std::string kMinicutWaitBlank = Door("{ minicut() setnum(a;1) wait(1) }");
const std::string kMinicutShown = Door("minicut(donthide)");
// Starting scene two throws away the rest of scene one, so b stays unset for good.
const std::string kReplaced =
    "script one\n| setnum(a;1) cutscene(two) setnum(b;1)\nscript two\n| setnum(c;1)\ncutscene one\n";
const std::string kScene = "script scene\n| setnum(a;1)\n";
// The door's click is queued but not yet played when restart comes. Restart must empty the main
// queue, so c stays unset, and then run intro after its short wait.
const std::string kRestart = "start intro\nrecord stopmusic\nscript intro\n| setnum(i;1)\n" + kDoorHall +
                             "| on (click) setnum(c;1)\nenter hall\n";
// The timer takes simclick(door) as its command, and that click queues the same block again. One
// run per step is right, so n is 10 after 10 steps and the runaway guard stays silent.
const std::string kRequeueTimer = Door("{ setnum(n;+1) timer(0.02) simclick(door) }");
// f calls itself with no wait between, so the calls nest within one step until the limit of 40
// stops them. Its script can follow the door game because "script" begins a new declaration.
const std::string kSelfStart = Door("{ function(f) }") + "script f\n| setnum(n;+1) function(f)\n";
// Holds just a variable, so that savegame([slot]) can show its argument being worked out to 4.
const std::string kNothing = "num slot 4\n";

// Each entry gives a title, a game, the acts done first, the steps played after them, and the
// values expected then. With 0 steps the values are read right after the acts. Steps inside the
// acts come on top: in the fade case 1 step counts, 20 stand still and 99 more count, which leaves
// the 100-step timer at 1.
const Scenario kScenarios[] = {
    // wait
    {"wait(1) holds a cutscene for 50 steps", kCutWait, "", 50, "num:a = 1\nnum:b = unset\nWaitMain = 0"},
    {"it goes on in the next", kCutWait, "", 51, "num:b = 1\ncut = off"},
    {"wait(1,5) holds it for 75", kCutWaitHalf, "", 75, "num:b = unset"},
    {"and no longer", kCutWaitHalf, "", 76, "num:b = 1"},
    {"a function's wait holds its slot", kFunctionWait, "exec function(f)", 5,
     "num:a = 1\nnum:b = unset\nfunction:1 = f/1/0"},
    {"its slot goes on after the wait", kFunctionWait, "exec function(f)", 6,
     "num:b = 1\nfunction:1 = /0/0"},
    {"a function started in the pass counts its wait in it", kStartsAnother, "", 1,
     "num:h = 1\nnum:h2 = unset\nfunction:2 = h/1/0"},
    {"and goes on one step later", kStartsAnother, "", 2, "num:h2 = 1\nfunction:2 = /0/0"},
    // timer
    {"a timer set by a firing timer fires in the same pass", kTimerChain, "", 1,
     "num:t2 = 1\ntimers = "},
    {"a timer in a click block: the next command runs at once", kClickTimer, "click door", 1,
     "num:now = 1\nnum:late = unset\ntimers = 1:setnum(late;1)/100"},
    {"the timed command waits 50 steps a second", kClickTimer, "click door", 100,
     "num:late = unset\ntimers = 1:setnum(late;1)/1"},
    {"and runs then", kClickTimer, "click door", 101, "num:late = 1\ntimers = "},
    {"timers stand still while a room fades in", kClickTimer,
     "click door\nstep\nset FadeState fadein\nstep 20\nset FadeState voll", 99,
     "num:late = unset\ntimers = 1:setnum(late;1)/1"},
    {"and count on afterwards", kClickTimer,
     "click door\nstep\nset FadeState fadein\nstep 20\nset FadeState voll", 100, "num:late = 1"},
    // function
    {"function(f;3) runs once inside the command", kCounter, "exec function(f;3)", 0,
     "num:n = 1\nfunction:1 = f/2/0"},
    {"three runs, then the slot is free", kCounter, "exec function(f;3)", 2,
     "num:n = 3\nfunction:1 = /0/0"},
    {"and it runs no more", kCounter, "exec function(f;3)", 4, "num:n = 3"},
    {"function(f;inf) runs for ever", kCounter, "exec function(f;inf)", 10,
     "num:n = 11\nfunction:1 = f/-1/0"},
    {"function(f;*) too", kCounter, "exec function(f;*)", 1, "function:1 = f/-1/0"},
    {"function(f;1+1) evaluates its count", kCounter, "exec function(f;1+1)", 0, "function:1 = f/1/0"},
    {"a count that is no number leaves the slot alone", kCounter, "exec function(f;many)", 0,
     "num:n = unset\nfunction:1 = /0/0"},
    {"an unknown script frees the slot again", kCounter, "exec function(nosuch)", 0,
     "function:1 = /1/0"},
    {"a second copy goes into a free slot before the running one", kSlots,
     "exec stopfunction(b)\nexec function(f)", 0, "function:2 = f/1/50\nfunction:4 = f/1/0\nnum:n = 1"},
    {"function(walker;loop2) restarts after a cutscene", kWalker,
     "exec function(walker;loop2)\nset cutscene scene\nstep 20\nset nocutscene", 60,
     "num:a = 2\nnum:b = unset"},
    {"stopfunction frees the slot", kSlots, "exec stopfunction(c)", 0, "function:3 = /1/0"},
    // break
    {"break in loop 1 ends the block for this step", kLoopBreak, "", 3, "num:a = 3\nnum:b = unset"},
    {"break in a click block drops the blocks after it", kClickBreak, "click door\nclick door", 1,
     "num:c = 1\nnum:d = unset\nmain = "},
    {"break from the console clears the main queue", kClickBreak, "click door\nexec break()", 1,
     "num:c = unset\nmain = "},
    {"a block queued after a console break is read from its start", kClickWaitBreak,
     "set TextMode 1\nclick door\nstep\nset TextMode 0\nexec break()\nclick door", 1,
     "num:c = 2\nnum:d = 1"},
    {"break in a function counts the run once", kFunctionBreak, "exec function(f;2)", 0,
     "num:n = 1\nfunction:1 = f/1/0"},
    {"and the second run frees it", kFunctionBreak, "exec function(f;2)", 3,
     "num:n = 2\nnum:m = unset\nfunction:1 = /0/0"},
    {"break in the main script rewinds it", kMainBreak, "", 3, "num:a = 3\nnum:b = unset"},
    {"break in a cutscene ends it", kCutBreak, "", 1,
     "num:a = 1\nnum:b = unset\ncut = off\ncalls = PointerMoved 0 0"},
    {"break in an enter block clears the queue", kEnterBreak, "", 1,
     "num:a = 1\nnum:b = unset\nenterexit = "},
    // skipping
    {"a skipped cutscene's end runs the music, then the room command", kSkipped, kSkipping, 1,
     "num:a = 1\ncut = off\nTimerSpeed = 50\nconsole = ran playmusic(theme) | ran loadroom(hall)"},
    {"cutscene(nosuch) does nothing but end the skip", kSkipped,
     "set skipping 1\nset deferred music playmusic(theme)\nset deferred room loadroom(hall)\n"
     "exec cutscene(nosuch)",
     0, "cut = scene\nTimerSpeed = 50\nconsole = ran playmusic(theme) | ran loadroom(hall)\nWaitMain = 25"},
    {"stopskip without a skip does nothing", kSkipped, "exec stopskip()", 0, "WaitMain = 0\nconsole = "},
    // cutscenes and minicuts
    {"a cutscene started from a cutscene replaces it", kReplaced, "", 1,
     "num:a = 1\nnum:b = unset\ncut = two"},
    {"and runs in a later step", kReplaced, "", 2, "num:c = 1\nnum:b = unset\ncut = off"},
    {"cutscene(scene;donthide) keeps the interface", kScene, "exec cutscene(scene;donthide)", 0,
     "cut = scene\nHideInterface = false\nWaitMain = 1"},
    {"cutscene is ignored in a text scene", kScene, "set TextMode 1\nexec cutscene(scene)", 0,
     "cut = off"},
    {"a minicut holds the main queue through its wait", kMinicut, "click door", 51,
     "num:a = 1\nnum:b = unset\ncut = minicut\nHideInterface = true"},
    {"and ends when its queue is done", kMinicut, "click door", 52, "num:b = 1\ncut = off"},
    {"a minicut whose block ends with its wait ends with it", kMinicutWaitLast, "click door", 2,
     "num:a = 1\ncut = off\nWaitMain = 49"},
    {"a blank after that wait keeps the queue and the minicut", kMinicutWaitBlank, "click door", 51,
     "cut = minicut"},
    {"until the queue is read to its end", kMinicutWaitBlank, "click door", 52, "cut = off"},
    {"minicut(donthide) keeps the interface", kMinicutShown, "click door", 1, "HideInterface = false"},
    // restart, quit, save and load, the switch
    {"restart reloads the snapshot and runs the start cutscene", kRestart,
     "click door\nexec restart()", 0,
     "cut = intro\nWaitMain = 3\nmain = \ncalls = LoadGame 99\nconsole = ran stopmusic()"},
    {"the start cutscene runs when the wait is over", kRestart, "exec restart()", 4,
     "num:i = 1\nnum:c = unset"},
    {"quitnow() closes the game", kNothing, "exec quitnow()", 0, "calls = Quit"},
    {"savegame takes an expression", kNothing, "exec savegame([slot])", 0, "calls = SaveGame 4"},
    {"loadgame too", kNothing, "exec loadgame(1+2)", 0, "calls = LoadGame 3"},
    {"a slot that is no number loads nothing", kNothing, "exec loadgame(abc)", 0, "calls = "},
    {"turnitoff switches the scripts off", kNothing, "exec turnitoff()", 0, "RunSwitch = true"},
    {"and on again", kNothing, "exec turnitoff()\nexec turnitoff()", 0, "RunSwitch = false"},
    {"moviewait holds every source for two steps", kNothing, "exec moviewait(2)", 0,
     "MovieWait = true\nWaitMain = 2\nWaitMainScript = 2\nWaitLoop1 = 2\nWaitLoop2 = 2"},
    {"moviewait is ignored while skipping", kScene, "set cutscene scene\nset skipping 1\nexec moviewait(2)",
     0, "MovieWait = false\nWaitMain = 0"},
    // runaways
    {"a timer that queues itself again runs once a step", kRequeueTimer, "click door", 10,
     "num:n = 10\nconsole = "},
    {"a function that starts itself ends the step", kSelfStart, "click door", 1,
     "console = Script stopped: commands nested more than 40 deep (setnum(n;+1))"},
};

// Carries no state of its own, since each scenario describes its whole game.
class Flow : public ::testing::TestWithParam<Scenario> {};

TEST_P(Flow, Plays) { testing::Play(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Games, Flow, ::testing::ValuesIn(kScenarios), testing::ScenarioName);

// Time that stands still, so an end time worked out from it can be compared exactly instead of
// within a margin.
class FixedClock final : public platform::Clock {
 public:
  double Seconds() const override { return seconds; }
  // The value itself doesn't matter, because the expected end is worked out from the same clock.
  double seconds = 1000.0;
};

TEST(Flow, MovieWaitEndsOnTheStepClock) {
  Game game("");
  FixedClock clock;
  // Must come before the act, since moviewait works out its end time from the clock as it runs.
  game.interpreter().SetClock(&clock);
  game.Act("exec moviewait(2,5)");
  // The step clock counts in days, so 2.5 seconds are added as 2.5 / 86400, about 0.000029.
  EXPECT_DOUBLE_EQ(game.world().script.MovieWaitEnd, StepClockDays(clock) + 2.5 / 86400.0);
}

// Notes the channels stopped.
class StopNotingAudio final : public testsupport::QuietAudio {
 public:
  // Keeps the ids in the order of the calls, so a test can check which sounds were stopped and in
  // what sequence.
  void Stop(platform::SoundHandle sound) override { stopped.push_back(sound.id); }
  std::vector<std::uint32_t> stopped;
};

// Sounds 7 and 9 sit in channels 2 and 5. The exact list shows that restart goes through the
// channels in rising order and makes no stop call for an empty one.
TEST(Flow, RestartStopsTheEffectChannels) {
  Game game("start intro\nscript intro\n| setnum(i;1)\n");
  StopNotingAudio audio;
  // Has to be in place before restart runs, or the stop calls would go elsewhere and the list
  // would stay empty.
  game.host().audio = &audio;
  game.Act("set EffectChannel 2 7\nset EffectChannel 5 9\nexec restart()");
  EXPECT_EQ(audio.stopped, (std::vector<std::uint32_t>{7, 9}));
}

// With room in the table, timer(1) would hold setnum(a;1) back for 50 steps. Here it finds no free
// entry and takes nothing, so a and b are both set in the first step.
TEST(Flow, AFullTimerTableLetsTheNextCommandRun) {
  std::string description = "script scene\n| timer(1) setnum(a;1) setnum(b;1)\ncutscene scene\n";
  // These 100 timers fill the table. They are set to 5 steps, so none has fired and freed its
  // entry when the single step below is played.
  for (int k = 1; k <= 100; ++k) description += "timer 5 setnum(t" + std::to_string(k) + ";1)\n";
  Game game(description);
  game.Step();
  EXPECT_EQ(game.Probe("num:a"), "1");
  EXPECT_EQ(game.Probe("num:b"), "1");
}

}  // namespace
}  // namespace quenplay::script
