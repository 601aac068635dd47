/*
 * Runs a game without a visible window for a set number of frames and saves pictures of them.
 * CaptureFrames replaces the clock, the frame limit and the wiring in the options, then lets
 * GameApp run; its frame handler moves the clock, draws and reads pictures back. The last picture
 * is kept in memory and written once the run has ended well.
 */
#include "engine/app/framecapture.h"

#include <string>
#include <utility>

#include "common/file/atomicfile.h"
#include "engine/app/gamewiring.h"
#include "platform/image/image.h"
#include "platform/image/pngcodec.h"

namespace quenplay {

namespace {

class FrameClock final : public platform::Clock {
 public:
  // Divides a whole count, so no rounding error builds up: frame 75 is at 1.5 seconds.
  double Seconds() const override { return static_cast<double>(frames_) / 50.0; }
  void NextFrame() { ++frames_; }

 private:
  long long frames_ = 0;
};

// What the screen shows, as a PNG file; false with the reason.
bool WritePicture(platform::RgbaPixels shown, const std::filesystem::path& png, std::string* error) {
  platform::Image picture;
  picture.width = shown.width;
  picture.height = shown.height;
  picture.pixels = std::move(shown.rgba);
  // What the screen shows is opaque, whatever alpha the back buffer kept.
  for (std::size_t k = 3; k < picture.pixels.size(); k += 4) picture.pixels[k] = 255;
  std::string bytes;
  std::string why;
  if (!platform::EncodePng(picture, bytes, &why) || !common::ReplaceFile(png, bytes, &why)) {
    if (error != nullptr) *error = "cannot write " + png.string() + ": " + why;
    return false;
  }
  return true;
}

}  // namespace

int CaptureFrames(GameAppOptions options, int frames, const std::filesystem::path& png,
                  std::string* error,
                  const std::function<void(GameApp& app, int frame)>& beforeFrame,
                  const std::map<int, std::filesystem::path>& earlier) {
  FrameClock clock;
  platform::RgbaPixels shown;
  int run = 0;
  bool written = true;
  std::size_t earlierWritten = 0;
  // Taken out first, because options.wire is overwritten below by the function that calls it.
  std::function<void(GameApp&)> wire = std::move(options.wire);
  options.hidden = true;
  options.frameLimit = frames;
  options.clock = &clock;
  options.wire = [&](GameApp& app) {
    if (wire) {
      wire(app);
    } else {
      WireGame(app);
    }
    app.SetFrameHandler([&] {
      clock.NextFrame();
      if (beforeFrame) beforeFrame(app, run + 1);
      app.Screen()->Frames().PowertimerTimer();
      ++run;
      if (const auto at = earlier.find(run); at != earlier.end() && written) {
        written = WritePicture(app.Device()->ReadBackBuffer(), at->second, error);
        ++earlierWritten;
      }
      // Read while the device is still open: once Run has returned, the screen is closed.
      if (run >= frames || app.Ending()) shown = app.Device()->ReadBackBuffer();
    });
  };
  GameApp app(std::move(options));
  const int code = app.Run();
  if (code != kExitOk) {
    if (error != nullptr) {
      *error = code == kExitAlreadyRunning ? "another game is running" : "the game did not start";
    }
    return code;
  }
  // With pictures wanted after frames 5 and 200 and a game that ends at 60, one of two was
  // written, which is an error. If a write failed before, its own reason is kept.
  if (written && earlierWritten < earlier.size()) {
    written = false;
    if (error != nullptr) *error = "the game ended after frame " + std::to_string(run);
  }
  if (!written || !WritePicture(std::move(shown), png, error)) return kExitStartupFailed;
  return kExitOk;
}

}  // namespace quenplay
