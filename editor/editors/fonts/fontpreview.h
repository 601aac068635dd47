#pragma once
// The font window's preview: three sample lines drawn with a game font's face, size, style and
// character set and its effects, as the game's font pages will show them: the drop shadow, the
// black outline, then the glyphs in white or, for the fill styles, row by row in greys.
#include <QImage>

#include "editor/model/entities.h"

namespace quendrel {

inline constexpr int kFontPreviewWidth = 247;
inline constexpr int kFontPreviewHeight = 136;

// The sample lines (CP-1252) and their rows; each is centred on x = 124.
struct FontPreviewLine {
  const char* text;
  int y;
};
extern const FontPreviewLine kFontPreviewLines[3];

// The preview: grey (136, 136, 136), and with a font the three lines over it. Null font: grey only.
QImage DrawFontPreview(const RFont* font);

// Where a sample line is drawn and how tall it is in the font (for tests and the fill rows).
struct FontPreviewPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
FontPreviewPlace FontPreviewLinePlace(const RFont& font, int line);

}  // namespace quendrel
