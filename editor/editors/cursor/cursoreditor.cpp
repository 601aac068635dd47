/*
 * Keeps the commands, click points, mouse button mode and wheel flag of the project's cursor set,
 * and steps the preview animation. The command list is a snapshot taken at construction and by
 * RefreshCommands, so a list index holds only until the next refresh. Setters compare first and
 * mark the project as modified only when the stored value really changes. RestartAnimation has to
 * run before AnimationTick yields frames, because it finds the last frame to play.
 */
#include "editor/editors/cursor/cursoreditor.h"

#include <algorithm>

#include "common/text/numbers.h"
#include "editor/editors/frames/framerules.h"
#include "editor/model/project.h"
#include "editor/texts/uitexts.h"

namespace quendrel {
namespace {

constexpr int kGrid = 3;
constexpr int kCrossMin = -9;  // click point 0
constexpr int kCrossMax = 84;  // click point 31
constexpr int kLastClick = 31;

// C++ rounds a remainder towards zero, so a negative position needs one more grid step to be
// rounded down: -4 has remainder -1 and gives -4 + 1 - 3 = -6, while 11 gives 9.
int FloorToGrid(int position) {
  const int r = position % kGrid;
  return r < 0 ? position - r - kGrid : position - r;
}

}  // namespace

std::string CursorStateLabel(int state) {
  if (state == 1) return "S";
  if (state == Rmouse::States) return "L";
  return common::IntToStr(state - 1);
}

// Entry 0 belongs to state 1, so the index is one less than the state number.
std::vector<std::string> CursorStateLabels() {
  std::vector<std::string> labels;
  for (int s = 1; s <= Rmouse::States; ++s) labels.push_back(CursorStateLabel(s));
  return labels;
}

std::string CursorCopyQuestion(int current, int target) {
  return GetLangText(262) + CursorStateLabel(current) + GetLangText(263) + CursorStateLabel(target) + "\" " +
         GetLangText(249);
}

std::vector<CursorCommand> CursorCommandList(const CommandSettings& verbs) {
  std::vector<CursorCommand> list{{GetLangText(259), 1}, {GetLangText(260), 2}};
  for (int row = VerbGrid::FirstVerbRow; row <= VerbGrid::LastVerbRow; ++row) {
    const std::string& name = verbs.StringGrid1.Cells(0, row);
    // An unnamed row is left out of the list but still counts in the number: the verb in row 5 is
    // command 7 wherever it ends up in the list.
    if (!name.empty()) list.push_back({name, 2 + row});
  }
  return list;
}

int CommandIndex(const std::vector<CursorCommand>& list, int command) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].command == command) return static_cast<int>(i);
  return -1;
}

bool CommandChoosable(int state) { return state != 1 && state != Rmouse::States; }

int CrossPosition(int clickCoordinate) { return kGrid * std::clamp(clickCoordinate, 0, kLastClick) + kCrossMin; }

// Snapping first makes the division exact and bounds the result to 0..31: position 10 snaps to 9,
// and (9 + 9) / 3 is click point 6.
int ClickCoordinate(int crossPosition) { return (SnapCross(crossPosition) - kCrossMin) / kGrid; }

int SnapCross(int position) { return std::clamp(FloorToGrid(position), kCrossMin, kCrossMax); }

std::string ClickPointHint(Point clickPoint) {
  return GetLangText(261) + " " + common::IntToStr(clickPoint.x) + " / " + common::IntToStr(clickPoint.y);
}

CursorEditor::CursorEditor(Project& project) : project_(project) { RefreshCommands(); }

bool CursorEditor::RefreshCommands() {
  std::vector<CursorCommand> list = CursorCommandList(project_.commandlist);
  if (list == commands_) return false;
  commands_ = std::move(list);
  return true;
}

int CursorEditor::CommandIndexOf(int state) const {
  if (state < 1 || state > Rmouse::States) return 0;
  // A command without an entry gives -1, which is raised to 0 for display only; the stored command
  // stays as it is.
  return std::max(0, CommandIndex(commands_, project_.MouseCursors.command[state]));
}

bool CursorEditor::DropGoneCommand(int state) {
  if (state < 1 || state > Rmouse::States) return false;
  uint8_t& command = project_.MouseCursors.command[state];
  if (CommandIndex(commands_, command) >= 0) return false;
  command = 1;
  project_.ProjectModified = true;
  return true;
}

void CursorEditor::ChooseCommand(int state, int index) {
  if (!CommandChoosable(state) || state < 1 || state > Rmouse::States) return;
  // An index of -1, which a combo box reports when nothing is selected, ends here and changes
  // nothing.
  if (index < 0 || index >= static_cast<int>(commands_.size())) return;
  uint8_t& command = project_.MouseCursors.command[state];
  const auto chosen = static_cast<uint8_t>(commands_[static_cast<size_t>(index)].command);
  if (command == chosen) return;
  command = chosen;
  project_.ProjectModified = true;
}

Point CursorEditor::ClickPoint(int state) const {
  if (state < 1 || state > Rmouse::States) return {};
  return project_.MouseCursors.clickPoint[state];
}

Point CursorEditor::CrossOf(int state) const {
  const Point click = ClickPoint(state);
  return {CrossPosition(click.x), CrossPosition(click.y)};
}

Point CursorEditor::DragCross(int state, Point delta) {
  if (state < 1 || state > Rmouse::States) return {};
  const Point from = CrossOf(state);
  // Rounding down makes the two directions differ: from 9, a movement of +2 gives 11 and stays at
  // 9, while -1 gives 8 and goes to 6.
  const Point to{SnapCross(from.x + delta.x), SnapCross(from.y + delta.y)};
  const Point click{ClickCoordinate(to.x), ClickCoordinate(to.y)};
  Point& stored = project_.MouseCursors.clickPoint[state];
  if (stored != click) {
    stored = click;
    project_.ProjectModified = true;
  }
  return to;
}

void CursorEditor::SetRightClickMode(int mode) {
  if (mode < 0 || mode > 2 || mode == project_.RightClickMode) return;
  project_.RightClickMode = mode;
  project_.ProjectModified = true;
}

// The mode only decides whether the wheel flag can be set; the flag itself keeps its value when
// the mode changes.
bool CursorEditor::WheelChoosable() const { return project_.RightClickMode == 0; }

void CursorEditor::SetUseWheel(bool on) {
  if (on == project_.MouseCursors.useWheel) return;
  project_.MouseCursors.useWheel = on;
  project_.ProjectModified = true;
}

int CursorEditor::RestartAnimation(int state) {
  counter_ = 1;
  last_ = 0;
  if (state < 1 || state > Rmouse::States) return 0;
  // The search runs down from the top, so gaps below the last image count as frames: with images
  // in frames 1 and 4 the last frame is 4. An invalid state or one without images leaves last_ at
  // 0, which also keeps AnimationTick at 0.
  for (int f = Rmouse::FramesPerState; f >= 1 && last_ == 0; --f)
    if (!project_.MouseCursors.frames[state][f].empty()) last_ = f;
  return last_ == 0 ? 0 : TestInterval(project_.MouseCursors.speed[state]);
}

int CursorEditor::AnimationTick() {
  if (last_ == 0) return 0;
  counter_ = NextTestFrame(counter_, last_);
  return counter_;
}

}  // namespace quendrel
