// Headless logic steps per second of the interpreter: a 50-line main script and two 20-line
// loop blocks with conditions, variable commands and text output run every step; and the same
// game with a text scene open whose player picks a row whenever rows are offered (so the rows
// of its two levels are built every other step), with two timers set. A line at the end sets
// the two figures side by side.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/script/interpreter.h"
#include "engine/world/scriptlists.h"

namespace {

using namespace quenplay;
using namespace quenplay::script;

// Ten lines of a typical main script: counters, conditions guarding blocks and single
// commands, placeholders, strings and shown texts.
StringList MainScript() {
  StringList lines;
  for (int k = 1; k <= 5; ++k) {
    const std::string n = std::to_string(k);
    lines.push_back("setnum(frames" + n + ";+1)");
    lines.push_back("if_num(frames" + n + ";>100) {");
    lines.push_back("  setnum(frames" + n + ";0)");
    lines.push_back("  setbool(wrapped" + n + ";true)");
    lines.push_back("}");
    lines.push_back("if_bool(lit;true) setnum(light" + n + ";[frames" + n + "]*2+1)");
    lines.push_back("ifnot_bool(lit;true) { setnum(never;1) textout(9;never) }");
    lines.push_back("setstring(status" + n + ";Frame [frames" + n + "] of [limit])");
    lines.push_back("textout(" + n + ";Score [score" + n + "];10;" + n + "0)");
    lines.push_back("if_string(status" + n + ";frame 1 of 100) setnum(first;+1)");
  }
  return lines;
}

// A room's loop block of 20 lines.
std::string LoopBlock(const std::string& tag) {
  std::string block = "on (" + tag + ") {";
  for (int k = 1; k <= 5; ++k) {
    const std::string v = tag + "v" + std::to_string(k);
    block += " setnum(" + v + ";+1)";
    block += " if_num(" + v + ";>50) setnum(" + v + ";0)";
    block += " if_obj(door;1) { setstring(" + v + "s;[" + v + "]) }";
    block += " textout(1" + std::to_string(k) + ";[" + v + "])";
  }
  return block + " }";
}

std::uint64_t g_commands = 0;
std::array<CommandHandler, kHandlerCount> g_handlers{};

CommandResult Counting(Interpreter& in, const CommandCall& call) {
  ++g_commands;
  return g_handlers[static_cast<std::size_t>(call.info->handler)](in, call);
}

// The main script and the room's two loop blocks.
void BuildGame(World& w, Interpreter& in) {
  ResetBeforeLoad(w);
  w.Cutscenes[1].name = "main";
  w.Cutscenes[1].script = MainScript();
  w.CutsceneCount = 1;
  w.script.MainScript = 1;
  ScanScriptBlocks(w, 1);
  w.GameBools[1] = RGamebool{"lit", true};
  w.GameVars[1] = Rgameint{"limit", false, "", 100, 100.0};
  w.RoomCount = 1;
  w.Rooms[1].name = "hall";
  w.Rooms[1].objectCount = 1;
  w.Rooms[1].objects[1].name = "door";
  w.Rooms[1].objects[1].state = 1;
  w.Rooms[1].script = {LoopBlock("loop1"), LoopBlock("loop2")};
  w.view.CurrentRoom = 1;
  w.view.FadeState = "voll";
  in.QueueScriptBlock(w.Rooms[1].script, "loop1", 0, "on");
  in.QueueScriptBlock(w.Rooms[1].script, "loop2", 0, "on");
  in.ScanLoopBlocks(1, w.Loop1Queue[0]);
  in.ScanLoopBlocks(2, w.Loop2Queue[0]);
}

void CountCommands(Interpreter& in) {
  for (int h = 0; h < kHandlerCount; ++h) g_handlers[static_cast<std::size_t>(h)] = in.Handler(h);
  for (const CommandInfo& info : CommandChain()) in.SetHandler(info.name, &Counting);
}

void Report(benchmark::State& state, const RecordingScriptHost& host) {
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
  state.counters["commands/s"] = benchmark::Counter(static_cast<double>(g_commands),
                                                    benchmark::Counter::kIsRate);
  state.counters["commands/step"] =
      static_cast<double>(g_commands) / static_cast<double>(state.iterations());
  if (!host.console.empty()) state.SkipWithError(host.console.front().c_str());
}

void BM_LogicSteps(benchmark::State& state) {
  auto world = std::make_unique<World>();
  World& w = *world;
  RecordingScriptHost host;
  Interpreter in(w, host);
  BuildGame(w, in);

  CountCommands(in);

  g_commands = 0;
  for (auto _ : state) in.RunScripts();
  Report(state, host);
}
BENCHMARK(BM_LogicSteps);

// A dialogue of two levels of five rows, each row's block setting variables and leading to the
// other level; rows with conditions in their texts' placeholders and hidden rows among them.
StringList TalkScene() {
  StringList lines;
  for (int level = 1; level <= 2; ++level) {
    const std::string other = level == 1 ? "2" : "1";
    lines.push_back("level (" + std::to_string(level) + ") {");
    for (int row = 1; row <= 6; ++row) {
      const std::string r = std::to_string(row);
      const bool shown = row != 6;
      lines.push_back("  row (" + r + "; Question " + r + " about [topic" + r + "]; " +
                      (shown ? "true" : "false") + ") {");
      lines.push_back("    setnum(asked" + r + ";+1) setstring(topic" + r + ";[asked" + r + "])");
      lines.push_back("    if_num(asked" + r + ";>3) activate(self;" + other + ";6)");
      lines.push_back("    gotolevel(" + other + ")");
      lines.push_back("  }");
    }
    lines.push_back("}");
  }
  return lines;
}

void BM_TextSceneSteps(benchmark::State& state) {
  auto world = std::make_unique<World>();
  World& w = *world;
  RecordingScriptHost host;
  Interpreter in(w, host);
  BuildGame(w, in);
  w.Cutscenes[2].name = "talk";
  w.Cutscenes[2].script = TalkScene();
  w.CutsceneCount = 2;
  // Two timers set; they stand still while the scene is open, as the scheduler keeps them.
  w.ScriptTimers[1] = ScriptTimer{"setnum(late;1)", 100};
  w.ScriptTimers[2] = ScriptTimer{"setnum(later;1)", 150};
  in.ExecuteScriptCommand("textscene(talk)");
  CountCommands(in);

  g_commands = 0;
  int pick = 0;
  for (auto _ : state) {
    if (w.TextMode.state == 2) in.ChooseTextSceneRow(1 + (pick++ % w.TextMode.shownCount));
    in.TextSceneRows();
    in.RunScripts();
  }
  Report(state, host);
  if (!w.TextMode.active) state.SkipWithError("the text scene ended");
}
BENCHMARK(BM_TextSceneSteps);

// Single lines through the executor, to see what one command costs.
void BM_Line(benchmark::State& state, const char* line) {
  auto world = std::make_unique<World>();
  RecordingScriptHost host;
  Interpreter in(*world, host);
  ResetBeforeLoad(*world);
  for (int i = 1; i <= 40; ++i) world->GameVars[i].name = "var" + std::to_string(i);
  for (auto _ : state) in.ExecuteScriptCommand(line);
}
BENCHMARK_CAPTURE(BM_Line, setnum, "setnum(x;+1)");
BENCHMARK_CAPTURE(BM_Line, setstring, "setstring(s;Frame [x] of [var40])");
BENCHMARK_CAPTURE(BM_Line, textout, "textout(1;Score [x];10;10)");

}  // namespace

namespace {

// Keeps the steps/s figure of each benchmark for the line that sets them side by side.
class StepsReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto found = run.counters.find("steps/s");
      if (found != run.counters.end()) steps[run.benchmark_name()] = found->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> steps;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  StepsReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto scene = reporter.steps.find("BM_TextSceneSteps");
  const auto today = reporter.steps.find("BM_LogicSteps");
  if (scene != reporter.steps.end() && today != reporter.steps.end()) {
    std::printf("text scene open, two timers: %.0f steps/s (aim: at least 20000); "
                "main script and loops: %.0f steps/s\n",
                scene->second, today->second);
  }
  benchmark::Shutdown();
  return 0;
}
