/*
 * Drives the character editor's logic without a window, on a real project with two new characters.
 * Tests pick a character and an action through the shared frame editor, call the character editor,
 * and read the result back from the project's records. The current action comes from the frame
 * editor, so Show and Select have to precede the call under test. Operations that ask first get a
 * callback with a fixed answer, which also records the question. Besides the changed values, the
 * tests check what has to stay: other actions, extra names and the modified flag.
 */
#include "editor/editors/character/charactereditor.h"

#include <gtest/gtest.h>

#include "editor/editors/images/imagecache.h"
#include "editor/model/project.h"
#include "editor/pools/newentities.h"

namespace {

using quendrel::BoxSize;
using quendrel::CharacterEditor;
using quendrel::Point;
using quendrel::Rcharacter;
using quendrel::Rframe;

// Two new characters "ann" and "bob" of a 640 x 480 game; "ann" shown in the editor.
struct CharacterScene {
  // Edit hands out a writable record without setting ProjectModified, so filling the slots here
  // leaves the flag unset for the tests.
  CharacterScene() {
    for (int slot : {1, 2}) {
      quendrel::SetNewCharacter(*project.Characters.Edit(slot), 640, 480);
      project.Characters.Edit(slot)->name = slot == 1 ? "ann" : "bob";
    }
    Show(1);
  }
  void Show(int slot) { frames.Show(slot, quendrel::CharacterFrames(project, slot)); }
  void Select(int action) { frames.SelectState(action); }
  Rcharacter& ann() { return *project.Characters.Edit(1); }
  Rcharacter& bob() { return *project.Characters.Edit(2); }
  // The callback captures the scene, so it may only be used while the scene lives. It notes the
  // question before it answers, which lets a test check the wording even after a No.
  CharacterEditor::Confirm Answer(bool answer) {
    return [this, answer](const std::string& q) {
      questions.push_back(q);
      return answer;
    };
  }

  // The order of these members matters: cache, frames and editor are each built from members
  // declared above them, and C++ initialises members in declaration order.
  quendrel::Project project;
  quendrel::ImageCache cache{project};
  quendrel::FrameEditor frames{project, cache};
  CharacterEditor editor{project, frames};
  std::vector<std::string> questions;
};

TEST(CharacterEditor, CrossDragMovesTheFootpointWithinTheBox) {
  CharacterScene s;
  s.Select(4);
  EXPECT_EQ(s.editor.Footpoint(), (Point{60, 199}));
  // The corner may run from -11 to the side minus 11. In the 120 x 200 box, -40 becomes -11 and
  // 300 becomes 189; adding 11 gives the footpoint (0, 200).
  EXPECT_EQ(s.editor.MoveCross({-40, 300}), (Point{-11, 189}));
  EXPECT_EQ(s.ann().footpoint[4], (Point{0, 200}));
  EXPECT_TRUE(s.project.ProjectModified);
  EXPECT_EQ(s.ann().footpoint[1], (Point{60, 199})) << "other actions keep theirs";
  s.project.ProjectModified = false;
  // The same corner again yields the same footpoint, and a write that changes nothing must not
  // mark the project as modified.
  s.editor.MoveCross({-11, 189});
  EXPECT_FALSE(s.project.ProjectModified) << "no change, no modification";
}

TEST(CharacterEditor, ShrinkingAnActionPullsOnlyItsFramesAndFootpointIn) {
  CharacterScene s;
  Rcharacter& c = s.ann();
  // Actions 1 and 5 get identical data, so action 1 serves as the control when only action 5 is
  // resized.
  for (int a : {1, 5}) {
    c.width[a] = 200;
    c.footpoint[a] = {150, 180};
    *c.frames.Edit(a, 1) = Rframe{"a", "b", "", 150, 30, 95, -10};
    *c.frames.Edit(a, 30) = Rframe{"", "", "", 91, 190, 40, 40};
  }
  s.Select(5);
  // A typed 0 counts as 100. Offsets are then held to the side minus 10, so 150 and 95 both become
  // 90, while the footpoint may lie on the edge itself and becomes (100, 100).
  EXPECT_EQ(s.editor.ApplySize("100", "0"), (BoxSize{100, 100}));
  EXPECT_EQ(c.width[5], 100);
  EXPECT_EQ(c.height[5], 100);
  EXPECT_EQ(c.frames(5, 1), (Rframe{"a", "b", "", 90, 30, 90, -10})) << "no lower limit";
  EXPECT_EQ(c.frames(5, 30), (Rframe{"", "", "", 90, 90, 40, 40}));
  EXPECT_EQ(c.footpoint[5], (Point{100, 100}));
  EXPECT_EQ(c.frames(1, 1).x1, 150) << "action 1 keeps its offsets";
  EXPECT_EQ(c.footpoint[1], (Point{150, 180}));
  EXPECT_EQ(c.width[1], 200);
  // Other values are clamped to 10..512, and the returned box is what was really applied.
  EXPECT_EQ(s.editor.ApplySize("999", "5"), (BoxSize{512, 10}));
}

TEST(CharacterEditor, ResetGivesTheGamesSizeAndKeepsOffsetsAndName) {
  // The expected box is 3/16 of the game's width and 0.4166 of its height, rounded: 320 x 200
  // gives 60 and 83.32, so 83. The footpoint is half the width and the height minus 1.
  const struct {
    int gameWidth, gameHeight;
    BoxSize box;
    Point foot;
  } cases[] = {{640, 480, {120, 200}, {60, 199}}, {320, 200, {60, 83}, {30, 82}}, {1024, 768, {192, 320}, {96, 319}}};
  for (const auto& c : cases) {
    CharacterScene s;
    // The reset reads the game's size when it runs; the characters themselves were created for 640
    // x 480.
    s.project.GameWidth = c.gameWidth;
    s.project.GameHeight = c.gameHeight;
    s.Select(20);
    Rcharacter& ann = s.ann();
    // Extra actions follow the 16 fixed ones, so action 20 is extra name 4.
    ann.extraNames[4] = "jump";
    ann.speed[20] = 3;
    ann.width[20] = 300;
    ann.footpoint[20] = {1, 2};
    *ann.frames.Edit(20, 2) = Rframe{"a", "b", "playsound(x)", 7, 8, 9, 10};

    EXPECT_FALSE(s.editor.ResetAction(s.Answer(false)));
    EXPECT_EQ(ann.width[20], 300) << "No leaves it";
    EXPECT_TRUE(s.editor.ResetAction(s.Answer(true)));
    EXPECT_EQ(s.questions.back(), "jump : Do you want to reset this action?");
    EXPECT_EQ((BoxSize{ann.width[20], ann.height[20]}), c.box) << c.gameWidth;
    EXPECT_EQ(ann.footpoint[20], c.foot) << c.gameWidth;
    EXPECT_EQ(ann.speed[20], 20);
    // Both images and the script are emptied, but the four offsets survive the reset.
    EXPECT_EQ(ann.frames(20, 2), (Rframe{"", "", "", 7, 8, 9, 10}));
    EXPECT_EQ(ann.extraNames[4], "jump");
  }
}

TEST(CharacterEditor, CopyActionAcrossCharacters) {
  CharacterScene s;
  Rcharacter& ann = s.ann();
  ann.speed[4] = 7;
  ann.width[4] = 90;
  ann.height[4] = 140;
  ann.footpoint[4] = {45, 139};
  *ann.frames.Edit(4, 1) = Rframe{"walk1", "shadow", "playsound(step)", -10, 3, 12, 130};
  *ann.frames.Edit(4, 30) = Rframe{"walk30", "", "", 80, 0, 0, 0};
  s.Select(4);
  EXPECT_FALSE(s.editor.CanPaste());
  s.editor.CopyAction();
  EXPECT_TRUE(s.questions.empty()) << "copying asks nothing";
  EXPECT_TRUE(s.editor.CanPaste());

  // Another character opened: the clipboard stays.
  s.Show(2);
  s.Select(7);
  // A copy rather than a reference, so it still holds the old values when compared after the
  // refused paste.
  const Rcharacter before = s.bob();
  EXPECT_FALSE(s.editor.PasteAction(s.Answer(false)));
  EXPECT_EQ(s.questions.back(), "Talk, Stand Front : Do you want to replace this action?");
  EXPECT_EQ(s.bob().frames(7, 1), before.frames(7, 1));
  EXPECT_EQ(s.bob().width[7], before.width[7]);

  EXPECT_TRUE(s.editor.PasteAction(s.Answer(true)));
  const Rcharacter& bob = s.bob();
  EXPECT_EQ(bob.frames(7, 1), ann.frames(4, 1)) << "negative offsets come back with their sign";
  EXPECT_EQ(bob.frames(7, 30), ann.frames(4, 30));
  EXPECT_EQ(bob.speed[7], 7);
  EXPECT_EQ((BoxSize{bob.width[7], bob.height[7]}), (BoxSize{90, 140}));
  EXPECT_EQ(bob.footpoint[7], (Point{45, 139}));
  // Pasting goes to the selected action 7, not to the number the action was copied from, so bob's
  // action 4 is still as new.
  EXPECT_EQ(bob.frames(4, 1), Rframe{}) << "only the current action";
  EXPECT_EQ(bob.width[4], 120);

  s.editor.ClearClipboard();
  // With an empty clipboard the paste fails even though the answer is Yes.
  EXPECT_FALSE(s.editor.PasteAction(s.Answer(true)));
}

TEST(CharacterEditor, EqualizeSizesAndActions) {
  CharacterScene s;
  Rcharacter& ann = s.ann();
  *ann.frames.Edit(9, 1) = Rframe{"big", "", "", 100, 100, 0, 0};
  ann.extraNames[1] = "wave";
  s.Select(2);
  s.editor.ApplySize("50", "50");
  // Corner (10, 20) plus 11 gives the footpoint (21, 31) that every action should have after
  // equalizing.
  s.editor.MoveCross({10, 20});
  EXPECT_FALSE(s.editor.EqualizeSizes(s.Answer(false)));
  EXPECT_EQ(ann.width[9], 120);
  EXPECT_TRUE(s.editor.EqualizeSizes(s.Answer(true)));
  EXPECT_EQ(s.questions.back(), "Equalize all Sizes and Footpoints?");
  for (int a = 1; a <= Rcharacter::Actions; ++a) {
    EXPECT_EQ((BoxSize{ann.width[a], ann.height[a]}), (BoxSize{50, 50})) << a;
    EXPECT_EQ(ann.footpoint[a], (Point{21, 31})) << a;
  }
  // ApplySize would have pulled this offset to 50 - 10 = 40; equalizing copies only the box and
  // footpoint into the other actions.
  EXPECT_EQ(ann.frames(9, 1).x1, 100) << "other actions' offsets are not limited";

  *ann.frames.Edit(2, 3) = Rframe{"step", "", "x()", 1, 2, 3, 4};
  ann.speed[2] = 9;
  ann.width[2] = 70;
  // Takes over frames, speed and size from the current action 2. Its empty frame 1 overwrites
  // "big" in action 9 too, while the extra names stay out of it.
  EXPECT_TRUE(s.editor.EqualizeActions(s.Answer(true)));
  EXPECT_EQ(s.questions.back(), "Equalize ALL actions?");
  for (int a = 1; a <= Rcharacter::Actions; ++a) {
    EXPECT_EQ(ann.frames(a, 3), (Rframe{"step", "", "x()", 1, 2, 3, 4})) << a;
    EXPECT_EQ(ann.frames(a, 1), Rframe{}) << a;
    EXPECT_EQ(ann.speed[a], 9) << a;
    EXPECT_EQ(ann.width[a], 70) << a;
  }
  EXPECT_EQ(ann.extraNames[1], "wave");
}

TEST(CharacterEditor, RenameReplyNamesTheCurrentExtraAction) {
  CharacterScene s;
  s.Select(20);
  EXPECT_TRUE(s.editor.CanRename());
  // The reply is a one-shot mailbox: applying it empties the string, so the second call finds
  // nothing and returns false.
  s.project.ActionNameReply = "jump";
  EXPECT_TRUE(s.editor.ApplyActionNameReply());
  EXPECT_EQ(s.ann().extraNames[4], "jump");
  EXPECT_TRUE(s.project.ActionNameReply.empty());
  EXPECT_FALSE(s.editor.ApplyActionNameReply());

  s.Select(16);
  EXPECT_FALSE(s.editor.CanRename());
  s.project.ActionNameReply = "nope";
  // Action 16 is the last one with a fixed name. The reply is refused but still emptied, so it
  // cannot rename an extra action selected later.
  EXPECT_FALSE(s.editor.ApplyActionNameReply());
  EXPECT_TRUE(s.project.ActionNameReply.empty());
}

TEST(CharacterEditor, OptionsAndAMissingFont) {
  CharacterScene s;
  s.ann().font = 3;
  // The argument is the number of list entries including Default. Three entries reach up to font
  // 2, so font 3 shows as 0; with four entries it shows as itself.
  EXPECT_EQ(s.editor.ShownFont(3), 0) << "only two game fonts: Default shows";
  EXPECT_EQ(s.ann().font, 3) << "showing does not edit";
  EXPECT_FALSE(s.project.ProjectModified);
  EXPECT_EQ(s.editor.ShownFont(4), 3);

  // These setters ignore a value out of range instead of clamping it: 0 and 301 leave the old 5
  // and 100 and do not set the modified flag.
  s.editor.SetWalkSpeed(0);
  s.editor.SetStartZoom(301);
  EXPECT_EQ(s.ann().walkSpeed, 5);
  EXPECT_EQ(s.ann().startZoom, 100);
  EXPECT_FALSE(s.project.ProjectModified);
  s.editor.SetWalkSpeed(9);
  s.editor.SetStartZoom(15);
  s.editor.SetFlag(CharacterEditor::Flag::Ghost, true);
  // The sound name is stored as given, with no check that such a sound exists.
  s.editor.SetWalkSound("no such sound");
  EXPECT_EQ(s.ann().walkSpeed, 9);
  EXPECT_EQ(s.ann().startZoom, 15);
  EXPECT_TRUE(s.ann().ghost);
  EXPECT_EQ(s.ann().walkSound, "no such sound");
  EXPECT_TRUE(s.project.ProjectModified);

  // A character removed under the editor takes no writes.
  s.project.Characters.Edit(1)->name.clear();
  // An empty name marks the slot as unused, though the editor still points at it. The walk speed
  // therefore stays at 9.
  s.editor.SetWalkSpeed(3);
  s.editor.MoveCross({0, 0});
  EXPECT_EQ(s.project.Characters[1].walkSpeed, 9);
}

}  // namespace
