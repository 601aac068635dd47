/*
 * Checks PNG reading and writing, and the quick look at the colour type in the header. MakeCase()
 * fills a PngSpec and, from the same numbers, the RGBA picture it must decode to; WritePng() turns
 * the spec into a file. As PNG loses nothing, pictures are compared exactly. Other tests damage
 * encoded files at chosen offsets, or build extreme ones: a picture just over the side limit and
 * one packed nearly as tight as deflate allows.
 */
#include "platform/image/pngcodec.h"

#include <gtest/gtest.h>

#include "tests/platform/image/testimages.h"
#include "tests/support/tempdir.h"

namespace {

using platform::Image;
using testimages::At;
using testimages::PngSpec;

// colourType uses the numbers of the PNG format: 0 grey, 2 RGB, 3 palette, 4 grey with alpha, 6
// RGB with alpha. The two flags default to off, so most cases give only type and depth.
struct PngCase {
  const char* name;
  int colourType, depth;
  bool interlace = false;
  bool trns = false;
};

// Builds a 9 x 7 file of the case and the RGBA picture it must decode to. Sample values are
// chosen so that 16-bit samples scale to 8 bits without a rounding tie.
void MakeCase(const PngCase& c, PngSpec& spec, Image& want) {
  spec.width = 9;
  spec.height = 7;
  spec.depth = c.depth;
  spec.colourType = c.colourType;
  spec.interlace = c.interlace;
  want = platform::MakeImage(9, 7);
  // A tRNS chunk counts as alpha even where the colour type itself carries none.
  want.hasAlpha = c.trns || c.colourType == 4 || c.colourType == 6;
  const unsigned max = (1u << c.depth) - 1;
  // An 8-bit level k is stored as k (8 bits), k * 257 + 100 (16 bits) or k itself for packed
  // depths, whose levels expand to k * 255 / max.
  auto sample = [&](unsigned k) { return c.depth == 16 ? k * 257 + 100 : k; };
  // With 2 bits max is 3, so level 2 becomes 2 * 255 / 3 = 170.
  auto level = [&](unsigned k) { return c.depth < 8 ? k * 255 / max : k; };
  // Stopping at level 254 keeps the 16-bit samples in range: 254 * 257 + 100 is 65378, while level
  // 255 would give 65635 and overflow.
  const unsigned levels = c.depth < 8 ? max + 1 : 255;
  if (c.colourType == 3) {
    // Red wraps from entry 7 on (280 becomes 24), but green differs for each entry, so a wrong
    // index always shows.
    for (unsigned i = 0; i <= max && i < 256; ++i)
      spec.palette.push_back({static_cast<std::uint8_t>(i * 40), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 3)});
    if (c.trns) spec.trnsAlpha = {0, 128};  // entries past the list stay opaque
  }
  // The transparent grey is given as a stored sample, before any expansion to 8 bits. The pattern
  // does reach it: with 8 bits, pixel (1, 3) has level 7 + 33 = 40.
  if (c.colourType == 0 && c.trns) spec.trnsGrey = static_cast<int>(sample(c.depth < 8 ? 1 : 40));
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 9; ++x) {
      std::uint8_t* p = want.pixel(x, y);
      // Each channel follows its own pattern, so swapped channels or a shifted row change the
      // result.
      const unsigned a = (x * 7 + y * 11) % levels, b = (x * 3 + y * 5 + 1) % levels, d = (x + y * 9 + 2) % levels;
      switch (c.colourType) {
        case 0:
        case 4:
          spec.samples.push_back(sample(a));
          p[0] = p[1] = p[2] = static_cast<std::uint8_t>(level(a));
          if (c.colourType == 4) {
            spec.samples.push_back(sample(b));
            // Stored without level() because grey with alpha exists only at 8 and 16 bits, where
            // level(b) is b itself.
            p[3] = static_cast<std::uint8_t>(b);
          } else if (c.trns && static_cast<int>(sample(a)) == spec.trnsGrey) {
            p[3] = 0;
          }
          break;
        case 3: {
          const unsigned index = a % spec.palette.size();
          spec.samples.push_back(index);
          p[0] = spec.palette[index].r;
          p[1] = spec.palette[index].g;
          p[2] = spec.palette[index].b;
          // Entries without a listed alpha keep the 255 that MakeImage set.
          if (index < spec.trnsAlpha.size()) p[3] = spec.trnsAlpha[index];
          break;
        }
        // Colour types 2 and 6 share this branch. They too have only 8 or 16 bits per sample, so
        // a, b and d are already the 8-bit values.
        default:
          for (unsigned k : {a, b, d}) spec.samples.push_back(sample(k));
          p[0] = static_cast<std::uint8_t>(a);
          p[1] = static_cast<std::uint8_t>(b);
          p[2] = static_cast<std::uint8_t>(d);
          if (c.colourType == 6) {
            // The offset keeps alpha different from red in each pixel, so one cannot pass for the
            // other.
            const unsigned alpha = (a + 100) % levels;
            spec.samples.push_back(sample(alpha));
            p[3] = static_cast<std::uint8_t>(alpha);
          }
      }
    }
  }
}

TEST(DecodePng, EveryColourTypeAndDepthToRgba8) {
  const PngCase cases[] = {
      {"grey 1", 0, 1},          {"grey 2", 0, 2},          {"grey 4", 0, 4},
      {"grey 8", 0, 8},          {"grey 16", 0, 16},        {"grey 8 tRNS", 0, 8, false, true},
      {"grey 2 tRNS", 0, 2, false, true},                   {"rgb 8", 2, 8},
      {"rgb 16", 2, 16},         {"rgb 8 interlaced", 2, 8, true},
      {"palette 1", 3, 1},       {"palette 2 tRNS", 3, 2, false, true},
      {"palette 4", 3, 4},       {"palette 8 tRNS", 3, 8, false, true},
      {"grey+alpha 8", 4, 8},    {"grey+alpha 16", 4, 16},  {"rgba 8", 6, 8},
      {"rgba 16", 6, 16},        {"rgba 8 interlaced", 6, 8, true},
  };
  for (const PngCase& c : cases) {
    PngSpec spec;
    Image want;
    MakeCase(c, spec, want);
    const std::string file = testimages::WritePng(spec);
    ASSERT_FALSE(file.empty()) << c.name;
    Image got;
    std::string error;
    ASSERT_TRUE(platform::DecodePng(file, got, &error)) << c.name << ": " << error;
    EXPECT_EQ(got.width, 9) << c.name;
    EXPECT_EQ(got.height, 7) << c.name;
    EXPECT_EQ(got.hasAlpha, want.hasAlpha) << c.name;
    EXPECT_EQ(testimages::MaxDifference(got, want), 0) << c.name;
  }
}

TEST(EncodePng, ColourTypeFollowsTheAlphaAndPixelsRoundTrip) {
  for (bool withAlpha : {false, true}) {
    const Image picture = testimages::Pattern(13, 5, withAlpha);
    std::string file;
    ASSERT_TRUE(platform::EncodePng(picture, file));
    // Type 6 keeps the alpha; an opaque picture is written as type 2, without the fourth channel.
    EXPECT_EQ(platform::PngColourType(file), withAlpha ? 6 : 2);
    Image back;
    ASSERT_TRUE(platform::DecodePng(file, back));
    EXPECT_EQ(testimages::MaxDifference(back, picture), 0);
    EXPECT_EQ(back.hasAlpha, withAlpha);
  }
  std::string file, error;
  EXPECT_FALSE(platform::EncodePng(Image{}, file, &error));
  EXPECT_FALSE(error.empty());
}

TEST(PngColourType, ReadsTheHeaderOnly) {
  auto fileOf = [](int type, int depth) {
    PngCase c{"", type, depth};
    PngSpec spec;
    Image want;
    MakeCase(c, spec, want);
    return testimages::WritePng(spec);
  };
  std::string rgba = fileOf(6, 8);
  std::string badType = rgba;
  // The signature takes 8 bytes, the chunk length and name 8, width and height 8 and the depth 1,
  // which puts the colour type at offset 25. Offset 12, changed below, is the first letter of the
  // chunk name.
  badType[25] = 5;
  std::string badChunk = rgba;
  badChunk[12] = 'X';
  // 26 bytes are just enough to include the colour type, and 25 stop one short. Whatever cannot be
  // read as a PNG header gives -1, not an error message.
  const struct { const char* name; std::string bytes; int want; } cases[] = {
      {"grey", fileOf(0, 8), 0},
      {"rgb", fileOf(2, 8), 2},
      {"palette", fileOf(3, 8), 3},
      {"grey+alpha", fileOf(4, 8), 4},
      {"rgba", rgba, 6},
      {"first 26 bytes", rgba.substr(0, 26), 6},
      {"first 25 bytes", rgba.substr(0, 25), -1},
      {"colour type 5", badType, -1},
      {"first chunk not IHDR", badChunk, -1},
      {"a JPEG", "\xFF\xD8\xFF\xE0 and more bytes than a PNG header", -1},
      {"empty", "", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::PngColourType(c.bytes), c.want) << c.name;

  testsupport::TempDir dir;
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "door.png", rgba));
  EXPECT_EQ(platform::PngColourTypeOfFile(dir / "door.png"), 6);
  EXPECT_EQ(platform::PngColourTypeOfFile(dir / "missing.png"), -1);
}

TEST(DecodePng, DamagedFilesGiveErrors) {
  const Image picture = testimages::Pattern(40, 30, true);
  std::string file;
  ASSERT_TRUE(platform::EncodePng(picture, file));
  // Only the closing IEND chunk missing: the picture is complete.
  Image got;
  // IEND is 12 bytes long: length, name and checksum of 4 bytes each, with no data.
  ASSERT_TRUE(platform::DecodePng(file.substr(0, file.size() - 12), got));
  EXPECT_EQ(testimages::MaxDifference(got, picture), 0);

  std::string badCrc = file;
  // Behind this byte come the 12 bytes of IEND and the 4 of the data chunk's checksum, so the
  // change hits the chunk's contents and not its framing.
  badCrc[file.size() - 20] ^= 0x55;  // inside the image data
  PngSpec wide;
  // One pixel over the limit in width only; with one row at one bit the file stays tiny, so the
  // refusal has to come from the side length.
  wide.width = platform::kMaxImageSide + 1;
  wide.height = 1;
  wide.depth = 1;
  wide.colourType = 0;
  wide.samples.assign(wide.width, 0);
  const std::string huge = testimages::WritePng(wide);
  ASSERT_FALSE(huge.empty());
  // Cutting 13 bytes takes IEND and one byte more, so the last data chunk is no longer whole,
  // unlike in the complete picture above.
  const struct { const char* name; std::string bytes; } cases[] = {
      {"signature only", file.substr(0, 8)},
      {"header cut", file.substr(0, 20)},
      {"image data cut", file.substr(0, file.size() / 2)},
      {"last data byte missing", file.substr(0, file.size() - 13)},
      {"damaged image data", badCrc},
      {"too wide", huge},
      {"not a PNG", "GIF89a..."},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(platform::DecodePng(c.bytes, got, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

// A picture of one colour packs about as tight as deflate can pack: the check that a file can
// hold its picture must not refuse it.
TEST(DecodePng, PicturesPackedAsTightAsDeflatePacksDecode) {
  PngSpec flat;
  // 8192 x 2048 is 16,777,216 pixels, below the pixel limit, so the size check lets the picture
  // through and only the packing is tested.
  flat.width = 8192;
  flat.height = 2048;
  flat.depth = 1;
  flat.colourType = 0;
  flat.tightest = true;
  flat.samples.assign(static_cast<std::size_t>(flat.width) * flat.height, 0);  // one long run of zeros
  const std::string file = testimages::WritePng(flat);
  ASSERT_FALSE(file.empty());
  // At one bit per pixel the picture is 2,097,152 bytes, so the file must be smaller than about
  // 2,330. Deflate's best is 258 bytes for 2 bits, or 1032 to 1; without this check a looser
  // packing would let the test pass without proving anything.
  EXPECT_GT(flat.width / 8.0 * flat.height / static_cast<double>(file.size()), 900);  // nearly 1032
  Image got;
  std::string error;
  ASSERT_TRUE(platform::DecodePng(file, got, &error)) << error;
  EXPECT_EQ(got.width, 8192);
  // Looks at the last pixel of the last row, the end of the long run.
  EXPECT_EQ(At(got, 8191, 2047)[0], 0);
}

}  // namespace
