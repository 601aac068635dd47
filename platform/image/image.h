#pragma once
// A decoded picture: 8-bit RGBA pixels, top row first, no padding between rows. This is the one
// pixel layout both programs hand to their views and textures (red in the lowest byte of each
// 32-bit pixel, alpha in the highest, as the engine keeps its colours).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Pictures larger than this on either side are refused by every decoder.
inline constexpr int kMaxImageSide = 16384;
// Nor may a picture hold more pixels than this: four times the 3072 x 1536 pixels (6 x 3 tiles
// of 512) that the engine's image cache shows of a picture, so that an oversized picture still
// loads (and is cut) while a file's header can never make a decoder take more than 72 MB.
inline constexpr long long kMaxImagePixels = 4LL * 3072 * 1536;

// Whether a picture of that size may be decoded: both sides 1..kMaxImageSide and at most
// kMaxImagePixels pixels. Decoders check it before they take the memory for the pixels.
bool ImageSizeAllowed(long long width, long long height);

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes: R, G, B, A
  // The picture carries transparency and is drawn blended: PNG with an alpha channel or tRNS,
  // GIF with a transparent index, Targa, image pairs. Pixels are always RGBA; opaque pictures
  // have alpha 255 everywhere.
  bool hasAlpha = false;

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* pixel(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const std::uint8_t* pixel(int x, int y) const {
    return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  }
};

// A width x height picture of opaque black; an empty picture when the size is not allowed
// (ImageSizeAllowed).
Image MakeImage(int width, int height);

// Sets every pixel of the picture to the colour (r, g, b, a).
void FillImage(Image& image, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

// The part of `source` inside the rectangle (x, y, width, height), clipped to the picture; an
// empty picture when nothing of it lies inside. Keeps `hasAlpha`. Callers cut textures this way.
Image CopyRect(const Image& source, int x, int y, int width, int height);

// Makes every pixel whose colour is exactly (r, g, b) fully transparent (alpha 0), as a
// transparent colour key does; other pixels keep their alpha. Returns the number of pixels keyed.
std::size_t ApplyColorKey(Image& image, std::uint8_t r, std::uint8_t g, std::uint8_t b);

}  // namespace platform
