/*
 * Turns pictures of gfx.dat into pooled textures and gives them back. loadimage first looks for
 * the name in ImagePool and only counts a use on a hit; otherwise it finds the extension in
 * Images, ReadPicture decodes the member, and PoolPicture cuts it into tiles. An empty name marks
 * a free slot and a leading double quote a permanent image, so the searches and the releases all
 * rest on the name. FreeSlot is the common way out: it frees the textures before the record that
 * holds their handles is reset.
 */
#include "engine/media/imagecache.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "common/text/lowercase.h"
#include "engine/world/world.h"
#include "platform/fs/barename.h"
#include "platform/image/decodeimage.h"
#include "platform/image/holepicture.h"
#include "platform/image/imagepair.h"

namespace quenplay {

namespace {

constexpr char kQuote = '"';

// The texture for one tile: the tile at its top left, the rest transparent.
platform::TextureId MakeTileTexture(platform::GraphicsDevice& device, const platform::Image& tile,
                                    int width, int height) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
  // Rows are copied one at a time because the texture may be wider than the tile: a tile 100
  // pixels wide in a 128 texture puts 400 bytes into each row of 512.
  const std::size_t row = static_cast<std::size_t>(tile.width) * 4;
  for (int y = 0; y < tile.height; ++y) {
    std::memcpy(rgba.data() + static_cast<std::size_t>(y) * width * 4, tile.pixel(0, y), row);
  }
  return device.CreateTexture(width, height, rgba);
}

// ImageCount can be larger than the pool, so loops over slots stop at the smaller of the two.
int LastPoolSlot(const World& world) {
  return std::min(world.ImageCount, decltype(world.ImagePool)::kLast);
}

}  // namespace

int FindImageSlot(const World& world, std::string_view name) {
  if (!name.empty() && name[0] == kQuote) name.remove_prefix(1);
  // Without this test an empty name would match the first free slot.
  if (name.empty()) return -1;
  const std::string quoted = kQuote + std::string(name);
  const int last = LastPoolSlot(world);
  for (int i = 1; i <= last; ++i) {
    const std::string& pooled = world.ImagePool[i].name;
    if (pooled == name || pooled == quoted) return i;
  }
  return -1;
}

int TextureSide(int tileSide) {
  // Doubling from 32, a side of 100 gives 128 and a side of 512 gives 512; the second loop
  // condition stops the growth at kTileSize.
  int side = 32;
  while (side < tileSide && side < kTileSize) side *= 2;
  return side;
}

ImageCache::ImageCache(World& world, MediaArchives& archives, platform::GraphicsDevice& device,
                       ErrorBox errorBox)
    : world_(world), archives_(archives), device_(device), errorBox_(std::move(errorBox)) {}

bool ImageCache::ReadPicture(const std::string& file, platform::Image& picture) {
  std::string bytes;
  if (!archives_.ReadMember("gfx.dat", file, bytes)) return false;
  const std::string lower = common::LowerCase(file);
  // A .pnj picture keeps its colour and its alpha in two members, and both must be read before
  // decoding. The alpha comes from the second member, so no colour key is applied.
  if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".pnj") == 0) {
    std::string alpha;
    if (!archives_.ReadMember("gfx.dat", platform::PairAlphaName(file), alpha)) return false;
    return platform::DecodePair(bytes, alpha, picture);
  }
  if (!platform::DecodeImage(bytes, file, picture)) return false;
  if (platform::DetectImageFormat(bytes, file) == platform::ImageFormat::Tga) {
    // Targa pictures are keyed with the game's Targa colour (red in the lowest byte).
    const std::uint32_t key = world_.game.TargaColor;
    // A key of 0x00FF8000 gives red 0, green 128 and blue 255.
    platform::ApplyColorKey(picture, static_cast<std::uint8_t>(key & 0xFF),
                            static_cast<std::uint8_t>(key >> 8 & 0xFF),
                            static_cast<std::uint8_t>(key >> 16 & 0xFF));
  }
  return true;
}

void ImageCache::loadimage(std::string_view requested) {
  std::string name(requested);
  std::string prefix;
  if (!name.empty() && name[0] == kQuote) {
    prefix = std::string(1, kQuote);
    name.erase(0, 1);
  }
  const std::string lower = common::LowerCase(name);
  const std::string prefixed = prefix + name;
  const World& read = world_;

  std::string extension;
  const int last = LastPoolSlot(read);
  // The loop runs to ImageCount, beyond the pool if need be, because the extension of an image may
  // stand at an index that has no slot. When a name occurs twice in Images, the last extension
  // wins.
  for (int i = 1; i <= world_.ImageCount; ++i) {
    if (i <= last) {
      const std::string& pooled = read.ImagePool[i].name;
      if (pooled == name || pooled == prefixed) {
        ++world_.ImagePool[i].useCount;
        return;
      }
    }
    if (read.Images.names[i] == lower) extension = "." + read.Images.exts[i];
  }
  // Stays 0 when every slot up to `last` has a name.
  int slot = 0;
  for (int i = 1; i <= last; ++i) {
    if (read.ImagePool[i].name.empty()) {
      slot = i;
      break;
    }
  }

  // The archive member: the image's name (as a bare file name) and its extension.
  const std::string file = platform::ReduceToBareName(name) + extension;
  platform::Image picture;
  // The order matters: the archive is read only for an image with a known extension and a bare
  // file name. Until all three tests pass, no slot has been touched.
  if (extension.empty() || !platform::IsBareFileName(file) || !ReadPicture(file, picture)) {
    if (errorBox_) {
      errorBox_("Loading Image " + name +
                " failed. Please restart Quendrel and recreate this game!");
    }
    return;
  }
  PoolPicture(slot, prefixed, picture);
}

void ImageCache::PoolPicture(int slot, const std::string& name, const platform::Image& picture) {
  // Slot 0 takes the image when the pool is full; its previous image goes.
  FreeSlot(slot);
  Rimages& pooled = world_.ImagePool[slot];
  pooled.name = name;
  pooled.hasAlpha = picture.hasAlpha;
  pooled.useCount = 1;
  pooled.width = picture.width;
  pooled.height = picture.height;
  // Rounds up, so a picture of 640 x 480 gets 2 columns and 1 row. Beyond 6 columns or 3 rows the
  // pixels get no tile, while width and height keep the full size.
  pooled.cols = std::min(kMaxTileCols, (picture.width + kTileSize - 1) / kTileSize);
  pooled.rows = std::min(kMaxTileRows, (picture.height + kTileSize - 1) / kTileSize);
  for (int r = 1; r <= pooled.rows; ++r) {
    for (int c = 1; c <= pooled.cols; ++c) {
      // Columns and rows count from 1. For a width of 640, column 2 starts at x = 512 and is 128
      // wide, which gives a texture side of 128.
      const int x = (c - 1) * kTileSize;
      const int y = (r - 1) * kTileSize;
      const platform::Image tile = platform::CopyRect(
          picture, x, y, std::min(c * kTileSize, picture.width) - x,
          std::min(r * kTileSize, picture.height) - y);
      // Row-major from 1: with 2 columns, row 2 column 1 is tile 3.
      pooled.tiles[(r - 1) * pooled.cols + c] =
          MakeTileTexture(device_, tile, TextureSide(tile.width), TextureSide(tile.height));
    }
  }
}

void ImageCache::LoadHolePicture() {
  platform::Image hole = platform::HolePicture();
  platform::ApplyColorKey(hole, platform::kHoleGrey, platform::kHoleGrey, platform::kHoleGrey);
  FreeSlot(1);
  Rimages& pooled = world_.ImagePool[1];
  pooled.name = kHoleImageName;
  pooled.useCount = 1;
  // One texture of the picture's own size, not passed through TextureSide. The tile counts and the
  // size of the record are not set here.
  pooled.tiles[1] = MakeTileTexture(device_, hole, hole.width, hole.height);
}

void ImageCache::FreeSlot(int slot) {
  const World& read = world_;
  if (!read.ImagePool.Created(slot)) return;
  Rimages& pooled = world_.ImagePool[slot];
  for (int t = 1; t <= kImageTiles; ++t) {
    // A handle of 0 means that the tile was never made.
    if (pooled.tiles[t] != 0) device_.FreeTexture(pooled.tiles[t]);
  }
  // The empty name makes the slot free again for loadimage, and the cleared handles keep a second
  // call from freeing a texture twice.
  pooled = Rimages{};
}

void ImageCache::ReleaseImage(int slot) {
  const World& read = world_;
  // Slots up to 1 are turned away first, so the -1 of FindImageSlot may be passed in directly.
  if (slot <= 1 || !read.ImagePool.Created(slot)) return;
  Rimages& pooled = world_.ImagePool[slot];
  if (pooled.name.empty() || pooled.name[0] == kQuote) return;
  if (--pooled.useCount <= 0) FreeSlot(slot);
}

void ImageCache::ReleaseNonPermanentImages() {
  const World& read = world_;
  const int highest = read.ImagePool.HighestSlot();
  // Starts at 0 to include the slot that takes images when the pool is full.
  for (int i = 0; i <= highest; ++i) {
    const std::string& name = read.ImagePool[i].name;
    if (!name.empty() && name[0] != kQuote) FreeSlot(i);
  }
}

void ImageCache::FreeAllImages() {
  const World& read = world_;
  const int highest = read.ImagePool.HighestSlot();
  for (int i = decltype(world_.ImagePool)::kFirst; i <= highest; ++i) FreeSlot(i);
}

}  // namespace quenplay
