#pragma once
// The images start-up keeps loaded for the whole run, and the interface rooms found on the way.
namespace quenplay {

struct World;
class ImageCache;

// Loads, as permanent images: the text-scene background (when on), every cursor frame, the
// frame images and background of the task bar room (when on; sets TaskbarRoom), those of the
// coin room (when the coin interface is on; sets CoinRoom and CoinBounds, or switches the coin
// interface off when the room does not exist) and the frame images of the anywhere room (sets
// AnywhereRoom). Rooms that do not exist are skipped.
void LoadPermanentImages(World& world, ImageCache& images);

}  // namespace quenplay
