#pragma once
// The cursor editor's own editing of the cursor set MouseCursors, beside the frames that the
// shared FrameEditor edits: the command list and each state's command, the click point with its
// cross in the 3x zoomed frame view, the right mouse button and the wheel, the labels of the
// states, the state copy question and the preview animation that always runs.
//
// The command list is "Walkto (standard)" (command 1), "Loading Icon" (command 2), then the verbs
// of the verb rows 1..19 that have a name, in row order. Each entry carries the command it
// stands for (2 + its row), so a verb row left empty between two verbs never makes a cursor
// stand for the next verb down: the list index and the command are never confused.
//
// The click point cross (21 x 21) lies over the zoomed frame view on a 3-pixel grid: its top-left
// is 3c - 9 on each axis for the click point coordinate c (0..31), so -9 .. 84. A drag moves it
// by the pointer's movement, snapped down to that grid and kept on it; the cross that is pressed
// and not moved keeps its click point.
//
// Every change sets ProjectModified; showing never does.
#include <string>
#include <vector>

#include "editor/model/slots.h"

namespace quendrel {

struct CommandSettings;
struct Project;

// "S" for state 1, "L" for state 10, the state number minus 1 ("1" .. "8") otherwise.
std::string CursorStateLabel(int state);
std::vector<std::string> CursorStateLabels();
// Copy the Mouseicon "<current>" to "<target>" ? (UI texts 262, 263, 249).
std::string CursorCopyQuestion(int current, int target);

struct CursorCommand {
  std::string text;  // CP-1252
  int command = 1;
  bool operator==(const CursorCommand&) const = default;
};
std::vector<CursorCommand> CursorCommandList(const CommandSettings& verbs);
// The entry that stands for `command`; -1 when none does (its verb is gone).
int CommandIndex(const std::vector<CursorCommand>& list, int command);
// The standard cursor and the loading cursor keep their command: the list is not theirs to set.
bool CommandChoosable(int state);

// The cross's top-left for a click point coordinate, and back.
int CrossPosition(int clickCoordinate);
int ClickCoordinate(int crossPosition);
// A position the cross was dragged to, on the grid within -9 .. 84.
int SnapCross(int position);
// "Click Point : x / y" (UI text 261).
std::string ClickPointHint(Point clickPoint);

class CursorEditor {
public:
  explicit CursorEditor(Project& project);

  // The list built again from the verbs; true when it differs from the one before.
  bool RefreshCommands();
  const std::vector<CursorCommand>& Commands() const { return commands_; }
  // The list entry of the state's command; 0 ("Walkto (standard)") when its verb is gone.
  int CommandIndexOf(int state) const;
  // A state whose verb is gone stands for walking again (command 1). True when it changed.
  bool DropGoneCommand(int state);
  // The state stands for list entry `index` (nothing for states 1 and 10 or outside the list).
  void ChooseCommand(int state, int index);

  Point ClickPoint(int state) const;
  Point CrossOf(int state) const;
  // The cross of the state dragged by `delta` pointer pixels from its place: its new place on the
  // grid, whose click point the state takes.
  Point DragCross(int state, Point delta);

  void SetRightClickMode(int mode);
  // "Use Mousewheel" applies while the right button changes the cursors (mode 0).
  bool WheelChoosable() const;
  void SetUseWheel(bool on);

  // The preview animation of the state restarted: the timer interval, or 0 when the state has no
  // image (no animation runs).
  int RestartAnimation(int state);
  // The frame the next tick shows (1 again after the last frame).
  int AnimationTick();
  bool Animating() const { return last_ > 0; }

private:
  Project& project_;
  std::vector<CursorCommand> commands_;
  int counter_ = 1;
  int last_ = 0;
};

}  // namespace quendrel
