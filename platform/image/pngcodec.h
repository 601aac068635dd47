#pragma once
// PNG reading and writing through libpng, and a cheap probe of a PNG's colour type.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/image/image.h"

namespace platform {

// True when the bytes begin with the PNG signature.
bool LooksLikePng(std::string_view bytes);

// Decodes every colour type and bit depth to RGBA8: palettes are expanded, tRNS becomes alpha,
// grey becomes RGB, 16-bit samples are scaled to 8 bits, interlaced files are merged. No gamma
// correction is applied: the stored sample values are the pixels. `hasAlpha` is set for colour
// types 4 and 6 and for files with a tRNS chunk.
bool DecodePng(std::string_view bytes, Image& out, std::string* error = nullptr);

// Writes an 8-bit, non-interlaced PNG: colour type 6 (RGBA) when some pixel is not opaque,
// else colour type 2 (RGB).
bool EncodePng(const Image& image, std::string& out, std::string* error = nullptr);

// The colour type stored in the IHDR chunk (0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA),
// read from the first 26 bytes only; -1 when the bytes are no PNG or the IHDR is not valid.
// Types 4 and 6 are the PNGs with an alpha channel.
int PngColourType(std::string_view head);
// The same for a file, reading only its first bytes; -1 also when the file cannot be read.
int PngColourTypeOfFile(const std::filesystem::path& file);

}  // namespace platform
