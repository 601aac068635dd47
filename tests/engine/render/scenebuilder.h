#pragma once
// Builds small worlds for the draw-pass tests: a game size, rooms, pictures pooled by the image
// cache as textures of the test's device, object and character definitions and their placements.
// Header-only so that the GL pixel tests can use it too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/media/imagecache.h"
#include "engine/media/mediaarchives.h"
#include "engine/render/rendertargets.h"
#include "engine/world/world.h"
#include "platform/canvas/graphicsdevice.h"
#include "platform/image/image.h"
#include "tests/support/tempdir.h"

namespace rendertest {

using quenplay::World;

// A picture's colour at pixel (x, y): the default gives each 512-pixel tile its own colour.
using PixelFn = std::function<std::uint32_t(int x, int y)>;

class SceneBuilder {
 public:
  SceneBuilder(platform::GraphicsDevice& device, int gameWidth, int gameHeight)
      : device_(device), archives_("/nonexistent", ""), cache_(world_, archives_, device, {}) {
    world_.game.GameWidth = gameWidth;
    world_.game.GameHeight = gameHeight;
    world_.game.CellSize = gameWidth / 32;
    world_.game.FineCellSize = gameWidth / 64.0;
    quenplay::SetScreenSizes(world_.game, world_.targets);
    world_.ImageCount = 10;
    world_.view.FadeState = "voll";
  }

  World& world() { return world_; }

  // Pools a picture in the next free slot; returns the slot.
  int AddImage(const std::string& name, int width, int height, bool alpha = false,
               const PixelFn& pixel = {}) {
    const int slot = ++images_;
    world_.ImageCount = std::max(world_.ImageCount, slot);
    platform::Image picture = platform::MakeImage(width, height);
    picture.hasAlpha = alpha;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint32_t c =
            pixel ? pixel(x, y)
                  : 0xFF000000u | static_cast<std::uint32_t>(0x40 * ((y / 512) * 6 + x / 512 + 1));
        std::uint8_t* p = picture.pixel(x, y);
        for (int b = 0; b < 4; ++b) p[b] = static_cast<std::uint8_t>(c >> (8 * b));
      }
    }
    cache_.PoolPicture(slot, name, picture);
    return slot;
  }

  // A room; the first one added becomes the current room.
  int AddRoom(const std::string& name, int width, int height) {
    const int r = ++world_.RoomCount;
    quenplay::Rroom& room = world_.Rooms[r];
    room.name = name;
    room.width = width;
    room.height = height;
    room.depthLine1 = 10;
    room.depthLine2 = 40;
    if (world_.view.CurrentRoom <= 0) world_.view.CurrentRoom = r;
    return r;
  }

  // An object definition whose state 1, frame 1 shows `image` at (x1, y1).
  int AddObject(const std::string& name, const std::string& image, int x1 = 0, int y1 = 0) {
    const int o = ++world_.ObjectCount;
    quenplay::Robj& def = world_.Objects[o];
    def.name = name;
    def.frames[1][1].image1 = image;
    def.frames[1][1].x1 = x1;
    def.frames[1][1].y1 = y1;
    def.frameCount[1] = 1;
    return o;
  }

  // Places object definition `def` in room `room` (state 1); returns the object's slot.
  int PlaceObject(int room, const std::string& name, int def, float x, float y, int layer,
                  int baseline = 0) {
    quenplay::Rroom& r = world_.Rooms[room];
    const int slot = ++r.objectCount;
    quenplay::Rroomobj& o = r.objects[slot];
    o.name = name;
    o.objName = world_.Objects[def].name;
    o.objIndex = def;
    o.x = x;
    o.y = y;
    o.layer = layer;
    o.baseline = baseline;
    o.state = 1;
    return slot;
  }

  // A character definition whose animations 1..36 show `image` (frame 1) in a box of
  // width x height with the foot point (footX, footY).
  int AddCharacter(const std::string& name, const std::string& image, int width, int height,
                   int footX, int footY) {
    const int c = ++world_.CharacterCount;
    quenplay::Rcharacter& def = world_.Characters[c];
    def.name = name;
    for (int a = 1; a <= quenplay::kAnimations; ++a) {
      def.frames[a][1].image1 = image;
      def.width[a] = static_cast<std::uint16_t>(width);
      def.height[a] = static_cast<std::uint16_t>(height);
      def.footpoint[a] = {footX, footY};
      def.frameCount[a] = 1;
    }
    return c;
  }

  // Places character definition `def` in the room; returns its RoomChars slot.
  int PlaceCharacter(const std::string& name, int def, int room, float x, float y,
                     int direction = 1) {
    const int v = ++world_.RoomCharCount;
    quenplay::Rroomchar& c = world_.RoomChars[v];
    c.name = name;
    c.charName = world_.Characters[def].name;
    c.charIndex = def;
    c.room = world_.Rooms[room].name;
    c.x = x;
    c.y = y;
    c.direction = static_cast<std::uint8_t>(direction);
    c.animation = direction == 2 ? 2 : direction == 1 ? 1 : 3;
    return v;
  }

  // A font whose glyphs are cellWidth x cellHeight with every advance `advance`.
  void AddFont(int n, int cellWidth, int cellHeight, int advance) {
    quenplay::BitmapFont& f = world_.Fonts[n];
    f.pages = 2;
    f.cellWidth = cellWidth;
    f.cellHeight = cellHeight;
    f.cols = 256 / cellWidth;
    f.rows = 256 / cellHeight;
    for (int c = 32; c <= 255; ++c) f.advance[c] = advance;
    const std::vector<std::uint8_t> page(256 * 256 * 4, 0xFF);
    f.pageImages[1] = device_.CreateTexture(256, 256, page);
    f.pageImages[2] = device_.CreateTexture(256, 256, page);
    world_.FontCount = std::max(world_.FontCount, n);
  }

 private:
  platform::GraphicsDevice& device_;
  World world_;
  quenplay::MediaArchives archives_;  // no archives: pictures are pooled directly
  quenplay::ImageCache cache_;
  int images_ = 1;  // slot 1 is the hole picture's
};

// Compares a recorded log with tests/engine/render/fixtures/<name>/expected.txt. With
// QUENDREL_UPDATE_GOLDENS set the file is written instead.
inline void ExpectGolden(const std::string& name, const std::string& text) {
  const auto file = testsupport::FixturesDir("engine/render") / name / "expected.txt";
  if (std::getenv("QUENDREL_UPDATE_GOLDENS") != nullptr) {
    ASSERT_TRUE(testsupport::WriteFileBytes(file, text));
    return;
  }
  const std::string golden = testsupport::ReadFileBytes(file);
  ASSERT_FALSE(golden.empty()) << "missing golden " << file;
  EXPECT_EQ(text, golden) << "golden " << file;
}

}  // namespace rendertest
