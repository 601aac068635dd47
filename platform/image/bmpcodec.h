#pragma once
// Windows bitmap (BMP) reading, and the 16-bit bitmap that the game's font pages are stored in.
#include <string>
#include <string_view>

#include "platform/image/image.h"

namespace platform {

// True when the bytes begin with "BM".
bool LooksLikeBmp(std::string_view bytes);

// Decodes uncompressed bitmaps of 1, 4, 8, 16, 24 and 32 bits per pixel (16 and 32 with or
// without colour masks; 16 without masks is 5-5-5), RLE8-compressed 8-bit bitmaps, bottom-up
// and top-down rows, and the old 12-byte header. Bitmaps are opaque: alpha is 255 everywhere.
bool DecodeBmp(std::string_view bytes, Image& out, std::string* error = nullptr);

// The 16-bit bitmap of the font pages: a 14-byte file header, a 40-byte info header with
// 16 bits per pixel and bit-field compression, the three masks 0xF800, 0x07E0, 0x001F (5-6-5
// red, green, blue), then the rows bottom-up, each padded to 4 bytes. Each channel keeps its top
// bits; alpha is not stored.
bool EncodeBmp16(const Image& image, std::string& out, std::string* error = nullptr);

}  // namespace platform
