/*
 * Turns tints and room light into packed colours and maps a pooled picture onto its grid of tiles.
 * DrawImageTiles walks the grid and asks the tile functions for texture, size and texture
 * coordinates. Tiles at the right and bottom edges may be smaller than kTileSize, so sizes always
 * come from TileWidth and TileHeight.
 */
#include "engine/render/drawhelpers.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/text/numbers.h"

namespace quenplay {

// Light 255 leaves the tint unchanged; tint 128 under light 128 gives 64.25, rounded to 64.
int LitChannel(int tint, int light) {
  return static_cast<int>(common::Round(tint / 255.0 * (light / 255.0) * 255.0));
}

std::uint32_t LitRgb(int r, int g, int b, const RgbInt& light) {
  return Rgb(LitChannel(r, light.r), LitChannel(g, light.g), LitChannel(b, light.b));
}

// The sign is tested before the pool is asked; a slot that was never created also gives nullptr,
// so callers must check.
const Rimages* PooledImage(const World& world, int slot) {
  if (slot < 0 || !world.ImagePool.Created(slot)) return nullptr;
  return &world.ImagePool[slot];
}

// A picture 1200 wide has columns of 512, 512 and 176; a column past the edge gives 0.
int TileWidth(const Rimages& image, int j) {
  return std::clamp(image.width - kTileSize * j, 0, kTileSize);
}

int TileHeight(const Rimages& image, int i) {
  return std::clamp(image.height - kTileSize * i, 0, kTileSize);
}

TextureHandle TileTexture(const Rimages& image, int i, int j) {
  if (i < 0 || j < 0 || i >= image.rows || j >= image.cols) return 0;
  // Tiles are stored row by row from index 1: with 3 columns, row 1 column 0 is tiles[4].
  return image.tiles[i * image.cols + j + 1];
}

platform::TexCoords TileCoords(const Rimages& image, int i, int j, bool mirrored, bool flipped) {
  const int w = TileWidth(image, j);
  const int h = TileHeight(image, i);
  platform::TexCoords uv = platform::TexelRect(0, 0, static_cast<float>(w), static_cast<float>(h),
                                               TextureSide(w), TextureSide(h));
  // Swapping the ends of u or v turns the picture while the quad stays where it is.
  if (mirrored) std::swap(uv.u0, uv.u1);
  if (flipped) std::swap(uv.v0, uv.v1);
  return uv;
}

void DrawImageTiles(platform::Canvas& canvas, const Rimages& image, float x, float y,
                    std::uint32_t colour, platform::BlendCode code) {
  for (int i = 0; i < image.rows; ++i) {
    for (int j = 0; j < image.cols; ++j) {
      const TextureHandle tile = TileTexture(image, i, j);
      const int w = TileWidth(image, j);
      const int h = TileHeight(image, i);
      // A missing tile leaves a gap; the others keep their places.
      if (tile == 0 || w <= 0 || h <= 0) continue;
      canvas.DrawTexture(tile,
                         platform::RectQuad(x + static_cast<float>(kTileSize * j),
                                            y + static_cast<float>(kTileSize * i),
                                            static_cast<float>(w), static_cast<float>(h)),
                         platform::UniformColours(colour), code, TileCoords(image, i, j));
    }
  }
}

}  // namespace quenplay
