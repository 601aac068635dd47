#pragma once
// The room view's picture cache (`TextureCache`): the editors' shared picture cache, one decoded
// picture per image name, failures kept so each is reported once.
#include "editor/editors/images/imagecache.h"

namespace quendrel {

class RoomImageCache : public ImageCache {
public:
  using ImageCache::ImageCache;
};

}  // namespace quendrel
