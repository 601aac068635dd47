/*
 * Moves the counters of the screen effects on by one logic step and switches post-processing off
 * once no effect needs it. Both entry points work on world.ScreenEffects, where the on flags,
 * targets and fade flags steer the levels, offsets and frame numbers that change here. An effect
 * that has been switched off keeps counting until it is back at rest; bloom, heat, drugged and
 * zoom then ask PostProcessingNeeded whether another effect still holds the passes open. Random
 * draws come from one shared generator, so their order is part of the result.
 */
#include "engine/logic/screeneffectcounters.h"

#include <algorithm>
#include <cstdint>

#include "common/text/numbers.h"
#include "engine/logic/steprandom.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

constexpr std::uint32_t kAlphaStep = 2U << 24;  // alpha + 2 of a colour with alpha in the top byte

// Toward `target` (a strength held as alpha), 2 alpha a step with `fade`, else at once. The
// sum never wraps past the top of the 32 bits.
void RaiseAlpha(std::uint32_t& value, std::uint32_t target, bool fade) {
  // A fading step leaves the 24 bits below the alpha alone. The sum is not held to the target:
  // from alpha 50 toward 51 it lands on 52, and the caller's `<` test ends the fade there.
  if (fade && value <= UINT32_MAX - kAlphaStep) {
    value += kAlphaStep;
  } else {
    value = target;
  }
}

// Toward 0, 2 alpha a step with `fade`; a value below one step ends at 0 instead of wrapping.
void LowerAlpha(std::uint32_t& value, bool fade) {
  value = fade && value >= kAlphaStep ? value - kAlphaStep : 0;
}

// An effect that is on only rises: a target set below the current strength changes nothing until
// the effect is switched off.
void FadeStrength(bool on, std::uint32_t& current, std::uint32_t target, bool fade) {
  if (on && current < target) {
    RaiseAlpha(current, target, fade);
  } else if (!on && current != 0) {
    LowerAlpha(current, fade);
  }
}

std::uint8_t FlashAlpha(int level, int steps) {
  // Keeps the division from a zero step count. Level 1 of 4 gives 63.75, rounded to 64.
  if (steps <= 0) return 0;
  return static_cast<std::uint8_t>(common::Round(static_cast<double>(level) / steps * 255.0));
}

void AdvanceWhiteFlash(ScreenEffects& fx) {
  int level = fx.whiteFlashLevel;
  if (fx.whiteFlash && level < fx.whiteFlashRise) {
    ++level;
    fx.whiteFlashAlpha = FlashAlpha(level, fx.whiteFlashRise);
    if (level == fx.whiteFlashRise) {
      // The flash holds at full strength until it is switched off, then falls.
      level = fx.whiteFlashFall;
      // Makes `level < whiteFlashRise` false, which is what holds the flash. With a rise of 10 and
      // a fall of 4 the level becomes 4 here, and an unchanged rise of 10 would start it climbing
      // again.
      fx.whiteFlashRise = fx.whiteFlashFall;
    }
  } else if (!fx.whiteFlash && level > 0) {
    --level;
    fx.whiteFlashAlpha = FlashAlpha(level, fx.whiteFlashFall);
  }
  fx.whiteFlashLevel = static_cast<std::uint8_t>(level);
}

void AdvanceMonitor(ScreenEffects& fx, int gameHeight) {
  // Twelve single rows, so that the wrap falls exactly on 0 and the rest of the step carries over.
  // With a height of 480 the offset runs from -120 to -1: from -5, five rows wrap it to -120 and
  // the other seven bring it to -113.
  for (int i = 0; i < 12; ++i) {
    if (fx.monitorOffset < 0) ++fx.monitorOffset;
    if (fx.monitorOffset >= 0) fx.monitorOffset = -(gameHeight / 4);
  }
}

void AdvanceSuper8(ScreenEffects& fx, int width, int height, StepRandom& random) {
  if (fx.super8FlickerStep == 0) fx.super8FlickerStep = 1;
  fx.super8Flicker += fx.super8FlickerStep;
  if (fx.super8Flicker >= 5) {
    fx.super8Flicker = 5;
    fx.super8FlickerStep = -1;
  } else if (fx.super8Flicker <= 1) {
    fx.super8Flicker = 1;
    fx.super8FlickerStep = 1;
  }
  for (int k = 1; k <= 3; ++k) {
    // Drawn even when an edge test overrides it, so the number of draws does not depend on the
    // line's position. The edges change the speed, not the position: a line at 9 with speed -5
    // goes to 5, 2, 0, -1, -1 and then back to 0.
    int r = random.Next(2);
    if (fx.super8LineX[k] < 10) r = 1;
    if (fx.super8LineX[k] > width - 10) r = 0;
    fx.super8LineSpeed[k] = std::clamp(fx.super8LineSpeed[k] + (r == 1 ? 1 : -1), -5, 5);
    fx.super8LineX[k] += fx.super8LineSpeed[k];
  }
  --fx.super8ScratchCountdown;
  // The refill is 10 to 19, so the countdown passes 4 once in each round and both scratches jump
  // to a new place every 10 to 19 steps.
  if (fx.super8ScratchCountdown < 1) fx.super8ScratchCountdown = random.Next(10) + 10;
  if (fx.super8ScratchCountdown == 4) {
    for (int s = 1; s <= 2; ++s) {
      Quad& q = fx.super8Scratches[s];
      const int x0 = random.Next(width);
      const int y0 = random.Next(height);
      q[1] = {x0, y0};
      q[2] = {x0 + 5 + random.Next(30), y0 - 7 + random.Next(15)};
      q[3] = {x0 + 5 + random.Next(30), y0 + 5 + random.Next(30)};
      q[4] = {x0 - 7 + random.Next(15), y0 + 5 + random.Next(30)};
    }
  }
}

void SwitchOffWhenUnneeded(World& world) {
  if (!PostProcessingNeeded(world)) world.ScreenEffects.postProcessing = false;
}

// The order of the tests makes the pulse. The step that reaches 1.0 clears bloomRising, and the
// fall below takes the level to 0.99 in that same step; at 0.5 or less the flag is set again and
// the next step climbs. Without bloomFade the level stays at 1.0.
void AdvanceBloom(World& world) {
  ScreenEffects& fx = world.ScreenEffects;
  if (fx.bloom && fx.bloomLevel < 1.0 && fx.bloomRising) {
    fx.bloomLevel = fx.bloomFade ? std::min(1.0, fx.bloomLevel + 0.01) : 1.0;
  }
  if (fx.bloomLevel >= 1.0) fx.bloomRising = false;
  if (!fx.bloom && fx.bloomLevel > 0.0) {
    fx.bloomLevel = fx.bloomFade ? std::max(0.0, fx.bloomLevel - 0.01) : 0.0;
    if (fx.bloomLevel <= 0.0) SwitchOffWhenUnneeded(world);
  }
  if (fx.bloom && fx.bloomLevel > 0.5 && !fx.bloomRising && fx.bloomFade) fx.bloomLevel -= 0.01;
  // A faded bloom pulses between 0.5 and 1.
  if (fx.bloom && fx.bloomLevel <= 0.5) fx.bloomRising = true;
}

// Every row band moves up one row; `entering` comes in at the bottom (row GameHeight).
void ShiftHeatBands(ScreenEffects& fx, std::uint8_t entering) {
  auto& bands = fx.heatRowBands;
  // A forward copy is right for this overlap because the destination starts before the source. The
  // vector must not be empty, which the resize in AdvanceHeat ensures.
  std::copy(bands.begin() + 1, bands.end(), bands.begin());
  bands.back() = entering;
}

void AdvanceHeat(World& world, StepRandom& random) {
  ScreenEffects& fx = world.ScreenEffects;
  if (!fx.heat && fx.heatRows <= 0) return;
  const auto rows = static_cast<std::size_t>(std::max(0, world.game.GameHeight)) + 1;
  if (fx.heatRowBands.size() < rows) fx.heatRowBands.resize(rows, 0);
  if (fx.heat) {
    // A step that picks a band moves no rows. A countdown of 3 then lets the band enter for three
    // steps, and a countdown of 0 picks again at once.
    if (fx.heatBandCountdown == 0) {
      fx.heatBandCountdown = static_cast<std::uint8_t>(random.Next(10));
      int next = random.Next(3);
      // Bands change by one step at a time: never straight from 0 to 2 or back.
      if ((next == 0 && fx.heatBand == 2) || (next == 2 && fx.heatBand == 0)) next = 1;
      fx.heatBand = static_cast<std::uint8_t>(next);
    } else {
      ShiftHeatBands(fx, fx.heatBand);
      --fx.heatBandCountdown;
    }
  } else if (fx.heatRows > 0) {
    // Plain rows follow the last band upward, one for each remaining count in heatRows.
    ShiftHeatBands(fx, 0);
    if (--fx.heatRows == 0) SwitchOffWhenUnneeded(world);
  }
}

void AdvanceDrugged(World& world, StepRandom& random) {
  ScreenEffects& fx = world.ScreenEffects;
  if (fx.drugged) {
    for (int k = 1; k <= 4; ++k) {
      // A corner gets a new target only when both coordinates have arrived, each from 0 to
      // druggedStrength - 1.
      if (fx.quadOffsets[k] == fx.quadTargets[k]) {
        const int x = random.Next(fx.druggedStrength);
        fx.quadTargets[k] = {x, random.Next(fx.druggedStrength)};
      }
    }
  }
  if (!fx.quadSettled) {
    const auto toward = [](int& value, int target) {
      if (value < target) ++value;
      if (value > target) --value;
    };
    for (int k = 1; k <= 4; ++k) {
      toward(fx.quadOffsets[k].x, fx.quadTargets[k].x);
      toward(fx.quadOffsets[k].y, fx.quadTargets[k].y);
    }
  }
  if (!fx.drugged && !fx.quadSettled) {
    bool rest = true;
    // The offsets follow quadTargets, and nothing here clears those, so the quad comes to rest
    // only if the targets were set to 0 when the effect ended.
    for (int k = 1; k <= 4; ++k) rest = rest && fx.quadOffsets[k] == IntPoint{};
    if (rest) {
      fx.quadSettled = true;
      SwitchOffWhenUnneeded(world);
    }
  }
}

void AdvanceZoom(World& world) {
  ScreenEffects& fx = world.ScreenEffects;
  const int step = fx.zoomSlow ? 1 : 2;
  // Limits the check at the end to the step in which the zoom arrives at 100.
  const int before = fx.zoomPercent;
  int target = 100;
  if (fx.zoom) {
    target = fx.zoomTarget;
    if (!fx.zoomFade) fx.zoomPercent = target;
  } else if (!fx.zoomFade || (world.CutMode.running && world.CutMode.skipping)) {
    fx.zoomPercent = 100;
  }
  // Both tests in the same step: with a step of 2 and an odd distance the zoom settles one
  // below its target.
  if (fx.zoomPercent < target) fx.zoomPercent += step;
  if (fx.zoomPercent > target) fx.zoomPercent -= step;
  if (!fx.zoom && before != 100 && fx.zoomPercent == 100) SwitchOffWhenUnneeded(world);
}

}  // namespace

bool PostProcessingNeeded(const World& world) {
  const ScreenEffects& fx = world.ScreenEffects;
  // Bloom, heat, drugged and zoom are judged by their values, not their on flags, because they
  // still draw while winding down.
  return fx.flip || fx.mirror || fx.pixelate || fx.bloomLevel > 0.0 || fx.heatRows != 0 ||
         fx.motionBlur || fx.underwater || fx.classicDark || !fx.quadSettled ||
         fx.zoomPercent != 100 || world.game.GameWidth == 320;
}

void AdvanceOverlayEffects(World& world, StepRandom& random) {
  ScreenEffects& fx = world.ScreenEffects;
  const int width = world.game.GameWidth;
  const int height = world.game.GameHeight;
  if (fx.fog && fx.fogColour < fx.fogTarget) RaiseAlpha(fx.fogColour, fx.fogTarget, fx.fogFade);
  AdvanceWhiteFlash(fx);
  if (!fx.fog && fx.fogColour != 0) LowerAlpha(fx.fogColour, fx.fogFade);
  FadeStrength(fx.noise, fx.noiseCurrent, fx.noiseTarget, fx.noiseFade);
  fx.noiseFrame = fx.noiseFrame >= 11 ? 0 : fx.noiseFrame + 1;
  FadeStrength(fx.colourNoise, fx.colourNoiseCurrent, fx.colourNoiseTarget, fx.colourNoiseFade);
  fx.colourNoiseFrame = fx.colourNoiseFrame >= 11 ? 0 : fx.colourNoiseFrame + 1;
  if (fx.monitor) AdvanceMonitor(fx, height);
  if (fx.super8) AdvanceSuper8(fx, width, height, random);
}

void AdvanceSceneEffects(World& world, StepRandom& random) {
  ScreenEffects& fx = world.ScreenEffects;
  // When two effects end in the same step, the check of the earlier one still sees the later one
  // at work, and the later one's check switches post-processing off.
  AdvanceBloom(world);
  AdvanceHeat(world, random);
  if (fx.motionBlur) {
    // Counts up to 200 once, then repeats 101 to 200.
    if (++fx.motionCount >= 201) fx.motionCount = 101;
    fx.motionCapture = true;
  }
  AdvanceDrugged(world, random);
  if (fx.underwater) fx.underwaterPhase = fx.underwaterPhase >= 64 ? 1 : fx.underwaterPhase + 1;
  AdvanceZoom(world);
}

}  // namespace quenplay
