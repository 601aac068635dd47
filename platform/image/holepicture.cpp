/*
 * Tests each pixel of an opaque black square against a circle and paints the hits grey, so the
 * corners need no drawing.
 */
#include "platform/image/holepicture.h"

namespace platform {

Image HolePicture() {
  constexpr int kSize = 256;
  Image image = MakeImage(kSize, kSize);
  const double centre = kSize / 2.0, radius = kSize / 2.0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Measured from pixel centres: dx runs from -127.5 to 127.5, which keeps the disc symmetric.
      const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
      if (dx * dx + dy * dy <= radius * radius) {
        std::uint8_t* p = image.pixel(x, y);
        p[0] = p[1] = p[2] = kHoleGrey;
      }
    }
  }
  return image;
}

}  // namespace platform
