// A video played against given times: the picture due, pictures passed over, the end, and the
// one texture that holds the picture, refreshed in place or made anew.
#include "platform/video/videoplayback.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/mediaclips.h"
#include "tests/support/quietdevices.h"
#include "tests/support/tempdir.h"

namespace {

using platform::TextureId;
using platform::VideoPlayback;

// Counts what is made, refreshed and freed; refreshing in place can be switched off.
class TextureLog final : public testsupport::QuietCanvas {
 public:
  TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override {
    calls.push_back("create " + std::to_string(width) + "x" + std::to_string(height));
    last.assign(rgba.begin(), rgba.end());
    return ++next_;
  }
  void FreeTexture(TextureId texture) override { calls.push_back("free " + std::to_string(texture)); }
  bool UpdateTexture(TextureId texture, int, int, std::span<const std::uint8_t> rgba) override {
    if (!inPlace) return false;
    calls.push_back("update " + std::to_string(texture));
    last.assign(rgba.begin(), rgba.end());
    return true;
  }

  bool inPlace = true;
  std::vector<std::string> calls;
  std::vector<std::uint8_t> last;

 private:
  TextureId next_ = 0;
};

class VideoPlaybackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = dir_ / "clip.avi";
    if (!testsupport::WriteClip(file_, {.width = 64, .height = 48, .fps = 10, .seconds = 1.0,
                                        .colour = "0x20c040"})) {
      GTEST_SKIP() << "ffmpeg is not installed";
    }
  }
  testsupport::TempDir dir_;
  std::filesystem::path file_;
};

TEST_F(VideoPlaybackTest, ThePictureDueFollowsTheTimesGiven) {
  std::string error;
  auto video = VideoPlayback::Open(file_, &error);
  ASSERT_NE(video, nullptr) << error;
  EXPECT_EQ(video->Width(), 64);
  EXPECT_EQ(video->Height(), 48);
  EXPECT_NEAR(video->DurationSeconds(), 1.0, 0.15);
  struct Row {
    double seconds;
    bool changed;
    int due;  // pictures that became the one due so far
    bool ended;
  };
  // Ten pictures, one every tenth of a second; the first shows at once.
  const Row rows[] = {
      {0.0, true, 1, false},  {0.05, false, 1, false}, {0.35, true, 4, false},
      {0.35, false, 4, false}, {5.0, true, 10, true},   {6.0, false, 10, true},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(video->Advance(r.seconds), r.changed) << r.seconds;
    EXPECT_EQ(video->PicturesDue(), r.due) << r.seconds;
    EXPECT_EQ(video->Ended(), r.ended) << r.seconds;
  }
  EXPECT_EQ(video->PicturesDecoded(), 10);
  // The last picture stays the one due.
  ASSERT_EQ(video->Picture().width, 64);
  ASSERT_EQ(video->Picture().height, 48);
  const std::uint8_t* p = &video->Picture().pixels[(20 * 64 + 30) * 4];
  EXPECT_NEAR(p[0], 0x20, 6);
  EXPECT_NEAR(p[1], 0xc0, 6);
  EXPECT_NEAR(p[2], 0x40, 6);
}

TEST_F(VideoPlaybackTest, OneTextureHoldsThePictureDue) {
  for (const bool inPlace : {true, false}) {
    auto video = VideoPlayback::Open(file_);
    ASSERT_NE(video, nullptr);
    TextureLog device;
    device.inPlace = inPlace;
    EXPECT_EQ(video->Texture(device), 0u);  // no picture yet
    video->Advance(0.0);
    const TextureId first = video->Texture(device);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(video->Texture(device), first);  // unchanged: not sent again
    ASSERT_EQ(device.last.size(), 64u * 48u * 4u);
    video->Advance(0.5);
    const TextureId second = video->Texture(device);
    video.reset();
    if (inPlace) {
      EXPECT_EQ(second, first);
      EXPECT_EQ(device.calls, (std::vector<std::string>{"create 64x48", "update 1", "free 1"}));
    } else {
      EXPECT_EQ(second, 2u);
      EXPECT_EQ(device.calls,
                (std::vector<std::string>{"create 64x48", "free 1", "create 64x48", "free 2"}));
    }
  }
}

TEST_F(VideoPlaybackTest, WhatIsNoVideoDoesNotOpen) {
  const auto text = dir_ / "notes.avi";
  ASSERT_TRUE(testsupport::WriteFileBytes(text, "not a video at all"));
  std::string error;
  EXPECT_EQ(VideoPlayback::Open(text, &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(VideoPlayback::Open(dir_ / "absent.avi", &error), nullptr);
}

}  // namespace
