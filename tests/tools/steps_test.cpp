// quenplay-tool steps on a built game whose start cutscene opens a two-level text scene: rows
// chosen with choose events, variables, timers and the console read with --print, and the
// fields of every step with --trace.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/text/lines.h"
#include "tests/engine/startup/startupfixture.h"
#include "tests/support/tempdir.h"
#include "tests/tools/toolrun.h"

namespace {

using testsupport::TempDir;
using toolrun::Tool;
using toolrun::ToolRun;

// The game: the start cutscene sets variables and two timers, starts an endless function that
// counts once a second and opens the scene "talk". Level 1 row 3 shows once row 1 was chosen;
// row 2 leads to level 2, whose "Goodbye" ends the scene.
struct TalkGame {
  TalkGame() {
    fixturegame::Game game = startupfixture::GameAt("640");
    game.cutscenes = {
        {"Intro",
         {"setnum(visits;1) setstring(hero;Anna)", "timer(2) setnum(late;1)",
          "timer(3) setnum(later;1)", "if_num(ghost;>0) setnum(never;1)",
          "function(ticker;inf)", "textscene(talk)"}},
        {"ticker", {"setnum(ticks;+1) wait(1)"}},
        {"talk",
         {"level (1) {", "  row (1; Who are you?; true) { setnum(asked;+1) activate(self;1;3) }",
          "  row (2; Tell me more; true) { gotolevel(2) }",
          "  row (3; And the lamp?; false) { setbool(lamp;true) }", "}", "level (2) {",
          "  row (1; Back; true) { gotolevel(1) }",
          "  row (2; Goodbye; true) { setnum(done;1) endscene() }", "}"}}};
    EXPECT_TRUE(startupfixture::WriteGameFolder(dir / "game", game));
    EXPECT_TRUE(testsupport::WriteFileBytes(
        dir / "events.txt",
        "# rows are offered from step 2 on\nstep 5 choose 1\nstep 8 choose 2\nstep 20 choose 2\n"));
  }

  ToolRun Steps(int steps, const std::vector<std::string>& options) {
    return toolrun::Steps(dir, steps, options);
  }

  TempDir dir;
};

TEST(StepsTool, PrintsTheInterpretersFields) {
  TalkGame game;
  const ToolRun run = game.Steps(60, {"--print", "num:visits", "--print", "string:hero",
                                  "--print", "num:asked", "--print", "num:done",
                                  "--print", "num:ticks", "--print", "num:nothing",
                                  "--print", "real:ticks", "--print", "bool:lamp",
                                  "--print", "string:nothing", "--print", "timers",
                                  "--print", "rows", "--print", "queue:main",
                                  "--print", "FadeState", "--print", "TimerSpeed",
                                  "--print", "PanelClosing", "--print", "console"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The timers were set during the cutscene and stand still while no room is shown.
  const std::string console = "console=";
  ASSERT_NE(run.out.find(console), std::string::npos) << run.out;
  EXPECT_EQ(run.out.substr(0, run.out.find(console)),
            "num:visits=1\nstring:hero=Anna\nnum:asked=1\nnum:done=1\nnum:ticks=2\n"
            "num:nothing=0\nreal:ticks=2\nbool:lamp=unset\nstring:nothing=unset\n"
            "timers=1:100 | 2:150\nrows=\nqueue:main=\nFadeState=leer\nTimerSpeed=50\n"
            "PanelClosing=false\n");
  // The start-up's lines come first; the status mark of status lines is not printed.
  const std::string log = run.out.substr(run.out.find(console));
  EXPECT_NE(log.find(" | Starting first cutscene... | "), std::string::npos) << log;
  EXPECT_TRUE(log.ends_with(
      " | Warning : Variable ghost was used with if_num before being set with setnum!\n"))
      << log;
  EXPECT_EQ(log.find("\xC2\xA6"), std::string::npos) << log;
}

TEST(StepsTool, TracesTheRowsStepByStep) {
  TalkGame game;
  const ToolRun run = game.Steps(30, {"--trace", "--print", "rows", "--print", "PanelFade.level",
                                  "--print", "PanelClosing", "--print", "num:ticks"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = common::SplitLines(run.out);
  ASSERT_EQ(lines.size(), 34u) << run.out;
  const auto at = [&](int step) { return lines[static_cast<std::size_t>(step - 1)]; };
  EXPECT_EQ(at(1), "step 1: rows= PanelFade.level=0 PanelClosing=false num:ticks=1");
  EXPECT_EQ(at(2), "step 2: rows=Who are you? | Tell me more PanelFade.level=1 PanelClosing=false "
                   "num:ticks=1");
  // Row 1 chosen before step 5: its block runs there; the rows come back in step 6 with row 3.
  EXPECT_EQ(at(5), "step 5: rows= PanelFade.level=2 PanelClosing=false num:ticks=1");
  EXPECT_EQ(at(6), "step 6: rows=Who are you? | Tell me more | And the lamp? PanelFade.level=0 "
                   "PanelClosing=false num:ticks=1");
  // Level 2 from step 9; "Goodbye" chosen before step 20 lets the panel fade out first.
  EXPECT_EQ(at(9), "step 9: rows=Back | Goodbye PanelFade.level=0 PanelClosing=false num:ticks=1");
  EXPECT_EQ(at(20), "step 20: rows= PanelFade.level=9 PanelClosing=true num:ticks=1");
  EXPECT_EQ(at(28), "step 28: rows= PanelFade.level=1 PanelClosing=true num:ticks=1");
  EXPECT_EQ(at(29), "step 29: rows= PanelFade.level=0 PanelClosing=false num:ticks=1");
  EXPECT_EQ(lines[30], "rows=");
}

// Events are applied at their steps whatever their order in the file (those of one step in file
// order); the memory fields give the tool's resident memory in kB.
TEST(StepsTool, AppliesEventsByStepAndPrintsItsMemory) {
  TalkGame game;
  const ToolRun ordered = game.Steps(60, {"--print", "num:asked", "--print", "num:done"});
  ASSERT_TRUE(testsupport::WriteFileBytes(game.dir / "events.txt",
                                          "step 20 choose 2\nstep 8 choose 2\nstep 5 choose 1\n"));
  const ToolRun reversed =
      game.Steps(60, {"--print", "num:asked", "--print", "num:done", "--print", "VmRSS", "--print", "VmHWM"});
  ASSERT_EQ(reversed.status, 0) << reversed.err;
  EXPECT_EQ(ordered.out, "num:asked=1\nnum:done=1\n");
  const std::vector<std::string> lines = common::SplitLines(reversed.out);
  ASSERT_EQ(lines.size(), 4u) << reversed.out;
  EXPECT_EQ(lines[0] + "\n" + lines[1] + "\n", ordered.out);
  for (const auto& [line, field] : {std::pair{lines[2], "VmRSS="}, std::pair{lines[3], "VmHWM="}}) {
    ASSERT_TRUE(line.starts_with(field)) << line;
    EXPECT_GT(std::stol(line.substr(std::string(field).size())), 1000) << line;
  }
}

// Steps counts the logic steps run: all N, or those up to the step at which the game ended.
TEST(StepsTool, CountsTheStepsRunUntilTheGameEnds) {
  TalkGame game;
  const struct {
    const char* events;
    const char* steps;
  } cases[] = {{"step 5 choose 1\n", "Steps=40\n"}, {"step 5 choose 1\nstep 12 command quit()\n", "Steps=12\n"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(testsupport::WriteFileBytes(game.dir / "events.txt", c.events));
    const ToolRun run = game.Steps(40, {"--print", "Steps"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.steps) << c.events;
  }
}

TEST(StepsTool, NamesAnUnknownFieldAndListsEveryForm) {
  TalkGame game;
  const ToolRun unknown = game.Steps(3, {"--trace", "--print", "num:visits", "--print", "nosuch"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_NE(unknown.err.find("unknown field nosuch"), std::string::npos) << unknown.err;

  const ToolRun usage = Tool({}, game.dir);
  EXPECT_EQ(usage.status, 2);
  for (const char* form : {"--trace", "choose R", "num:NAME", "real:NAME", "bool:NAME",
                           "string:NAME", "queue:main", "rows", "timers", "console",
                           "PanelFade.level", "WaitMain", "FadeState", "VmRSS", "VmHWM", "Steps"}) {
    EXPECT_NE(usage.err.find(form), std::string::npos) << form;
  }
}

}  // namespace
