#include "editor/fonts/renderfontatlas.h"

#include <cstdlib>
#include <vector>

#include "editor/fonts/fontatlas.h"
#include "editor/texts/uitexts.h"
#include "platform/archive/archivewriter.h"
#include "platform/fs/removetree.h"
#include "platform/image/bmpcodec.h"

namespace quendrel {
namespace {

// A fresh folder below the system's temporary folder, removed again with everything in it.
class ScratchFolder {
public:
  ScratchFolder() {
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "quendrel-fonts-XXXXXX").string();
    if (!ec && mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    if (!path_.empty()) platform::RemoveFolderTree(path_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

bool EncodePage(const FontPage& page, std::string& bmp, std::string* error) {
  platform::Image image = platform::MakeImage(kFontPageSize, kFontPageSize);
  for (size_t i = 0; i < page.size(); ++i) {
    uint8_t* px = image.pixels.data() + i * 4;
    px[0] = px[1] = px[2] = page[i];
  }
  return platform::EncodeBmp16(image, bmp, error);
}

// One font's archive at `file`.
bool WriteFontArchive(const FontAtlas& atlas, int n, const std::filesystem::path& file,
                      std::string* error) {
  platform::ArchiveWriter archive(file, platform::Compression::Deflate9);
  for (int p = 1; p <= atlas.pages; ++p) {
    for (bool alpha : {false, true}) {
      std::string bmp;
      if (!EncodePage(alpha ? atlas.alpha[p - 1] : atlas.colour[p - 1], bmp, error) ||
          !archive.AddMemory(FontPageName(n, p, alpha), std::move(bmp), {}, error))
        return false;
    }
  }
  return archive.AddMemory(FontDataName(n), FontDataText(atlas), {}, error) &&
         archive.Commit(error);
}

}  // namespace

std::string FontArchiveName(int font) { return "font.00" + std::to_string(font); }
std::string FontDataName(int font) { return "fontdata.00" + std::to_string(font); }
std::string FontPageName(int font, int page, bool alpha) {
  return "font" + std::to_string(font) + (alpha ? ".al" : ".bm") + std::to_string(page);
}

bool RenderFontAtlas(const FontTable& fonts, const std::filesystem::path& dataFolder,
                     std::string* error, const BuildStatus& status) {
  const int count = UsedFontCount(fonts);
  if (count == 0) {
    if (error) *error = GetLangText(117);
    return false;
  }
  ScratchFolder scratch;
  if (scratch.path().empty()) {
    if (error) *error = "No temporary folder could be made for the font pages.";
    return false;
  }
  platform::ArchiveWriter fontsDat(dataFolder / "fonts.dat", platform::Compression::Store);
  for (int n = 1; n <= count; ++n) {
    if (status) status(GetLangText(125) + " (" + std::to_string(n) + ")");
    FontAtlas atlas;
    if (!RenderFontPages(fonts[n], atlas, error)) return false;
    const std::filesystem::path file = scratch.path() / FontArchiveName(n);
    if (!WriteFontArchive(atlas, n, file, error) || !fontsDat.AddFile(file, {}, error))
      return false;
  }
  return fontsDat.Commit(error);
}

}  // namespace quendrel
