// Video decoding through ffmpeg, on clips made by the ffmpeg program: picture size, the pictures
// in display order with their times, the colour that comes out, rewinding, and the sound track
// as a WAV file image.
#include "platform/video/videodecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "tests/support/mediaclips.h"
#include "tests/support/tempdir.h"

namespace {

using platform::VideoDecoder;
using platform::VideoFrame;

// Reads four bytes, lowest first: 22 56 00 00 is 0x5622 = 22050. The last byte is cast to unsigned
// before its shift, since 0x80 or more would not fit a signed int.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Every test gets its own folder and makes its clips there. Clip returns an empty path when the
// clip could not be written, and the tests then skip instead of failing.
class VideoDecoderTest : public ::testing::Test {
protected:
  std::filesystem::path Clip(const testsupport::ClipOptions& clip, const std::string& name = "clip.avi") {
    const auto file = dir_ / name;
    if (!testsupport::WriteClip(file, clip)) return {};
    return file;
  }
  testsupport::TempDir dir_;
};

TEST_F(VideoDecoderTest, GivesEveryPictureInOrderWithItsColourAndTime) {
  const auto file = Clip({.width = 64, .height = 48, .fps = 10, .seconds = 1.0, .colour = "0x2060e0"});
  if (file.empty()) GTEST_SKIP() << "ffmpeg is not installed";
  std::string error;
  const auto video = VideoDecoder::Open(file, &error);
  ASSERT_NE(video, nullptr) << error;
  EXPECT_EQ(video->Width(), 64);
  EXPECT_EQ(video->Height(), 48);
  EXPECT_NEAR(video->DurationSeconds(), 1.0, 0.15);

  VideoFrame frame;
  std::vector<double> times;
  // Read returns false once there are no more pictures, which ends the loop; the same frame object
  // is filled each time.
  while (video->Read(frame)) {
    ASSERT_EQ(frame.image.width, 64);
    ASSERT_EQ(frame.image.height, 48);
    times.push_back(frame.seconds);
  }
  // 10 pictures a second for 1.0 second.
  ASSERT_EQ(times.size(), 10u);
  // Picture 3 is expected at 0.3 s. The tolerance is far below the 0.1 s spacing, so a skipped or
  // swapped picture would show.
  for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 0.1 * static_cast<double>(i), 0.011) << i;

  // The colour survives the YUV round trip within a few levels.
  ASSERT_TRUE(video->Rewind());
  // The loop above ran to the end, so this shows that rewinding works from there and brings back
  // the first picture.
  ASSERT_TRUE(video->Read(frame));
  EXPECT_NEAR(frame.seconds, 0.0, 0.001);
  const std::uint8_t* px = frame.image.pixel(32, 24);
  EXPECT_NEAR(px[0], 0x20, 6);
  EXPECT_NEAR(px[1], 0x60, 6);
  EXPECT_NEAR(px[2], 0xE0, 6);
  EXPECT_EQ(px[3], 255);
}

TEST_F(VideoDecoderTest, SoundTrackBecomesAWavFile) {
  const auto file = Clip({.seconds = 1.0, .toneHz = 440, .toneRate = 22050});
  if (file.empty()) GTEST_SKIP() << "ffmpeg is not installed";
  std::string error;
  const std::vector<std::uint8_t> wav = platform::DecodeSoundTrack(file, &error);
  // 44 bytes is a plain WAV header: 12 for RIFF, 24 for the format chunk and 8 for the data
  // chunk's head. More than that means there are samples.
  ASSERT_GT(wav.size(), 44u) << error;
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(wav[22], 1);                 // mono
  EXPECT_EQ(Le32(wav, 24), 22050u);      // its own rate
  // The data chunk's length, which has to account for everything after the header.
  const std::uint32_t data = Le32(wav, 40);
  EXPECT_EQ(data + 44, wav.size());
  // Two bytes per mono sample: 44100 bytes / 2 / 22050 = 1.0 second.
  EXPECT_NEAR(data / 2.0 / 22050.0, 1.0, 0.05);  // one second of 16-bit samples
  // The tone is there: samples swing well away from silence.
  int peak = 0;
  // i + 1 keeps the pair inside the buffer. The 16-bit cast restores the sign, so FF FF reads as
  // -1, and widening to int before abs lets -32768 through.
  for (size_t i = 44; i + 1 < wav.size(); i += 2)
    peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(wav[i] | (wav[i + 1] << 8)))));
  EXPECT_GT(peak, 3000);
}

TEST_F(VideoDecoderTest, WhatHoldsNoVideoOrNoSoundIsRefusedWithAReason) {
  // A tone of 0 Hz gives a clip with pictures but no sound stream.
  const auto silent = Clip({.toneHz = 0}, "silent.avi");
  if (silent.empty()) GTEST_SKIP() << "ffmpeg is not installed";
  std::string error;
  EXPECT_TRUE(platform::DecodeSoundTrack(silent, &error).empty());
  EXPECT_NE(error.find("no sound stream"), std::string::npos) << error;

  // Cleared before each attempt so that the previous message cannot pass for a new one.
  error.clear();
  EXPECT_EQ(VideoDecoder::Open(dir_ / "missing.avi", &error), nullptr);
  EXPECT_FALSE(error.empty());

  const auto junk = dir_ / "junk.avi";
  // The file exists but holds one repeated byte, so the refusal has to come from its content and
  // not from a missing file.
  ASSERT_TRUE(testsupport::WriteFileBytes(junk, std::string(5000, '\x5A')));
  error.clear();
  EXPECT_EQ(VideoDecoder::Open(junk, &error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
