/*
 * Finds pooled pictures by name and stretches them over a rectangle. A lookup reads the image pool
 * and can ask the media cache for a missing picture; the caller gets null for now and looks again
 * on a later frame. ItemPicture builds its quoted name and goes through FindPicture, and
 * PictureCode can supply the blend code that DrawImageStretched needs.
 */
#include "engine/render/interfacedraw.h"

#include "common/text/numbers.h"
#include "engine/render/drawhelpers.h"

namespace quenplay {

const Rimages* FindPicture(RenderContext& context, const std::string& name, bool request) {
  if (name.empty()) return nullptr;
  const Rimages* pooled = PooledImage(context.read(), FindImageSlot(context.read(), name));
  // The request does not change this call's result: `pooled` was read before it and stays null, so
  // callers must handle null.
  if (pooled == nullptr && request && context.images != nullptr) context.images->loadimage(name);
  return pooled;
}

const Rimages* ItemPicture(RenderContext& context, int item) {
  const World& world = context.read();
  if (!world.Items.InRange(item)) return nullptr;
  const RItem& it = world.Items[item];
  // The state indexes both `frames` and `frame`, so it is checked before either is read.
  if (it.state < 1 || it.state > kItemStates) return nullptr;
  const std::string& image = it.frames[it.state][it.frame[it.state]].image;
  if (image.empty()) return nullptr;
  return FindPicture(context, "\"" + image, true);
}

void DrawImageStretched(RenderContext& context, const Rimages& image, float left, float top,
                        float width, float height, std::uint32_t colour,
                        platform::BlendCode code) {
  // Guards the two divisions below against an empty picture.
  if (image.width <= 0 || image.height <= 0) return;
  using common::Round;
  const double sx = static_cast<double>(width) / image.width;
  const double sy = static_cast<double>(height) / image.height;
  for (int i = 0; i < image.rows; ++i) {
    for (int j = 0; j < image.cols; ++j) {
      const TextureHandle tile = TileTexture(image, i, j);
      if (tile == 0) continue;
      // The tile step is rounded before it is multiplied by the index, so the columns stay evenly
      // spaced. A 1024-pixel picture drawn 512 wide has sx 0.5 and a step of 256, which puts
      // column 1 at left + 256.
      const auto x = static_cast<float>(left + Round(sx * kTileSize) * j);
      const auto y = static_cast<float>(top + Round(sy * kTileSize) * i);
      const auto w = static_cast<float>(Round(sx * TileWidth(image, j)));
      const auto h = static_cast<float>(Round(sy * TileHeight(image, i)));
      context.canvas().DrawTexture(tile, platform::RectQuad(x, y, w, h),
                                   platform::UniformColours(colour), code,
                                   TileCoords(image, i, j));
    }
  }
}

platform::BlendCode PictureCode(const Rimages& image, bool forceAlpha) {
  return image.hasAlpha || forceAlpha ? platform::kBlendAlpha : platform::kBlendOpaque;
}

}  // namespace quenplay
