#include "engine/logic/imagecachemedia.h"

#include <utility>

#include "engine/world/world.h"

namespace quenplay {

void ImageCacheMedia::LoadImage(World&, const std::string& name) { cache_.loadimage(name); }

int ImageCacheMedia::FindImageSlot(const World& world, const std::string& name) {
  return ::quenplay::FindImageSlot(world, name);
}

void ImageCacheMedia::FreeImage(World& world, int slot) {
  // Slot 1 is the hole picture of the iris fade: it stays until shutdown.
  if (slot <= 1 || !std::as_const(world).ImagePool.Created(slot)) return;
  Rimages& pooled = world.ImagePool[slot];
  for (int t = 1; t <= kImageTiles; ++t) {
    if (pooled.tiles[t] != 0) device_.FreeTexture(pooled.tiles[t]);
  }
  pooled = Rimages{};
}

}  // namespace quenplay
