/*
 * Draws each used font into an atlas, encodes its pages as bitmaps in memory and packs them into
 * one archive per font, which then becomes a single entry of the outer archive. RenderFontAtlas
 * runs the loop over the fonts and WriteFontArchive handles one of them. A failing step ends the
 * run with false, and the outer archive is committed only after the last font has been added.
 */
#include "editor/fonts/renderfontatlas.h"

#include <vector>

#include "editor/builder/scratchfolder.h"
#include "editor/fonts/fontatlas.h"
#include "editor/texts/uitexts.h"
#include "platform/archive/archivewriter.h"
#include "platform/image/bmpcodec.h"

namespace quendrel {
namespace {

bool EncodePage(const FontPage& page, std::string& bmp, std::string* error) {
  platform::Image image = platform::MakeImage(kFontPageSize, kFontPageSize);
  // The page has one grey byte per pixel, the image four bytes, so page[5] lands in bytes 20 to
  // 22; the fourth byte keeps what MakeImage put there. The page must not hold more than
  // kFontPageSize squared values, as the loop runs to the page's own size.
  for (size_t i = 0; i < page.size(); ++i) {
    uint8_t* px = image.pixels.data() + i * 4;
    px[0] = px[1] = px[2] = page[i];
  }
  return platform::EncodeBmp16(image, bmp, error);
}

std::string PageName(const std::string& stem, int page, bool alpha) {
  return stem + (alpha ? ".al" : ".bm") + std::to_string(page);
}

std::string FontStem(int font) { return "font" + std::to_string(font); }

}  // namespace

std::string FontArchiveName(int font) { return "font.00" + std::to_string(font); }
std::string FontDataName(int font) { return "fontdata.00" + std::to_string(font); }
std::string FontPageName(int font, int page, bool alpha) { return PageName(FontStem(font), page, alpha); }

bool WriteFontArchive(const FontAtlas& atlas, const std::string& pageStem, const std::string& dataName,
                      const std::filesystem::path& file, std::string* error) {
  platform::ArchiveWriter archive(file, platform::Compression::Deflate9);
  for (int p = 1; p <= atlas.pages; ++p) {
    for (bool alpha : {false, true}) {
      std::string bmp;
      // Page numbers in the entry names start at 1, the atlas vectors at 0: page 1 is element 0.
      // Both vectors need at least atlas.pages elements.
      const size_t index = static_cast<size_t>(p - 1);
      if (!EncodePage(alpha ? atlas.alpha[index] : atlas.colour[index], bmp, error) ||
          !archive.AddMemory(PageName(pageStem, p, alpha), std::move(bmp), {}, error))
        return false;
    }
  }
  return archive.AddMemory(dataName, FontDataText(atlas), {}, error) && archive.Commit(error);
}

bool RenderFontAtlas(const FontTable& fonts, const std::filesystem::path& dataFolder,
                     std::string* error, const BuildStatus& status) {
  const int count = UsedFontCount(fonts);
  // Tested before the archive writer exists, so a project without fonts does not reach fonts.dat
  // at all.
  if (count == 0) {
    if (error) *error = GetLangText(117);
    return false;
  }
  ScratchFolder scratch("quendrel-fonts");
  if (scratch.path().empty()) {
    if (error) *error = "No temporary folder could be made for the font pages.";
    return false;
  }
  // The entries are already deflated archives, so compressing them again would gain little. The
  // writer is declared after scratch and is therefore destroyed before it, which keeps the scratch
  // folder object alive through Commit.
  platform::ArchiveWriter fontsDat(dataFolder / "fonts.dat", platform::Compression::Store);
  for (int n = 1; n <= count; ++n) {
    if (status) status(GetLangText(125) + " (" + std::to_string(n) + ")");
    FontAtlas atlas;
    if (!RenderFontPages(fonts[n], atlas, error)) return false;
    const std::filesystem::path file = scratch.path() / FontArchiveName(n);
    if (!WriteFontArchive(atlas, FontStem(n), FontDataName(n), file, error) ||
        !fontsDat.AddFile(file, {}, error))
      return false;
  }
  return fontsDat.Commit(error);
}

}  // namespace quendrel
