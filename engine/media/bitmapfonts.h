#pragma once
// The bitmap fonts: the game fonts of fonts.dat (Fonts 1..FontCount) and the built-in font of
// font.dat (Fonts slot 100). Each font is a metrics file and pages of 256 x 256 pixels, each page
// a colour bitmap and an alpha bitmap joined into one texture. Everything is read in memory.
#include <string>
#include <string_view>

#include "engine/media/mediaarchives.h"
#include "platform/canvas/graphicsdevice.h"

namespace quenplay {

struct World;
struct BitmapFont;

// Reads a metrics file (pages, cell width and height, columns, rows, then the advance widths
// of the codes 32..255) into `font`; false when it is not one.
bool ReadFontMetrics(std::string_view text, BitmapFont& font, std::string& error);

// Loads the game fonts and the built-in font, then writes the console line
// "Gamefonts loaded (FontCount)." False with the message when a font cannot be read; the fonts
// read before it stay loaded.
bool LoadFonts(World& world, MediaArchives& archives, platform::GraphicsDevice& device,
               std::string& error);

// Frees the pages of every font (shutdown).
void FreeFonts(World& world, platform::GraphicsDevice& device);

}  // namespace quenplay
