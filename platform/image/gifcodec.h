#pragma once
// GIF reading through giflib: the first frame of the file.
#include <string>
#include <string_view>

#include "platform/image/image.h"

namespace platform {

// True when the bytes begin with "GIF87a" or "GIF89a".
bool LooksLikeGif(std::string_view bytes);

// Decodes the first frame onto the logical screen (interlaced frames included). When the
// graphic control extension of the first frame names a transparent colour index, those pixels
// and the screen outside the frame get alpha 0 (their colour stays that of the palette entry)
// and `hasAlpha` is set; otherwise the screen outside the frame has the background colour.
bool DecodeGif(std::string_view bytes, Image& out, std::string* error = nullptr);

}  // namespace platform
