/*
 * Collects the calculations and decisions behind the frame editors as functions without state: bar
 * hit testing, speed texts and timing, box input, and the rules for drops. Results depend on the
 * arguments and, for labels and questions, on the language texts. PlanPreviewDrop returns a slot
 * and a question number, where 0 means that nothing is overwritten, and leaves the asking to the
 * caller.
 */
#include "editor/editors/frames/framerules.h"

#include <algorithm>
#include <cctype>

#include "common/text/numbers.h"
#include "editor/pools/pooldrag.h"
#include "editor/texts/uitexts.h"
#include "editor/tree/treemodel.h"

namespace quendrel {

int BarCell(int x, int cellWidth, int cells) {
  if (cellWidth <= 0 || cells <= 0) return 1;
  // The 3 is the panel's 2 pixel inset plus the 1 pixel before the first cell. With cells 10 wide,
  // x = 12 gives cell 1 and x = 13 cell 2; a point outside goes to the nearest end.
  return std::clamp((x - 3) / cellWidth + 1, 1, cells);
}

std::string PicsPerSecond(int speed, char separator) {
  if (speed <= 0) return "0";
  std::string text = common::FloatToStr(50.0 / speed);
  std::replace(text.begin(), text.end(), '.', separator);
  // The text is cut, not rounded: speed 3 gives 16.666..., shown as 16.6.
  return text.substr(0, text.size() > 1 && text[1] == ',' ? 3 : 4);
}

std::string SpeedLabel(int speed, char separator) {
  return GetLangText(243) + " " + PicsPerSecond(speed, separator) + " " + GetLangText(244);
}

// For a positive speed this comes to 20 ms times the speed, so speed 5 gives 100. The test for 0
// keeps the division valid.
int TestInterval(int speed) { return speed <= 0 ? 20 : static_cast<int>(common::Round(1000.0 / (50.0 / speed))); }

// Using >= covers a counter kept from a longer animation: 8 with a last frame of 3 goes back to 1.
int NextTestFrame(int counter, int last) { return counter >= last ? 1 : counter + 1; }

std::string DigitsOnly(std::string_view text) {
  std::string digits;
  for (const char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

int CorrectBoxSide(std::string_view digits, int max) {
  // More digits than any box has are as large as the limit.
  const std::string_view number = digits.substr(0, std::min<size_t>(digits.size(), 9));
  int value = number.empty() ? 0 : common::StrToIntDef(std::string(number), 0);
  // Empty input and 0 become 100, then the limits apply: "5" gives 10, and "250" with a maximum of
  // 200 gives 200. The lower limit comes last, so it wins over a maximum below 10.
  if (value == 0) value = 100;
  value = std::min(value, max);
  return std::max(value, 10);
}

PreviewDropPlan PlanPreviewDrop(const AnimFrame& frame, PreviewTarget target) {
  const bool one = !frame.image[0].name.empty(), two = !frame.image[1].name.empty();
  switch (target) {
    // A drop on one image replaces it only when the other slot is taken; otherwise the free slot
    // is filled without a question.
    case PreviewTarget::Image1: return two ? PreviewDropPlan{1, 245} : PreviewDropPlan{2, 0};
    case PreviewTarget::Image2: return one ? PreviewDropPlan{2, 246} : PreviewDropPlan{1, 0};
    case PreviewTarget::Box: break;
  }
  if (!one) return {1, 0};
  // On the box itself the first free slot is used, and with both taken the second image is the one
  // to be replaced.
  return two ? PreviewDropPlan{2, 246} : PreviewDropPlan{2, 0};
}

std::optional<BarDrop> MediaDropOf(const PoolDrag& drag) {
  if (drag.source != PoolSource::Media) return std::nullopt;
  if (drag.category == 0 && drag.image == kImageNode) return BarDrop::Image;
  if (drag.category == 2 && drag.image == kSoundNode) return BarDrop::Sound;
  return std::nullopt;
}

bool FrameBarAccepts(const FrameAnimation& animation, int state, int frame, BarDrop drop) {
  if (!animation.ValidState(state) || !animation.ValidFrame(frame)) return false;
  const AnimFrame f = animation.Frame(state, frame);
  switch (drop) {
    case BarDrop::OwnFrame: return !f.Filled();
    case BarDrop::Image:
      // Only the kind's own slots are searched. For an item the unused second slot always reads as
      // empty and would otherwise make a full frame accept another image.
      for (int slot = 1; slot <= animation.shape().imageSlots; ++slot)
        if (f.Slot(slot).name.empty()) return true;
      return false;
    case BarDrop::Sound: return animation.shape().scripts && f.script.empty();
  }
  return false;
}

std::string SoundScript(std::string_view sound) { return "playsound (" + std::string(sound) + ")"; }

std::string StateCopyQuestion(int target, int current) {
  return GetLangText(247) + " " + common::IntToStr(target) + " " + GetLangText(248) + " " + common::IntToStr(current) +
         " " + GetLangText(249);
}

}  // namespace quendrel
