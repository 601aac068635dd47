#pragma once
// The logic step's media calls on the engine's image cache. Freeing a slot frees its textures
// whatever its name: the character picture cache releases the permanent images it loaded
// itself once the character may no longer be shown.
#include "engine/logic/logicservices.h"
#include "engine/media/imagecache.h"
#include "platform/canvas/graphicsdevice.h"

namespace quenplay {

class ImageCacheMedia final : public MediaHost {
 public:
  // Both must outlive the adapter; `device` is the one the cache made the textures with.
  ImageCacheMedia(ImageCache& cache, platform::GraphicsDevice& device)
      : cache_(cache), device_(device) {}

  void LoadImage(World& world, const std::string& name) override;
  int FindImageSlot(const World& world, const std::string& name) override;
  void FreeImage(World& world, int slot) override;

 private:
  ImageCache& cache_;
  platform::GraphicsDevice& device_;
};

}  // namespace quenplay
