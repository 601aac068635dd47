/*
 * Checks the rules that turn pointer drags, verb choices and options into cursor settings, with no
 * window involved. A CursorEditor works directly on the Project it is given, so the tests act
 * through the editor and then read the project's MouseCursors and its ProjectModified flag. Click
 * points go through a scaled cross position, and commands go through a list built from the verb
 * grid, which has to be refreshed after the verbs change. The last test sends one click point
 * through the whole chain: edit, build, reopen the project, load the game.
 */
#include "editor/editors/cursor/cursoreditor.h"

#include <gtest/gtest.h>

#include <memory>

#include "editor/files/projectcontainer.h"
#include "editor/model/project.h"
#include "engine/loader/gameloader.h"
#include "engine/world/world.h"
#include "tests/editor/builder/buildfixture.h"

namespace {

using quendrel::CursorEditor;
using quendrel::Point;

// The cross stands at 3 * click - 9, and a drag is turned back by dividing by 3 rounding down,
// then holding the result in 0..31. From 10 the cross is at 21; dragged by 5 it is at 26, and (26
// + 9) / 3 gives 11, shown at 24.
TEST(CursorEditor, TheCrossMovesInStepsOfThreeAndTheClickPointStaysWithin0To31) {
  // From the click point `from`, the cross dragged by `delta` pointer pixels on both axes.
  const struct {
    // Rounding down makes the two directions differ: from 3, one pixel to the left already gives
    // 2, while to the right a step needs three full pixels.
    int from, delta;
    int cross, click;
  } cases[] = {
      {0, 0, -9, 0},  {1, 0, -6, 1},   {2, 0, -3, 2},  {3, 0, 0, 3},  {31, 0, 84, 31},  // pressed, not moved
      {0, 1, -9, 0},  {0, 2, -9, 0},   {0, 3, -6, 1},  {1, -1, -9, 0}, {2, 2, -3, 2},  // no dead zone near 0
      {3, -1, -3, 2}, {3, -3, -3, 2},  {3, -4, -6, 1}, {10, 5, 24, 11}, {10, -5, 15, 8},
      {0, -1, -9, 0}, {0, -50, -9, 0}, {30, 5, 84, 31}, {31, 1, 84, 31}, {31, 200, 84, 31},
      {5, 30, 36, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " by " << c.delta);
    quendrel::Project p;
    p.MouseCursors.clickPoint[4] = {c.from, c.from};
    // Cleared after the setup, so that the flag checked below can only come from the drag.
    p.ProjectModified = false;
    CursorEditor e(p);
    EXPECT_EQ(e.CrossOf(4), (Point{3 * c.from - 9, 3 * c.from - 9}));
    EXPECT_EQ(e.DragCross(4, {c.delta, c.delta}), (Point{c.cross, c.cross}));
    EXPECT_EQ(p.MouseCursors.clickPoint[4], (Point{c.click, c.click}));
    // A drag that ends on the same click point must not mark the project as modified, even if the
    // pointer moved.
    EXPECT_EQ(p.ProjectModified, c.click != c.from);
  }
  // The axes move apart; a stored point outside 0..31 is shown at the edge and left alone.
  quendrel::Project p;
  CursorEditor e(p);
  // A new project's click point is 1 / 1, so the cross starts at (-6, -6). Moved by (7, -3) it
  // reaches (1, -9), which gives x = 10 / 3 = 3 and y = 0.
  EXPECT_EQ(e.DragCross(2, {7, -3}), (Point{0, -9}));
  EXPECT_EQ(p.MouseCursors.clickPoint[2], (Point{3, 0}));
  p.MouseCursors.clickPoint[3] = {40, -2};
  EXPECT_EQ(e.CrossOf(3), (Point{84, -9}));
  EXPECT_EQ(p.MouseCursors.clickPoint[3], (Point{40, -2}));
  EXPECT_EQ(quendrel::ClickPointHint({12, 7}), "Click Point : 12 / 7");
}

// A command is the verb's grid row plus 2, since 1 and 2 belong to the two fixed entries. Empty
// rows are left out of the list, so a list index can't be turned into a command by counting:
// "take" is entry 3 but command 5.
TEST(CursorEditor, EachCommandEntryKeepsItsVerbRowAcrossGaps) {
  quendrel::Project p;
  quendrel::VerbGrid& verbs = p.commandlist.StringGrid1;
  verbs.Cells(0, 1) = "look";
  verbs.Cells(0, 3) = "take";  // row 2 is empty
  verbs.Cells(0, 19) = "push";
  CursorEditor e(p);
  EXPECT_EQ(e.Commands(), (std::vector<quendrel::CursorCommand>{
                              {"Walkto (standard)", 1}, {"Loading Icon", 2}, {"look", 3}, {"take", 5}, {"push", 21}}));

  p.MouseCursors.command[4] = 4;  // the empty row 2
  p.MouseCursors.command[5] = 5;
  p.MouseCursors.command[6] = 30;  // past every row
  p.MouseCursors.command[7] = 0;
  p.ProjectModified = false;
  const struct {
    // States 1 and 10 show their fixed entries. A command without a listed verb falls back to
    // entry 0, and so do the state numbers 0 and 11, which lie outside 1..10.
    int state, index;
  } shown[] = {{1, 0}, {10, 1}, {4, 0}, {5, 3}, {6, 0}, {7, 0}, {0, 0}, {11, 0}};
  for (const auto& s : shown) EXPECT_EQ(e.CommandIndexOf(s.state), s.index) << s.state;
  EXPECT_EQ(p.MouseCursors.command[4], 4) << "showing leaves the command";
  EXPECT_FALSE(p.ProjectModified);

  // Choosing entry i gives the entry's own command, not i + 1.
  const struct {
    int state, index, command;
    // The cases share one project and depend on their order: choosing entry 4 a second time
    // changes nothing, so it leaves the flag unset. Indexes outside the list and the fixed states
    // 1 and 10 are refused.
    bool modified;
  } chosen[] = {{4, 3, 5, true}, {4, 4, 21, true}, {4, 4, 21, false}, {4, 0, 1, true}, {4, 2, 3, true},
                {4, 5, 3, false}, {4, -1, 3, false}, {1, 3, 1, false}, {10, 3, 2, false}};
  for (const auto& c : chosen) {
    SCOPED_TRACE(testing::Message() << c.state << " entry " << c.index);
    p.ProjectModified = false;
    e.ChooseCommand(c.state, c.index);
    EXPECT_EQ(p.MouseCursors.command[c.state], c.command);
    EXPECT_EQ(p.ProjectModified, c.modified);
  }

  // The list follows the verbs: a verb filled into the gap takes its row's command.
  EXPECT_FALSE(e.RefreshCommands());
  verbs.Cells(0, 2) = "open";
  // The return value tells whether the list changed; the call before the edit gave false.
  EXPECT_TRUE(e.RefreshCommands());
  p.MouseCursors.command[4] = 4;
  // "open" now sits between "look" and "take", so command 4, which had no entry before, is found
  // at index 3.
  EXPECT_EQ(e.CommandIndexOf(4), 3);
  EXPECT_EQ(e.Commands()[3], (quendrel::CursorCommand{"open", 4}));
}

TEST(CursorEditor, StateLabelsCopyQuestionAndMouseOptions) {
  EXPECT_EQ(quendrel::CursorStateLabels(), (std::vector<std::string>{"S", "1", "2", "3", "4", "5", "6", "7", "8", "L"}));
  // States count from 1 while the labels start with "S", so state 4 is labelled "3".
  EXPECT_EQ(quendrel::CursorCopyQuestion(1, 10), "Copy the Mouseicon \"S\" to \"L\" ?");
  EXPECT_EQ(quendrel::CursorCopyQuestion(4, 2), "Copy the Mouseicon \"3\" to \"1\" ?");
  EXPECT_FALSE(quendrel::CommandChoosable(1));
  EXPECT_FALSE(quendrel::CommandChoosable(10));
  EXPECT_TRUE(quendrel::CommandChoosable(2));

  quendrel::Project p;
  CursorEditor e(p);
  EXPECT_TRUE(e.WheelChoosable());
  e.SetUseWheel(true);
  EXPECT_TRUE(p.MouseCursors.useWheel);
  EXPECT_TRUE(p.ProjectModified);
  p.ProjectModified = false;
  e.SetRightClickMode(1);
  EXPECT_EQ(p.RightClickMode, 1);
  EXPECT_TRUE(p.ProjectModified);
  EXPECT_FALSE(e.WheelChoosable());
  EXPECT_TRUE(p.MouseCursors.useWheel) << "the wheel setting is kept, only not offered";
  p.ProjectModified = false;
  // Mode 3 is refused and mode 1 is already set, so neither call may mark the project.
  e.SetRightClickMode(3);
  e.SetRightClickMode(1);
  EXPECT_EQ(p.RightClickMode, 1);
  EXPECT_FALSE(p.ProjectModified);
}

TEST(CursorEditor, ThePreviewAnimationRunsOverTheStatesFilledFrames) {
  quendrel::Project p;
  p.MouseCursors.frames[3][1] = "a";
  p.MouseCursors.frames[3][3] = "c";  // frame 2 has no image: it shows nothing in its turn
  p.MouseCursors.speed[3] = 10;
  CursorEditor e(p);
  EXPECT_EQ(e.RestartAnimation(3), 200);
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(e.AnimationTick());
  // A restart stands on frame 1, so the first tick gives 2. The run wraps after 3, the last filled
  // frame, and not after the last possible one.
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));
  EXPECT_EQ(e.RestartAnimation(4), 0) << "a state without images runs no animation";
  EXPECT_FALSE(e.Animating());
  EXPECT_EQ(e.AnimationTick(), 0);
}

// The road of a click point: set in the editor's cursor model, saved with the project and
// built into the game, read back by the engine's loader.
TEST(CursorEditor, AClickPointSetInTheEditorReachesTheBuiltGame) {
  buildtest::DemoBuild b;
  ASSERT_EQ(b.setupError, "");
  CursorEditor e(b.project);
  // The "use" cursor (state 3): its cross dragged 21 pixels right and 36 down from (0, 0).
  b.project.MouseCursors.clickPoint[3] = {0, 0};
  // The cross goes from (-9, -9) to (12, 27); adding 9 and dividing by 3 gives (7, 12).
  e.DragCross(3, {21, 36});
  ASSERT_EQ(b.project.MouseCursors.clickPoint[3], (Point{7, 12}));
  // Choosing the entry that is already shown must keep the command. Had its verb row been empty,
  // the index would be 0 and this call would store command 1, which the check of the loaded game
  // would catch.
  e.ChooseCommand(3, e.CommandIndexOf(3));
  ASSERT_EQ(b.Build(), quendrel::BuildOutcome::Created);

  // Read back from disk into a separate project, so the check does not see the values still in
  // memory.
  quendrel::OpenedProject reopened;
  std::string error;
  ASSERT_TRUE(quendrel::OpenProjectFile(b.projectDir / "Demo.adv", "Demo", quendrel::Project{}, reopened, error)) << error;
  EXPECT_EQ(reopened.project.MouseCursors.clickPoint[3], (Point{7, 12}));

  auto world = std::make_unique<quenplay::World>();
  quenplay::GameData data;
  ASSERT_TRUE(quenplay::LoadGameData(*world, {b.game.parent_path(), {}, "Demo"}, data, error)) << error;
  EXPECT_EQ(world->MouseCursors.clickPoint[3].x, 7);
  EXPECT_EQ(world->MouseCursors.clickPoint[3].y, 12);
  EXPECT_EQ(world->MouseCursors.command[3], 4) << "the verb of row 2";
  // A new project has 1 here, so 16 shows that the demo's own value came through the build.
  EXPECT_EQ(world->MouseCursors.clickPoint[2].x, 16) << "the demo's look cursor, untouched";
}

}  // namespace
