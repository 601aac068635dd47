// quenplay-tool frames: starts a game folder as the engine does, runs frames of the engine's
// frame loop with its logic steps on a hidden screen (one step a frame) and writes the last
// picture as a PNG file. Like a running game it makes saves/, data/temp and ichlaufe.txt and
// removes the last two at the end.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/text/numbers.h"
#include "engine/app/framecapture.h"
#include "tools/quenplay-tool/commands.h"

namespace quenplaytool {

namespace {

constexpr const char* kUsage = "usage: quenplay-tool frames GAMEDIR N OUT.png [--events FILE]\n";

}  // namespace

int RunFrames(const Arguments& arguments) {
  if (arguments.size() != 3 && !(arguments.size() == 5 && arguments[3] == "--events")) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  const auto frames = common::StrToInt(arguments[1]);
  if (!frames || *frames < 1) {
    std::fprintf(stderr, "quenplay-tool frames: N must be a number of frames from 1\n");
    return 2;
  }
  if (arguments.size() == 5) {
    if (!std::filesystem::is_regular_file(arguments[4])) {
      std::fprintf(stderr, "quenplay-tool frames: cannot read the events file %s\n",
                   arguments[4].c_str());
      return 1;
    }
    std::fprintf(stderr,
                 "quenplay-tool frames: the events are not applied: the engine has no "
                 "pointer input yet\n");
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);

  quenplay::GameAppOptions options;
  options.request.gameFolder = std::filesystem::absolute(arguments[0]);
  options.request.executableName = options.request.gameFolder.filename().string();
  // A window of the game's size: the tool never switches the display.
  options.request.arguments = {"-window", "-novsync"};
  std::string error;
  const int code = quenplay::CaptureFrames(std::move(options), *frames, arguments[2], &error);
  if (code != quenplay::kExitOk) {
    std::fprintf(stderr, "quenplay-tool frames: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace quenplaytool
