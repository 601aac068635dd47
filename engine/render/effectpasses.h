#pragma once
// The render callbacks that fill render targets for the effects. Each draws into the target
// that the render-into call made current; coordinates are target pixels.
#include "engine/render/rendercontext.h"

namespace quenplay {

// Indexes of the targets made first at start-up.
inline constexpr int kGreyNoiseTargets = 0;    // 0..5
inline constexpr int kColourNoiseTargets = 6;  // 6..11
inline constexpr int kScanLineTarget = 12;
inline constexpr int kNoiseTargetCount = 6;
inline constexpr int kNoiseSize = 256;

// 257 x 257 grey pixels of random brightness 0..254, alpha 0.
void noiserender(RenderContext& context);
// The same with random red, green and blue.
void colornoiserender(RenderContext& context);
// An opaque black line every third row from row 2.
void scanlinerender(RenderContext& context);
// The shown scene member reduced to 1/2, 1/4 or 1/8 (pixelateLevel 1..3).
void pixelaterender(RenderContext& context);
// The shown scene member at full size.
void copyrender(RenderContext& context);
// Clears the game rows whose heat band differs from heatBand.
void balkenwegrender(RenderContext& context);
// Clears the bands of underwater pattern underwaterBand (1..4), shifted by the phase.
void underwaterrender(RenderContext& context);
// Multiplies the picture by a dark grey.
void makedark(RenderContext& context);

}  // namespace quenplay
