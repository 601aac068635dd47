// Scheduling: which source runs when, waits with exact step counts, the pending action and the
// command budget, played through small games.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/text/lines.h"
#include "tests/engine/script/harness/game.h"

namespace quenplay::script {
namespace {

using testing::Game;

// Plays small games for a given number of logic steps and then compares probes of their state with
// the expected lines. A row names the game text, the actions done first, which may contain steps
// of their own, the step count and the expectations; the one test builds a fresh Game per row, so
// rows share nothing but constant text. Rows whose names continue one another replay the same game
// for a different number of steps, to pin down when something happens. Rows hold bare character
// pointers, so the strings they point into have to be defined above the table and stay unchanged.
struct Scenario {
  const char* name;
  const char* game;
  const char* actions;  // before the steps
  int steps;
  const char* expect;  // "probe = value" lines
};

// gtest finds this by argument lookup, so it has to stay in the namespace of Scenario. Without it
// a failing row would be printed as raw bytes.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// The door's script lines follow.
const char* const kDoorHall = R"(
room hall
verb look Look at
verb use Use
char hero in hall at 10,10 focus
object door in hall at 200,100
)";

// Two character pointers cannot be added, so the first becomes a string. Lines appended to
// kDoorHall belong to the door, the last thing it describes.
std::string With(const char* base, const char* more) { return std::string(base) + more; }

const std::string kMainFrames = "script m\n| setnum(frames;+1)\nmain m\nroom hall\nenter hall\n";
const std::string kMainWait = "script m\n| setnum(frames;+1) wait(1)\nmain m\nroom hall\nenter hall\n";
const std::string kClickWait = With(kDoorHall, "| on (click) { setnum(a;1) wait(2) setnum(b;1) }\nenter hall\n");
const std::string kEnterWait = "room hall\n| on (enter) { setnum(a;1) wait(1) setnum(b;1) }\nenter hall\n";
const std::string kCounter = "script counter\n| setnum(n;+1)\nfunction counter 3\n";
// If a cutscene breaks in during the wait, the function later begins again at its top: a is
// counted a second time and b is not reached in the steps played.
const std::string kWalker =
    "script walker\n| setnum(a;+1) wait(1) setnum(b;+1)\nscript scene\n| wait(10)\n"
    "function walker -1 pause\nroom hall\nenter hall\n";
const std::string kLoop2Walker =
    "script scene\n| wait(10)\nroom hall\n| on (loop2) { setnum(a;+1) wait(1) setnum(b;+1) }\nenter hall\n";
const std::string kTimer = "timer 3 setnum(t;1)\nroom hall\nenter hall\n";
const std::string kCutscene =
    "room hall\nchar hero in hall at 10,10\nscript scene\n| setnum(c;1)\ncutscene scene\nenter hall\n";
// The look block first stands in pending, moves to the main queue on arrival and is read from
// there in the next step. That is why looked is still unset in the step of the handover.
const std::string kLook = With(kDoorHall, "| on (look) setnum(looked;1)\nenter hall\n");
// Script lines belong to the thing described last above them: look to the door, cantuse and
// cantall to the hero. The door has no block for use or take, so use gets cantuse, and take, which
// has no block of its own on the hero either, falls to cantall.
const std::string kCant =
    "room hall\nobject door in hall at 200,100\n| on (look) setnum(looked;1)\n"
    "char hero in hall at 10,10 focus\n| on (cantuse) setnum(cant;1)\n| on (cantall) setnum(all;1)\n"
    "enter hall\n";
// A round reads two commands, setnum and simclick, so the budget of 10000 ends the step at n =
// 5000. The queue is not emptied by the stop, and the next step adds another 5000.
const std::string kRequeue = With(kDoorHall, "| on (click) { setnum(n;+1) simclick(door) }\nenter hall\n");
// The main script's call is level 1 and the first setnum level 2. Levels 2 to 40 give 39 counts,
// and the setnum at level 41 is the one refused and named in the message.
const std::string kSelfFunction =
    "script f\n| setnum(n;+1) function(f)\nscript m\n| function(f)\nmain m\nroom hall\nenter hall\n";
// The empty body of row 1 is queued as a lone "{", which the next read has to take out, or the
// queue would stay blocked.
const std::string kEmptyRow = "rows\n| row (1; Hi; true) {} row (2; Bye; true) { setnum(bye;1) }\n";
// m copies l as it stands when the main script runs. In the first step l is still unset and reads
// as 0; after that m stays one behind.
const std::string kOrder =
    "room hall\n| on (loop1) setnum(l;+1)\nscript m\n| setnum(m;[l])\nmain m\nenter hall\n";
const std::string kLoopWait = "room hall\n| on (loop1) { setnum(l;+1) wait(1) }\nenter hall\n";
const std::string kLoop2 = "room hall\n| on (loop2) setnum(l2;+1)\nenter hall\n";

// A second is 50 steps. With wait(1) the main script runs in step 0, is held for steps 1 to 50 and
// runs again in step 51, so 51 steps give one frame and 52 give two. WaitMainScript is then 49
// because the step that sets 50 also counts it down once. In the text scene wait(2) likewise puts
// b in the 101st step.
const Scenario kScenarios[] = {
    {"main script runs every step", kMainFrames.c_str(), "", 3, "num:frames = 3"},
    {"main script wait: step 0 ...", kMainWait.c_str(), "", 51, "num:frames = 1\nWaitMainScript = 0"},
    {"main script wait: ... step 51", kMainWait.c_str(), "", 52, "num:frames = 2\nWaitMainScript = 49"},
    {"main script wait: ... step 102", kMainWait.c_str(), "", 103, "num:frames = 3"},
    {"no main script outside a shown room", kMainFrames.c_str(), "set FadeState leer", 3, "num:frames = unset"},
    {"wait in a click block does not hold the queue", kClickWait.c_str(), "click door", 1,
     "num:b = 1\nmain = \nWaitMain = 0"},
    {"wait in a text scene holds the queue ...", kClickWait.c_str(), "set TextMode 1\nclick door", 100,
     "num:a = 1\nnum:b = unset"},
    {"... for its steps", kClickWait.c_str(), "set TextMode 1\nclick door", 101, "num:b = 1\nmain = "},
    {"an enter block runs completely", kEnterWait.c_str(), "", 1, "num:b = 1\nenterexit = "},
    {"a function with a count of 3", kCounter.c_str(), "", 5, "num:n = 3\nfunction:1 = /0/0"},
    {"a pausing function restarts after a cutscene", kWalker.c_str(),
     "step\nset cutscene scene\nstep 20\nset nocutscene", 60, "num:a = 2\nnum:b = unset"},
    {"an interrupted loop2 restarts", kLoop2Walker.c_str(),
     "step\nset cutscene scene\nstep 20\nset nocutscene", 60, "num:a = 2\nnum:b = unset"},
    {"loop2 gives way to the menu room", kLoop2.c_str(), "set MenuRoomShown 1", 3,
     "num:l2 = unset"},
    {"loop2 runs otherwise", kLoop2.c_str(), "", 3, "num:l2 = 3"},
    {"a timer fires after its steps ...", kTimer.c_str(), "", 2, "num:t = unset\ntimer:1 = setnum(t;1)/1"},
    {"... once", kTimer.c_str(), "", 5, "num:t = 1\ntimer:1 = /0"},
    {"timers stand still during a fade", kTimer.c_str(), "set FadeState fadein", 10,
     "num:t = unset\ntimer:1 = setnum(t;1)/3"},
    {"timers stand still in a text scene", kTimer.c_str(), "set TextMode 1", 10, "num:t = unset"},
    {"a cutscene waits for speech", kCutscene.c_str(), "set talk hero 5", 3, "num:c = unset\nrunning = true"},
    {"a cutscene runs when speech ended", kCutscene.c_str(), "set talk hero 5\nstep 3\nset talk hero 0", 1,
     "num:c = 1\nrunning = false\ncalls = PointerMoved 0 0"},
    {"a pending action waits for the walk", kLook.c_str(), "walkto 6,6\nverb look door", 1,
     "pending = setnum(looked;1)\nforced = Look at \nmain = \nActionPending = true"},
    {"it is handed over on arrival ...", kLook.c_str(), "walkto 6,6\nverb look door\nstep\narrive", 1,
     "main = setnum(looked;1)\npending = \nnum:looked = unset\ncommand = "},
    {"... and runs in the next step", kLook.c_str(), "walkto 6,6\nverb look door\nstep\narrive", 2,
     "num:looked = 1\nActionPending = false"},
    {"standing on the target already, it is handed over in the same step", kLook.c_str(),
     "verb look door", 1, "main = setnum(looked;1)\npending = \nActionPending = true"},
    {"a click elsewhere drops it", kLook.c_str(), "walkto 6,6\nverb look door\nstep\nwalkto 9,9\narrive", 3,
     "num:looked = unset\npending = "},
    {"without a focus character it runs at once", kLook.c_str(),
     "set FocusCharacter \"none\"\nverb look door", 2, "num:looked = 1"},
    {"the focus character's cant block", kCant.c_str(), "verb use door", 2, "num:cant = 1\nnum:all = unset"},
    {"the focus character's cantall block", kCant.c_str(), "verb take door", 2, "num:all = 1"},
    {"a block that queues itself ends the step", kRequeue.c_str(), "click door", 1,
     "num:n = 5000\nconsole = Script stopped: more than 10000 commands from the main queue in one logic step"},
    {"and every step after", kRequeue.c_str(), "click door", 2, "num:n = 10000"},
    {"a function that starts itself ends the step", kSelfFunction.c_str(), "", 1,
     "num:n = 39\nconsole = Script stopped: commands nested more than 40 deep (setnum(n;+1))"},
    {"an empty row body is queued ...", kEmptyRow.c_str(), "row 1", 0, "main = {"},
    {"... and does not stay", kEmptyRow.c_str(), "row 1", 1, "main = "},
    {"a row body runs", kEmptyRow.c_str(), "row 2", 1, "num:bye = 1"},
    {"the main script runs before loop 1", kOrder.c_str(), "", 1, "num:m = 0\nnum:l = 1"},
    {"and sees loop 1 in the next step", kOrder.c_str(), "", 2, "num:m = 1\nnum:l = 2"},
    {"loop 1 wait: step 0 ...", kLoopWait.c_str(), "", 51, "num:l = 1"},
    {"loop 1 wait: ... step 51", kLoopWait.c_str(), "", 52, "num:l = 2"},
};

class Scheduling : public ::testing::TestWithParam<Scenario> {};

TEST_P(Scheduling, Plays) {
  const Scenario& s = GetParam();
  Game game(s.game);
  game.Act(s.actions);
  game.Step(s.steps);
  for (const std::string& line : common::SplitLines(s.expect)) {
    const std::size_t eq = line.find(" = ");
    // Ends the row on a line without the separator: from npos, eq + 3 would wrap round to 2 and
    // compare against a meaningless rest.
    ASSERT_NE(eq, std::string::npos) << line;
    const std::string probe = line.substr(0, eq);
    EXPECT_EQ(game.Probe(probe), line.substr(eq + 3)) << probe;
  }
}

INSTANTIATE_TEST_SUITE_P(Games, Scheduling, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                           // gtest accepts letters, digits and underscores in a test name, so
                           // other characters become underscores. The index in front keeps names
                           // distinct when two rows turn out alike, and the cast is needed because
                           // isalnum is undefined for negative values.
                           std::string name;
                           for (const char* c = info.param.name; *c != '\0'; ++c) {
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return std::to_string(info.index) + "_" + name;
                         });

}  // namespace
}  // namespace quenplay::script
