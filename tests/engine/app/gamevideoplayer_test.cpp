// The game's video player on a hidden GL screen: a clip made by the ffmpeg program is decoded
// in step with the game's clock, stretched into its rectangle over what was drawn before, its
// sound track handed to the sound device, and taken away again.
#include "engine/app/gamevideoplayer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/nullaudiodevice.h"
#include "platform/audio/recordingaudiodevice.h"
#include "platform/gl/gldevice.h"
#include "tests/support/mediaclips.h"
#include "tests/support/tempdir.h"

namespace quenplay {
namespace {

class ManualClock final : public platform::Clock {
 public:
  double Seconds() const override { return now; }
  double now = 100.0;
};

bool Near(platform::Colour got, int r, int g, int b, int tolerance = 8) {
  return std::abs(platform::ColourRed(got) - r) <= tolerance &&
         std::abs(platform::ColourGreen(got) - g) <= tolerance &&
         std::abs(platform::ColourBlue(got) - b) <= tolerance;
}

class GameVideoPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clip_ = dir_ / "intro.avi";
    if (!testsupport::WriteClip(clip_, {.width = 64, .height = 48, .fps = 10, .seconds = 1.0,
                                        .colour = "0x3060c0", .toneHz = 440})) {
      GTEST_SKIP() << "ffmpeg is not installed";
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::GlDeviceOptions options;
    options.width = 160;
    options.height = 120;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    device_ = platform::GlDevice::Open(options, &error);
    ASSERT_NE(device_, nullptr) << error;
  }

  // One frame: the game's picture (grey) and the video over it.
  platform::RgbaPixels Frame(GameVideoPlayer& player) {
    device_->Render(0xFF808080, true, [&] { player.Draw(*device_); });
    return device_->ReadBackBuffer();
  }

  testsupport::TempDir dir_;
  std::filesystem::path clip_;
  std::unique_ptr<platform::GlDevice> device_;
  ManualClock clock_;
  platform::NullAudioDevice null_;
  platform::RecordingAudioDevice audio_{null_};
};

TEST_F(GameVideoPlayerTest, PicturesFollowTheClockInTheirRectangle) {
  GameVideoPlayer player(audio_, clock_);
  std::string error;
  const auto seconds = player.Play(clip_, VideoArea{10, 20, 100, 50}, &error);
  ASSERT_TRUE(seconds.has_value()) << error;
  EXPECT_NEAR(*seconds, 1.0, 0.15);
  EXPECT_TRUE(player.Playing());
  // The sound track plays through the game's sound device.
  EXPECT_EQ(audio_.Lines(), (std::vector<std::string>{"open 1 memory loop=0 reverb=0", "play 1"}));

  platform::RgbaPixels shown = Frame(player);
  EXPECT_TRUE(Near(shown.At(11, 21), 0x30, 0x60, 0xc0)) << std::hex << shown.At(11, 21);
  EXPECT_TRUE(Near(shown.At(108, 68), 0x30, 0x60, 0xc0));
  EXPECT_TRUE(Near(shown.At(9, 30), 0x80, 0x80, 0x80));   // left of the rectangle
  EXPECT_TRUE(Near(shown.At(60, 71), 0x80, 0x80, 0x80));  // below it
  ASSERT_NE(player.Playback(), nullptr);
  EXPECT_EQ(player.Playback()->PicturesDue(), 1);

  clock_.now += 0.55;
  Frame(player);
  EXPECT_EQ(player.Playback()->PicturesDue(), 6);
  // Run out: every picture was shown or passed, the last one stays.
  clock_.now += 3.0;
  shown = Frame(player);
  EXPECT_EQ(player.Playback()->PicturesDue(), 10);
  EXPECT_TRUE(player.Playback()->Ended());
  EXPECT_EQ(player.Playback()->Picture().width, 64);
  EXPECT_EQ(player.Playback()->Picture().height, 48);
  EXPECT_TRUE(Near(shown.At(50, 40), 0x30, 0x60, 0xc0));

  audio_.Clear();
  player.Stop();
  EXPECT_FALSE(player.Playing());
  EXPECT_EQ(audio_.Lines(), (std::vector<std::string>{"free 1"}));
  shown = Frame(player);
  EXPECT_TRUE(Near(shown.At(50, 40), 0x80, 0x80, 0x80));
}

TEST_F(GameVideoPlayerTest, ANewVideoReplacesThePlayingOneAndBrokenFilesAreNamed) {
  GameVideoPlayer player(audio_, clock_);
  ASSERT_TRUE(player.Play(clip_, VideoArea{0, 0, 160, 120}, nullptr));
  const auto silent = dir_ / "silent.avi";
  ASSERT_TRUE(testsupport::WriteClip(silent, {.width = 32, .height = 32, .colour = "0xff0000"}));
  audio_.Clear();
  ASSERT_TRUE(player.Play(silent, VideoArea{0, 0, 160, 120}, nullptr));
  // The first video's sound goes; the second has none.
  EXPECT_EQ(audio_.Lines(), (std::vector<std::string>{"free 1"}));
  EXPECT_TRUE(Near(Frame(player).At(80, 60), 0xff, 0, 0));

  const auto broken = dir_ / "broken.avi";
  ASSERT_TRUE(testsupport::WriteFileBytes(broken, "RIFF but nothing more"));
  std::string error;
  EXPECT_FALSE(player.Play(broken, VideoArea{0, 0, 160, 120}, &error).has_value());
  EXPECT_FALSE(player.Playing());
  // The reason names the file, not the folder it was unpacked into.
  EXPECT_EQ(error.rfind("broken.avi", 0), 0u) << error;
  EXPECT_EQ(error.find(dir_.path().string()), std::string::npos) << error;
}

}  // namespace
}  // namespace quenplay
