/*
 * Packs a font table into fonts.dat and reads the result back through both archive layers: the
 * outer file holds one archive per font, and each of those holds the font's pages and a text file
 * of metrics. The expected content is rendered anew with RenderFontPages, so these tests check the
 * packing and rely on the font atlas tests for the drawing. Failed runs are checked to leave the
 * previous fonts.dat as it was.
 */
#include "editor/fonts/renderfontatlas.h"

#include <gtest/gtest.h>

#include "common/text/lines.h"
#include "editor/fonts/fontatlas.h"
#include "platform/archive/archivereader.h"
#include "platform/image/bmpcodec.h"
#include "tests/support/tempdir.h"

namespace quendrel {
namespace {

// Returns the names in archive order, so callers can compare the order too, and checks every
// member's method on the way.
std::vector<std::string> MemberNames(const platform::ArchiveReader& archive, uint16_t method) {
  std::vector<std::string> names;
  for (const platform::ArchiveMember& m : archive.Members()) {
    EXPECT_EQ(m.method, method) << m.name;
    names.push_back(m.name);
  }
  return names;
}

// A missing or unreadable member is reported under its name, but the test goes on with whatever
// bytes hold.
std::string Member(const platform::ArchiveReader& archive, const std::string& name) {
  std::string bytes;
  EXPECT_TRUE(archive.ReadMember(archive.FindMember(name), bytes)) << name;
  return bytes;
}

TEST(RenderFontAtlas, ArchiveNames) {
  EXPECT_EQ(FontArchiveName(1), "font.001");
  // The two zeros are a fixed prefix, not padding: 10 becomes 0010, not 010.
  EXPECT_EQ(FontArchiveName(10), "font.0010");
  EXPECT_EQ(FontDataName(10), "fontdata.0010");
  EXPECT_EQ(FontPageName(10, 1, false), "font10.bm1");
  EXPECT_EQ(FontPageName(3, 2, true), "font3.al2");
}

TEST(RenderFontAtlas, PacksEveryUsedFontIntoFontsDat) {
  testsupport::TempDir dir;
  const auto data = dir / "data";
  std::filesystem::create_directory(data);
  // A file that is no archive stands in the way, so opening fonts.dat below succeeds only if it
  // was replaced.
  ASSERT_TRUE(testsupport::WriteFileBytes(data / "fonts.dat", "old"));
  FontTable fonts;
  fonts.Edit(1)->name = "DejaVu Sans";
  fonts.Edit(1)->size = 12;
  *fonts.Edit(2) = fonts[1];
  // The second entry starts as a copy of the first; another face, size and outline make a mix-up
  // of the two fonts show in names, metrics and pages.
  fonts.Edit(2)->name = "DejaVu Serif";
  fonts.Edit(2)->size = 48;
  fonts.Edit(2)->outline = 3;
  fonts.Edit(4)->name = "DejaVu Sans";  // after the first empty entry: not a game font
  fonts.Edit(4)->size = 10;

  std::vector<std::string> status;
  std::string error;
  ASSERT_TRUE(RenderFontAtlas(fonts, data, &error, [&](const std::string& s) {
    status.push_back(s);
  })) << error;
  EXPECT_EQ(status, (std::vector<std::string>{"Rendering Fonts... (1)", "Rendering Fonts... (2)"}));
  // Counts everything in the folder, so a leftover intermediate file would fail the test.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data), {}), 1) << "only fonts.dat";

  platform::ArchiveReader fontsDat;
  ASSERT_TRUE(fontsDat.OpenFile(data / "fonts.dat", &error)) << error;
  EXPECT_EQ(MemberNames(fontsDat, 0), (std::vector<std::string>{"font.001", "font.002"}));

  for (int n = 1; n <= 2; ++n) {
    FontAtlas atlas;
    ASSERT_TRUE(RenderFontPages(fonts[n], atlas, &error)) << error;
    platform::ArchiveReader font;
    ASSERT_TRUE(font.OpenMemory(Member(fontsDat, FontArchiveName(n)), &error)) << error;
    std::vector<std::string> expected;
    // Order matters: each page's colour bitmap comes directly before its alpha bitmap and the
    // metrics come last. Two pages of font 1 give font1.bm1, font1.al1, font1.bm2, font1.al2,
    // fontdata.001.
    for (int p = 1; p <= atlas.pages; ++p) {
      expected.push_back(FontPageName(n, p, false));
      expected.push_back(FontPageName(n, p, true));
    }
    expected.push_back(FontDataName(n));
    EXPECT_EQ(MemberNames(font, 8), expected);

    const std::vector<std::string> metrics = common::SplitLines(Member(font, FontDataName(n)));
    // Five layout numbers, then one width for each character from 32 to 255. The check is fatal
    // because the lines below index into the list; 'A' is at 5 + 65 - 32 = 38.
    ASSERT_EQ(metrics.size(), 5u + 224u);
    EXPECT_EQ(metrics[0], std::to_string(atlas.pages));
    EXPECT_EQ(metrics[1], std::to_string(atlas.cellWidth));
    EXPECT_EQ(metrics[2], std::to_string(atlas.cellHeight));
    EXPECT_EQ(metrics[3], std::to_string(atlas.cols));
    EXPECT_EQ(metrics[4], std::to_string(atlas.rows));
    EXPECT_EQ(metrics[5 + 'A' - 32], std::to_string(atlas.widths['A' - 32]));

    // The pages are 16-bit bitmaps: each grey keeps its top five or six bits.
    const CellPlace cell = CharCell(atlas, 'A');
    for (bool alpha : {false, true}) {
      const std::string bmp = Member(font, FontPageName(n, cell.page, alpha));
      // The bit count stands 14 bytes into the info header, which follows the 14-byte file header
      // of a BMP.
      EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 16);  // bits per pixel
      platform::Image page;
      ASSERT_TRUE(platform::DecodeBmp(bmp, page, &error)) << error;
      ASSERT_EQ(page.width, 256);
      ASSERT_EQ(page.height, 256);
      const FontPage& grey = alpha ? atlas.alpha[cell.page - 1] : atlas.colour[cell.page - 1];
      int lit = 0;
      for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
          const int want = grey[y * 256 + x];
          // Losing the lowest three bits moves a grey by at most 7, for example 103 to 96, so a
          // tolerance of 8 covers it.
          ASSERT_NEAR(page.pixel(x, y)[2], want, 8) << x << "," << y;
          lit += want > 0;
        }
      // Two black pages would match everywhere; this makes sure there was something to compare.
      EXPECT_GT(lit, 500);
    }
  }
}

TEST(RenderFontAtlas, FailuresLeaveTheOldFile) {
  testsupport::TempDir dir;
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "fonts.dat", "old"));
  FontTable fonts;
  std::string error;
  // An empty table fails before any rendering, with a fixed message for the user.
  EXPECT_FALSE(RenderFontAtlas(fonts, dir.path(), &error));
  EXPECT_EQ(error, "You have to define a font first.");
  fonts.Edit(1)->name = "DejaVu Sans";
  fonts.Edit(1)->size = 300;
  EXPECT_FALSE(RenderFontAtlas(fonts, dir.path(), &error));
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
  // Checked after both failures, so neither the empty table nor the rendering error may touch the
  // file.
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "fonts.dat"), "old");
}

}  // namespace
}  // namespace quendrel
