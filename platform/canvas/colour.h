#pragma once
// Engine colours: 32 bits with the alpha in the top byte and red in the lowest byte
// (0xAABBGGRR). Stored little-endian this is the byte order R, G, B, A, the same order as the
// RGBA pixels that textures are made from.
#include <cstdint>

namespace platform {

using Colour = std::uint32_t;

constexpr std::uint8_t ColourRed(Colour c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t ColourGreen(Colour c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t ColourBlue(Colour c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr std::uint8_t ColourAlpha(Colour c) { return static_cast<std::uint8_t>(c >> 24); }
constexpr Colour MakeColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return Colour{r} | (Colour{g} << 8) | (Colour{b} << 16) | (Colour{a} << 24);
}

}  // namespace platform
