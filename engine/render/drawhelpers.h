#pragma once
// Small pieces every draw pass shares: engine colours from tints and room lights, the image
// pool lookup, and the drawing of a pooled picture in its 512-pixel tiles.
#include <cstdint>
#include <string_view>

#include "engine/media/imagecache.h"
#include "engine/world/world.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/quad.h"

namespace quenplay {

inline constexpr std::uint32_t kOpaque = 0xFF000000;

// RGB(r, g, b) = r + 256 g + 65536 b, alpha 0. Channels outside 0..255 carry into the next one,
// as the tables' tints do.
constexpr std::uint32_t Rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r + 256 * g + 65536 * b);
}
constexpr std::uint32_t Rgb(const RgbInt& c) { return Rgb(c.r, c.g, c.b); }
constexpr std::uint32_t Rgb(const RgbByte& c) { return Rgb(c.r, c.g, c.b); }

// A tint channel under a room light channel: round(tint / 255 * light / 255 * 255).
int LitChannel(int tint, int light);
// RGB of a tint lit by the room light, channel by channel (alpha 0).
std::uint32_t LitRgb(int r, int g, int b, const RgbInt& light);
// Opaque room light: 0xFF000000 + RGB of the light.
inline std::uint32_t OpaqueLight(const RgbInt& light) { return kOpaque + Rgb(light); }

// The pool entry of a slot found by FindImageSlot; nullptr for a negative slot.
const Rimages* PooledImage(const World& world, int slot);

// Width of tile column j and height of tile row i (both from 0) of a pooled picture.
int TileWidth(const Rimages& image, int j);
int TileHeight(const Rimages& image, int i);
// Texture of tile (row i, column j), both from 0; 0 when there is none.
TextureHandle TileTexture(const Rimages& image, int i, int j);
// The part of a tile's texture that holds the tile (the tile lies at the top left of a texture
// whose sides are powers of two), mirrored left-right and flipped upside down when asked.
platform::TexCoords TileCoords(const Rimages& image, int i, int j, bool mirrored = false,
                               bool flipped = false);

// Every tile (row i, column j) at (x + 512 j, y + 512 i) in its own size.
void DrawImageTiles(platform::Canvas& canvas, const Rimages& image, float x, float y,
                    std::uint32_t colour, platform::BlendCode code);

// The index of member k of a group of targets that starts at `base`; -1 while the group has
// not been made, so that no other target is drawn by mistake.
constexpr int TargetMember(int base, int k) { return base < 0 ? -1 : base + k; }

}  // namespace quenplay
