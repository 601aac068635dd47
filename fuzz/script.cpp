// A script text run in the demo game: the input's lines, cleaned of comments as the loader
// cleans them, become a named script that runs as the cutscene and is the main script at once;
// then whole logic steps run (scheduling, the rows step, characters walking on the path finder)
// until the game quits or the step budget is spent. Every command of the interpreter, its
// reader, conditions, expressions and placeholders are reached from here.
#include <cstddef>
#include <cstdint>

#include "common/text/lines.h"
#include "engine/world/scriptlists.h"
#include "fuzz/support/demodata.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/gamesteps.h"
#include "fuzz/support/workingworld.h"

namespace {

constexpr int kSteps = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::WorkingWorld working(fuzz::DemoWorld());
  fuzz::WorkingWorld::Use use(working);
  quenplay::World& world = use.world();
  quenplay::StringList lines = common::SplitLines(fuzz::InputBytes(data, size));
  quenplay::StripScriptComments(lines);
  const int slot = ++world.CutsceneCount;
  world.Cutscenes[slot] = quenplay::Rcutscene{"fuzz", lines};
  world.CutMode = quenplay::Rcutmode{};
  world.CutMode.running = true;
  world.CutMode.name = "fuzz";
  world.script.MainScript = slot;
  quenplay::ScanScriptBlocks(world, slot);
  fuzz::GameSteps(world).Step(kSteps);
  return 0;
}
