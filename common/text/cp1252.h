#pragma once
// CP-1252 <-> UTF-8 with one exact table. Project and game text stays CP-1252 bytes in memory;
// conversion happens only at the UI, file-system names and font rasterising.
//
// The five bytes that CP-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control code points of the same value, so every byte 0x00..0xFF survives a round trip.
#include <string>
#include <string_view>

namespace common {

// Unicode code point of a CP-1252 byte.
char32_t Cp1252ToCodePoint(unsigned char byte);
// CP-1252 byte of a code point; false when the code point has none.
bool CodePointToCp1252(char32_t cp, unsigned char& byte);

std::string Cp1252ToUtf8(std::string_view cp1252);
// Code points without a CP-1252 byte become `replacement`; malformed UTF-8 sequences too.
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');

}  // namespace common
