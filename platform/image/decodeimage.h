#pragma once
// Decoding a picture file of any supported format, chosen by the file's content.
#include <string>
#include <string_view>

#include "platform/image/image.h"

namespace platform {

enum class ImageFormat { Unknown, Png, Jpeg, Bmp, Gif, Tga };

// The format the bytes hold, told by content: PNG, JPEG, GIF and BMP by their signatures, so a
// ".jpeg", a ".jpe" or a wrong extension decodes by what the file holds. Targa has no signature
// (and no Targa header can begin like one of the others): bytes that no signature claims are
// Targa when its header check passes, or when the name ends in ".tga" (any case), so that a
// damaged Targa file is reported as such rather than as an unknown format.
ImageFormat DetectImageFormat(std::string_view bytes, std::string_view nameHint = {});

// Decodes the bytes of a picture file into RGBA8. False, with the reason in `error`, for an
// unknown format, a damaged or truncated file or a picture of a size not allowed
// (ImageSizeAllowed).
bool DecodeImage(std::string_view bytes, std::string_view nameHint, Image& out, std::string* error = nullptr);

}  // namespace platform
