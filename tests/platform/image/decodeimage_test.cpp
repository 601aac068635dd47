/*
 * Checks that the picture decoder chooses its codec from the bytes of a file and turns to the name
 * only where the bytes settle nothing. Samples() builds one small valid file per format; the first
 * test decodes each under names that mostly disagree with it, and the last damages copies of the
 * same files at random. The test between them feeds content that has to be refused and ties each
 * refusal to the start of its message.
 */
#include "platform/image/decodeimage.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/image/bmpcodec.h"
#include "platform/image/jpegcodec.h"
#include "platform/image/pngcodec.h"
#include "tests/platform/image/testimages.h"

namespace {

using platform::Image;
using platform::ImageFormat;

struct Sample {
  const char* name;
  ImageFormat format;
  std::string bytes;
};

// One small file of every format, 12 x 9 pixels.
std::vector<Sample> Samples() {
  const Image picture = testimages::Pattern(12, 9);
  std::string png, jpeg, bmp;
  platform::EncodePng(picture, png);
  platform::EncodeJpeg(picture, 90, jpeg);
  platform::EncodeBmp16(picture, bmp);
  testimages::GifSpec gif;
  gif.screenWidth = gif.width = 12;
  gif.screenHeight = gif.height = 9;
  // Two colours are enough because the indices below are i % 2; a larger index would point past
  // the table.
  gif.global = {{0, 0, 0}, {255, 255, 255}};
  gif.transparent = 1;
  for (int i = 0; i < 12 * 9; ++i) gif.indices.push_back(static_cast<std::uint8_t>(i % 2));
  testimages::TgaSpec tga;
  tga.width = 12;
  tga.height = 9;
  // Three bytes for each of the 108 pixels, 324 in all.
  tga.pixelData.assign(12 * 9 * 3, '\x40');
  return {{"png", ImageFormat::Png, png},
          {"jpeg", ImageFormat::Jpeg, jpeg},
          {"bmp", ImageFormat::Bmp, bmp},
          {"gif", ImageFormat::Gif, testimages::WriteGif(gif)},
          {"tga", ImageFormat::Tga, testimages::WriteTga(tga)}};
}

TEST(DecodeImage, FormatComesFromTheContentNotTheName) {
  for (const Sample& s : Samples()) {
    // Targa files have no signature at their start, so that sample shows that even such content
    // has to be recognised under a .png name or an empty one.
    for (const char* name : {"door.jpeg", "door.jpe", "door.bmp", "door.png", "DOOR.TGA", "door", ""}) {
      EXPECT_EQ(platform::DetectImageFormat(s.bytes, name), s.format) << s.name << " as " << name;
      Image got;
      std::string error;
      ASSERT_TRUE(platform::DecodeImage(s.bytes, name, got, &error)) << s.name << " as " << name << ": " << error;
      EXPECT_EQ(got.width, 12) << s.name;
      EXPECT_EQ(got.height, 9) << s.name;
    }
  }
}

TEST(DecodeImage, UnknownOrDamagedContentGivesErrors) {
  // The same HTML text appears twice: under .jpg no format claims it, while under .tga it reaches
  // the Targa decoder, whose own message comes back.
  const struct { const char* name; std::string bytes; const char* hint; const char* errorStart; } cases[] = {
      {"empty", "", "x.png", "the file is empty"},
      {"text", "<html>not found</html>", "x.jpg", "unknown picture format"},
      {"text named as Targa", "<html>not found</html>", "x.tga", "TGA: "},
      {"PNG signature only", "\x89PNG\r\n\x1A\n", "x.bmp", "PNG: "},
  };
  for (const auto& c : cases) {
    Image got;
    std::string error;
    EXPECT_FALSE(platform::DecodeImage(c.bytes, c.hint, got, &error)) << c.name;
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << c.name << ": " << error;
  }
}

// Damaged files of every format: each decode either fails with a message or gives a
// consistent picture; none reads or writes out of bounds (the sanitizers watch).
TEST(DecodeImage, SurvivesDamagedFiles) {
  // The fixed seed makes each run apply the same damage, so a failure can be repeated.
  std::mt19937 random(20240601);
  for (const Sample& s : Samples()) {
    for (int round = 0; round < 300; ++round) {
      std::string bytes = s.bytes;
      const int changes = 1 + static_cast<int>(random() % 8);
      for (int i = 0; i < changes; ++i) {
        // The modulus needs a non-empty string; the truncating case below keeps at least one byte
        // for this reason.
        const std::size_t at = random() % bytes.size();
        switch (random() % 4) {
          case 0: bytes[at] = static_cast<char>(random()); break;
          case 1: bytes[at] = static_cast<char>(0xFF); break;
          case 2: bytes[at] ^= static_cast<char>(1 << (random() % 8)); break;
          default: bytes.resize(std::max<std::size_t>(at, 1)); break;
        }
      }
      Image got;
      std::string error;
      if (platform::DecodeImage(bytes, s.name, got, &error)) {
        ASSERT_FALSE(got.empty()) << s.name;
        ASSERT_LE(got.width, platform::kMaxImageSide);
        ASSERT_LE(got.height, platform::kMaxImageSide);
        // Widening the width first makes the whole product a std::size_t.
        ASSERT_EQ(got.pixels.size(), static_cast<std::size_t>(got.width) * got.height * 4) << s.name;
      } else {
        ASSERT_FALSE(error.empty()) << s.name;
      }
    }
  }
}

}  // namespace
