/*
 * Draws one fixed font into an atlas and packs that into an archive; if drawing fails, the
 * function returns before the archive writer runs.
 */
#include "editor/builder/builtinfont.h"

#include "editor/fonts/fontatlas.h"
#include "editor/fonts/renderfontatlas.h"

namespace quendrel {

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
  return WriteFontArchive(atlas, "fontsta", "fontdata.sta", file, error);
}

}  // namespace quendrel
