/*
 * Checks pictures kept as two files, one for colour and one whose grey levels are the alpha.
 * EncodePair() writes both halves as JPEG, and DecodePair() joins two halves, JPEG or bitmap, of
 * equal size. The tests look at the halves on their own before joining them, so a fault can be
 * traced to one side. Failures are told apart by the start of the message, which says which half
 * was at fault.
 */
#include "platform/image/imagepair.h"

#include <gtest/gtest.h>

#include "platform/image/bmpcodec.h"
#include "platform/image/jpegcodec.h"
#include "tests/platform/image/testimages.h"

namespace {

using platform::Image;
using testimages::At;

// Smooth colour; alpha constant over each 8 x 8 block (0, 255 and levels between), as the
// flat areas and hard edges of sprites are.
Image Sprite() {
  Image image = platform::MakeImage(64, 48);
  image.hasAlpha = true;
  const int levels[] = {0, 255, 1, 254, 128, 37, 200, 90};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      // None of the three colours wraps at 64 x 48: red ends at 252, green at 235, and blue falls
      // no lower than 90.
      p[0] = static_cast<std::uint8_t>(x * 4);
      p[1] = static_cast<std::uint8_t>(y * 5);
      p[2] = static_cast<std::uint8_t>(200 - x - y);
      // JPEG codes 8 x 8 blocks, and a block of one value keeps no detail that could be lost, so
      // the alpha can come back exactly. Pixel (20, 13) is in block (2, 1), which takes levels[5],
      // 37.
      p[3] = static_cast<std::uint8_t>(levels[(x / 8 + 3 * (y / 8)) % 8]);
    }
  return image;
}

// The last entry of the first quantisation table (luminance) tells the quality: 8 at 96
// (10 at 95, 6 at 97).
int LastLuminanceQuantiser(const std::string& jpeg) {
  // The marker is followed by two length bytes and one byte for precision and table number, so the
  // 64 entries start at offset 5. A zero in that byte means 8-bit entries of table 0; anything
  // else gives -1.
  const std::size_t at = jpeg.find("\xFF\xDB");
  if (at == std::string::npos || jpeg[at + 4] != 0) return -1;
  return static_cast<unsigned char>(jpeg[at + 5 + 63]);
}

TEST(ImagePair, RoundTripKeepsColourWithinJpegToleranceAndFlatAlphaExactly) {
  const Image sprite = Sprite();
  platform::ImagePairBytes pair;
  std::string error;
  ASSERT_TRUE(platform::EncodePair(sprite, pair, &error)) << error;

  Image colour, alpha;
  ASSERT_TRUE(platform::DecodeJpeg(pair.colour, colour));
  ASSERT_TRUE(platform::DecodeJpeg(pair.alpha, alpha));
  for (const Image* half : {&colour, &alpha}) {
    EXPECT_EQ(half->width, 64);
    EXPECT_EQ(half->height, 48);
  }
  EXPECT_EQ(LastLuminanceQuantiser(pair.colour), 8);
  EXPECT_EQ(LastLuminanceQuantiser(pair.alpha), 8);
  // The alpha file is a grey picture of the alpha values.
  for (auto [x, y] : {std::pair{0, 0}, {8, 0}, {20, 13}, {63, 47}}) {
    const int a = sprite.pixel(x, y)[3];
    EXPECT_EQ(At(alpha, x, y), (std::vector<int>{a, a, a, 255})) << x << "," << y;
  }

  Image joined;
  ASSERT_TRUE(platform::DecodePair(pair.colour, pair.alpha, joined, &error)) << error;
  EXPECT_TRUE(joined.hasAlpha);
  // Only the three colour channels get a tolerance; the loop below demands equal alpha for each
  // pixel.
  EXPECT_LE(testimages::MaxDifference(joined, sprite, 3), 6);
  for (std::size_t i = 3; i < sprite.pixels.size(); i += 4) ASSERT_EQ(joined.pixels[i], sprite.pixels[i]) << i / 4;

  EXPECT_FALSE(platform::EncodePair(Image{}, pair, &error));
}

TEST(ImagePair, FontPagesAreBitmapPairsWithAlphaFromBlue) {
  Image glyphs = platform::MakeImage(256, 256), opacity = platform::MakeImage(256, 256);
  // One run of ten white pixels in row 5 stands for a glyph; the rest of both pages stays black.
  for (int x = 10; x < 20; ++x) {
    std::fill_n(glyphs.pixel(x, 5), 3, 255);
    std::uint8_t* a = opacity.pixel(x, 5);
    a[0] = 255, a[1] = 0, a[2] = 0x88;  // red and green differ: only blue counts
  }
  std::string colourPage, alphaPage, error;
  ASSERT_TRUE(platform::EncodeBmp16(glyphs, colourPage));
  ASSERT_TRUE(platform::EncodeBmp16(opacity, alphaPage));
  Image page;
  ASSERT_TRUE(platform::DecodePair(colourPage, alphaPage, page, &error)) << error;
  // 0x88 is 136, which in five bits is 17, and 17 * 255 / 31 rounds to 140.
  EXPECT_EQ(At(page, 12, 5), (std::vector<int>{255, 255, 255, 140}));  // 0x88 kept to 5 bits
  // Alpha comes from the blue of the second page, which is 0 here, and not from the 255 that
  // MakeImage put in its alpha channel.
  EXPECT_EQ(At(page, 0, 0), (std::vector<int>{0, 0, 0, 0}));
}

TEST(ImagePair, MismatchedOrBrokenHalvesGiveErrors) {
  platform::ImagePairBytes big, small;
  ASSERT_TRUE(platform::EncodePair(Sprite(), big));
  ASSERT_TRUE(platform::EncodePair(testimages::Pattern(8, 8, true), small));
  // The halves in the first case are each valid, 64 x 48 against 8 x 8, so only the comparison of
  // sizes can refuse them.
  const struct { const char* name; std::string colour, alpha, errorStart; } cases[] = {
      {"sizes differ", big.colour, small.alpha, "the colour file"},
      {"alpha file cut", big.colour, big.alpha.substr(0, big.alpha.size() / 3), "alpha file: "},
      {"colour file empty", "", big.alpha, "colour file: "},
  };
  for (const auto& c : cases) {
    Image out;
    std::string error;
    EXPECT_FALSE(platform::DecodePair(c.colour, c.alpha, out, &error)) << c.name;
    EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << c.name << ": " << error;
  }
}

TEST(PairAlphaName, LastLetterBecomesA) {
  // Just the last character changes, to a lower-case a whatever the case of the others, and an
  // empty name stays empty.
  const struct { const char* in; const char* out; } cases[] = {
      {"door.pnj", "door.pna"}, {"C:\\Games\\x\\Door.PNJ", "C:\\Games\\x\\Door.PNa"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(platform::PairAlphaName(c.in), c.out);
}

}  // namespace
