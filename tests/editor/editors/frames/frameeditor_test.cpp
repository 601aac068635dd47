/*
 * Drives the frame editor without a window: drops of pictures and sounds, moving images, copying
 * states, resizing the box and the test animation. Each test shows an entry's frames in the
 * editor, acts on the selected state and frame, and then checks the project's own tables, so an
 * edit counts only once it is stored there. Questions to the user go through a callback that the
 * tests answer and record. ProjectModified is checked along the way, since selecting or repeating
 * a value must not mark the project as changed.
 */
#include "editor/editors/frames/frameeditor.h"

#include <gtest/gtest.h>

#include "editor/editors/images/imagecache.h"
#include "editor/model/project.h"
#include "platform/image/pngcodec.h"
#include "tests/editor/editors/room/roomscene.h"
#include "tests/support/tempdir.h"

namespace {

using quendrel::AnimFrame;
using quendrel::BoxSize;
using quendrel::FrameEditor;
using quendrel::Point;
using quendrel::PreviewTarget;

// An object "door" of 100 x 100 in a 640 x 480 game, shown in a frame editor; pictures are PNG
// files entered in Images.
struct ObjectScene {
  // The object gets its size and speed before Show, so the editor starts with a complete entry, at
  // state 1 and frame 1.
  ObjectScene() {
    project.GameWidth = 640;
    project.GameHeight = 480;
    object().name = "door";
    object().width = object().height = 100;
    object().speed.Fill(20);
    editor.Show(1, quendrel::ObjectFrames(project, 1));
  }
  quendrel::Robj& object() { return *project.Objects.Edit(1); }
  // Writes a real PNG file, so the picture passes through the normal loading path, and enters it
  // in the first free slot. It returns void because the ASSERT macros need that; a failed one
  // leaves just this function, not the test that called it.
  void AddImage(const std::string& name, int width, int height) {
    std::string png;
    ASSERT_TRUE(platform::EncodePng(testsupport::Filled(width, height, QColor(9, 99, 199)), png));
    ASSERT_TRUE(testsupport::WriteFileBytes(dir / (name + ".png"), png));
    *project.Images.Edit(project.Images.FirstFree()) = {name, (dir / (name + ".png")).string()};
  }
  // Answers every question with `answer` and records it.
  FrameEditor::Confirm Answer(bool answer) {
    // The callback keeps a pointer to this scene and must not outlive it.
    return [this, answer](const std::string& q) {
      questions.push_back(q);
      return answer;
    };
  }

  testsupport::TempDir dir;
  // The order of the members matters: the cache and the editor are built on the project, so it has
  // to be constructed before them and destroyed after them.
  quendrel::Project project;
  quendrel::ImageCache cache{project};
  FrameEditor editor{project, cache};
  std::vector<std::string> questions;
};

TEST(FrameEditor, FitImagesGivesAnEmptyObjectThePicturesSize) {
  struct Case {
    const char* name;
    bool fitImages;
    bool otherStateFilled;
    Point image1;
    // Fitting puts the picture at 0, 0 and takes over its size. Otherwise the picture stays at the
    // drop point and the box keeps its 100 x 100.
    BoxSize box;
  };
  const Case cases[] = {
      // Wider than 3 x GameWidth: fitting keeps no limit.
      {"fitting", true, false, {0, 0}, {2000, 40}},
      {"fit images off", false, false, {30, 20}, {100, 100}},
      {"another state has an image", true, true, {30, 20}, {100, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectScene s;
    s.AddImage("wide", 2000, 40);
    s.AddImage("other", 4, 4);
    // Image 2 in state 7, frame 30 is far from the selected cell: the object counts as empty only
    // if no state holds an image in either slot.
    if (c.otherStateFilled) s.object().frames.Edit(7, 30)->image2 = "other";
    const FrameEditor::DropOutcome out =
        s.editor.DropOnPreview(PreviewTarget::Box, "wide", {30, 20}, c.fitImages, s.Answer(true));
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(out.fitted, c.box.width == 2000);
    const quendrel::Rframe& f = s.object().frames(1, 1);
    EXPECT_EQ(f.image1, "wide");
    EXPECT_EQ((Point{f.x1, f.y1}), c.image1);
    EXPECT_EQ(s.editor.Box(), c.box);
    EXPECT_TRUE(s.project.ProjectModified);
    // An empty cell takes a picture without asking, whether or not the box is fitted.
    EXPECT_TRUE(s.questions.empty());
  }
}

TEST(FrameEditor, SecondImagesAndReplacingOnes) {
  ObjectScene s;
  s.AddImage("a", 10, 10);
  s.AddImage("b", 10, 10);
  s.AddImage("c", 10, 10);
  // The drop point is held at 0 or above, so x -5 is stored as 0 while y 12 stays.
  s.editor.DropOnPreview(PreviewTarget::Box, "a", {-5, 12}, false, s.Answer(true));
  EXPECT_EQ((Point{s.object().frames(1, 1).x1, s.object().frames(1, 1).y1}), (Point{0, 12}));
  // Onto image 1 with image 2 free: image 2 at the drop point, no question.
  s.editor.DropOnPreview(PreviewTarget::Image1, "b", {40, 50}, false, s.Answer(true));
  EXPECT_TRUE(s.questions.empty());
  EXPECT_EQ(s.object().frames(1, 1).image2, "b");
  EXPECT_EQ(s.object().frames(1, 1).x2, 40);

  // Onto image 2 of a frame with both: "Exchange second image?"; No changes nothing, Yes
  // replaces it and keeps its offsets.
  const quendrel::Rframe before = s.object().frames(1, 1);
  EXPECT_FALSE(s.editor.DropOnPreview(PreviewTarget::Image2, "c", {70, 70}, false, s.Answer(false)).changed);
  EXPECT_EQ(s.object().frames(1, 1), before);
  s.editor.DropOnPreview(PreviewTarget::Image2, "c", {70, 70}, false, s.Answer(true));
  ASSERT_EQ(s.questions, (std::vector<std::string>{"Exchange second image?", "Exchange second image?"}));
  EXPECT_EQ(s.object().frames(1, 1).image2, "c");
  // Still the 40 of the first picture, not the 70 of the drop point.
  EXPECT_EQ(s.object().frames(1, 1).x2, 40);

  // Silent delete answers Yes without asking.
  s.project.SilentDelete = true;
  s.editor.DropOnPreview(PreviewTarget::Image1, "b", {1, 1}, false, s.Answer(false));
  // The callback would have said No. The count of two and the new picture show that it was not
  // called.
  EXPECT_EQ(s.questions.size(), 2u);
  EXPECT_EQ(s.object().frames(1, 1).image1, "b");
}

TEST(FrameEditor, DropsOnTheFrameBar) {
  ObjectScene s;
  s.AddImage("a", 10, 10);
  // 90 and 61 give a third of 30 and 20: 61 / 3 is cut, not rounded.
  s.object().width = 90;
  s.object().height = 61;
  EXPECT_EQ(s.editor.DropImageOnFrameBar(4, "a", false).changed, true);
  // The drop also selects the cell it lands on.
  EXPECT_EQ(s.editor.frame(), 4);
  EXPECT_EQ(s.object().frames(1, 4).image1, "a");
  EXPECT_EQ(s.object().frames(1, 4).x1, 0);
  // A cell with only image 1 gets image 2 at a third of the box.
  s.editor.DropImageOnFrameBar(4, "a", false);
  EXPECT_EQ(s.object().frames(1, 4).image2, "a");
  EXPECT_EQ((Point{s.object().frames(1, 4).x2, s.object().frames(1, 4).y2}), (Point{30, 20}));
  // Both set: refused.
  EXPECT_FALSE(s.editor.FrameBarAccepts(4, quendrel::BarDrop::Image));
  EXPECT_FALSE(s.editor.DropImageOnFrameBar(4, "a", false).changed);

  s.editor.DropSoundOnFrameBar(9, "creak");
  EXPECT_EQ(s.object().frames(1, 9).script, "playsound (creak)");
  EXPECT_EQ(s.editor.frame(), 9);
  s.editor.DropSoundOnFrameBar(9, "bang");  // a frame with a script takes no sound
  EXPECT_EQ(s.object().frames(1, 9).script, "playsound (creak)");
}

TEST(FrameEditor, StateCopyAsksAlways) {
  ObjectScene s;
  // Set to show that this question, unlike the one for replacing an image, is asked even so.
  s.project.SilentDelete = true;
  s.object().frames.Edit(1, 3)->image1 = "a";
  s.object().speed[1] = 5;
  s.object().frames.Edit(3, 1)->script = "keep";
  // After No the target state, the selection and the modified flag are as before.
  EXPECT_FALSE(s.editor.CopyStateTo(3, s.Answer(false)));
  EXPECT_EQ(s.object().frames(3, 1).script, "keep");
  EXPECT_EQ(s.editor.state(), 1);
  EXPECT_FALSE(s.project.ProjectModified);
  EXPECT_TRUE(s.editor.CopyStateTo(3, s.Answer(true)));
  EXPECT_EQ(s.questions, (std::vector<std::string>{"Exchange the state 3 with the state 1 ?",
                                                   "Exchange the state 3 with the state 1 ?"}));
  EXPECT_EQ(s.object().frames(3, 3).image1, "a");
  // The copy replaces the whole state: frame 1 of the source has no script, so the script in the
  // target is gone.
  EXPECT_EQ(s.object().frames(3, 1).script, "");
  EXPECT_EQ(s.object().speed[3], 5);
  EXPECT_EQ(s.editor.state(), 3);
  // State 3 is selected since the copy, so it would be source and target at once. The call returns
  // false even though the answer is Yes.
  EXPECT_FALSE(s.editor.CopyStateTo(3, s.Answer(true)));  // not onto itself
}

TEST(FrameEditor, ImagesMoveWithinTheBox) {
  ObjectScene s;
  s.object().frames.Edit(1, 1)->image1 = "a";
  // The box is 100 x 100, so a drag is held between -10 and 90 on both axes. MoveImage returns the
  // position it stored. The name "a" has no picture here, so the limits come from the box alone.
  const struct {
    Point to, at;
  } drags[] = {{{-50, -50}, {-10, -10}}, {{500, 500}, {90, 90}}, {{33, 44}, {33, 44}}};
  for (const auto& d : drags) {
    EXPECT_EQ(s.editor.MoveImage(1, d.to), d.at);
    EXPECT_EQ((Point{s.object().frames(1, 1).x1, s.object().frames(1, 1).y1}), d.at);
  }
  // The arrow keys stop at 0 and at the box less 10.
  s.editor.MoveImage(1, {0, 90});
  // From 0, 90 this step would lead to -1, 91. Both directions are blocked, so nothing changes and
  // the call returns false.
  EXPECT_FALSE(s.editor.NudgeImage(1, -1, 1));
  // The opposite step is free on both axes. Note that the keys stop at 0, where a drag may go on
  // to -10.
  EXPECT_TRUE(s.editor.NudgeImage(1, 1, -1));
  EXPECT_EQ((Point{s.object().frames(1, 1).x1, s.object().frames(1, 1).y1}), (Point{1, 89}));
  EXPECT_FALSE(s.editor.NudgeImage(2, 1, 1));  // image 2 is not set
}

TEST(FrameEditor, ShrinkingTheBoxPullsEveryStatesOffsets) {
  ObjectScene s;
  *s.object().frames.Edit(1, 1) = {"a", "b", "", 85, 5, 50, 90};
  *s.object().frames.Edit(10, 30) = {"c", "", "", 90, 90, 0, 0};
  // The size is the one the object already has and the offsets lie within its limit of 90.
  s.editor.ApplyBox({100, 100}, true);
  EXPECT_FALSE(s.project.ProjectModified);  // nothing changed
  // The limits become 50 and 30. In frame 1, x 85 drops to 50 and y 90 to 30, while 5 and 50
  // already fit.
  s.editor.ApplyBox({60, 40}, true);
  EXPECT_TRUE(s.project.ProjectModified);
  EXPECT_EQ(s.object().frames(1, 1), (quendrel::Rframe{"a", "b", "", 50, 5, 50, 30}));
  // State 10 is not the selected one and is pulled in too; its offsets would otherwise lie outside
  // the new box.
  EXPECT_EQ(s.object().frames(10, 30), (quendrel::Rframe{"c", "", "", 50, 30, 0, 0}));
  EXPECT_EQ(s.editor.Box(), (BoxSize{60, 40}));
}

TEST(FrameEditor, TestAnimationCountsThroughTheFilledFrames) {
  ObjectScene s;
  s.object().frames.Edit(1, 2)->script = "only a script";
  // A result of 0 means that there is nothing to play.
  EXPECT_EQ(s.editor.StartTest(), 0);  // frames with scripts alone do not play
  s.object().frames.Edit(1, 1)->image1 = "a";
  s.object().frames.Edit(1, 3)->image2 = "c";
  s.object().speed[1] = 20;
  // The interval in milliseconds: speed 20 times 20 ms.
  EXPECT_EQ(s.editor.StartTest(), 400);
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) shown.push_back(s.editor.TestTick());
  // The run ends at the last frame with an image, 3. Frame 2 has a script alone but lies before
  // it, so it takes its turn, and the fourth tick starts over at 1.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1}));
  // A later run goes on after the frame shown last.
  EXPECT_EQ(s.editor.StartTest(), 400);
  EXPECT_EQ(s.editor.TestTick(), 2);
  // Another entry starts again from frame 1.
  s.editor.Show(1, quendrel::ObjectFrames(s.project, 1));
  s.editor.StartTest();
  EXPECT_EQ(s.editor.TestTick(), 1);
}

TEST(FrameEditor, AFailedPictureKeepsItsNameAndIsReportedOnce) {
  ObjectScene s;
  *s.project.Images.Edit(1) = {"gone", (s.dir / "gone.png").string()};
  s.object().frames.Edit(2, 1)->image1 = "gone";
  s.object().frames.Edit(2, 2)->image1 = "gone";
  s.object().frames.Edit(2, 3)->image1 = "notinpool";
  s.editor.SelectState(2);
  // Selecting the state again asks for the same pictures a second time, which must not add another
  // message.
  s.editor.SelectState(2);
  const std::vector<std::string> messages = s.cache.TakeMessages();
  // Two frames name "gone" and the state is selected twice, yet one message results; "notinpool"
  // gives none. ASSERT stops the test here if the list is empty, before its first element is read.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], (s.dir / "gone.png").string() + " is not existent.");
  EXPECT_EQ(s.editor.Picture(1, 1), nullptr);
  EXPECT_EQ(s.editor.Picture(3, 1), nullptr);
  EXPECT_EQ(s.object().frames(2, 1).image1, "gone");
  EXPECT_EQ(s.object().frames(2, 3).image1, "notinpool");
  // Filled goes by the stored name, not by whether the picture could be loaded.
  EXPECT_TRUE(s.editor.animation().Filled(2, 1));

  // A dropped picture that cannot be loaded stays in the frame too, and no box is fitted to it.
  ObjectScene empty;
  *empty.project.Images.Edit(1) = {"gone", (empty.dir / "gone.png").string()};
  // The cell is empty, so no question comes up and an empty callback will do.
  const FrameEditor::DropOutcome out = empty.editor.DropOnPreview(PreviewTarget::Box, "gone", {3, 3}, true, {});
  EXPECT_TRUE(out.changed);
  EXPECT_FALSE(out.fitted);
  EXPECT_EQ(empty.object().frames(1, 1).image1, "gone");
  EXPECT_EQ(empty.editor.Box(), (BoxSize{100, 100}));
  EXPECT_EQ(empty.cache.TakeMessages().size(), 1u);
}

TEST(FrameEditor, ShowingAndSelectingChangeNothing) {
  ObjectScene s;
  s.AddImage("a", 8, 8);
  s.object().frames.Edit(4, 2)->image1 = "a";
  s.editor.Show(1, quendrel::ObjectFrames(s.project, 1));
  s.editor.SelectState(4);
  s.editor.SelectFrame(2);
  s.editor.SelectFrame(31);  // outside: kept
  // The check has to be an ASSERT, because the next line reads through the pointer.
  ASSERT_NE(s.editor.Picture(2, 1), nullptr);
  EXPECT_EQ(s.editor.Picture(2, 1)->width, 8);
  EXPECT_EQ(s.editor.frame(), 2);
  // Moving an image to the place it already has must not mark the project as changed.
  EXPECT_EQ(s.editor.MoveImage(1, {0, 0}), (Point{0, 0}));  // already there
  EXPECT_FALSE(s.project.ProjectModified);
  s.editor.Reset();
  EXPECT_FALSE(s.editor.Shown());
  // After Reset the editor holds no picture, so the cache counts none in use.
  EXPECT_EQ(s.cache.UsedCount(), 0);
}

TEST(FrameEditor, ItemDropsReplaceWithoutAQuestion) {
  testsupport::TempDir dir;
  quendrel::Project p;
  quendrel::RItem& key = *p.Items.Edit(1);
  key.name = "key";
  key.frames.Edit(1, 1)->image = "old";
  quendrel::ImageCache cache(p);
  FrameEditor editor(p, cache);
  editor.Show(1, quendrel::ItemFrames(p, 1));
  bool asked = false;
  // The callback notes that it was called and answers Yes. It must stay unused: an item's frame
  // has one image, which a drop simply replaces.
  editor.DropOnPreview(PreviewTarget::Box, "new", {5, 5}, true, [&](const std::string&) { return asked = true; });
  EXPECT_FALSE(asked);
  EXPECT_EQ(key.frames(1, 1).image, "new");
  // Fitting was requested, but items have no box to fit.
  EXPECT_EQ(editor.Box(), (BoxSize{0, 0}));
  // Moves the selected frame 1 to the last cell; the selection goes with it.
  editor.MoveFrameTo(25);
  EXPECT_EQ(key.frames(1, 25).image, "new");
  EXPECT_EQ(key.frames(1, 1).image, "");
  EXPECT_EQ(editor.frame(), 25);
}

}  // namespace
