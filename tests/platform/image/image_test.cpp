/*
 * Pins down the basic picture operations: creation, the size limits, cutting out a rectangle,
 * colour keying and the generated hole picture. The tests share no state; each compares results
 * with values written out by hand, reading single pixels as red, green, blue, alpha through At().
 * Refused sizes and rectangles outside the source both come back as an empty picture, and callers
 * have to test for that.
 */
#include "platform/image/image.h"

#include <gtest/gtest.h>

#include "platform/image/holepicture.h"
#include "tests/platform/image/testimages.h"

namespace {

using platform::Image;
using testimages::At;

TEST(MakeImage, OpaqueBlackWithinTheSizeLimit) {
  const Image image = platform::MakeImage(3, 2);
  ASSERT_EQ(image.pixels.size(), 3u * 2 * 4);
  EXPECT_EQ(At(image, 2, 1), (std::vector<int>{0, 0, 0, 255}));
  EXPECT_FALSE(image.hasAlpha);
  // 4096 x 4609 has short sides but 18,878,464 pixels, one row more than the 18,874,368 allowed.
  const struct { int w, h; } refused[] = {
      {0, 5}, {5, 0}, {-1, 5}, {platform::kMaxImageSide + 1, 1}, {4096, 4609}};  // the last: too many pixels
  for (const auto& c : refused) EXPECT_TRUE(platform::MakeImage(c.w, c.h).empty()) << c.w << "x" << c.h;
}

TEST(ImageSizeAllowed, SidesAndPixelCountBounded) {
  // The sides are long long so that huge values can be asked about without being narrowed first.
  // 12288 x 1536 is 18,874,368 pixels, and one more row goes over. For the last case the product
  // would be 2^80, beyond 64 bits, so the sides have to be refused before they are multiplied.
  const struct { long long w, h; bool allowed; } cases[] = {
      {1, 1, true},
      {4000, 2000, true},  // wider than the image cache shows: loaded and cut
      {12288, 1536, true},  // exactly the pixel limit
      {12288, 1537, false},
      {platform::kMaxImageSide, 1, true},
      {platform::kMaxImageSide + 1, 1, false},
      {15360, 15872, false},
      {0, 1, false},
      {1, -1, false},
      {1LL << 40, 1LL << 40, false},  // no overflow in the product
  };
  for (const auto& c : cases) EXPECT_EQ(platform::ImageSizeAllowed(c.w, c.h), c.allowed) << c.w << "x" << c.h;
}

TEST(CopyRect, ClipsToThePictureAndKeepsPixels) {
  Image source = testimages::Pattern(1024, 600, true);
  // At (1000, 590) only 1024 - 1000 = 24 columns and 600 - 590 = 10 rows remain. A request from
  // (-10, -20) of 30 x 40 ends at (20, 20), which leaves 20 x 20. In the last case x + w is
  // 4,000,000,000, more than an int holds.
  const struct { int x, y, w, h, wantW, wantH; } cases[] = {
      {0, 0, 512, 512, 512, 512},        // a full tile
      {512, 512, 512, 512, 512, 88},     // the bottom-right tile of 1024 x 600
      {1000, 590, 100, 100, 24, 10},     // sticking out right and below
      {-10, -20, 30, 40, 20, 20},        // sticking out left and above
      {1024, 0, 10, 10, 0, 0},           // entirely outside
      {0, 0, 0, 10, 0, 0},               // empty request
      {2000000000, 0, 2000000000, 1, 0, 0},  // no overflow in the clipping
  };
  for (const auto& c : cases) {
    const Image part = platform::CopyRect(source, c.x, c.y, c.w, c.h);
    EXPECT_EQ(part.width, c.wantW) << c.x << "," << c.y;
    EXPECT_EQ(part.height, c.wantH) << c.x << "," << c.y;
    if (part.empty()) continue;
    EXPECT_TRUE(part.hasAlpha);
    // A request that begins left of or above the source has its first pixel at source column or
    // row 0. Comparing the two opposite corners catches a shifted copy as well as a wrong row
    // length.
    const int left = std::max(c.x, 0), top = std::max(c.y, 0);
    EXPECT_EQ(At(part, 0, 0), At(source, left, top));
    EXPECT_EQ(At(part, part.width - 1, part.height - 1), At(source, left + part.width - 1, top + part.height - 1));
  }
}

TEST(ApplyColorKey, ExactColourBecomesTransparent) {
  Image image = platform::MakeImage(3, 1);
  // The middle pixel differs by one in blue alone, which shows that keying has no tolerance.
  const std::uint8_t colours[3][3] = {{255, 0, 255}, {255, 0, 254}, {255, 0, 255}};
  for (int x = 0; x < 3; ++x)
    for (int c = 0; c < 3; ++c) image.pixel(x, 0)[c] = colours[x][c];
  // The result is the number of pixels that matched the key.
  EXPECT_EQ(platform::ApplyColorKey(image, 255, 0, 255), 2u);
  EXPECT_EQ(At(image, 0, 0)[3], 0);
  EXPECT_EQ(At(image, 1, 0)[3], 255);
  EXPECT_EQ(At(image, 2, 0)[3], 0);
}

TEST(HolePicture, GreyDiscTouchingTheEdgesWithBlackCorners) {
  Image hole = platform::HolePicture();
  ASSERT_EQ(hole.width, 256);
  ASSERT_EQ(hole.height, 256);
  const std::vector<int> grey{64, 64, 64, 255}, black{0, 0, 0, 255};
  EXPECT_EQ(At(hole, 128, 128), grey);
  // These four points lie on the first and last row and column, so a disc even slightly too small
  // fails here.
  for (auto [x, y] : {std::pair{128, 0}, {0, 128}, {255, 128}, {128, 255}}) EXPECT_EQ(At(hole, x, y), grey) << x << "," << y;
  // The point (20, 20) lies 107.5 from the centre on both axes, about 152 in a straight line, and
  // so outside a disc of radius 128.
  for (auto [x, y] : {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}, {20, 20}}) EXPECT_EQ(At(hole, x, y), black) << x << "," << y;
  // Keyed as the iris fade loads it: the disc is see-through, the corners stay.
  platform::ApplyColorKey(hole, platform::kHoleGrey, platform::kHoleGrey, platform::kHoleGrey);
  EXPECT_EQ(At(hole, 128, 128)[3], 0);
  EXPECT_EQ(At(hole, 0, 0)[3], 255);
}

}  // namespace
