/*
 * Turns room, character and script data into the numbers that drawing needs: cell sizes, scales,
 * rows, actions and colours. The functions compute from what they are given, and
 * StepSelectionPulse alone changes the editor state, one step per call. RowCell is the shared
 * unit: FeetRow divides by it, and the drop and hit-test code place baselines with it.
 */
#include "editor/editors/room/roomdrawrules.h"

#include <algorithm>
#include <cstdint>

#include "editor/editors/room/roomeditorstate.h"

namespace quendrel {
namespace {

constexpr uint32_t kScriptColours[50] = {
    0x999999, 0x4444AA, 0x4444BB, 0x4444CC, 0x4444DD, 0x4444EE, 0x4444FF, 0x44AA44, 0x44BB44, 0x44CC44,
    0x44DD44, 0x44EE44, 0x44FF44, 0xAA4444, 0xBB4444, 0xCC4444, 0xDD4444, 0xEE4444, 0xFF4444, 0xAA44AA,
    0xBB44BB, 0xCC44CC, 0xDD44DD, 0xEE44EE, 0xFF44FF, 0xAAAA44, 0xBBBB44, 0xCCCC44, 0xDDDD44, 0xEEEE44,
    0xFFFF44, 0x44AAAA, 0x44BBBB, 0x44CCCC, 0x44DDDD, 0x44EEEE, 0x44FFFF, 0x44AACC, 0x44BBCC, 0x44DDCC,
    0x44EECC, 0x44FFCC, 0x44CCAA, 0x44CCBB, 0x44CCDD, 0x44CCEE, 0x44CCFF, 0xBB44CC, 0xDD44CC, 0xFF44CC,
};

}  // namespace

// The floor of 1 keeps callers from dividing by zero when GameWidth is below 32; a width of 640
// gives 20.
int RowCell(const Project& project) { return std::max(1, project.GameWidth / 32); }

double WalkCell(const RoomEditorState& state, const Rroom& room) {
  return room.doubleWalkmap ? state.FineWalkCellSize : state.WalkCellSize;
}

double RoomDepthStep(const Rroom& room) {
  return room.zoomFactor >= 1 && room.zoomFactor <= 9 ? room.zoomFactor / 100.0 : 0.03;
}

double DepthScale(const Rroom& room, const Rcharacter& character, double feet) {
  if (character.noZoom) return 1.0;
  const double l1 = room.depthLine1, l2 = room.depthLine2;
  double r = 1.0;
  if (l2 > feet) {
    const double d = feet <= l1 ? l2 - l1 : l2 - feet;
    r = 1.0 - RoomDepthStep(room) * d;
  }
  r = character.startZoom / 100.0 * r;
  return std::max(r, 0.05);
}

bool DrawnActionOf(const Rcharacter& character, int direction, DrawnAction& out) {
  if (direction < 1 || direction > 4) return false;
  out = {direction, false};
  if (direction == 4) out = character.realLeft ? DrawnAction{33, false} : DrawnAction{3, true};
  return true;
}

int FeetRow(const Project& project, const Rcharacter& character, const Rroomchar& placement) {
  // Clamping keeps the foot point index valid for a placement with an odd direction, so 0 reads
  // action 1.
  const int d = std::clamp<int>(placement.direction, 1, Rcharacter::Actions);
  return std::max(1, (character.footpoint[d].y + placement.y) / RowCell(project));
}

QColor ScriptColor(int lineCount, std::string_view firstLine) {
  int64_t sum = lineCount;
  for (const char c : firstLine) sum += static_cast<unsigned char>(c);
  // Three lines starting with "ab" sum to 3 + 97 + 98 = 198, which picks entry 48, 0xDD44CC.
  const uint32_t rgb = kScriptColours[((sum % 50) + 50) % 50];
  return QColor(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

void StepSelectionPulse(RoomEditorState& state) {
  if (state.PulseRising) {
    // The call that finds the limit only turns the direction, which is why each end value lasts
    // two frames.
    if (state.SelectionPulse < 250)
      state.SelectionPulse += 10;
    else
      state.PulseRising = false;
  } else {
    if (state.SelectionPulse > 100)
      state.SelectionPulse -= 10;
    else
      state.PulseRising = true;
  }
}

}  // namespace quendrel
