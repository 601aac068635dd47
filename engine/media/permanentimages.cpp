/*
 * Loads the images that start-up keeps and looks up the interface rooms by name. All loading goes
 * through LoadPermanent, which adds the quote that ImageCache takes as the mark of a permanent
 * image. For the coin room the order counts: its background must be pooled before CoinArea asks
 * the pool for its size. The results go to world.view, and a missing coin room also switches the
 * coin interface off.
 */
#include "engine/media/permanentimages.h"

#include <string>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/media/imagecache.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

// Rooms count from 1, so 0 can stand for no match. The comparison is exact, letter case included.
int FirstRoomNamed(const World& world, const std::string& name) {
  for (int i = 1; i <= world.RoomCount; ++i) {
    if (world.Rooms[i].name == name) return i;
  }
  return 0;
}

void LoadPermanent(ImageCache& images, const std::string& name) {
  if (!name.empty()) images.loadimage("\"" + name);
}

// Both images of every frame of the definitions of the room's named objects.
void LoadObjectFrames(const World& world, int room, ImageCache& images) {
  const Rroom& r = world.Rooms[room];
  for (int k = 1; k <= r.objectCount; ++k) {
    const Rroomobj& placed = r.objects[k];
    // An entry without a name is skipped before its objIndex is used.
    if (placed.name.empty()) continue;
    const Robj& object = world.Objects[placed.objIndex];
    for (int s = 1; s <= kObjectStates; ++s) {
      for (int f = 1; f <= kObjectFrames; ++f) {
        LoadPermanent(images, object.frames[s][f].image1);
        LoadPermanent(images, object.frames[s][f].image2);
      }
    }
  }
}

bool HasFrameImage(const Robj& object) {
  for (int s = 1; s <= kObjectStates; ++s) {
    for (int f = 1; f <= kObjectFrames; ++f) {
      if (!object.frames[s][f].image1.empty() || !object.frames[s][f].image2.empty()) return true;
    }
  }
  return false;
}

// The screen area the coin interface covers around its centre: its background and its objects.
IntRect CoinArea(const World& world, int room) {
  const IntPoint centre = world.game.CoinCenter;
  // Without a background or objects the area is a small square: a centre of (320, 240) gives 319,
  // 239, 321, 241.
  IntRect area{centre.x - 1, centre.y - 1, centre.x + 1, centre.y + 1};
  const Rroom& r = world.Rooms[room];
  if (!r.background.empty()) {
    const Rimages& background = world.ImagePool[FindImageSlot(world, r.background)];
    // The background replaces the square around the centre, so the area then starts at 0, 0.
    area = {0, 0, background.width, background.height};
  }
  for (int k = 1; k <= r.objectCount; ++k) {
    const Rroomobj& placed = r.objects[k];
    const Robj& object = world.Objects[placed.objIndex];
    // Objects without any frame image do not widen the area.
    if (placed.name.empty() || !HasFrameImage(object)) continue;
    // Each object can only push the edges outwards: at x = 600 with a width of 80 it moves a right
    // edge of 640 to 680.
    const double right = placed.x + static_cast<double>(object.width);
    const double bottom = placed.y + static_cast<double>(object.height);
    if (area.left > placed.x) area.left = static_cast<int>(common::Round(placed.x));
    if (area.top > placed.y) area.top = static_cast<int>(common::Round(placed.y));
    if (area.right < right) area.right = static_cast<int>(common::Round(right));
    if (area.bottom < bottom) area.bottom = static_cast<int>(common::Round(bottom));
  }
  // Objects placed partly off the screen do not pull the area below 0; the right and bottom edges
  // are not limited.
  if (area.left < 0) area.left = 0;
  if (area.top < 0) area.top = 0;
  return area;
}

}  // namespace

void LoadPermanentImages(World& world, ImageCache& images) {
  const World& read = world;
  const GameSettings& game = world.game;
  if (game.TextsceneBgOn) LoadPermanent(images, game.TextsceneBgImage);
  for (int c = 1; c <= kCursors; ++c) {
    for (int f = 1; f <= kCursorFrames; ++f) LoadPermanent(images, read.MouseCursors.frames[c][f]);
  }

  if (game.TaskbarOn) {
    world.view.TaskbarRoom = FirstRoomNamed(read, game.TaskbarRoomName);
    if (world.view.TaskbarRoom > 0) {
      LoadObjectFrames(read, world.view.TaskbarRoom, images);
      LoadPermanent(images, read.Rooms[world.view.TaskbarRoom].background);
    }
  }

  world.view.CoinOffsetX = 0;
  world.view.CoinOffsetY = 0;
  if (game.CoinInterfaceOn) {
    // The name is put in lower case here because FirstRoomNamed compares exactly.
    const int coin = FirstRoomNamed(read, common::LowerCase(game.CoinRoomName));
    // A missing coin room is stored as -1, not as the 0 of FirstRoomNamed.
    world.view.CoinRoom = coin > 0 ? coin : -1;
    if (coin > 0) {
      LoadObjectFrames(read, coin, images);
      LoadPermanent(images, read.Rooms[coin].background);
      world.view.CoinBounds = CoinArea(read, coin);
    } else {
      // Written through `world`, since `game` is a const view of the same settings.
      world.game.CoinInterfaceOn = false;
    }
  }

  if (!game.AnywhereRoomName.empty()) {
    world.view.AnywhereRoom = FirstRoomNamed(read, game.AnywhereRoomName);
    if (world.view.AnywhereRoom > 0) LoadObjectFrames(read, world.view.AnywhereRoom, images);
  }
}

}  // namespace quenplay
