#pragma once
// Targa (TGA) reading through stb_image.
#include <string>
#include <string_view>

#include "platform/image/image.h"

namespace platform {

// True when the bytes pass the Targa header check (the format has no signature).
bool LooksLikeTga(std::string_view bytes);

// Decodes true-colour, grey and colour-mapped Targa files, uncompressed or RLE, with or without
// the 2.0 footer, in either row order. 32-bit files keep their alpha, except that a file whose
// alpha bytes are all zero (writers that leave the attribute bits unused) is opaque. `hasAlpha`
// is always set: Targa pictures are drawn blended (with a colour key where the caller has one).
bool DecodeTga(std::string_view bytes, Image& out, std::string* error = nullptr);

}  // namespace platform
