// Headless logic steps per second of the interpreter: a 50-line main script and two 20-line
// loop blocks with conditions, variable commands and text output run every step.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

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

void BM_LogicSteps(benchmark::State& state) {
  auto world = std::make_unique<World>();
  World& w = *world;
  RecordingScriptHost host;
  Interpreter in(w, host);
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

  for (int h = 0; h < kHandlerCount; ++h) g_handlers[static_cast<std::size_t>(h)] = in.Handler(h);
  for (const CommandInfo& info : CommandChain()) in.SetHandler(info.name, &Counting);

  g_commands = 0;
  for (auto _ : state) in.RunScripts();
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
  state.counters["commands/s"] = benchmark::Counter(static_cast<double>(g_commands),
                                                    benchmark::Counter::kIsRate);
  state.counters["commands/step"] =
      static_cast<double>(g_commands) / static_cast<double>(state.iterations());
  if (!host.console.empty()) state.SkipWithError(host.console.front().c_str());
}
BENCHMARK(BM_LogicSteps);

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

BENCHMARK_MAIN();
