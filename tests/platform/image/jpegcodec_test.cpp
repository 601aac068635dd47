/*
 * Checks JPEG coding against smooth gradients, whose losses stay small enough to bound. One test
 * encodes and decodes at rising quality, another reads files of several colour layouts written by
 * WriteJpeg(), and the last cuts or patches valid files. Pixels are compared within a tolerance,
 * never exactly. A file that has lost picture data has to fail, while one without its closing
 * marker still decodes.
 */
#include "platform/image/jpegcodec.h"

#include <gtest/gtest.h>

#include "tests/platform/image/testimages.h"

namespace {

using platform::Image;
using testimages::At;

// Smooth colours, as photographs and painted backgrounds have them.
Image Gradient(int width, int height) {
  Image image = platform::MakeImage(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      // Dividing by width - 1 makes the last column exactly 255, and height works the same way;
      // both must be at least 2, or this divides by zero.
      p[0] = static_cast<std::uint8_t>(x * 255 / (width - 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / (height - 1));
      p[2] = static_cast<std::uint8_t>(128 + (x - y) / 4);
    }
  return image;
}

TEST(EncodeJpeg, QualityTradesSizeForFidelity) {
  const Image picture = Gradient(64, 48);
  // The order matters: each quality is compared with the one before it, and must give a larger
  // file and no larger error.
  const struct { int quality; int tolerance; } cases[] = {{30, 40}, {75, 16}, {96, 6}};
  std::size_t lastSize = 0;
  // Higher than any difference between two 8-bit values, so the first quality always passes the
  // comparison.
  int lastError = 1000;
  for (const auto& c : cases) {
    std::string file;
    ASSERT_TRUE(platform::EncodeJpeg(picture, c.quality, file));
    Image back;
    std::string error;
    ASSERT_TRUE(platform::DecodeJpeg(file, back, &error)) << error;
    const int diff = testimages::MaxDifference(back, picture, 3);
    EXPECT_LE(diff, c.tolerance) << "quality " << c.quality;
    EXPECT_GT(file.size(), lastSize) << "quality " << c.quality;
    EXPECT_LE(diff, lastError) << "quality " << c.quality;
    EXPECT_FALSE(back.hasAlpha);
    EXPECT_EQ(At(back, 5, 5)[3], 255);
    lastSize = file.size();
    lastError = diff;
  }
}

TEST(DecodeJpeg, ColourSpacesAndProgressiveFiles) {
  Image grey = Gradient(32, 24);
  // Green and blue take the red value, which makes the picture neutral so that one stored
  // component can hold it.
  for (std::size_t i = 0; i < grey.pixels.size(); i += 4) grey.pixels[i + 1] = grey.pixels[i + 2] = grey.pixels[i];
  // CMYK as Adobe software stores it (inverted): (255, 0, 0, 255) is pure red.
  Image cmyk = platform::MakeImage(16, 16);
  // The four channels of the picture serve as cyan, magenta, yellow and black. Inverted, 255 means
  // no ink, so full magenta and full yellow without cyan or black give red.
  for (std::size_t i = 0; i < cmyk.pixels.size(); i += 4) {
    cmyk.pixels[i] = 255;
    cmyk.pixels[i + 1] = cmyk.pixels[i + 2] = 0;
    cmyk.pixels[i + 3] = 255;
  }
  Image red = platform::MakeImage(16, 16);
  for (std::size_t i = 0; i < red.pixels.size(); i += 4) red.pixels[i] = 255;
  // 40 x 30 is no multiple of 16 either way, so the YCbCr cases also cover blocks that stick out
  // past the edge.
  const struct { const char* name; Image source; int components; bool progressive; Image want; } cases[] = {
      {"YCbCr baseline", Gradient(40, 30), 3, false, Gradient(40, 30)},
      {"YCbCr progressive", Gradient(40, 30), 3, true, Gradient(40, 30)},
      {"grey", grey, 1, false, grey},
      {"CMYK", cmyk, 4, false, red},
  };
  for (const auto& c : cases) {
    const std::string file = testimages::WriteJpeg(c.source, 95, c.components, c.progressive);
    Image got;
    std::string error;
    ASSERT_TRUE(platform::DecodeJpeg(file, got, &error)) << c.name << ": " << error;
    EXPECT_LE(testimages::MaxDifference(got, c.want), 6) << c.name;
  }
}

TEST(DecodeJpeg, TruncatedOrDamagedFilesGiveErrors) {
  const Image picture = Gradient(64, 64);
  std::string baseline, progressive;
  ASSERT_TRUE(platform::EncodeJpeg(picture, 90, baseline));
  progressive = testimages::WriteJpeg(picture, 90, 3, true);

  // A file missing only its closing marker is complete.
  Image got;
  // The closing marker is the last two bytes, so no picture data is lost here.
  ASSERT_TRUE(platform::DecodeJpeg(baseline.substr(0, baseline.size() - 2), got));
  EXPECT_LE(testimages::MaxDifference(got, picture, 3), 8);

  std::string tall = baseline;
  // Finds the baseline frame header. After the marker come two length bytes and one for precision,
  // which puts the height at offsets 5 and 6, high byte first: 0x4E21 is 20001.
  const std::size_t sof = tall.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  tall[sof + 5] = static_cast<char>(0x4E), tall[sof + 6] = static_cast<char>(0x21);  // height 20001
  // Cutting 40 bytes takes the closing marker and 38 bytes before it. The progressive file keeps
  // its header and about 200 bytes from the start of its first scan, so there is something to
  // decode but not a whole picture.
  const struct { const char* name; std::string bytes; } cases[] = {
      {"start marker only", baseline.substr(0, 3)},
      {"header cut", baseline.substr(0, 100)},
      {"baseline data cut", baseline.substr(0, baseline.size() / 2)},
      {"baseline last bytes missing", baseline.substr(0, baseline.size() - 40)},
      {"progressive first scan cut", progressive.substr(0, progressive.find("\xFF\xDA") + 200)},
      {"too tall", tall},
      {"not a JPEG", "BM not a JPEG"},
  };
  // The picture in got is left over from the decode above; only the result and the message count
  // here.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(platform::DecodeJpeg(c.bytes, got, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  std::string file;
  EXPECT_FALSE(platform::EncodeJpeg(Image{}, 96, file));
}

}  // namespace
