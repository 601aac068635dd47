#pragma once
// Image pairs: a picture with transparency stored as two files of the same size, a colour
// file and an alpha file. The game stores PNGs with an alpha channel this way (".pnj" colour,
// ".pna" alpha); the font pages are pairs of bitmaps (".bm" + k colour, ".al" + k alpha).
#include <string>
#include <string_view>

#include "platform/image/image.h"

namespace platform {

struct ImagePairBytes {
  std::string colour;  // the ".pnj" file
  std::string alpha;   // the ".pna" file
};

// The quality of both JPEGs of a pair.
inline constexpr int kPairJpegQuality = 96;

// Two JPEGs of quality 96 and the picture's size: the colour file holds the picture's RGB
// without alpha; the alpha file holds a colour JPEG of a picture whose red, green and blue all
// equal the pixel's alpha (255 opaque, 0 transparent).
bool EncodePair(const Image& image, ImagePairBytes& out, std::string* error = nullptr);

// Joins a pair into one picture with `hasAlpha` set: the colour from the colour file, the
// alpha from the blue channel of the alpha file. Each file may be of any decodable format
// (JPEG in the game's picture archive, bitmaps for font pages); both must have the same size.
bool DecodePair(std::string_view colourBytes, std::string_view alphaBytes, Image& out, std::string* error = nullptr);

// The alpha file's name for a colour file's name: its last character replaced by "a"
// ("door.pnj" gives "door.pna").
std::string PairAlphaName(std::string_view colourName);

}  // namespace platform
