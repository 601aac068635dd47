/*
 * Decodes GIF files written from a GifSpec and compares them with a picture worked out from the
 * same spec. Frame() gives a plain spec that each case alters, WriteGif() turns it into bytes, and
 * Expected() paints the RGBA result without touching the decoder. Palette colours are stored
 * without loss, so the comparison allows no difference. The second test cuts or patches one valid
 * file and expects a refusal with a message.
 */
#include "platform/image/gifcodec.h"

#include <gtest/gtest.h>

#include "tests/platform/image/testimages.h"

namespace {

using platform::Image;
using testimages::At;
using testimages::GifSpec;
using testimages::Rgb;

const std::vector<Rgb> kColours = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255},
                                   {255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {200, 200, 200}};

GifSpec Frame(int width, int height) {
  GifSpec s;
  s.screenWidth = width;
  s.screenHeight = height;
  s.colourResolution = 3;
  s.global = kColours;
  s.width = width;
  s.height = height;
  // Each row is shifted by three colours against the one above, so (2, 1) gets index 5, and rows
  // put in the wrong order by an interlaced read show up as wrong colours. The modulus matches the
  // eight entries of kColours.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) s.indices.push_back(static_cast<std::uint8_t>((x + 3 * y) % 8));
  return s;
}

// The picture a spec must decode to.
Image Expected(const GifSpec& s) {
  // A local table replaces the global one for the frame's own pixels; the background index further
  // down still refers to the global table.
  const std::vector<Rgb>& colours = s.local.empty() ? s.global : s.local;
  Image want = platform::MakeImage(s.screenWidth, s.screenHeight);
  want.hasAlpha = s.transparent >= 0;
  for (int y = 0; y < want.height; ++y)
    for (int x = 0; x < want.width; ++x) {
      const bool inside = x >= s.left && x < s.left + s.width && y >= s.top && y < s.top + s.height;
      // Frame indices are counted from the frame's corner. With the frame at (3, 2) and 11 wide,
      // screen pixel (5, 4) reads indices[2 * 11 + 2], the 25th entry. Outside the frame, the
      // transparent index is used if there is one, otherwise the background index.
      const int index = inside ? s.indices[(y - s.top) * s.width + (x - s.left)] : (want.hasAlpha ? s.transparent : s.background);
      const Rgb c = inside || want.hasAlpha ? colours[index] : s.global[index];
      std::uint8_t* p = want.pixel(x, y);
      p[0] = c.r, p[1] = c.g, p[2] = c.b;
      // In a picture with transparency, the area around the frame is see-through as well; without
      // it each pixel is opaque.
      p[3] = (want.hasAlpha && (!inside || index == s.transparent)) ? 0 : 255;
    }
  return want;
}

TEST(DecodeGif, FirstFrameWithItsTransparentIndex) {
  // Each case starts from a fresh Frame, so a change made for one never reaches another.
  auto with = [](auto change) {
    GifSpec s = Frame(11, 10);
    change(s);
    return s;
  };
  const struct { const char* name; GifSpec spec; } cases[] = {
      {"opaque", Frame(11, 10)},
      {"transparent index", with([](GifSpec& s) { s.transparent = 3; })},
      {"interlaced", with([](GifSpec& s) { s.interlace = true; s.transparent = 0; })},
      // Other blocks before the control block, and a colour resolution that is not the size of
      // the table: the transparent index is still the control block's.
      {"loop extension first", with([](GifSpec& s) { s.loopExtension = true; s.transparent = 5; })},
      {"colour resolution 8, table of 8", with([](GifSpec& s) { s.colourResolution = 8; s.transparent = 2; })},
      {"local colour table", with([](GifSpec& s) {
         s.local = {{9, 9, 9}, {10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {11, 12, 13}};
         s.transparent = 1;
       })},
      {"frame inside a larger screen, opaque", with([](GifSpec& s) {
         s.screenWidth = 16, s.screenHeight = 14, s.left = 3, s.top = 2, s.background = 4;
       })},
      {"frame inside a larger screen, transparent", with([](GifSpec& s) {
         s.screenWidth = 16, s.screenHeight = 14, s.left = 3, s.top = 2, s.transparent = 6;
       })},
      // Only the first frame counts.
      {"transparency on the second frame only", with([](GifSpec& s) { s.secondFrameTransparent = 1; })},
  };
  for (const auto& c : cases) {
    const std::string file = testimages::WriteGif(c.spec);
    // The signature and screen descriptor take 13 bytes, so a file no longer than that holds no
    // picture and would make the case pointless.
    ASSERT_GT(file.size(), 13u) << c.name;
    Image got;
    std::string error;
    ASSERT_TRUE(platform::DecodeGif(file, got, &error)) << c.name << ": " << error;
    const Image want = Expected(c.spec);
    EXPECT_EQ(got.hasAlpha, want.hasAlpha) << c.name;
    EXPECT_EQ(testimages::MaxDifference(got, want), 0) << c.name;
  }
}

TEST(DecodeGif, TruncatedOrDamagedFilesGiveErrors) {
  const std::string file = testimages::WriteGif(Frame(40, 30));
  // The search relies on no earlier byte being 44, the code of a comma: a width, height or colour
  // of 44 in the spec would stop it too soon.
  const std::size_t imageStart = file.find(',');  // the image descriptor
  ASSERT_NE(imageStart, std::string::npos);
  GifSpec noTable = Frame(4, 4);
  noTable.global.clear();
  std::string huge = file;
  // Only the screen size is patched, low byte first after the six-byte signature; the frame itself
  // stays 40 x 30.
  huge[6] = huge[7] = static_cast<char>(0xFF);  // screen width 65535
  // The header takes 13 bytes and the table 8 * 3 = 24, so a cut at 20 leaves 7 bytes of colours.
  // The image descriptor is ten bytes long, and the cut five bytes into it loses its size fields.
  const struct { const char* name; std::string bytes; } cases[] = {
      {"signature only", file.substr(0, 6)},
      {"colour table cut", file.substr(0, 20)},
      {"no picture", file.substr(0, imageStart) + ";"},
      {"image descriptor cut", file.substr(0, imageStart + 5)},
      {"pixel data cut", file.substr(0, file.size() / 2)},
      {"no colour table", testimages::WriteGif(noTable)},
      {"too wide", huge},
      {"not a GIF", "GIF90a and nothing more"},
  };
  for (const auto& c : cases) {
    Image got;
    std::string error;
    EXPECT_FALSE(platform::DecodeGif(c.bytes, got, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

}  // namespace
