#pragma once
// The character sets of the game fonts. A game font draws the 224 single-byte codes 32..255 of
// its character set; each set is a Windows code page, and each byte is turned into the Unicode
// character that the code page gives it before the glyph is looked up in the font.
#include <cstdint>

namespace quendrel {

// Number of character set indices a font may name (0..12).
inline constexpr int kCharsetCount = 13;

// The Windows code page of character set index 0..12: 0 default (1252), 1 Eastern European
// (1250), 2 Russian (1251), 3 Greek (1253), 4 Turkish (1254), 5 Arabic (1256), 6 Hebrew (1255),
// 7 Vietnamese (1258), 8 Thai (874), 9 Baltic (1257), 10 Shift-JIS (932), 11 OEM (437),
// 12 symbol (no code page: 0). An index outside 0..12 is taken as 0.
int CharsetCodePage(int charset);

// The Unicode character that byte `code` stands for in the character set; 0 when the code page
// leaves the byte undefined (nothing is drawn for it) and for the control bytes (below 32, 127).
// The symbol set passes bytes through unchanged: symbol fonts carry their glyphs under those codes.
char32_t CharsetCodePoint(int charset, unsigned char code);

}  // namespace quendrel
