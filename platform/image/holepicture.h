#pragma once
// The engine's built-in hole picture, used by the iris fade.
#include <cstdint>

#include "platform/image/image.h"

namespace platform {

// The grey of the hole's disc; it is the picture's transparent colour key.
inline constexpr std::uint8_t kHoleGrey = 64;

// 256 x 256, opaque: a filled disc touching all four edges in grey (64, 64, 64) with black
// corners outside it. A pixel belongs to the disc when its centre lies within the radius 128
// around the picture's centre. Keyed with ApplyColorKey(kHoleGrey x 3) the disc becomes
// see-through and the corners stay black.
Image HolePicture();

}  // namespace platform
