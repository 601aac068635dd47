/*
 * Runs the per-step fades and countdowns of the interface and refreshes the text on show.
 * UpdateInterfaceFades moves each layer's level one step, runs the return command of a layer that
 * has faded out, then derives the layer's colour from the level. ExpandTextSlots rewrites the
 * shown text from its source in portions, resuming at a cursor kept in the world's step state,
 * while FadeTextSlots visits every written slot each step. CountDownKeys ages the input counters.
 */
#include "engine/logic/interfaceupkeep.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "common/text/numbers.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

constexpr int kTextSlots = 1000;
constexpr int kTextSlotsPerStep = 500;
constexpr std::uint32_t kWhite = 0x00FFFFFF;

// Callers must rule out 0 frames first, since it divides by them. Level 4 of 10 gives 102.
int FadeAlpha(int frames, int level) {
  return static_cast<int>(common::Round(255.0 / frames * level));
}

// Steps 1 and 2 of a fade: toward `frames` while shown, toward 0 while not. True when the
// layer is hidden and fully faded out.
bool StepFade(InterfaceFade& fade) {
  // Going from level 1 to 0 still returns false; true comes from the next step on, and again on
  // each later one while the layer stays hidden.
  if (fade.shown) {
    if (fade.level < fade.frames) ++fade.level;
    return false;
  }
  if (fade.level > 0) {
    --fade.level;
    return false;
  }
  return true;
}

void SetFadeColour(InterfaceFade& fade, bool white) {
  const std::uint32_t base = white ? kWhite : 0;
  // No fade time means fully opaque, and the division in FadeAlpha is avoided.
  if (fade.frames == 0) {
    fade.alpha = 255;
    fade.colour = 0xFF000000U | base;
    return;
  }
  const int a = FadeAlpha(fade.frames, fade.level);
  fade.alpha = static_cast<std::uint8_t>(a);
  fade.colour = (static_cast<std::uint32_t>(a) << 24) + base;
}

}  // namespace

void UpdateInterfaceFades(World& world, StepScripts& script) {
  ViewState& view = world.view;
  // StepFade stands first in the condition so that the level moves even when the sub-room is not
  // marked shown.
  if (StepFade(view.SubroomFade) && view.SubroomShown) {
    script.ExecuteScriptCommand("realreturn");
  }
  SetFadeColour(view.SubroomFade, true);
  if (StepFade(view.CoinFade) && view.CoinShown) {
    script.ExecuteScriptCommand("realcoinreturn");
  }
  SetFadeColour(view.CoinFade, true);
  if (StepFade(view.MenuFade)) world.menu.BuiltInMenuOpen = false;
  SetFadeColour(view.MenuFade, false);
  if (world.TextMode.active) {
    StepFade(view.PanelFade);
    // The text scene ends in the same step in which the level reaches 0, unlike the layers above,
    // which wait one more.
    if (view.PanelFade.level == 0 && view.PanelClosing) {
      world.TextMode.active = false;
      view.PanelClosing = false;
    }
    SetFadeColour(view.PanelFade, false);
  }
}

void ExpandTextSlots(World& world, StepScripts& script) {
  int slot = world.step.TextExpandCursor;
  if (slot < 1 || slot > kTextSlots) slot = 1;
  // Slots above the highest one ever written hold no text: only the written part of this
  // step's 500 is visited.
  const int highest = std::as_const(world).TextLines.HighestSlot();
  for (int n = 0; n < kTextSlotsPerStep; ++n) {
    if (slot <= highest) {
      RTextline& text = world.TextLines[slot];
      if (!text.source.empty()) {
        std::string shown = script.ExpandText(text.source);
        // Indexed afresh, so the write does not rely on a reference taken before the script call.
        world.TextLines[slot].shown = std::move(shown);
      }
    } else {
      // Jumps to the end of the table or of this step's share, whichever is nearer. With 200
      // written slots and the cursor at 1, slot 201 skips 299 and the cursor ends at 501, as if
      // all 500 had been visited.
      const int skip = std::min(kTextSlots - slot, kTextSlotsPerStep - 1 - n);
      n += skip;
      slot += skip;
    }
    slot = slot == kTextSlots ? 1 : slot + 1;
  }
  world.step.TextExpandCursor = slot;
  if (world.EnterText.active) {
    world.EnterText.shown = script.ExpandText(world.EnterText.templateText);
  }
}

void FadeTextSlots(World& world) {
  const World& read = world;
  const int highest = read.TextLines.HighestSlot();
  for (int i = 1; i <= highest; ++i) {
    RTextline& text = world.TextLines[i];  // slots up to the highest exist already
    if (!text.active) continue;
    const int frames = read.Fonts[text.font].fadeFrames;
    if (!text.hiding) {
      if (frames > 0) {
        if (text.fadeCount < frames) ++text.fadeCount;
        text.alpha = text.fadeCount == frames ? 255 : FadeAlpha(frames, text.fadeCount);
      } else {
        text.alpha = 255;
      }
    } else if (text.fadeCount <= 0 || frames <= 0) {
      // Without a fade time a hidden text vanishes at once.
      text.active = false;
      text.fadeCount = 0;
    } else {
      --text.fadeCount;
      // The count may reach 0 here with alpha 0; the slot turns inactive on the following step.
      text.alpha = FadeAlpha(frames, text.fadeCount);
    }
  }
}

void CountDownKeys(World& world) {
  for (int key = 0; key <= 255; ++key) {
    KeyState& entry = world.KeyTable[key];
    // A count of -1 marks an idle key. A count of 2 goes to 1, then 0, and the third step clears
    // the pressed state.
    if (entry.count == -1) continue;
    if (entry.count < 1) {
      entry.count = -1;
      entry.pressed = 0;
    } else {
      --entry.count;
    }
  }
  Rmouse& mouse = world.MouseCursors;
  if (mouse.wheelUp > 0) --mouse.wheelUp;
  if (mouse.wheelDown > 0) --mouse.wheelDown;
  if (world.step.SpeechSkipPause > 0) --world.step.SpeechSkipPause;
}

}  // namespace quenplay
