// The images start-up keeps for the whole run and the interface rooms found with them.
#include "engine/media/permanentimages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/media/imagecache.h"
#include "platform/image/pngcodec.h"
#include "tests/engine/media/mediafixture.h"
#include "tests/support/tempdir.h"

namespace {

using quenplay::World;

// A world in which every interface part is switched on and has a room, an object and an image of
// its own, so that a missing name in the pool points at one part.
struct Start {
  Start() {
    std::vector<std::pair<std::string, std::string>> members;
    int slot = 0;
    for (const char* name : {"cursor", "scene", "barbg", "button", "coinbg", "coinicon", "anyobj",
                             "anybg"}) {
      std::string png;
      // Every picture is 300 x 200. The coin room's bounds start from the size of its background,
      // so the expected rectangle depends on these numbers.
      EXPECT_TRUE(platform::EncodePng(mediafixture::Gradient(300, 200), png));
      members.push_back({std::string(name) + ".png", png});
      mediafixture::AddMedia(world->Images, world->ImageCount, ++slot, name, "png");
    }
    EXPECT_TRUE(mediafixture::WriteMediaArchive(dir / "data", "gfx.dat", members));
    archives = std::make_unique<quenplay::MediaArchives>(dir / "data", "");
    // No error callback is given; the tests judge by the pool and the view alone.
    images = std::make_unique<quenplay::ImageCache>(*world, *archives, device, nullptr);

    World& w = *world;
    // The only cursor frame that is set is not the first one, so it is found only if the loader
    // looks past the first entries. The objects' image2 in frames[2][5] serves the same end.
    w.MouseCursors.frames[2][3] = "cursor";
    w.game.TextsceneBgOn = true;
    w.game.TextsceneBgImage = "scene";
    w.game.TaskbarOn = true;
    w.game.TaskbarRoomName = "bar";
    w.game.CoinInterfaceOn = true;
    // Written with a capital while the room is called "coin": the room is found without regard to
    // letter case.
    w.game.CoinRoomName = "Coin";
    w.game.CoinCenter = {400, 300};
    w.game.AnywhereRoomName = "any";
    auto object = [&](int index, const char* name, const char* image, int width, int height) {
      w.Objects[index].name = name;
      w.Objects[index].frames[2][5].image2 = image;
      w.Objects[index].width = static_cast<std::uint16_t>(width);
      w.Objects[index].height = static_cast<std::uint16_t>(height);
    };
    object(1, "button", "button", 10, 10);
    object(2, "icon", "coinicon", 50, 40);
    object(3, "anything", "anyobj", 10, 10);
    // RoomCount becomes the index of the last call, so rooms have to be added in rising order.
    auto room = [&](int index, const char* name, const char* background) {
      w.Rooms[index].name = name;
      w.Rooms[index].background = background;
      w.RoomCount = index;
    };
    room(1, "bar", "barbg");
    room(2, "coin", "coinbg");
    room(3, "any", "anybg");
    // The count is raised before it is used as the index, so placed objects start at 1, and the
    // count also gives each a distinct name.
    auto place = [&](int roomIndex, int objIndex, float x, float y) {
      auto& r = w.Rooms[roomIndex];
      auto& placed = r.objects[++r.objectCount];
      placed.name = "o" + std::to_string(r.objectCount);
      placed.objIndex = objIndex;
      placed.x = x;
      placed.y = y;
    };
    place(1, 1, 0, 0);
    place(2, 2, -20.5F, 180.4F);  // reaches past the background on the left and bottom
    place(3, 3, 0, 0);
  }

  // Lists the names in slot order and skips free slots. Slot 0 is left out, so an image that went
  // there because the pool was full would be missing from the list.
  std::vector<std::string> Pooled() const {
    std::vector<std::string> names;
    for (int i = 1; i <= world->ImageCount; ++i) {
      const auto& name = std::as_const(*world).ImagePool[i].name;
      if (!name.empty()) names.push_back(name);
    }
    return names;
  }

  testsupport::TempDir dir;
  std::unique_ptr<World> world = std::make_unique<World>();
  mediafixture::PixelDevice device;
  std::unique_ptr<quenplay::MediaArchives> archives;
  std::unique_ptr<quenplay::ImageCache> images;
};

TEST(PermanentImages, InterfaceRoomsAndCoinBounds) {
  Start s;
  quenplay::LoadPermanentImages(*s.world, *s.images);
  // The order is part of the check: a room's objects come before its background. The anywhere room
  // adds only its object, so "anybg" stays out. Each name carries the leading quote that keeps it
  // from being released with the others.
  EXPECT_EQ(s.Pooled(), (std::vector<std::string>{"\"scene", "\"cursor", "\"button", "\"barbg",
                                                  "\"coinicon", "\"coinbg", "\"anyobj"}));
  const auto& view = s.world->view;
  EXPECT_EQ(view.TaskbarRoom, 1);
  EXPECT_EQ(view.CoinRoom, 2);
  EXPECT_EQ(view.AnywhereRoom, 3);
  // The background's 300 x 200, widened by the object: left round(-20.5) = -20 raised to 0,
  // bottom round(180.4 + 40) = 220.
  EXPECT_EQ(view.CoinBounds, (quenplay::IntRect{0, 0, 300, 220}));
  EXPECT_TRUE(s.world->game.CoinInterfaceOn);
}

// The values for a room that is not found differ: -1 for the coin and 0 for the taskbar. Code that
// tests for a missing room has to use the right one.
TEST(PermanentImages, MissingCoinRoomSwitchesTheCoinOff) {
  Start s;
  s.world->game.CoinRoomName = "nowhere";
  s.world->game.TaskbarRoomName = "nowhere";
  quenplay::LoadPermanentImages(*s.world, *s.images);
  EXPECT_EQ(s.world->view.CoinRoom, -1);
  EXPECT_FALSE(s.world->game.CoinInterfaceOn);
  EXPECT_EQ(s.world->view.TaskbarRoom, 0);
  // With both rooms gone, neither their objects' images nor their backgrounds are loaded, while
  // the scene, the cursor and the anywhere object do not depend on them.
  EXPECT_EQ(s.Pooled(), (std::vector<std::string>{"\"scene", "\"cursor", "\"anyobj"}));
}

}  // namespace
