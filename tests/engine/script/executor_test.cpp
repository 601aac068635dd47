// The command chain: matching by prefix, exclusions, twins, the quit barrier, and the argument
// conventions handlers share.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/script/executor/arguments.h"
#include "engine/script/executor/defaulthandlers.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {
namespace {

// Notes "name[args]" of every handler run in the console.
CommandResult Record(Interpreter& in, const CommandCall& call) {
  // Needs a call that came through the command table, since it reads call.info. The name noted is
  // the table entry's, not the one typed, so "walktoo(x;1;1)" is noted as "walkto[x;1;1]".
  in.host().AddConsoleLine(std::string(call.info->name) + "[" + std::string(call.args) + "]");
  return CommandResult::Continue;
}

// Guards the numbering of the table. Command numbers count from 1, so a command's entry sits at
// its number minus 1, and 0 means the name isn't in the table.
TEST(CommandChain, TableIsComplete) {
  const auto& chain = CommandChain();
  std::set<std::string_view> names;
  std::set<int> handlers;
  for (const CommandInfo& info : chain) {
    names.insert(info.name);
    handlers.insert(info.handler);
  }
  EXPECT_EQ(names.size(), 129u);
  // There are fewer handlers than names, because twins such as walkto and runto share one.
  EXPECT_EQ(handlers.size(), static_cast<std::size_t>(kHandlerCount));
  const struct {
    const char* name;
    int number;
    int editorArgs;
  } spots[] = {{"wait", 1, 1},       {"charsimclick", 11, -1}, {"setparticles", 25, 6},
               {"quit", 35, 0},      {"setnum", 54, 2},        {"set_rect_walkmap", 86, 6},
               {"turnitoff", 127, -1}, {"loadroom", 129, 1},   {"realtime", 0, 0}};
  for (const auto& s : spots) {
    SCOPED_TRACE(s.name);
    // Stops the test on a wrong number, since the number is used as an index just below.
    ASSERT_EQ(CommandNumber(s.name), s.number);
    // "realtime" has number 0 and so no entry; 0 minus 1 would point outside the table.
    if (s.number > 0) {
      EXPECT_EQ(chain[static_cast<std::size_t>(s.number - 1)].editorArgs, s.editorArgs);
    }
  }
  // Twins are separate entries with the same handler id, so the ids are compared and not the
  // entries.
  for (const auto& [a, b] : {std::pair{"stopavi", "stopvideo"}, {"playavi", "playvideo"},
                             {"showinv", "showinventory"}, {"walkto", "runto"}}) {
    EXPECT_EQ(chain[CommandNumber(a) - 1].handler, chain[CommandNumber(b) - 1].handler) << a;
  }
}

// No line can run two different handlers: wherever one name begins another, the shorter one
// excludes the longer one or they are twins.
TEST(CommandChain, NoLineRunsTwoHandlers) {
  // Tries each ordered pair of entries. The names "shorter" and "longer" become true only after
  // the prefix test has let a pair through.
  for (const CommandInfo& shorter : CommandChain()) {
    for (const CommandInfo& longer : CommandChain()) {
      if (&shorter == &longer || !longer.name.starts_with(shorter.name)) continue;
      // "showinv" begins "showinventory", but both lead to the same handler, so the pair breaks no
      // rule.
      if (shorter.handler == longer.handler) continue;
      // Here the shorter entry must refuse the longer name, as setobj must for setobjlight. A new
      // command whose name begins with an existing one fails here until the older entry excludes
      // it.
      EXPECT_FALSE(MatchesCommand(shorter, longer.name)) << shorter.name << " runs for " << longer.name;
    }
  }
}

// Sends whole lines through the chain with every handler replaced by Record. Case doesn't matter,
// extra letters after a name are accepted, and text after the closing parenthesis is dropped. A
// blank before the name stops the match, and a line without parentheses gives empty arguments.
TEST(CommandChain, LinesRunTheirCommand) {
  const struct {
    const char* line;
    const char* ran;  // console lines of the recorder, joined
  } cases[] = {
      {"WalkTo (self; 5; 9)", "walkto[self; 5; 9]"},
      {"walkto(self;5;9) trailing", "walkto[self;5;9]"},
      {"walktoo(x;1;1)", "walkto[x;1;1]"},
      {"runto(a;1;1)", "runto[a;1;1]"},
      {" walkto(self;5;9)", ""},
      {"setobjlight(lamp;255;0;0)", "setobjlight[lamp;255;0;0]"},
      {"setobj(lamp;2)", "setobj[lamp;2]"},
      {"setcharlight(x;1;2;3)", "setcharlight[x;1;2;3]"},
      {"setchar(x;3)", "setchar[x;3]"},
      {"textscenestyle(usetext)", "textscenestyle[usetext]"},
      {"textscene(talk)", "textscene[talk]"},
      {"linkchar(a;b)", "linkchar[a;b]"},
      {"link(rope)", "link[rope]"},
      {"speechvolume(50)", "speechvolume[50]"},
      {"speech(self; Hello )", "speech[self; Hello]"},
      {"showinventory(2)", "showinv[2]"},
      {"showinv(2)", "showinv[2]"},
      {"stopvideo()", "stopvideo[]"},
      {"quitnow()", "quit[]"},
      {"hidealltext", "hidealltext[]"},
      {"c1(3)", ""},
      {"if_bool(a;true)", ""},
      {"realtime(1)", ""},
      {"nosuchcommand(1)", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto world = std::make_unique<World>();
    RecordingScriptHost host;
    Interpreter in(*world, host);
    // Covers the whole table, so no real handler can act on the world or write its own console
    // lines.
    for (const CommandInfo& info : CommandChain()) in.SetHandler(info.name, &Record);
    in.ExecuteScriptCommand(c.line);
    std::string ran;
    // Joins everything noted, so a line that ran two handlers would show two names and fail the
    // comparison.
    for (const std::string& line : host.console) ran += (ran.empty() ? "" : " ") + line;
    EXPECT_EQ(ran, c.ran);
  }
}

TEST(CommandChain, CommandsWithoutHandlersNameThemselvesInDeveloperMode) {
  auto world = std::make_unique<World>();
  RecordingScriptHost host;
  Interpreter in(*world, host);
  // Whichever command is still without its handler; playsound stands for one here.
  in.SetHandler("playsound", &NotAvailableYet);
  in.ExecuteScriptCommand("playsound(bell)");
  EXPECT_TRUE(host.console.empty());
  world->menu.DevMode = true;
  in.ExecuteScriptCommand("playsound(bell)");
  in.ExecuteScriptCommand("setnum(a;1)");  // has its handler
  // Comparing the whole console also proves that setnum wrote nothing and that the first
  // playsound, run before DevMode was on, left no message.
  EXPECT_EQ(host.console, (std::vector<std::string>{"Command not available yet: playsound"}));
}

// Feeds its own line back to the interpreter, so only the nesting limit ends the recursion.
CommandResult RunsItself(Interpreter& in, const CommandCall& call) {
  in.ExecuteScriptCommand(call.line);
  return CommandResult::Continue;
}

// The limit must be reported once, although some 40 nested calls are unwinding when it is hit.
TEST(CommandChain, NestingIsBounded) {
  auto world = std::make_unique<World>();
  RecordingScriptHost host;
  Interpreter in(*world, host);
  in.SetHandler("test", &RunsItself);
  in.ExecuteScriptCommand("test()");
  ASSERT_EQ(host.console.size(), 1u);
  EXPECT_EQ(host.console[0], "Script stopped: commands nested more than 40 deep (test())");
  // The next line from outside starts afresh.
  in.ExecuteScriptCommand("setnum(a;1)");
  EXPECT_EQ(world->GameVars[1].value, 1);
}

// Seconds become steps at 50 a second, with a point or a comma as the decimal mark. 2,25 s is
// 112.5 steps and gives 112; 0.0049 s is 0.245 and gives 0. Text that isn't a number gives no
// value, which is different from a wait of 0 steps.
TEST(Arguments, Seconds) {
  auto world = std::make_unique<World>();
  RecordingScriptHost host;
  Interpreter in(*world, host);
  // The two numbers differ on purpose for "[t]": 75 steps can only come from 1.5, as 1 would give
  // 50.
  world->GameVars[1] = Rgameint{"t", false, "", 1, 1.5};
  const struct {
    const char* text;
    std::optional<int> steps;
  } cases[] = {{"1.5", 75}, {"2,25", 112}, {"0.0049", 0}, {"3", 150}, {"2.5", 125},
               {"0,04", 2}, {"1.0005", 50}, {"[t]", 75},  {"x", std::nullopt}, {"1.x", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(SecondsArgument(in, c.text), c.steps) << c.text;
}

TEST(Arguments, TimedWaitPicksTheRunningSource) {
  const struct {
    const char* what;
    // Null stands for no source flag set, in which case the wait goes to WaitMain.
    bool ScriptState::*flag;
    int ScriptState::*counter;
  } cases[] = {
      {"main queue or cutscene", nullptr, &ScriptState::WaitMain},
      {"main script", &ScriptState::InMainScript, &ScriptState::WaitMainScript},
      {"loop 1", &ScriptState::InLoop1, &ScriptState::WaitLoop1},
      {"loop 2", &ScriptState::InLoop2, &ScriptState::WaitLoop2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto world = std::make_unique<World>();
    RecordingScriptHost host;
    Interpreter in(*world, host);
    if (c.flag != nullptr) world->script.*c.flag = true;
    SetTimedWait(in, 7);
    EXPECT_EQ(world->script.*c.counter, 7);
  }
  auto world = std::make_unique<World>();
  RecordingScriptHost host;
  Interpreter in(*world, host);
  world->script.InFunction = true;
  // Both flags are on at once, and the function must win: its slot gets the wait and loop 1's
  // counter stays at 0.
  world->script.InLoop1 = true;
  world->script.FunctionSlot = 4;
  SetTimedWait(in, -1);
  EXPECT_EQ(world->FunctionSlots[4].wait, -1);
  EXPECT_EQ(world->script.WaitLoop1, 0);  // a function's wait is its own
}

TEST(Arguments, Characters) {
  auto world = std::make_unique<World>();
  RecordingScriptHost host;
  Interpreter in(*world, host);
  World& w = *world;
  // Room characters are counted from 1, so a count of 2 covers entries 1 and 2.
  w.RoomCharCount = 2;
  w.RoomChars[1].name = "hero";
  w.RoomChars[2].name = "guard";
  const auto arg = [&](const char* line) {
    const std::string text(line);
    const CommandCall call{text, text, text, nullptr};
    return CharacterArgument(in, call, 1);
  };
  // "self" means SelfChar if that is set, otherwise the focus character looked up by name. With
  // neither, the result says stop, whereas "none" is a valid answer with index -1.
  EXPECT_TRUE(arg("self").stop);  // no self and no focus
  EXPECT_FALSE(arg("none").stop);
  EXPECT_EQ(arg("none").index, -1);
  EXPECT_EQ(arg("Guard").index, 2);
  w.view.FocusCharacter = "hero";
  EXPECT_EQ(arg("self").index, 1);
  // The focus is still on "hero", so index 2 shows that SelfChar comes first.
  w.script.SelfChar = 2;
  EXPECT_EQ(arg("self").index, 2);
  // Cells count from 1, so with a size of 20 cell 2 runs from 20 to 40 and its middle is 30.
  EXPECT_EQ(CellOfPosition(39.9, 20), 2);
  EXPECT_EQ(CellMiddle(2, 20), 30);
  EXPECT_EQ(CellMiddle(3, 5), 12);  // 12.5 to the even 12
}

}  // namespace
}  // namespace quenplay::script
