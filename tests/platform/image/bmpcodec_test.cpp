/*
 * Builds small bitmaps byte by byte, decodes them and compares the pixels with images computed
 * separately, then checks the 16-bit writer field by field. One 5 x 3 picture is described by
 * IndexAt and Palette; the Pack functions store it at each depth, and Expected gives what a reader
 * should return after the loss of the chosen format. Damaged files are made by patching a good
 * one. The writer's output is read back by two decoders, so that an error shared by writer and
 * reader does not stay hidden.
 */
#include "platform/image/bmpcodec.h"

#include <gtest/gtest.h>

#include "tests/platform/image/testimages.h"

// An independent reader to check what the 16-bit writer produces.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {

using platform::Image;
using testimages::At;
using testimages::BmpSpec;
using testimages::Rgb;

constexpr int kW = 5, kH = 3;  // odd width: every row needs padding

// The three channels run differently, so swapped channels cannot go unnoticed. Values fit a byte
// for the up to 16 colours used here: the last is 15 * 16 + 5 = 245 in red. A shorter palette is
// the start of a longer one, which lets Expected use 16 entries for the 1-bit case too.
std::vector<Rgb> Palette(int n) {
  std::vector<Rgb> colours;
  for (int i = 0; i < n; ++i)
    colours.push_back({static_cast<std::uint8_t>(i * 16 + 5), static_cast<std::uint8_t>(250 - i * 9),
                       static_cast<std::uint8_t>((i * 77) % 256)});
  return colours;
}

// Numbers the pixels along the rows from the top left, 0 to 14, and wraps at the palette size.
// With 16 colours each pixel has its own.
int IndexAt(int x, int y, int colours) { return (x + 5 * y) % colours; }

// The stored rows of the 5 x 3 picture, bottom row first unless top-down.
template <typename PackRow>
std::vector<std::string> Rows(bool topDown, PackRow pack) {
  std::vector<std::string> rows;
  // pack is given y counted from the top in both cases; only the order in which rows are stored
  // changes.
  for (int i = 0; i < kH; ++i) rows.push_back(pack(topDown ? i : kH - 1 - i));
  return rows;
}

// Packs one row with the leftmost pixel in the highest bits. At 4 bits, x = 0 is shifted by 8 - 4
// - 0 = 4 and x = 1 by 8 - 4 - 4 = 0, so the two share byte 0. The length is rounded up to whole
// bytes: 20 bits make 3. Padding to the bitmap's 4-byte rows is not added here.
std::string PackIndices(int y, int bpp, int colours) {
  std::string row((kW * bpp + 7) / 8, '\0');
  for (int x = 0; x < kW; ++x) {
    const int bit = x * bpp;
    row[bit / 8] = static_cast<char>(row[bit / 8] | (IndexAt(x, y, colours) << (8 - bpp - bit % 8)));
  }
  return row;
}

std::string PackDirect(int y, int bytesPerPixel, std::uint32_t (*encode)(Rgb)) {
  std::string row;
  const auto palette = Palette(16);
  for (int x = 0; x < kW; ++x) {
    const std::uint32_t v = encode(palette[IndexAt(x, y, 16)]);
    // Lowest byte first, as bitmaps store numbers; at 24 bits the top byte is simply left off.
    for (int b = 0; b < bytesPerPixel; ++b) row.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
  }
  return row;
}

// Widens a value of the given bits to 0..255, rounded to nearest: 16 in 5 bits gives (16 * 255 +
// 15) / 31 = 132, and the largest value gives exactly 255. The decoder is held to this rounding,
// since the comparison allows no difference.
std::uint8_t Scale(unsigned v, int bits) { return static_cast<std::uint8_t>((v * 255 + ((1u << bits) - 1) / 2) / ((1u << bits) - 1)); }
// First drops the bits the format cannot hold, then widens again, so this is the colour left after
// storing.
Rgb As555(Rgb c) { return {Scale(c.r >> 3, 5), Scale(c.g >> 3, 5), Scale(c.b >> 3, 5)}; }
Rgb As565(Rgb c) { return {Scale(c.r >> 3, 5), Scale(c.g >> 2, 6), Scale(c.b >> 3, 5)}; }
Rgb Same(Rgb c) { return c; }

// Works from the palette and not from the packed bytes, so a slip in packing cannot cancel itself
// out. The alpha byte stays as MakeImage set it.
Image Expected(int colours, Rgb (*quantise)(Rgb)) {
  Image want = platform::MakeImage(kW, kH);
  const auto palette = Palette(16);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const Rgb c = quantise(palette[IndexAt(x, y, colours)]);
      std::uint8_t* p = want.pixel(x, y);
      p[0] = c.r, p[1] = c.g, p[2] = c.b;
    }
  return want;
}

TEST(DecodeBmp, EveryStoredLayout) {
  auto indexed = [](int bpp, int colours, int header, bool topDown) {
    BmpSpec s;
    s.headerSize = header;
    s.width = kW;
    // A negative height is how a bitmap says that its rows start at the top.
    s.height = topDown ? -kH : kH;
    s.bitsPerPixel = bpp;
    s.palette = Palette(colours);
    s.rows = Rows(topDown, [&](int y) { return PackIndices(y, bpp, colours); });
    return s;
  };
  // The masks matter with compression 3, where they say which bits hold red, green and blue; with
  // compression 0 the list is empty and the standard layout applies.
  auto direct = [](int bpp, int compression, std::vector<std::uint32_t> masks, int header,
                   std::uint32_t (*encode)(Rgb)) {
    BmpSpec s;
    s.headerSize = header;
    s.width = kW;
    s.height = kH;
    s.bitsPerPixel = bpp;
    s.compression = compression;
    s.masks = std::move(masks);
    s.rows = Rows(false, [&](int y) { return PackDirect(y, bpp / 8, encode); });
    return s;
  };
  auto bgr = [](Rgb c) -> std::uint32_t { return c.b | (c.g << 8) | (c.r << 16); };
  // Alpha bytes of plain 32-bit bitmaps are not alpha: they are ignored.
  auto bgrx = [](Rgb c) -> std::uint32_t { return c.b | (c.g << 8) | (c.r << 16) | (0x11u << 24); };
  // Blue is made unsigned before the shift, because a value of 128 or more moved up by 24 would
  // not fit a signed int.
  auto gbr = [](Rgb c) -> std::uint32_t { return (c.r << 8) | (c.g << 16) | (static_cast<std::uint32_t>(c.b) << 24); };
  auto x555 = [](Rgb c) -> std::uint32_t { return ((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3); };
  auto x565 = [](Rgb c) -> std::uint32_t { return ((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3); };
  const std::vector<std::uint32_t> m565{0xF800, 0x07E0, 0x001F};

  BmpSpec rle;
  rle.width = kW;
  rle.height = kH;
  rle.bitsPerPixel = 8;
  rle.compression = 1;
  rle.palette = Palette(16);
  // Bottom row: a run of 2, a literal run of 3 (padded); middle row: skip 2 then a run of 3;
  // top row: a run of 5 and the end of the bitmap.
  rle.rle = std::string("\x02\x01\x00\x03\x02\x03\x04\x00\x00\x00", 10) + std::string("\x00\x02\x02\x00\x03\x05\x00\x00", 8) +
            std::string("\x05\x07\x00\x01", 4);
  Image rleWant = platform::MakeImage(kW, kH);
  // Listed top row first, while the RLE stream starts with the bottom row. The two skipped pixels
  // of the middle row are expected to have index 0.
  const int rleIndices[kH][kW] = {{7, 7, 7, 7, 7}, {0, 0, 5, 5, 5}, {1, 1, 2, 3, 4}};
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const Rgb c = rle.palette[rleIndices[y][x]];
      std::uint8_t* p = rleWant.pixel(x, y);
      p[0] = c.r, p[1] = c.g, p[2] = c.b;
    }

  // The cases cover both ways of placing masks: with a 40-byte header they follow it, with 124
  // bytes they are fields inside it. The old 12-byte header has 16-bit sizes and palette entries
  // of 3 bytes instead of 4.
  const struct { const char* name; BmpSpec spec; Image want; } cases[] = {
      {"1-bit", indexed(1, 2, 40, false), Expected(2, Same)},
      {"4-bit", indexed(4, 16, 40, false), Expected(16, Same)},
      {"8-bit", indexed(8, 16, 40, false), Expected(16, Same)},
      {"8-bit top-down", indexed(8, 16, 40, true), Expected(16, Same)},
      {"8-bit old header", indexed(8, 16, 12, false), Expected(16, Same)},
      {"8-bit RLE", rle, rleWant},
      {"16-bit 5-5-5", direct(16, 0, {}, 40, x555), Expected(16, As555)},
      {"16-bit 5-6-5 masks", direct(16, 3, m565, 40, x565), Expected(16, As565)},
      {"16-bit 5-6-5 in a large header", direct(16, 3, m565, 124, x565), Expected(16, As565)},
      {"24-bit", direct(24, 0, {}, 40, bgr), Expected(16, Same)},
      {"32-bit", direct(32, 0, {}, 40, bgrx), Expected(16, Same)},
      {"32-bit odd masks", direct(32, 3, {0xFF00, 0xFF0000, 0xFF000000}, 40, gbr), Expected(16, Same)},
  };
  for (const auto& c : cases) {
    Image got;
    std::string error;
    ASSERT_TRUE(platform::DecodeBmp(testimages::WriteBmp(c.spec), got, &error)) << c.name << ": " << error;
    // The plain 32-bit case fills its fourth byte with 0x11, so a reader that took it for alpha
    // would fail here.
    EXPECT_FALSE(got.hasAlpha) << c.name;
    EXPECT_EQ(testimages::MaxDifference(got, c.want), 0) << c.name;
  }
}

TEST(DecodeBmp, DamagedOrHostileFilesGiveErrors) {
  BmpSpec good;
  good.width = kW;
  good.height = kH;
  good.bitsPerPixel = 8;
  good.palette = Palette(16);
  good.rows = Rows(false, [](int y) { return PackIndices(y, 8, 16); });
  const std::string file = testimages::WriteBmp(good);
  // Overwrites a little-endian field in a copy, leaving the good file for the next case. Offsets
  // are those of the standard header: 10 data offset, 14 header size, 18 width, 22 height, 28 bits
  // per pixel, 30 compression. The bit depth is 2 bytes wide; writing 4 would also wipe the
  // compression.
  auto patched = [&](std::size_t at, std::uint32_t value, int bytes = 4) {
    std::string f = file;
    for (int i = 0; i < bytes; ++i) f[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return f;
  };
  BmpSpec rleCut = good;
  rleCut.rows.clear();
  rleCut.compression = 1;
  rleCut.rle = std::string("\x05\x01\x00\x00\x05\x02", 6);  // two rows, no third, no end marker
  // The height 0x80000000 is singled out because negating it, as one does for a top-down bitmap,
  // overflows a 32-bit integer. The width one past kMaxImageSide tests the limit at its edge.
  const struct { const char* name; std::string bytes; } cases[] = {
      {"too short", file.substr(0, 20)},
      {"pixel data cut", file.substr(0, file.size() - 5)},
      {"data offset past the end", patched(10, 100000)},
      {"header size 20", patched(14, 20)},
      {"width 0", patched(18, 0)},
      {"too wide", patched(18, platform::kMaxImageSide + 1)},
      {"height of the lowest integer", patched(22, 0x80000000u)},
      {"7 bits per pixel", patched(28, 7, 2)},
      {"RLE4", patched(30, 2)},
      {"RLE8 cut", testimages::WriteBmp(rleCut)},
      {"not a bitmap", "GIF89a"},
  };
  for (const auto& c : cases) {
    Image got;
    std::string error;
    EXPECT_FALSE(platform::DecodeBmp(c.bytes, got, &error)) << c.name;
    // A refusal has to come with a message as well as with false.
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

// Reads a little-endian number from the last byte down. The cast to unsigned char stops bytes of
// 0x80 and above from being sign-extended over the bits already read.
std::uint32_t Le(const std::string& f, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(f[at + i]);
  return v;
}

TEST(EncodeBmp16, FontPageLayout) {
  Image page = platform::MakeImage(3, 2);
  const Rgb colours[2][3] = {{{255, 255, 255}, {0x44, 0x44, 0x44}, {0, 0, 0}}, {{0xBB, 0xBB, 0xBB}, {255, 0, 0}, {0, 255, 0}}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      std::uint8_t* p = page.pixel(x, y);
      p[0] = colours[y][x].r, p[1] = colours[y][x].g, p[2] = colours[y][x].b;
    }
  std::string file;
  ASSERT_TRUE(platform::EncodeBmp16(page, file));
  // The sizes add up as 14 + 40 bytes of headers, 12 of masks and two rows of 8, together 82. A
  // row is 3 pixels of 2 bytes plus 2 of padding. Grey 0xBB becomes 23, 46, 23 in 5-6-5 bits, that
  // is 0xB800 + 0x05C0 + 0x17 = 0xBDD7.
  const struct { std::size_t at; int bytes; std::uint32_t want; const char* what; } fields[] = {
      {0, 2, 0x4D42, "BM"},        {2, 4, 82, "file size"},      {10, 4, 66, "data offset"},
      {14, 4, 40, "header size"},  {18, 4, 3, "width"},          {22, 4, 2, "height (bottom-up)"},
      {26, 2, 1, "planes"},        {28, 2, 16, "bits per pixel"}, {30, 4, 3, "bit fields"},
      {34, 4, 16, "image size"},   {54, 4, 0xF800, "red mask"},  {58, 4, 0x07E0, "green mask"},
      {62, 4, 0x001F, "blue mask"},
      // Bottom row first: (0xBB grey, red, green), 2 bytes padding; then the top row.
      {66, 2, 0xBDD7, "grey 0xBB"}, {68, 2, 0xF800, "red"},      {70, 2, 0x07E0, "green"},
      {72, 2, 0, "padding"},       {74, 2, 0xFFFF, "white"},     {76, 2, 0x4228, "grey 0x44"},
  };
  // Checked with a fatal assert first, since the reads below index straight into the string.
  ASSERT_EQ(file.size(), 82u);
  for (const auto& f : fields) EXPECT_EQ(Le(file, f.at, f.bytes), f.want) << f.what;

  // Read back by our reader and by an independent one.
  const Image big = testimages::Pattern(256, 256);
  ASSERT_TRUE(platform::EncodeBmp16(big, file));
  Image ours;
  ASSERT_TRUE(platform::DecodeBmp(file, ours));
  int w = 0, h = 0, n = 0;
  // The final 4 asks for RGBA whatever the file holds, so the buffer has the same 4 bytes per
  // pixel as Image. It belongs to stb_image and is released once its bytes are copied.
  stbi_uc* theirs = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &w, &h, &n, 4);
  ASSERT_NE(theirs, nullptr);
  Image other = platform::MakeImage(w, h);
  other.pixels.assign(theirs, theirs + other.pixels.size());
  stbi_image_free(theirs);
  // Two readers may round differently when they widen 5 or 6 bits to 8, hence the difference of 1.
  // The 3 limits the comparison to colour, leaving alpha out.
  EXPECT_LE(testimages::MaxDifference(ours, other, 3), 1);
  EXPECT_LE(testimages::MaxDifference(ours, big, 3), 7);  // 5 bits keep the colour to 1/32
}

}  // namespace
