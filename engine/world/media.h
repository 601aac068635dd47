#pragma once
// Media name tables, the image pool and the bitmap fonts.
#include <string>

#include "engine/world/tables.h"

namespace quenplay {

inline constexpr int kMediaEntries = 15000;

// One media name table (Images, Sounds, Music, Movies): names as written in the game data and
// their file extensions (lower-case, without the dot). An entry's archive member is
// name + "." + ext. Both lists grow as the loader fills them.
struct Rmediaspeicher {
  SlotTable<std::string, 1, kMediaEntries> names;
  SlotTable<std::string, 1, kMediaEntries> exts;

  std::size_t AllocatedBytes() const { return names.AllocatedBytes() + exts.AllocatedBytes(); }
};

inline constexpr int kImageTiles = 18;  // 3 rows of 6 tiles of 512 pixels, row-major

// A pooled image (ImagePool, slots -1..15000). A leading double quote in the name marks a
// permanent image; slot 1 holds the built-in hole picture; slots -1 and 0 are never filled.
struct Rimages {
  std::string name;
  bool hasAlpha = false;
  FixedArray<TextureHandle, 1, kImageTiles> tiles;
  int cols = 0;
  int rows = 0;
  int width = 0;
  int height = 0;
  int useCount = 0;
};

// The name of the built-in hole picture in ImagePool slot 1.
inline constexpr const char* kHoleImageName = "\"\"hole\"\"";

inline constexpr int kFontSlots = 100;
inline constexpr int kBuiltInFont = 100;  // slot of the built-in font of the developer overlays
inline constexpr int kFontPages = 20;

// A bitmap font (Fonts 1..FontCount, and slot 100 for the built-in font).
struct BitmapFont {
  int pages = 0;
  int cellWidth = 0;
  int cellHeight = 0;
  int cols = 0;  // cells per page
  int rows = 0;
  FixedArray<int, 32, 255> advance;  // advance width of each character code
  FixedArray<TextureHandle, 1, kFontPages> pageImages;  // 256 x 256 each
  int fadeFrames = 0;  // text fade time in logic steps
};

}  // namespace quenplay
