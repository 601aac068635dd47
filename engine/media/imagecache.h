#pragma once
// The image cache: images of gfx.dat decoded and cut into textures of at most 512 x 512 pixels
// in the slots of ImagePool, the built-in hole picture, and the release of pooled images.
//
// Images are read from the archive into memory and decoded by their content; nothing is
// unpacked to disk. A picture is split into up to 6 x 3 tiles of 512 pixels (row-major); each
// tile lies at the top left of its own texture, whose sides are the smallest of 32, 64, 128, 256
// and 512 that hold it.
#include <functional>
#include <string>
#include <string_view>

#include "engine/media/mediaarchives.h"
#include "platform/canvas/graphicsdevice.h"
#include "platform/image/image.h"

namespace quenplay {

struct World;

// Shows a message in the engine's error box (OK button); the program goes on.
using ErrorBox = std::function<void(const std::string& text)>;

inline constexpr int kTileSize = 512;
inline constexpr int kMaxTileCols = 6;
inline constexpr int kMaxTileRows = 3;

// The first slot 1..ImageCount whose name is `name` (one leading double quote removed) or that
// name with a leading double quote; -1 for none or an empty name.
int FindImageSlot(const World& world, std::string_view name);

// The side of the texture for a tile side: the smallest of 32 .. 512 not below it.
int TextureSide(int tileSide);

class ImageCache {
 public:
  ImageCache(World& world, MediaArchives& archives, platform::GraphicsDevice& device,
             ErrorBox errorBox);

  // Makes sure the image is in ImagePool (callers find it with FindImageSlot). A leading double
  // quote asks for a permanent image. An image already pooled under the name counts one more
  // use; an image that cannot be found or decoded shows the error box and is not pooled.
  void loadimage(std::string_view name);

  // Pools a decoded picture in `slot` under `name` (tiles, size, one use). For callers that make
  // their pictures themselves; loadimage uses it too.
  void PoolPicture(int slot, const std::string& name, const platform::Image& picture);

  // ImagePool slot 1: the hole picture of the iris fade, its grey disc see-through.
  void LoadHolePicture();

  // One use less of a pooled image; at none its tiles are freed and the slot is cleared.
  // Permanent images (a name beginning with a double quote) and slot 1 stay.
  void ReleaseImage(int slot);
  // Frees the tiles and clears the slot of every image that is not permanent.
  void ReleaseNonPermanentImages();
  // Frees the tiles of every pooled image and clears the pool (shutdown).
  void FreeAllImages();

 private:
  void FreeSlot(int slot);
  // Reads the picture of an image file of gfx.dat; false when it is missing or undecodable.
  bool ReadPicture(const std::string& file, platform::Image& picture);

  World& world_;
  MediaArchives& archives_;
  platform::GraphicsDevice& device_;
  ErrorBox errorBox_;
};

}  // namespace quenplay
