#pragma once
// The game fonts of a build: every font in use (Fonts 1, 2, ... up to the first entry without a
// name) drawn into its pages, packed with its metrics into one archive per font, and all of
// them into `fonts.dat` in the game's data folder. The engine draws its text from these files:
//
//   fonts.dat            zip, stored: font.001, font.002, ..., font.0010, ... in font order
//   font.00<n>           zip, deflated (level 9): font<n>.bm1, font<n>.al1, font<n>.bm2, ...,
//                        then fontdata.00<n>
//   font<n>.bm<p>        colour page p: 256 x 256, 16-bit bitmap (5-6-5), grey glyphs on black
//   font<n>.al<p>        alpha page p: 256 x 256, 16-bit bitmap, its grey level the opacity
//   fontdata.00<n>       text, CR LF lines: pages, cellWidth, cellHeight, cols, rows, then the
//                        advance widths of characters 32..255
#include <filesystem>
#include <functional>
#include <string>

#include "editor/model/project.h"

namespace quendrel {

std::string FontArchiveName(int font);                     // "font.00" + n
std::string FontDataName(int font);                        // "fontdata.00" + n
std::string FontPageName(int font, int page, bool alpha);  // "font" + n + ".bm"/".al" + p

struct FontAtlas;
// One font's archive at `file`, deflated (level 9): the colour and alpha page of each page p as
// `pageStem` + ".bm" + p and `pageStem` + ".al" + p, then the metrics as `dataName`. The game
// fonts' stem is "font" + n; the built-in font writes its own names the same way.
bool WriteFontArchive(const FontAtlas& atlas, const std::string& pageStem, const std::string& dataName,
                      const std::filesystem::path& file, std::string* error = nullptr);

// Shows a progress text (the builder's status panel).
using BuildStatus = std::function<void(const std::string&)>;

// Writes `dataFolder`/fonts.dat; an older one is replaced only when the new one is complete.
// The pages and font archives are made in a temporary folder of their own. False with the
// message when there is no font, a font cannot be drawn, or a file cannot be written.
bool RenderFontAtlas(const FontTable& fonts, const std::filesystem::path& dataFolder,
                     std::string* error = nullptr, const BuildStatus& status = {});

}  // namespace quendrel
