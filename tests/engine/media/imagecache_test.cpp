// Images of gfx.dat through the image cache: every format, tiling, the pool's slot rules,
// releases, the hole picture and protected archives.
#include "engine/media/imagecache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/image/bmpcodec.h"
#include "platform/image/imagepair.h"
#include "platform/image/jpegcodec.h"
#include "platform/image/pngcodec.h"
#include "tests/engine/media/mediafixture.h"
#include "tests/support/tempdir.h"

namespace {

using mediafixture::PixelDevice;
using quenplay::World;
using Members = std::vector<std::pair<std::string, std::string>>;

// EXPECT_TRUE rather than ASSERT_TRUE, because gtest's fatal assertions work only in functions
// that return void. A failed encode marks the test as failed and still hands back whatever is in
// out.
std::string Png(const platform::Image& image) {
  std::string out;
  EXPECT_TRUE(platform::EncodePng(image, out));
  return out;
}

// Quality 96 is still lossy, so a test that compares decoded pixels has to allow a tolerance.
std::string Jpeg(const platform::Image& image) {
  std::string out;
  EXPECT_TRUE(platform::EncodeJpeg(image, 96, out));
  return out;
}

// A world with image names, a gfx.dat of members, and the cache over them.
struct Cache {
  // Builds in a fixed order: the archive is written to disk first, then the names go into the
  // world from slot 1 on, and only then are the archives and the cache made over both. AddMedia
  // sets ImageCount to 10 + slot, so three names give a pool of 13 slots and leave free ones
  // behind them.
  explicit Cache(const std::vector<std::pair<std::string, std::string>>& images,
                 const Members& members, const std::string& password = {},
                 const std::string& readPassword = "same") {
    EXPECT_TRUE(mediafixture::WriteMediaArchive(dir / "data", "gfx.dat", members, password));
    int slot = 0;
    for (const auto& [name, ext] : images) {
      mediafixture::AddMedia(world->Images, world->ImageCount, ++slot, name, ext);
    }
    // "same" is a marker for reading with the password the archive was written with. Every other
    // value is used as it stands, also the empty one, which lets a test open a protected archive
    // without a password.
    archives = std::make_unique<quenplay::MediaArchives>(
        dir / "data", readPassword == "same" ? password : readPassword);
    // The callback holds this, so a Cache has to stay where it was constructed.
    cache = std::make_unique<quenplay::ImageCache>(
        *world, *archives, device, [this](const std::string& text) { errors.push_back(text); });
  }

  // The const of this method does not reach through the unique_ptr, so as_const is what makes the
  // access to the pool a const one.
  const quenplay::Rimages& Slot(int slot) const { return std::as_const(*world).ImagePool[slot]; }
  // Both indices count from 1. A texture that was freed or never created makes at() throw, so a
  // stale tile fails the test instead of yielding old pixels. The reference holds until that
  // texture is freed, as map entries do not move.
  const PixelDevice::Texture& Tile(int slot, int tile) const {
    return device.live.at(Slot(slot).tiles[tile]);
  }

  // Members are destroyed in reverse order: the cache goes before the archives, the device and the
  // world it was given, and the directory with the archive goes last.
  testsupport::TempDir dir;
  std::unique_ptr<World> world = std::make_unique<World>();
  PixelDevice device;
  std::unique_ptr<quenplay::MediaArchives> archives;
  std::unique_ptr<quenplay::ImageCache> cache;
  std::vector<std::string> errors;
};

// Compares as many channels as want has, so got needs at least that many. The tolerance is
// inclusive, and 0 asks for an exact match.
bool Near(const std::vector<int>& got, const std::vector<int>& want, int tolerance) {
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (std::abs(got[i] - want[i]) > tolerance) return false;
  }
  return true;
}

std::string Print(const std::vector<int>& p) {
  return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," +
         std::to_string(p[3]);
}

// Every case is a 6 x 4 picture in the colour (200, 100, 0), except the GIFs, which take theirs
// from the palette. The "png named .jpg" case fails if the decoder is chosen by the extension.
TEST(ImageCache, DecodesEveryFormatByContent) {
  platform::Image solid = platform::MakeImage(6, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      std::uint8_t* p = solid.pixel(x, y);
      p[0] = 200;
      p[1] = 100;
      p[2] = 0;
    }
  }
  platform::Image keyed = solid;  // pixel (0, 0) has the Targa colour (255, 0, 255)
  keyed.pixel(0, 0)[0] = 255;
  keyed.pixel(0, 0)[1] = 0;
  keyed.pixel(0, 0)[2] = 255;
  platform::Image translucent = solid;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) translucent.pixel(x, y)[3] = 128;
  }
  // The pair becomes two members, glass.pnj and glass.pna, but only the extension pnj is
  // registered, so the cache has to find the alpha half by itself. Without it the alpha would not
  // come out near 128.
  platform::ImagePairBytes pair;
  ASSERT_TRUE(platform::EncodePair(translucent, pair));
  // The expected 206 and 101 are what 5 bits of red and 6 bits of green leave of 200 and 100: 25
  // of 31 and 25 of 63, scaled back to 255.
  std::string bmp;
  ASSERT_TRUE(platform::EncodeBmp16(solid, bmp));
  // Index 1 is red and index 3 is blue in WriteGif's palette. With 3 as the transparent index,
  // pixel (0, 0) keeps its blue and gets alpha 0; with -1 the same pixels are all opaque.
  std::vector<std::uint8_t> indices(24, 1);
  indices[0] = 3;

  const struct {
    const char* what;
    std::string name, ext;
    Members members;
    bool hasAlpha;
    std::vector<int> first, second;  // pixels (0, 0) and (1, 0)
    int tolerance;
  } cases[] = {
      {"bitmap", "wall", "bmp", {{"wall.bmp", bmp}}, false, {206, 101, 0, 255}, {206, 101, 0, 255},
       6},
      {"jpeg", "sky", "jpg", {{"sky.jpg", Jpeg(solid)}}, false, {200, 100, 0, 255},
       {200, 100, 0, 255}, 6},
      {"png", "leaf", "png", {{"leaf.png", Png(solid)}}, false, {200, 100, 0, 255},
       {200, 100, 0, 255}, 0},
      {"png named .jpg", "odd", "jpg", {{"odd.jpg", Png(solid)}}, false, {200, 100, 0, 255},
       {200, 100, 0, 255}, 0},
      {"targa keyed with the Targa colour", "sign", "tga",
       {{"sign.tga", mediafixture::WriteTga(keyed)}}, true, {255, 0, 255, 0}, {200, 100, 0, 255},
       0},
      {"transparent gif", "spot", "gif", {{"spot.gif", mediafixture::WriteGif(6, 4, indices, 3)}},
       true, {0, 0, 255, 0}, {255, 0, 0, 255}, 0},
      {"opaque gif", "flat", "gif", {{"flat.gif", mediafixture::WriteGif(6, 4, indices, -1)}},
       false, {0, 0, 255, 255}, {255, 0, 0, 255}, 0},
      {"image pair", "glass", "pnj", {{"glass.pnj", pair.colour}, {"glass.pna", pair.alpha}}, true,
       {200, 100, 0, 128}, {200, 100, 0, 128}, 6},
  };
  // A fresh cache for each case puts the image into slot 1 every time and keeps the errors of one
  // case out of the next.
  for (const auto& c : cases) {
    Cache cache({{c.name, c.ext}}, c.members);
    // Has to be set before the load, which is when the key colour is turned into alpha. The value
    // reads the same from both ends, so this case does not depend on the order of red and blue.
    cache.world->game.TargaColor = 0xFF00FF;
    cache.cache->loadimage(c.name);
    // The message calls errors.front(), which is fine because gtest evaluates it only when the
    // assertion fails, and then there is an error to show.
    ASSERT_TRUE(cache.errors.empty()) << c.what << ": " << cache.errors.front();
    const auto& slot = cache.Slot(1);
    EXPECT_EQ(slot.name, c.name) << c.what;
    EXPECT_EQ(slot.width, 6) << c.what;
    EXPECT_EQ(slot.height, 4) << c.what;
    EXPECT_EQ(slot.hasAlpha, c.hasAlpha) << c.what;
    EXPECT_EQ(slot.useCount, 1) << c.what;
    ASSERT_EQ(slot.cols * slot.rows, 1) << c.what;
    const auto& tile = cache.Tile(1, 1);
    // A tile's texture is larger than its picture: 6 x 4 pixels lie in the top left corner of 32 x
    // 32, and (6, 0) is the first pixel to the right of them.
    EXPECT_EQ(tile.width, 32) << c.what;
    EXPECT_EQ(tile.height, 32) << c.what;
    EXPECT_TRUE(Near(tile.At(0, 0), c.first, c.tolerance)) << c.what << ": " << Print(tile.At(0, 0));
    EXPECT_TRUE(Near(tile.At(1, 0), c.second, c.tolerance)) << c.what << ": " << Print(tile.At(1, 0));
    EXPECT_EQ(tile.At(6, 0)[3], 0) << c.what << ": the texture outside the picture is clear";
  }
}

// Texture sides are powers of two from 32 to 512: the 88 pixels left of 600 after one full tile
// take 128. The grid ends at 6 columns and 3 rows: a width of 4000 would need 8 columns and a
// height of 1600 would need 4 rows, yet the slot still reports the full size.
TEST(ImageCache, CutsTilesOfAtMost512) {
  const struct {
    int width, height, cols, rows;
    std::vector<std::pair<int, int>> textures;  // size of each tile's texture, row-major
  } cases[] = {
      {1024, 600, 2, 2, {{512, 512}, {512, 512}, {512, 128}, {512, 128}}},
      {600, 40, 2, 1, {{512, 64}, {128, 64}}},
      {4000, 20, 6, 1, {{512, 32}, {512, 32}, {512, 32}, {512, 32}, {512, 32}, {512, 32}}},
      {20, 1600, 1, 3, {{32, 512}, {32, 512}, {32, 512}}},
  };
  for (const auto& c : cases) {
    Cache cache({{"big", "png"}}, {{"big.png", Png(mediafixture::Gradient(c.width, c.height))}});
    cache.cache->loadimage("big");
    ASSERT_TRUE(cache.errors.empty()) << cache.errors.front();
    const auto& slot = cache.Slot(1);
    EXPECT_EQ(slot.width, c.width);
    EXPECT_EQ(slot.height, c.height);
    ASSERT_EQ(slot.cols, c.cols) << c.width;
    ASSERT_EQ(slot.rows, c.rows) << c.width;
    for (std::size_t t = 0; t < c.textures.size(); ++t) {
      const auto& tile = cache.Tile(1, static_cast<int>(t) + 1);
      EXPECT_EQ(tile.width, c.textures[t].first) << c.width << " tile " << t + 1;
      EXPECT_EQ(tile.height, c.textures[t].second) << c.width << " tile " << t + 1;
    }
    // The entry after the last tile is 0, which is no texture: PixelDevice hands out ids from 1.
    EXPECT_EQ(slot.tiles[static_cast<int>(c.textures.size()) + 1], 0U);
  }
  // The 1024 x 600 picture: the bottom tiles hold its last 88 rows, the rest of them is clear.
  Cache cache({{"big", "png"}}, {{"big.png", Png(mediafixture::Gradient(1024, 600))}});
  cache.cache->loadimage("big");
  const auto& bottomRight = cache.Tile(1, 4);
  // Tile 4 starts at picture pixel (512, 512). Its (0, 87) is (512, 599), so Gradient gives 0, 87
  // and (2 + 2) * 40 = 160; its (511, 0) is (1023, 512), which gives 255, 0 and (3 + 2) * 40 =
  // 200. Row 88 would be picture row 600, one past the last.
  EXPECT_EQ(bottomRight.At(0, 87), (std::vector<int>{0, 599 % 256, 4 * 40, 255}));
  EXPECT_EQ(bottomRight.At(511, 0), (std::vector<int>{255, 512 % 256, 5 * 40, 255}));
  EXPECT_EQ(bottomRight.At(0, 88)[3], 0);
}

// The loads fill the pool in order, and the later checks rely on it: 1 door, 2 "sky, 3 Door, 4
// doorway, 5 free. One name is the beginning of another, so a lookup that compared only prefixes
// would count doorway as a further use of slot 1.
TEST(ImageCache, SlotRules) {
  const std::string png = Png(mediafixture::Gradient(4, 4));
  Cache cache({{"door", "png"}, {"doorway", "png"}, {"sky", "png"}},
              {{"doorknob.png", png}, {"door.png", png}, {"doorway.png", png}, {"sky.png", png}});
  auto& images = *cache.cache;
  const World& w = *cache.world;

  images.loadimage("door");
  images.loadimage("door");
  EXPECT_EQ(cache.Slot(1).useCount, 2) << "one slot for two loads";
  images.loadimage("\"sky");
  EXPECT_EQ(cache.Slot(2).name, "\"sky") << "permanent";
  // The pool sees a new name here, but the file is still found under the registered "door", so
  // that lookup ignores letter case.
  images.loadimage("Door");  // names keep their letter case in the pool
  EXPECT_EQ(cache.Slot(3).name, "Door");
  images.loadimage("doorway");
  EXPECT_EQ(cache.Slot(4).name, "doorway");

  EXPECT_EQ(quenplay::FindImageSlot(w, "door"), 1);
  EXPECT_EQ(quenplay::FindImageSlot(w, "sky"), 2) << "found without its quote";
  EXPECT_EQ(quenplay::FindImageSlot(w, "\"sky"), 2);
  EXPECT_EQ(quenplay::FindImageSlot(w, "\"door"), 1);
  // Free slots have an empty name. A plain comparison would return one of them for "" or for a
  // lone quote, so both have to give -1.
  EXPECT_EQ(quenplay::FindImageSlot(w, ""), -1);
  EXPECT_EQ(quenplay::FindImageSlot(w, "\""), -1);
  EXPECT_EQ(quenplay::FindImageSlot(w, "moon"), -1);

  // An image the game does not name, or whose file is not in gfx.dat.
  images.loadimage("moon");
  // Exactly one error also shows that the five loads before this one reported nothing.
  ASSERT_EQ(cache.errors.size(), 1U);
  EXPECT_EQ(cache.errors[0],
            "Loading Image moon failed. Please restart Quendrel and recreate this game!");
  // Slot 5 was the next free one, and a failed load must leave it free.
  EXPECT_EQ(cache.Slot(5).name, "");
}

TEST(ImageCache, FullPoolUsesSlotZero) {
  const std::string png = Png(mediafixture::Gradient(4, 4));
  Cache cache({{"a", "png"}, {"b", "png"}}, {{"a.png", png}, {"b.png", png}});
  // Gives every slot from 1 to ImageCount, here 12, a name, so that none counts as free.
  for (int i = 1; i <= cache.world->ImageCount; ++i) cache.world->ImagePool[i].name = "x";
  cache.cache->loadimage("a");
  EXPECT_EQ(cache.Slot(0).name, "a");
  // The search does not cover slot 0, so an image that landed there is not found by its name.
  EXPECT_EQ(quenplay::FindImageSlot(*cache.world, "a"), -1);
  // Copied before the next load, which overwrites the slot's tiles.
  const auto first = cache.Slot(0).tiles[1];
  cache.cache->loadimage("b");
  EXPECT_EQ(cache.Slot(0).name, "b");
  EXPECT_EQ(cache.device.freed, std::vector<platform::TextureId>{first})
      << "the image it replaces gives its texture back";
}

// The slots are 1 the hole, 2 a with two uses, 3 the permanent b and 4 c. Each holds one texture,
// so the number of live textures goes 4, 3, 2, 0 as the releases take effect.
TEST(ImageCache, ReleaseRules) {
  const std::string png = Png(mediafixture::Gradient(4, 4));
  Cache cache({{"a", "png"}, {"b", "png"}, {"c", "png"}},
              {{"a.png", png}, {"b.png", png}, {"c.png", png}});
  auto& images = *cache.cache;
  images.LoadHolePicture();
  images.loadimage("a");
  images.loadimage("a");
  images.loadimage("\"b");
  images.loadimage("c");
  ASSERT_EQ(cache.Slot(2).name, "a");
  ASSERT_EQ(cache.device.live.size(), 4U);

  // The first release only lowers the use count; the second takes it to 0, which frees the texture
  // and empties the slot.
  images.ReleaseImage(2);
  EXPECT_EQ(cache.Slot(2).useCount, 1);
  EXPECT_EQ(cache.Slot(2).name, "a");
  images.ReleaseImage(2);
  EXPECT_EQ(cache.Slot(2).name, "");
  EXPECT_EQ(cache.Slot(2).width, 0);
  EXPECT_EQ(cache.device.live.size(), 3U);
  images.ReleaseImage(3);  // permanent
  images.ReleaseImage(1);  // the hole
  EXPECT_EQ(cache.Slot(3).name, "\"b");
  EXPECT_EQ(cache.Slot(1).name, quenplay::kHoleImageName);

  images.ReleaseNonPermanentImages();
  EXPECT_EQ(cache.Slot(4).name, "");
  EXPECT_EQ(cache.Slot(3).name, "\"b");
  EXPECT_EQ(cache.device.live.size(), 2U);
  // Unlike the two releases above, this also takes the permanent image and the hole.
  images.FreeAllImages();
  EXPECT_TRUE(cache.device.live.empty());
  EXPECT_EQ(cache.Slot(1).name, "");
}

// No image name is registered and gfx.dat holds only an unrelated member, so the picture cannot
// come from the archive.
TEST(ImageCache, HolePicture) {
  Cache cache({}, {{"x.png", Png(mediafixture::Gradient(1, 1))}});
  cache.cache->LoadHolePicture();
  const auto& slot = cache.Slot(1);
  EXPECT_EQ(slot.name, "\"\"hole\"\"");
  EXPECT_EQ(slot.useCount, 1);
  // The slot's width stays 0 although its texture is 256 x 256, so code that needs the hole's size
  // cannot take it from the slot.
  EXPECT_EQ(slot.width, 0);
  const auto& tile = cache.Tile(1, 1);
  ASSERT_EQ(tile.width, 256);
  ASSERT_EQ(tile.height, 256);
  EXPECT_EQ(tile.At(128, 128)[3], 0) << "the disc is see-through";
  EXPECT_EQ(tile.At(0, 0), (std::vector<int>{0, 0, 0, 255})) << "the corners are black";
}

TEST(ImageCache, ProtectedArchive) {
  const std::string png = Png(mediafixture::Gradient(4, 4));
  const std::string password = "Ab7cPaTk2mGAzi1gWoEd";
  const struct {
    const char* what;
    std::string readPassword;
    bool loads;
  } cases[] = {
      {"the password of game.005", password, true},
      {"a wrong password", "Xb2oLcIu4sQFdd6xYiGb", false},
      {"no password", "", false},
  };
  // A failed read must look like any other failed load: slot 1 stays empty and there is one error.
  // The wrong password differs from the right one in its first character only.
  for (const auto& c : cases) {
    Cache cache({{"door", "png"}}, {{"door.png", png}}, password, c.readPassword);
    cache.cache->loadimage("door");
    EXPECT_EQ(cache.Slot(1).name == "door", c.loads) << c.what;
    EXPECT_EQ(cache.errors.size(), c.loads ? 0U : 1U) << c.what;
    // The error text goes to the player, so the archive's password must not appear in it.
    for (const auto& e : cache.errors) EXPECT_EQ(e.find(password), std::string::npos);
  }
}

}  // namespace
