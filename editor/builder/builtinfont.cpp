#include "editor/builder/builtinfont.h"

#include "editor/fonts/fontatlas.h"
#include "platform/archive/archivewriter.h"
#include "platform/image/bmpcodec.h"

namespace quendrel {

namespace {

bool EncodePage(const FontPage& page, std::string& bmp, std::string* error) {
  platform::Image image = platform::MakeImage(kFontPageSize, kFontPageSize);
  for (size_t i = 0; i < page.size(); ++i) {
    uint8_t* px = image.pixels.data() + i * 4;
    px[0] = px[1] = px[2] = page[i];
  }
  return platform::EncodeBmp16(image, bmp, error);
}

}  // namespace

RFont BuiltInFontDefinition() {
  RFont font;
  font.name = "DejaVu Sans";
  font.size = 10;
  font.shadow = 2;
  return font;
}

bool WriteBuiltInFontArchive(const std::filesystem::path& file, std::string* error) {
  FontAtlas atlas;
  if (!RenderFontPages(BuiltInFontDefinition(), atlas, error)) return false;
  platform::ArchiveWriter zip(file, platform::Compression::Deflate9);
  for (int p = 1; p <= atlas.pages; ++p) {
    for (bool alpha : {false, true}) {
      std::string bmp;
      const std::string name = std::string("fontsta") + (alpha ? ".al" : ".bm") + std::to_string(p);
      if (!EncodePage(alpha ? atlas.alpha[static_cast<size_t>(p - 1)] : atlas.colour[static_cast<size_t>(p - 1)], bmp,
                      error) ||
          !zip.AddMemory(name, std::move(bmp), {}, error))
        return false;
    }
  }
  return zip.AddMemory("fontdata.sta", FontDataText(atlas), {}, error) && zip.Commit(error);
}

}  // namespace quendrel
