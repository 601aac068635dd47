/*
 * Splits a picture into two JPEGs, one for its RGB and one for its alpha drawn as grey, and joins
 * such a pair again. Both directions build the result in locals and move it out at the end, so a
 * failure leaves `out` unchanged. JPEG is lossy, so alpha can come back slightly altered.
 */
#include "platform/image/imagepair.h"

#include "platform/image/decodeimage.h"
#include "platform/image/jpegcodec.h"

namespace platform {

bool EncodePair(const Image& image, ImagePairBytes& out, std::string* error) {
  if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    if (error) *error = "image pair: empty or malformed picture";
    return false;
  }
  // Copying the picture gives the alpha file the same size, which DecodePair requires.
  Image alpha = image;
  for (std::size_t i = 0; i < alpha.pixels.size(); i += 4) {
    const std::uint8_t a = alpha.pixels[i + 3];
    alpha.pixels[i] = alpha.pixels[i + 1] = alpha.pixels[i + 2] = a;
    alpha.pixels[i + 3] = 255;
  }
  ImagePairBytes pair;
  if (!EncodeJpeg(image, kPairJpegQuality, pair.colour, error)) return false;
  if (!EncodeJpeg(alpha, kPairJpegQuality, pair.alpha, error)) return false;
  out = std::move(pair);
  return true;
}

bool DecodePair(std::string_view colourBytes, std::string_view alphaBytes, Image& out, std::string* error) {
  Image colour, alpha;
  std::string reason;
  if (!DecodeImage(colourBytes, {}, colour, &reason)) {
    if (error) *error = "colour file: " + reason;
    return false;
  }
  if (!DecodeImage(alphaBytes, {}, alpha, &reason)) {
    if (error) *error = "alpha file: " + reason;
    return false;
  }
  // The join below uses one index for both pixel arrays, so unequal sizes would read out of bounds
  // or shift the alpha.
  if (colour.width != alpha.width || colour.height != alpha.height) {
    if (error)
      *error = "the colour file (" + std::to_string(colour.width) + "x" + std::to_string(colour.height) +
               ") and the alpha file (" + std::to_string(alpha.width) + "x" + std::to_string(alpha.height) +
               ") differ in size";
    return false;
  }
  for (std::size_t i = 0; i < colour.pixels.size(); i += 4) colour.pixels[i + 3] = alpha.pixels[i + 2];
  colour.hasAlpha = true;
  out = std::move(colour);
  return true;
}

std::string PairAlphaName(std::string_view colourName) {
  std::string name(colourName);
  // back() on an empty string is undefined, hence the test.
  if (!name.empty()) name.back() = 'a';
  return name;
}

}  // namespace platform
