/*
 * Picks a decoder from the leading bytes of a picture, with the file name as a last resort, and
 * hands the bytes to it. The decoder's result and error text pass back to the caller unchanged.
 */
#include "platform/image/decodeimage.h"

#include "common/text/lowercase.h"
#include "platform/image/bmpcodec.h"
#include "platform/image/gifcodec.h"
#include "platform/image/jpegcodec.h"
#include "platform/image/pngcodec.h"
#include "platform/image/tgacodec.h"

namespace platform {

ImageFormat DetectImageFormat(std::string_view bytes, std::string_view nameHint) {
  if (LooksLikePng(bytes)) return ImageFormat::Png;
  if (LooksLikeJpeg(bytes)) return ImageFormat::Jpeg;
  if (LooksLikeGif(bytes)) return ImageFormat::Gif;
  if (LooksLikeBmp(bytes)) return ImageFormat::Bmp;
  const std::string name = common::LowerCase(nameHint);
  // The length test comes first because a name shorter than 4 characters would make the start
  // position wrap.
  const bool tgaName = name.size() >= 4 && name.compare(name.size() - 4, 4, ".tga") == 0;
  if (LooksLikeTga(bytes) || tgaName) return ImageFormat::Tga;
  return ImageFormat::Unknown;
}

bool DecodeImage(std::string_view bytes, std::string_view nameHint, Image& out, std::string* error) {
  switch (DetectImageFormat(bytes, nameHint)) {
    case ImageFormat::Png: return DecodePng(bytes, out, error);
    case ImageFormat::Jpeg: return DecodeJpeg(bytes, out, error);
    case ImageFormat::Bmp: return DecodeBmp(bytes, out, error);
    case ImageFormat::Gif: return DecodeGif(bytes, out, error);
    case ImageFormat::Tga: return DecodeTga(bytes, out, error);
    case ImageFormat::Unknown: break;
  }
  // Empty input gets its own message here, but with a name ending in ".tga" it goes to DecodeTga
  // instead.
  if (error) *error = bytes.empty() ? "the file is empty" : "unknown picture format";
  return false;
}

}  // namespace platform
