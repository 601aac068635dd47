#pragma once
// JPEG reading and writing through libjpeg-turbo.
#include <string>
#include <string_view>

#include "platform/image/image.h"

namespace platform {

// True when the bytes begin with a JPEG start-of-image marker.
bool LooksLikeJpeg(std::string_view bytes);

// Decodes baseline and progressive JPEGs in grey, YCbCr, RGB, CMYK and YCCK to opaque RGBA8.
// A file whose compressed data ends early is an error; a file that only lacks its closing
// marker decodes.
bool DecodeJpeg(std::string_view bytes, Image& out, std::string* error = nullptr);

// Writes a colour (YCbCr) JPEG of the picture's RGB at the given quality (1..100, clamped);
// alpha is ignored.
bool EncodeJpeg(const Image& image, int quality, std::string& out, std::string* error = nullptr);

}  // namespace platform
