// The live-test files of a running demo game: the input is updatescript.txt in the game folder
// (line 1 the script's kind and id, then its new lines), beside the running marker
// ichlaufe.txt; the check that the logic step makes every 50th step reads and applies it and
// deletes the file. Running the replaced script is the script target's work.
#include <cstddef>
#include <cstdint>

#include "engine/logic/livetest.h"
#include "fuzz/support/demodata.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/scratchfolder.h"
#include "fuzz/support/workingworld.h"
#include "platform/fs/diskname.h"

namespace {

// The services the check is handed; it uses only the app (console lines, quitting).
class NoScripts final : public quenplay::StepScripts {
 public:
  void ExecuteScriptCommand(std::string_view) override {}
  std::string ExpandText(std::string_view text) override { return std::string(text); }
  void QueueScriptBlock(const quenplay::StringList&, std::string_view, int, std::string_view) override {}
};

class NoMedia final : public quenplay::MediaHost {
 public:
  void LoadImage(quenplay::World&, const std::string&) override {}
  int FindImageSlot(const quenplay::World&, const std::string&) override { return -1; }
  void FreeImage(quenplay::World&, int) override {}
};

class NoWalk final : public quenplay::WalkService {
 public:
  quenplay::IntPoint NextWalkStep(quenplay::World&, int, int, int, const quenplay::Rroom&) override { return {}; }
  int MirrorAnimIndex(const quenplay::World&, int animation, int, int) override { return animation; }
};

// The demo game without its frame grids and text slots: an update replaces scripts only, and
// the thousand text slots would make setting the world back after each execution the most of
// its work.
const quenplay::World& GameWithoutFramesAndTexts() {
  static const quenplay::World world = [] {
    quenplay::World w = fuzz::DemoWorldWithoutFrames();
    w.TextLines.Clear();
    return w;
  }();
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path game = fuzz::FreshScratchFolder("game");
  fuzz::WriteScratchFile("game/ichlaufe.txt", "");
  fuzz::WriteScratchFile("game/updatescript.txt", fuzz::InputBytes(data, size));
  static fuzz::WorkingWorld working(GameWithoutFramesAndTexts());
  fuzz::WorkingWorld::Use use(working);
  quenplay::World& world = use.world();
  world.game.GameFolder = platform::FromDiskName(game);
  NoScripts scripts;
  NoMedia media;
  NoWalk walk;
  quenplay::LogicApp app;
  quenplay::LaterStages stages;
  const platform::SteadyClock clock;
  quenplay::StepRandom random;
  quenplay::StepServices services{scripts, media, walk, app, stages, nullptr, clock, random};
  quenplay::CheckLiveTestFiles(world, services);
  return 0;
}
