/*
 * Creates, fills, cuts and colour-keys RGBA pictures held in one tightly packed byte vector.
 * MakeImage checks the size before it takes memory and relies on FillImage for the opaque black,
 * while CopyRect and ApplyColorKey work on an existing picture. A refused size or an empty cut
 * gives a default Image, so callers test empty() instead of an error.
 */
#include "platform/image/image.h"

#include <algorithm>
#include <cstring>

namespace platform {

bool ImageSizeAllowed(long long width, long long height) {
  // The sides are tested first, so the product cannot overflow. 16384 x 1152 is just allowed,
  // 16384 x 1153 is not.
  return width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

Image MakeImage(int width, int height) {
  Image image;
  if (!ImageSizeAllowed(width, height)) return image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  FillImage(image, 0, 0, 0, 255);
  return image;
}

void FillImage(Image& image, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  std::uint8_t* const p = image.pixels.data();
  // Whole pixels only. Five pixels (20 bytes) take the first pixel and then copies of 4, 8 and 4
  // bytes, the last one cut to fit.
  const std::size_t size = image.pixels.size() / 4 * 4;
  if (size == 0) return;
  p[0] = r;
  p[1] = g;
  p[2] = b;
  p[3] = a;
  // Doubling the filled part: pictures reach tens of megabytes, a loop per pixel is slow.
  for (std::size_t filled = 4; filled < size; filled *= 2) std::memcpy(p + filled, p, std::min(filled, size - filled));
}

Image CopyRect(const Image& source, int x, int y, int width, int height) {
  // 64-bit arithmetic so that huge requests cannot overflow the clipping.
  const long long left = std::max<long long>(x, 0);
  const long long top = std::max<long long>(y, 0);
  const long long right = std::min<long long>(static_cast<long long>(x) + width, source.width);
  const long long bottom = std::min<long long>(static_cast<long long>(y) + height, source.height);
  // With x = -10 and width 30, left is 0 and right is 20: the part is narrower than requested, not
  // padded.
  if (source.empty() || right <= left || bottom <= top) return {};
  Image part;
  part.width = static_cast<int>(right - left);
  part.height = static_cast<int>(bottom - top);
  part.hasAlpha = source.hasAlpha;
  part.pixels.resize(static_cast<std::size_t>(part.width) * part.height * 4);
  const std::size_t rowBytes = static_cast<std::size_t>(part.width) * 4;
  for (int row = 0; row < part.height; ++row)
    std::memcpy(part.pixel(0, row), source.pixel(static_cast<int>(left), static_cast<int>(top) + row), rowBytes);
  return part;
}

// `hasAlpha` stays as it was, even when pixels are keyed.
std::size_t ApplyColorKey(Image& image, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::size_t keyed = 0;
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    if (image.pixels[i] == r && image.pixels[i + 1] == g && image.pixels[i + 2] == b) {
      image.pixels[i + 3] = 0;
      ++keyed;
    }
  }
  return keyed;
}

}  // namespace platform
