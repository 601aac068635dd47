// quenplay-tool frames: loads a game folder, runs frames of the engine's frame loop on a hidden
// GL screen and writes the last picture as a PNG file.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "common/file/atomicfile.h"
#include "common/text/cp1252.h"
#include "common/text/numbers.h"
#include "engine/app/gamescreen.h"
#include "engine/loader/gameloader.h"
#include "engine/media/bitmapfonts.h"
#include "engine/media/imagecache.h"
#include "engine/media/mediaarchives.h"
#include "engine/media/permanentimages.h"
#include "engine/world/world.h"
#include "platform/image/image.h"
#include "platform/image/pngcodec.h"
#include "tools/quenplay-tool/commands.h"

namespace quenplaytool {

namespace {

constexpr const char* kUsage = "usage: quenplay-tool frames GAMEDIR N OUT.png [--events FILE]\n";

// Time that advances one fiftieth of a second per frame: at the normal speed every frame runs
// one logic step, whatever the machine's speed.
class FrameClock final : public platform::Clock {
 public:
  double Seconds() const override { return static_cast<double>(frames_) / 50.0; }
  void NextFrame() { ++frames_; }

 private:
  long long frames_ = 0;
};

void Message(const std::string& cp1252) {
  std::fprintf(stderr, "%s\n", common::Cp1252ToUtf8(cp1252).c_str());
}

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

  quenplay::GameDataRequest request;
  request.gameFolder = std::filesystem::absolute(arguments[0]);
  request.executableName = request.gameFolder.filename().string();
  auto world = std::make_unique<quenplay::World>();
  quenplay::GameData data;
  std::string error;
  if (!quenplay::LoadGameData(*world, request, data, error)) {
    Message(error);
    return 1;
  }
  quenplay::ResetRunState(*world);
  world->targets.CanvasAntialias = world->game.Antialias;

  FrameClock clock;
  quenplay::GameScreenOptions options;
  options.title = data.windowTitle;
  options.hidden = true;
  options.vsync = false;
  auto screen = quenplay::GameScreen::Open(*world, options, clock, &error);
  if (!screen) {
    Message("Could not start graphics: " + error);
    return 1;
  }
  quenplay::MediaArchives archives(data.dataFolder, data.archivePassword);
  quenplay::ImageCache images(*world, archives, screen->Device(), Message);
  images.LoadHolePicture();
  if (!quenplay::LoadFonts(*world, archives, screen->Device(), error)) Message(error);
  quenplay::LoadPermanentImages(*world, images);
  screen->Frames().SetImageCache(&images);

  for (int i = 0; i < *frames; ++i) {
    clock.NextFrame();
    screen->Idle();
  }

  const platform::RgbaPixels shown = screen->Device().ReadBackBuffer();
  platform::Image picture;
  picture.width = shown.width;
  picture.height = shown.height;
  picture.pixels = shown.rgba;
  for (std::size_t k = 3; k < picture.pixels.size(); k += 4) picture.pixels[k] = 255;  // the screen
  std::string png;
  if (!platform::EncodePng(picture, png, &error) ||
      !common::ReplaceFile(std::filesystem::path(arguments[2]), png, &error)) {
    std::fprintf(stderr, "quenplay-tool frames: cannot write %s: %s\n", arguments[2].c_str(),
                 error.c_str());
    return 1;
  }
  images.FreeAllImages();
  quenplay::FreeFonts(*world, screen->Device());
  return 0;
}

}  // namespace quenplaytool
