// quenplay-tool frames: starts a game folder as the engine does, runs frames of the engine's
// frame loop with its logic steps on a hidden screen (one step a frame) and writes the last
// picture as a PNG file. Like a running game it makes saves/, data/temp and ichlaufe.txt and
// removes the last two at the end. The events of an events file (the steps tool's) are applied
// before the frame whose step they name, so a run can point, click and capture; "--at K FILE"
// writes the picture after frame K as well, so one run can capture several moments.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "engine/app/framecapture.h"
#include "engine/app/gamelogic.h"
#include "engine/app/gamewiring.h"
#include "engine/app/runninggame.h"
#include "tools/quenplay-tool/commands.h"
#include "tools/quenplay-tool/steps/stepevents.h"

namespace quenplaytool {

namespace {

constexpr const char* kUsage =
    "usage: quenplay-tool frames GAMEDIR N OUT.png [--events FILE] [--at K FILE.png]...\n";

// The game on the hidden screen, as the events see it.
class ScreenGame final : public quenplay::RunningGame {
 public:
  ScreenGame(quenplay::GameApp& app, quenplay::GameLogic& logic) : app_(app), logic_(logic) {}
  quenplay::World& world() override { return app_.world(); }
  quenplay::GameLogic& logic() override { return logic_; }

 private:
  quenplay::GameApp& app_;
  quenplay::GameLogic& logic_;
};

}  // namespace

int RunFrames(const Arguments& arguments) {
  if (arguments.size() < 3) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  const auto frames = common::StrToInt(arguments[1]);
  if (!frames || *frames < 1) {
    std::fprintf(stderr, "quenplay-tool frames: N must be a number of frames from 1\n");
    return 2;
  }
  std::vector<StepEvent> events;
  std::map<int, std::filesystem::path> earlier;
  for (std::size_t i = 3; i < arguments.size(); ++i) {
    if (arguments[i] == "--events" && i + 1 < arguments.size()) {
      auto read = ReadEvents(arguments[++i]);
      if (!read) return 1;
      events = std::move(*read);
    } else if (arguments[i] == "--at" && i + 2 < arguments.size()) {
      const auto at = common::StrToInt(arguments[i + 1]);
      if (!at || *at < 1 || *at > *frames) {
        std::fprintf(stderr, "quenplay-tool frames: --at K must be a frame from 1 to N\n");
        return 2;
      }
      earlier[*at] = arguments[i + 2];
      i += 2;
    } else {
      std::fprintf(stderr, "%s", kUsage);
      return 2;
    }
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);

  std::optional<ScreenGame> game;
  quenplay::GameAppOptions options;
  options.request.gameFolder = std::filesystem::absolute(arguments[0]);
  options.request.executableName = options.request.gameFolder.filename().string();
  // A window of the game's size: the tool never switches the display.
  options.request.arguments = {"-window", "-novsync"};
  options.wire = [&](quenplay::GameApp& app) { game.emplace(app, quenplay::WireGame(app)); };
  const auto beforeFrame = [&](quenplay::GameApp&, int frame) {
    if (!game) return;
    EventContext context{*game};
    for (const StepEvent& event : events) {
      if (event.step == frame) ApplyEvent(context, event);
    }
  };
  std::string error;
  const int code =
      quenplay::CaptureFrames(std::move(options), *frames, arguments[2], &error, beforeFrame, earlier);
  if (code != quenplay::kExitOk) {
    std::fprintf(stderr, "quenplay-tool frames: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace quenplaytool
