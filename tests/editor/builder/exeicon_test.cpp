// The game icon: the first image of an .ico file written beside the executable as a PNG.
#include "editor/builder/exeicon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "editor/builder/gamebuilder.h"
#include "platform/image/pngcodec.h"
#include "tests/editor/builder/buildfixture.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// Appends the lowest byte first, as icon files store their numbers: 22 in four bytes becomes 16 00
// 00 00 in hexadecimal. At most four bytes can be asked for, since v has 32 bits.
void Put(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
}

// An icon file of one entry holding `data`.
std::string Ico(const std::string& data, int type = 1) {
  std::string ico;
  Put(ico, 0, 2);
  // 1 marks an icon, 2 a cursor; the refusal test passes 2.
  Put(ico, static_cast<uint32_t>(type), 2);
  Put(ico, 1, 2);
  Put(ico, 2, 1);  // width, height, colours, reserved
  Put(ico, 2, 1);
  Put(ico, 0, 2);
  Put(ico, 1, 2);  // planes, bits
  // Stays 32 for every image, even the 24-bit and 8-bit ones, so the decoder cannot take the depth
  // from here and has to use the image's own header.
  Put(ico, 32, 2);
  Put(ico, static_cast<uint32_t>(data.size()), 4);
  // The offset of the image: 6 bytes of file header and 16 of this one entry.
  Put(ico, 22, 4);
  return ico + data;
}

// The info header of a 2 x 2 icon bitmap (its height counts colour and mask rows).
std::string DibHeader(int bits, int colours = 0) {
  std::string h;
  Put(h, 40, 4);
  Put(h, 2, 4);
  // 4 for a picture 2 pixels high: two colour rows and two mask rows.
  Put(h, 4, 4);
  Put(h, 1, 2);
  Put(h, static_cast<uint32_t>(bits), 2);
  Put(h, 0, 4);
  Put(h, 0, 4);
  Put(h, 0, 4);
  Put(h, 0, 4);
  // The number of palette entries: 4 for the 8-bit case, 0 where the pixels hold their colours
  // themselves.
  Put(h, static_cast<uint32_t>(colours), 4);
  Put(h, 0, 4);
  return h;
}

// The mask rows, bottom-up, each padded to 4 bytes: the top-right pixel transparent.
std::string Mask() { return std::string("\x00\x00\x00\x00", 4) + std::string("\x40\x00\x00\x00", 4); }

// Pixels top-left, top-right, bottom-left, bottom-right as RGBA.
using Pixels = std::vector<std::vector<int>>;
Pixels Of(const platform::Image& image) {
  Pixels p;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) p.push_back({image.pixel(x, y)[0], image.pixel(x, y)[1], image.pixel(x, y)[2], image.pixel(x, y)[3]});
  return p;
}

// The green pixel is transparent but keeps its colour, and the comparison covers all four
// channels, so a decoder that blanked it would fail.
const Pixels kMasked = {{255, 0, 0, 255}, {0, 255, 0, 0}, {0, 0, 255, 255}, {255, 255, 255, 255}};

// The same four pixels are stored in four ways and all have to decode to kMasked.
TEST(ExeIcon, DecodesTheFirstImageOfEachKind) {
  platform::Image picture = platform::MakeImage(2, 2);
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 4; ++k) picture.pixels[static_cast<size_t>(i * 4 + k)] = static_cast<uint8_t>(kMasked[static_cast<size_t>(i)][static_cast<size_t>(k)]);
  std::string png;
  ASSERT_TRUE(platform::EncodePng(picture, png));

  // Colour rows bottom-up (BGR order); 24-bit rows of 6 bytes padded to 8.
  const std::string rgb24 = DibHeader(24) + std::string("\xFF\x00\x00\xFF\xFF\xFF\x00\x00", 8) +
                            std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8) + Mask();
  // The mask here is all zero and hides nothing. The green pixel is transparent only through its
  // fourth byte, so the alpha channel has to be used.
  const std::string bgra32 = DibHeader(32) + std::string("\xFF\x00\x00\xFF\xFF\xFF\xFF\xFF", 8) +
                             std::string("\x00\x00\xFF\xFF\x00\xFF\x00\x00", 8) + std::string(8, '\0');
  // Palette: 0 red, 1 green, 2 blue, 3 white.
  const std::string palette = std::string("\x00\x00\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\x00", 16);
  // Rows run from the bottom up: indices 2 and 3 are blue and white, then 0 and 1 red and green.
  // Each row of two bytes is padded to four.
  const std::string indexed8 = DibHeader(8, 4) + palette + std::string("\x02\x03\x00\x00", 4) +
                               std::string("\x00\x01\x00\x00", 4) + Mask();
  const struct {
    const char* name;
    // A std::string, since the icon bytes contain zeros at which a char pointer would end.
    std::string ico;
  } cases[] = {{"png entry", Ico(png)}, {"24 bits with mask", Ico(rgb24)}, {"32 bits with alpha", Ico(bgra32)},
               {"8 bits with palette and mask", Ico(indexed8)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Image out;
    std::string error;
    ASSERT_TRUE(quendrel::DecodeFirstIconImage(c.ico, out, &error)) << error;
    EXPECT_EQ(Of(out), kMasked);
  }
}

TEST(ExeIcon, RefusesWhatIsNoIcon) {
  const std::string good = Ico(DibHeader(24) + std::string(16, '\0') + Mask());
  std::string outside = good;
  // Byte 18 is the lowest of the offset, 12 bytes into the entry that starts at 6. It turns 22
  // into 127, while the file has only 86 bytes.
  outside[18] = '\x7F';  // the image's offset beyond the file
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"empty", ""},
               {"a cursor file", Ico(DibHeader(24) + std::string(24, '\0'), 2)},
               {"image outside the file", outside},
               {"cut short", good.substr(0, good.size() - 20)},
               {"16 bits", Ico(DibHeader(16) + std::string(16, '\0'))}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Image out;
    std::string error;
    EXPECT_FALSE(quendrel::DecodeFirstIconImage(c.bytes, out, &error));
    EXPECT_NE(error, "");
  }
}

TEST(ExeIcon, BuildWritesTheIconBesideTheEngineAndTheSettingsProgram) {
  buildtest::DemoBuild b;
  ASSERT_EQ(b.setupError, "");
  const std::string ico = Ico(DibHeader(24) + std::string("\xFF\x00\x00\xFF\xFF\xFF\x00\x00", 8) +
                              std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8) + Mask());
  ASSERT_TRUE(testsupport::WriteFileBytes(b.projectDir / "demo.ico", ico));
  // This file makes the build write a settings program, which then needs an icon too.
  ASSERT_TRUE(testsupport::WriteFileBytes(b.installData / "engine.da2", "settings program"));
  b.project.GameIconFile = (b.projectDir / "demo.ico").string();
  ASSERT_EQ(b.Build(), quendrel::BuildOutcome::Created);
  EXPECT_EQ(testsupport::ReadFileBytes(b.game.parent_path() / "Settings.exe"), "settings program");
  // The suffix is added to the full file name, so Settings.exe keeps its extension and becomes
  // Settings.exe.png.
  for (const char* png : {"Demo.png", "Settings.exe.png"}) {
    platform::Image out;
    ASSERT_TRUE(platform::DecodePng(testsupport::ReadFileBytes(b.game.parent_path() / png), out)) << png;
    EXPECT_EQ(Of(out), kMasked) << png;
  }
}

}  // namespace
