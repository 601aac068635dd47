// The game fonts of fonts.dat and the built-in font of font.dat.
#include "engine/media/bitmapfonts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/text/lines.h"
#include "engine/world/console.h"
#include "platform/image/bmpcodec.h"
#include "tests/engine/media/mediafixture.h"
#include "tests/support/tempdir.h"

namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

// A page bitmap of one grey level.
std::string Page(std::uint8_t grey, int side = 8) {
  platform::Image image = platform::MakeImage(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      p[0] = p[1] = p[2] = grey;
    }
  }
  std::string out;
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not compile
  // in a function that returns a string.
  EXPECT_TRUE(platform::EncodeBmp16(image, out));
  return out;
}

// Five header lines (pages, cell width, cell height, cells across and cells down a 256 x 256 page)
// and then one advance for each character from 32 to 255. Cells are whole ones: a width of 11
// gives 256 / 11 = 23 across.
std::string Metrics(int pages, int cellWidth, int cellHeight, int firstAdvance) {
  std::vector<std::string> lines = {std::to_string(pages), std::to_string(cellWidth),
                                    std::to_string(cellHeight), std::to_string(256 / cellWidth),
                                    std::to_string(256 / cellHeight)};
  for (int c = 32; c <= 255; ++c) lines.push_back(std::to_string(c == 32 ? firstAdvance : c % 9));
  return common::JoinLines(lines);
}

// The archive bytes of one font: its pages, then its metrics file.
std::string FontArchive(const std::filesystem::path& scratch, const std::string& pagePrefix,
                        const std::string& metricsName, const std::string& metrics, int pages) {
  Members members;
  for (int k = 1; k <= pages; ++k) {
    members.push_back({pagePrefix + ".bm" + std::to_string(k), Page(255)});
    // Alpha grows with the page number, 40 for page 1 and 80 for page 2, so a page loaded in the
    // wrong place shows.
    members.push_back({pagePrefix + ".al" + std::to_string(k), Page(static_cast<std::uint8_t>(40 * k))});
  }
  members.push_back({metricsName, metrics});
  EXPECT_TRUE(mediafixture::WriteMediaArchive(scratch, "font.tmp", members, {},
                                              platform::Compression::Deflate9));
  // The bytes are read before the file goes, since the next call uses the same scratch name. They
  // become a member of fonts.dat or the whole of font.dat.
  const std::string bytes = testsupport::ReadFileBytes(scratch / "font.tmp");
  std::filesystem::remove(scratch / "font.tmp");
  return bytes;
}

// A data directory with `count` game fonts and the built-in one, plus what LoadFonts needs to read
// them. `dir` is declared first so that it is destroyed last, after the archives that read from
// it. Cell width and first advance depend on the font number, so fonts cannot be mixed up
// unnoticed: font 1 has 11 and 4, font 10 has 20 and 13.
struct Fonts {
  explicit Fonts(int count) {
    world->FontCount = count;
    Members fonts;
    for (int n = 1; n <= count; ++n) {
      const std::string number = std::to_string(n);
      fonts.push_back({"font.00" + number,
                       FontArchive(dir.path(), "font" + number, "fontdata.00" + number,
                                   Metrics(2, 10 + n, 12, 3 + n), 2)});
    }
    if (count > 0) {
      EXPECT_TRUE(mediafixture::WriteMediaArchive(dir / "data", "fonts.dat", fonts));
    }
    builtIn = FontArchive(dir.path(), "fontsta", "fontdata.sta", Metrics(1, 8, 14, 5), 1);
    EXPECT_TRUE(testsupport::WriteFileBytes(dir / "data/font.dat", builtIn));
    archives = std::make_unique<quenplay::MediaArchives>(dir / "data", "");
  }

  bool Load() { return quenplay::LoadFonts(*world, *archives, device, error); }

  testsupport::TempDir dir;
  std::unique_ptr<quenplay::World> world = std::make_unique<quenplay::World>();
  mediafixture::PixelDevice device;
  std::unique_ptr<quenplay::MediaArchives> archives;
  std::string builtIn;
  std::string error;
};

TEST(BitmapFonts, GameFontsAndTheBuiltInFont) {
  Fonts f(10);  // the tenth font's members are font.0010, fontdata.0010 and font10.bm1
  ASSERT_TRUE(f.Load()) << f.error;
  const auto& w = std::as_const(*f.world);
  for (int n : {1, 10}) {
    const auto& font = w.Fonts[n];
    EXPECT_EQ(font.pages, 2) << n;
    EXPECT_EQ(font.cellWidth, 10 + n) << n;
    EXPECT_EQ(font.cellHeight, 12) << n;
    EXPECT_EQ(font.advance[32], 3 + n) << n;
    EXPECT_EQ(font.advance[255], 255 % 9) << n;
    // Stops the test here if the page was not made, before `at` throws for a handle the device
    // does not hold.
    ASSERT_NE(font.pageImages[2], 0U) << n;
    const auto& page = f.device.live.at(font.pageImages[2]);
    EXPECT_EQ(page.width, 256);
    EXPECT_EQ(page.height, 256);
    // Colour from the colour page, alpha from the blue of the alpha page; clear beyond them.
    EXPECT_EQ(page.At(0, 0)[0], 255);
    // The page went through a 16-bit bitmap, which keeps fewer bits per channel, so 80 need not
    // come back exactly.
    EXPECT_NEAR(page.At(0, 0)[3], 80, 8);
    // The source pages are 8 x 8, so (8, 8) is the first pixel beyond them on the diagonal of the
    // 256 x 256 page.
    EXPECT_EQ(page.At(8, 8)[3], 0);
  }
  const auto& builtIn = w.Fonts[quenplay::kBuiltInFont];
  EXPECT_EQ(builtIn.pages, 1);
  EXPECT_EQ(builtIn.cellHeight, 14);
  EXPECT_EQ(w.BuiltInFontLineHeight, 12);
  EXPECT_EQ(w.Console.log.back(), quenplay::StatusLine("Gamefonts loaded (10)."));
  // Ten fonts of two pages and one page for the built-in font make 21 images, and FreeFonts has to
  // give all of them back.
  EXPECT_EQ(f.device.live.size(), 10U * 2 + 1);
  quenplay::FreeFonts(*f.world, f.device);
  EXPECT_TRUE(f.device.live.empty());
}

TEST(BitmapFonts, FailuresAreReported) {
  {
    Fonts f(1);
    // Removed after the archives object was made: the file is looked for when the fonts are
    // loaded.
    std::filesystem::remove(f.dir / "data/fonts.dat");
    EXPECT_FALSE(f.Load());
    EXPECT_EQ(f.error, "data\\fonts.dat could not be found!");
  }
  {
    Fonts f(1);
    // The archive holds font.001 only, so the second font is the one reported.
    f.world->FontCount = 2;
    EXPECT_FALSE(f.Load());
    EXPECT_EQ(f.error, "data\\fonts.dat: font.002 is missing.");
  }
  {
    // With no game fonts there is no fonts.dat, and loading still gets as far as font.dat, whose
    // metrics are at fault here.
    Fonts f(0);
    ASSERT_TRUE(testsupport::WriteFileBytes(
        f.dir / "data/font.dat",
        FontArchive(f.dir.path(), "fontsta", "fontdata.sta", Metrics(0, 8, 14, 5), 1)));
    EXPECT_FALSE(f.Load());
    EXPECT_NE(f.error.find("data\\font.dat: the font metrics name 0 pages"), std::string::npos)
        << f.error;
  }
  std::string error;
  quenplay::BitmapFont font;
  // The 229 lines expected are the 5 header lines and 224 advances, for characters 32 to 255.
  EXPECT_FALSE(quenplay::ReadFontMetrics("1\r\n8\r\n", font, error));
  EXPECT_EQ(error, "the font metrics have 2 lines, 229 expected");
}

}  // namespace
