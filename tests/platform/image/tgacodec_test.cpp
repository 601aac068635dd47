/*
 * Decodes Targa files built in memory, plus one fixture file, and compares the outcome with a
 * picture known beforehand. Stored and TrueColour turn a picture into file bytes, WriteTga puts
 * the header in front, and DecodeTga has to give the same picture back. The second test feeds cut
 * or contradictory files and expects a refusal with a message.
 */
#include "platform/image/tgacodec.h"

#include <gtest/gtest.h>

#include "tests/platform/image/testimages.h"
#include "tests/support/tempdir.h"

namespace {

using platform::Image;
using testimages::TgaSpec;

constexpr int kW = 4, kH = 3;

// Pixels as Targa stores them: B, G, R (and A), rows bottom-up unless top-down.
std::string Stored(const Image& image, int bytesPerPixel, bool topDown) {
  // With 3 bytes per pixel the append stops before the alpha. Bottom-up, a picture of 3 rows is
  // stored as y = 2, 1, 0.
  std::string data;
  for (int i = 0; i < image.height; ++i) {
    const int y = topDown ? i : image.height - 1 - i;
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.pixel(x, y);
      const std::uint8_t bytes[4] = {p[2], p[1], p[0], p[3]};
      data.append(reinterpret_cast<const char*>(bytes), bytesPerPixel);
    }
  }
  return data;
}

// The descriptor goes into the header as given while topDown orders the rows, so the two must
// agree: bit 0x20 set means top-down.
TgaSpec TrueColour(const Image& image, int bits, int descriptor, bool topDown) {
  TgaSpec s;
  s.width = image.width;
  s.height = image.height;
  s.bitsPerPixel = bits;
  s.descriptor = descriptor;
  s.pixelData = Stored(image, bits / 8, topDown);
  return s;
}

TEST(DecodeTga, CommonLayouts) {
  const Image opaque = testimages::Pattern(kW, kH);
  Image translucent = testimages::Pattern(kW, kH, true);
  // One fully transparent pixel among others with non-zero alpha: here the alpha must come out as
  // stored, unlike the all-zero case below.
  translucent.pixel(0, 0)[3] = 0;

  // RLE, bottom-up: the first stored row is one run of 4, the others raw packets of 1 pixel.
  Image runs = opaque;
  // Gives the whole bottom row the colour of its first pixel, so that the single run packet below
  // describes it exactly.
  for (int x = 0; x < kW; ++x) std::copy_n(opaque.pixel(0, kH - 1), 4, runs.pixel(x, kH - 1));
  TgaSpec rle;
  rle.imageType = 10;
  rle.width = kW;
  rle.height = kH;
  rle.footer = true;
  {
    const std::uint8_t* p = runs.pixel(0, kH - 1);
    // The high bit marks a run and the low seven bits hold the length less one, so a run of 4 is
    // 0x83.
    rle.pixelData += static_cast<char>(0x80 | (kW - 1));
    rle.pixelData += std::string{static_cast<char>(p[2]), static_cast<char>(p[1]), static_cast<char>(p[0])};
    for (int y = kH - 2; y >= 0; --y)
      for (int x = 0; x < kW; ++x) {
        const std::uint8_t* q = runs.pixel(x, y);
        // A zero packet header means one raw pixel follows.
        rle.pixelData += '\0';
        rle.pixelData += std::string{static_cast<char>(q[2]), static_cast<char>(q[1]), static_cast<char>(q[0])};
      }
  }

  // Colour-mapped: 4 palette entries of 24 bits, index (x + y) % 4.
  TgaSpec mapped;
  mapped.imageType = 1;
  mapped.colourMapType = 1;
  mapped.colourMapLength = 4;
  mapped.colourMapBits = 24;
  mapped.width = kW;
  mapped.height = kH;
  mapped.bitsPerPixel = 8;
  mapped.descriptor = 0x20;  // top-down
  const std::uint8_t palette[4][3] = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {200, 150, 100}};
  for (const auto& c : palette) mapped.colourMap += std::string{static_cast<char>(c[2]), static_cast<char>(c[1]), static_cast<char>(c[0])};
  Image mappedWant = platform::MakeImage(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      mapped.pixelData += static_cast<char>((x + y) % 4);
      // Sets R, G and B only; alpha stays as MakeImage left it.
      std::copy_n(palette[(x + y) % 4], 3, mappedWant.pixel(x, y));
    }

  Image grey = platform::MakeImage(kW, kH);
  TgaSpec greySpec;
  greySpec.imageType = 3;
  greySpec.width = kW;
  greySpec.height = kH;
  greySpec.bitsPerPixel = 8;
  for (int i = 0; i < kH; ++i)
    for (int x = 0; x < kW; ++x) {
      // The descriptor is 0, so rows are stored from the bottom and i = 0 is y = 2. The largest
      // value, 20 * 3 + 60 * 2 = 180, still fits a byte.
      const int y = kH - 1 - i, v = 20 * x + 60 * y;
      greySpec.pixelData += static_cast<char>(v);
      std::fill_n(grey.pixel(x, y), 3, static_cast<std::uint8_t>(v));
    }

  // Stored with alpha 0 in every pixel, yet the expected picture is the opaque one: an alpha
  // channel that is zero throughout counts as unused.
  Image zeroAlpha = opaque;
  for (std::size_t i = 3; i < zeroAlpha.pixels.size(); i += 4) zeroAlpha.pixels[i] = 0;

  const struct { const char* name; TgaSpec spec; Image want; } cases[] = {
      {"24-bit bottom-up", TrueColour(opaque, 24, 0, false), opaque},
      {"32-bit top-down with alpha", TrueColour(translucent, 32, 0x28, true), translucent},
      {"24-bit RLE with footer", rle, runs},
      {"colour-mapped", mapped, mappedWant},
      {"grey", greySpec, grey},
      {"32-bit whose alpha is all zero", TrueColour(zeroAlpha, 32, 0, false), opaque},
  };
  for (const auto& c : cases) {
    Image got;
    std::string error;
    ASSERT_TRUE(platform::DecodeTga(testimages::WriteTga(c.spec), got, &error)) << c.name << ": " << error;
    // Expected for the 24-bit, mapped and grey files too, not only for those that store alpha.
    EXPECT_TRUE(got.hasAlpha) << c.name;
    // Sizes that differ give -1, so comparing with 0 checks the size as well, and alpha is among
    // the channels compared.
    EXPECT_EQ(testimages::MaxDifference(got, c.want), 0) << c.name;
  }
}

TEST(DecodeTga, TruncatedOrHostileFilesGiveErrors) {
  const Image picture = testimages::Pattern(kW, kH);
  const std::string file = testimages::WriteTga(TrueColour(picture, 24, 0, false));
  TgaSpec rleCut;
  rleCut.imageType = 10;
  rleCut.width = kW;
  rleCut.height = kH;
  // Each packet is 0x83, a run of 4, and one 3-byte colour, so two packets make 8 pixels.
  rleCut.pixelData = std::string("\x83\x01\x02\x03\x83\x04\x05\x06", 8);  // 8 of 12 pixels
  // A packet covers at most 128 pixels, so these two could reach 256 at best, against 4718592 in
  // the header.
  TgaSpec rleBig = rleCut;  // 8 bytes of packets cannot hold 3072 x 1536 pixels
  rleBig.width = 3072;
  rleBig.height = 1536;
  // Only the width field changes here and in noWidth; the pixel data is still that of the 4 x 3
  // picture.
  TgaSpec wide = TrueColour(picture, 24, 0, false);
  wide.width = platform::kMaxImageSide + 1;
  TgaSpec noWidth = TrueColour(picture, 24, 0, false);
  noWidth.width = 0;
  // The whole file is 18 + 4 * 3 * 3 = 54 bytes, so the cuts leave the bare header, all but the
  // last byte, and part of the header.
  const struct { const char* name; std::string bytes; } cases[] = {
      {"header only", file.substr(0, 18)},
      {"pixel data cut", file.substr(0, file.size() - 1)},
      {"RLE data cut", testimages::WriteTga(rleCut)},
      {"too wide", testimages::WriteTga(wide)},
      {"width 0", testimages::WriteTga(noWidth)},
      {"too short", file.substr(0, 10)},
      // An 18-byte run-length header of a 15360 x 15872 picture: refused before any memory is
      // taken for its pixels.
      {"RLE header of a huge picture",
       testsupport::ReadFileBytes(testsupport::FixturesDir("platform/image") / "tga-rle-header/huge.tga")},
      {"RLE picture its bytes cannot encode", testimages::WriteTga(rleBig)},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so a message left by an earlier one cannot satisfy the check.
    Image got;
    std::string error;
    EXPECT_FALSE(platform::DecodeTga(c.bytes, got, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

}  // namespace
