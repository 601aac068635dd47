/*
 * Checks the rules behind the frame editors that need no window: which bar cell a position falls
 * in, speed texts and intervals, box sizes, and what a drop may fill. Most tests run a table of
 * inputs and expected results, with the edge values next to each other. The rules take plain
 * values or a frame view and return a plan or an answer, and carrying it out is left to the
 * caller. The last test covers the layout of the object window, which is computed from the size of
 * the box.
 */
#include "editor/editors/frames/framerules.h"

#include <gtest/gtest.h>

#include "editor/editors/object/objectlayout.h"
#include "editor/model/project.h"
#include "editor/pools/pooldrag.h"
#include "editor/tree/treemodel.h"

namespace {

using quendrel::AnimFrame;
using quendrel::BarDrop;
using quendrel::PreviewTarget;

TEST(FrameRules, BarCellsStayWithinTheBar) {
  // The expected cells follow (x - 3) / cellWidth + 1, held between 1 and the number of cells.
  // With a width of 10, x 12 gives 1, x 13 gives 2, and x 303 would give 31 and is held at 30.
  const struct {
    int x, cellWidth, cells, cell;
  } cases[] = {
      {0, 10, 30, 1},   {3, 10, 30, 1},   {12, 10, 30, 1},  {13, 10, 30, 2},  {292, 10, 30, 29},
      {293, 10, 30, 30}, {303, 10, 30, 30}, {400, 10, 30, 30},  // the right border column and beyond
      {32, 30, 10, 1},  {33, 30, 10, 2},  {303, 30, 10, 10}, {252, 10, 25, 25}, {253, 10, 25, 25},
      {27, 25, 10, 1},  {28, 25, 10, 2},  {253, 25, 10, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(quendrel::BarCell(c.x, c.cellWidth, c.cells), c.cell);
  }
}

TEST(FrameRules, SpeedLabelAndTestTiming) {
  // The value is 50 / speed, cut and not rounded: 50 / 3 shows as 16.6. With a comma one decimal
  // is kept, so 50 / 7 is "7,1"; with a point the text runs to at most four characters, "7.14".
  const struct {
    int speed;
    char separator;
    const char* text;
  } cases[] = {
      {20, ',', "2,5"}, {20, '.', "2.5"}, {1, '.', "50"},   {3, ',', "16,6"}, {3, '.', "16.6"},
      {7, ',', "7,1"},  {7, '.', "7.14"}, {100, ',', "0,5"}, {40, ',', "1,2"}, {40, '.', "1.25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    EXPECT_EQ(quendrel::PicsPerSecond(c.speed, c.separator), c.text);
  }
  EXPECT_EQ(quendrel::SpeedLabel(20, ','), "Speed 2,5 Pics/Sec");

  // 20 ms per game step: 20 -> 400 ms, 1 -> 20 ms (50 pictures a second), 100 -> 2 s.
  EXPECT_EQ(quendrel::TestInterval(20), 400);
  EXPECT_EQ(quendrel::TestInterval(1), 20);
  EXPECT_EQ(quendrel::TestInterval(100), 2000);
  // A counter at the last frame or past it starts over at 1. Past it, as 7 of 3 here, can come up
  // when the last frame now lies earlier than the one shown.
  const struct {
    int counter, last, next;
  } ticks[] = {{0, 3, 1}, {1, 3, 2}, {2, 3, 3}, {3, 3, 1}, {7, 3, 1}, {0, 1, 1}};
  for (const auto& t : ticks) EXPECT_EQ(quendrel::NextTestFrame(t.counter, t.last), t.next) << t.counter;
}

TEST(FrameRules, BoxSizeFields) {
  EXPECT_EQ(quendrel::DigitsOnly("1a2 b-3"), "123");
  // An empty field or nothing but zeros gives the default 100, smaller values rise to 10 and
  // larger ones stop at the maximum. The long number does not fit in 32 bits and must still end at
  // the maximum instead of wrapping round.
  const struct {
    const char* digits;
    int max, value;
  } cases[] = {{"", 1920, 100},   {"0", 1920, 100}, {"000", 1920, 100}, {"5", 1920, 10},
               {"10", 1920, 10},  {"0042", 1920, 42}, {"5000", 1920, 1920}, {"99999999999999", 960, 960},
               {"150", 120, 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digits);
    EXPECT_EQ(quendrel::CorrectBoxSide(c.digits, c.max), c.value);
  }
  // 5000 in a 640 x 480 game: 1920 wide, 960 high.
  EXPECT_EQ(quendrel::CorrectObjectBox("5000", "5000", 640, 480), (quendrel::BoxSize{1920, 960}));
  // The sides are corrected separately: the empty width becomes 100, the 7 becomes 10.
  EXPECT_EQ(quendrel::CorrectObjectBox("", "7", 320, 200), (quendrel::BoxSize{100, 10}));
}

TEST(FrameRules, WhatAPreviewDropFills) {
  AnimFrame none, first, second, both;
  first.image[0].name = "a";
  second.image[1].name = "b";
  both.image[0].name = "a";
  both.image[1].name = "b";
  // A drop on the box takes the first free slot and, with both set, replaces image 2. A drop on an
  // image goes to the other slot if that is free, otherwise it replaces the image it hit. Question
  // 0 means that nothing is asked.
  const struct {
    const char* name;
    const AnimFrame& frame;
    PreviewTarget target;
    int slot, question;
  } cases[] = {
      {"image 1, image 2 free", first, PreviewTarget::Image1, 2, 0},
      {"image 1, image 2 set", both, PreviewTarget::Image1, 1, 245},
      {"image 2, image 1 free", second, PreviewTarget::Image2, 1, 0},
      {"image 2, image 1 set", both, PreviewTarget::Image2, 2, 246},
      {"box, empty", none, PreviewTarget::Box, 1, 0},
      {"box, image 2 only", second, PreviewTarget::Box, 1, 0},
      {"box, image 1 only", first, PreviewTarget::Box, 2, 0},
      {"box, both", both, PreviewTarget::Box, 2, 246},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const quendrel::PreviewDropPlan plan = quendrel::PlanPreviewDrop(c.frame, c.target);
    EXPECT_EQ(plan.slot, c.slot);
    EXPECT_EQ(plan.question, c.question);
  }
}

TEST(FrameRules, WhatTheFrameBarTakes) {
  quendrel::Project p;
  p.Objects.Edit(1)->name = "o";
  p.Items.Edit(1)->name = "i";
  auto o = quendrel::ObjectFrames(p, 1);
  auto i = quendrel::ItemFrames(p, 1);
  auto m = quendrel::CursorFrames(p);
  AnimFrame f;
  // The frame is filled in steps: the next three writes store it with image 1 alone, and the
  // second name is added before frame 3 is written.
  f.image[0].name = "a";
  o->SetFrame(1, 2, f);  // image 1 only
  i->SetFrame(1, 2, f);
  m->SetFrame(1, 2, f);
  f.image[1].name = "b";
  o->SetFrame(1, 3, f);  // both images
  AnimFrame script;
  script.script = "x";
  o->SetFrame(1, 4, script);
  i->SetFrame(1, 4, script);
  const struct {
    const char* name;
    // A reference to a view owned by the pointers above, which have to outlive the table.
    const quendrel::FrameAnimation& a;
    int frame;
    BarDrop drop;
    bool accepted;
  } cases[] = {
      {"own frame onto an empty frame", *o, 1, BarDrop::OwnFrame, true},
      {"own frame onto a filled frame", *o, 2, BarDrop::OwnFrame, false},
      {"own frame onto a script-only frame", *o, 4, BarDrop::OwnFrame, true},
      {"image onto image 1 only", *o, 2, BarDrop::Image, true},
      {"image onto both images", *o, 3, BarDrop::Image, false},
      {"sound onto a script", *o, 4, BarDrop::Sound, false},
      {"sound onto no script", *o, 2, BarDrop::Sound, true},
      {"item image onto an image", *i, 2, BarDrop::Image, false},
      {"item image onto a script-only frame", *i, 4, BarDrop::Image, true},
      {"item sound onto a script", *i, 4, BarDrop::Sound, false},
      {"cursor sound", *m, 1, BarDrop::Sound, false},
      {"outside the bar", *o, 31, BarDrop::Image, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(quendrel::FrameBarAccepts(c.a, 1, c.frame, c.drop), c.accepted);
  }
}

TEST(FrameRules, MediaDropsAndCommandTexts) {
  using quendrel::PoolDrag;
  using quendrel::PoolSource;
  // Only an image or a sound from the media pool can be dropped on the bar. Folders and music give
  // no value, and neither does an image from the game pool.
  const struct {
    PoolDrag drag;
    std::optional<BarDrop> drop;
  } cases[] = {
      {{PoolSource::Media, 0, quendrel::kImageNode, "door"}, BarDrop::Image},
      {{PoolSource::Media, 2, quendrel::kSoundNode, "creak"}, BarDrop::Sound},
      {{PoolSource::Media, 0, quendrel::kFolderNode, "Folder1"}, std::nullopt},
      {{PoolSource::Media, 1, quendrel::kMusicNode, "theme"}, std::nullopt},
      {{PoolSource::Game, 0, quendrel::kImageNode, "door"}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(quendrel::MediaDropOf(c.drag), c.drop) << c.drag.text;
  EXPECT_EQ(quendrel::SoundScript("creak"), "playsound (creak)");
  // The target state comes first, then the source.
  EXPECT_EQ(quendrel::StateCopyQuestion(3, 1), "Exchange the state 3 with the state 1 ?");
}

TEST(ObjectLayout, WindowFollowsTheBox) {
  // Boxes narrower than 180 or lower than 110 get the window of that size. A width of 100 is
  // centred at 61 + (180 - 100) / 2 = 101. Beyond that the window is the box plus 132 and 192, so
  // 400 x 300 gives 532 x 492. The left edge of the bar fits (window width - 310) / 2: 1 for 312
  // and 111 for 532.
  const struct {
    int w, h;
    int groupLeft;
    QSize window;
    int speedTop, barLeft;
  } cases[] = {
      {100, 100, 101, {312, 302}, 212, 1},  // small boxes are centred in a column of 180
      {180, 110, 61, {312, 302}, 212, 1},
      {181, 111, 61, {313, 303}, 213, 1},
      {400, 300, 61, {532, 492}, 402, 111},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    const quendrel::ObjectWindowLayout l = quendrel::LayoutObjectWindow(c.w, c.h);
    EXPECT_EQ(l.groupBox, QRect(c.groupLeft, 84, c.w + 4, c.h + 17));
    EXPECT_EQ(l.window, c.window);
    EXPECT_EQ(l.speedLabel.y(), c.speedTop);
    EXPECT_EQ(l.frameBar.x(), c.barLeft);
    EXPECT_EQ(l.dropLabel.x(), std::max(c.w, 180) + 74);
    // The speed controls and the group box never overlap.
    EXPECT_GE(l.speedLabel.y(), l.groupBox.bottom());
  }
}

}  // namespace
