/*
 * Checks one common view of animation frames over four kinds of entry: objects, characters, items
 * and the mouse cursors. The tests write through a view and read back either through it or from
 * the project's own tables, which shows both what the view reports and what is really stored.
 * States, frames and image numbers count from 1, while the image array inside an AnimFrame counts
 * from 0. A view holds a slot number rather than an entry, so it has to cope with a slot that is
 * emptied or filled again behind it.
 */
#include "editor/editors/frames/frameanimation.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/model/project.h"

namespace {

using quendrel::AnimFrame;
using quendrel::BoxSize;
using quendrel::FrameAnimation;

// The script comes before the offsets so that tests without positions can leave the last four
// arguments out. The offsets follow as x and y of image 1, then x and y of image 2.
AnimFrame Frame(std::string image1, std::string image2, std::string script, int x1 = 0, int y1 = 0, int x2 = 0,
                int y2 = 0) {
  AnimFrame f;
  f.image[0] = {std::move(image1), x1, y1};
  f.image[1] = {std::move(image2), x2, y2};
  f.script = std::move(script);
  return f;
}

// A project with an object "o", a character "c" and an item "i" in slot 1 of their tables.
struct Entries {
  Entries() {
    object.name = "o";
    character.name = "c";
    item.name = "i";
  }
  // Has to stay the first member: the references below are bound to its tables in declaration
  // order, before the constructor body writes the names.
  quendrel::Project p;
  quendrel::Robj& object = *p.Objects.Edit(1);
  quendrel::Rcharacter& character = *p.Characters.Edit(1);
  quendrel::RItem& item = *p.Items.Edit(1);
  quendrel::Rmouse& cursors = p.MouseCursors;
};

TEST(FrameAnimation, EachKindHasItsShapeAndKeepsWhatItHolds) {
  Entries e;
  quendrel::Robj& object = e.object;
  quendrel::RItem& item = e.item;
  quendrel::Rcharacter& character = e.character;
  quendrel::Rmouse& cursors = e.cursors;
  (void)object;
  struct Case {
    const char* kind;
    std::unique_ptr<FrameAnimation> animation;
    FrameAnimation::Shape shape;
    // A kind that has no room for a second image, a script or offsets drops that part silently, so
    // the expected frame can be poorer than the one written.
    AnimFrame stored;  // what reads back after writing the full frame below
  };
  // The four offsets differ, so a mix-up of x and y or of the two images would show.
  const AnimFrame full = Frame("a", "b", "playsound (x)", 1, 2, 3, 4);
  // The shape lists states, frames, image slots, scripts and offsets. Going down the table the
  // entries hold less: an item has one image and no offsets, a cursor no script either.
  Case cases[] = {
      {"object", quendrel::ObjectFrames(e.p, 1), {10, 30, 2, true, true}, full},
      {"character", quendrel::CharacterFrames(e.p, 1), {36, 30, 2, true, true}, full},
      {"item", quendrel::ItemFrames(e.p, 1), {10, 25, 1, true, false}, Frame("a", "", "playsound (x)")},
      {"cursor", quendrel::CursorFrames(e.p), {10, 25, 1, false, false}, Frame("a", "", "")},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.kind);
    FrameAnimation& a = *c.animation;
    const FrameAnimation::Shape s = a.shape();
    EXPECT_EQ(s.states, c.shape.states);
    EXPECT_EQ(s.frames, c.shape.frames);
    EXPECT_EQ(s.imageSlots, c.shape.imageSlots);
    EXPECT_EQ(s.scripts, c.shape.scripts);
    EXPECT_EQ(s.offsets, c.shape.offsets);

    // Uses the last state and the last frame, which proves that the upper limits are inclusive.
    a.SetFrame(s.states, s.frames, full);
    EXPECT_EQ(a.Frame(s.states, s.frames), c.stored);
    // Outside the states and frames nothing is read or written.
    a.SetFrame(s.states + 1, 1, full);
    a.SetFrame(1, s.frames + 1, full);
    a.SetFrame(0, 0, full);
    EXPECT_EQ(a.Frame(s.states + 1, 1), AnimFrame{});
    EXPECT_EQ(a.Frame(1, s.frames + 1), AnimFrame{});
    EXPECT_EQ(a.Frame(0, 1), AnimFrame{});
    a.SetSpeed(s.states, 42);
    EXPECT_EQ(a.Speed(s.states), 42);
    // A state outside the range has speed 0.
    EXPECT_EQ(a.Speed(s.states + 1), 0);
  }
  // Looks into the tables themselves, to show that the last cell written through the view is the
  // last cell of the entry.
  EXPECT_EQ(item.frames(10, 25).image, "a");
  EXPECT_EQ(cursors.frames[10][25], "a");
  EXPECT_EQ(character.frames(36, 30).x2, 3);
}

TEST(FrameAnimation, BoxesPerKind) {
  Entries e;
  quendrel::Robj& object = e.object;
  auto o = quendrel::ObjectFrames(e.p, 1);
  auto c = quendrel::CharacterFrames(e.p, 1);
  auto i = quendrel::ItemFrames(e.p, 1);
  o->SetBox(3, {120, 80});
  EXPECT_EQ(o->Box(7), (BoxSize{120, 80}));  // one box for all states
  EXPECT_EQ(object.width, 120);
  c->SetBox(5, {200, 300});
  EXPECT_EQ(c->Box(5), (BoxSize{200, 300}));
  EXPECT_EQ(c->Box(1), (BoxSize{0, 0}));  // per action
  // Items have no box, so the write is dropped and the size reads as 0 x 0.
  i->SetBox(1, {50, 50});
  EXPECT_EQ(i->Box(1), (BoxSize{0, 0}));
  // A picture wider than a Word stops at 65535.
  o->SetBox(1, {70000, 10});
  EXPECT_EQ(object.width, 65535);
}

TEST(FrameAnimation, FilledMarkedAndLastFrame) {
  Entries e;
  auto a = quendrel::ObjectFrames(e.p, 1);
  a->SetFrame(1, 2, Frame("a", "", ""));
  a->SetFrame(1, 4, Frame("", "b", ""));
  a->SetFrame(1, 9, Frame("", "", "playsound (x)"));  // a script alone does not fill a frame
  const struct {
    int frame;
    bool filled, marked;
  } cases[] = {{1, false, false}, {2, true, true}, {4, true, true}, {9, false, true}, {30, false, false}};
  // Filled asks for at least one image, in either slot. Marked is also true for a script alone, as
  // in frame 9.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    EXPECT_EQ(a->Filled(1, c.frame), c.filled);
    EXPECT_EQ(a->Marked(1, c.frame), c.marked);
  }
  // Frame 9 holds only a script, so the last frame with an image is 4.
  EXPECT_EQ(a->LastFrame(1), 4);
  EXPECT_EQ(a->LastFrame(2), 0);
  EXPECT_FALSE(a->Empty());
  // ClearImages takes the images of frame 2, ClearImage just image 2 of frame 4. No image is left
  // then, and Empty goes by images, so the script in frame 9 does not count.
  a->ClearImages(1, 2);
  a->ClearImage(1, 4, 2);
  EXPECT_TRUE(a->Empty());
  EXPECT_EQ(a->Frame(1, 9).script, "playsound (x)");
}

TEST(FrameAnimation, ReadingAndUnchangedWritesAllocateNoFrames) {
  Entries e;
  quendrel::Robj& object = e.object;
  auto a = quendrel::ObjectFrames(e.p, 1);
  EXPECT_EQ(a->LastFrame(3), 0);
  EXPECT_TRUE(a->Empty());
  // An empty frame written over an empty one, a copy between empty states and a limit with nothing
  // to pull must all leave the frame table unallocated.
  a->SetFrame(2, 2, AnimFrame{});
  a->CopyState(1, 2);
  a->LimitOffsets(1, {20, 20});
  EXPECT_FALSE(object.frames.Allocated());
}

TEST(FrameAnimation, MoveKeepsTheSourcesScriptAndOffsetsCopyKeepsAll) {
  for (const bool move : {true, false}) {
    SCOPED_TRACE(move ? "move" : "copy");
    Entries e;
    auto a = quendrel::ObjectFrames(e.p, 1);
    const AnimFrame source = Frame("door", "knob", "playsound (creak)", 5, 6, 7, 8);
    a->SetFrame(1, 2, source);
    // The target starts with a script of its own, which both a move and a copy overwrite.
    a->SetFrame(1, 7, Frame("", "", "own line"));
    if (move)
      a->MoveFrame(1, 2, 7);
    else
      a->CopyFrame(1, 2, 7);
    EXPECT_EQ(a->Frame(1, 7), source);
    const AnimFrame left = a->Frame(1, 2);
    // This is the one difference between the two: a move takes the images out of the source, a
    // copy leaves them.
    EXPECT_EQ(left.Filled(), !move);
    EXPECT_EQ(left.script, "playsound (creak)");
    EXPECT_EQ(left.image[0].x, 5);
    EXPECT_EQ(left.image[1].y, 8);
    EXPECT_TRUE(left.Marked());  // its cell keeps a black border and the script dot
  }

  Entries e;
  quendrel::RItem& item = e.item;
  auto i = quendrel::ItemFrames(e.p, 1);
  i->SetFrame(2, 1, Frame("key", "", "line"));
  i->MoveFrame(2, 1, 25);
  EXPECT_EQ(item.frames(2, 25), (quendrel::ItemFrame{"key", "line"}));
  EXPECT_EQ(item.frames(2, 1), (quendrel::ItemFrame{"", "line"}));
}

TEST(FrameAnimation, StateCopyCarriesFramesSpeedAndTheCursorsExtras) {
  Entries e;
  quendrel::Robj& object = e.object;
  // Gives the states the same speed first, so that the 7 found in state 3 can only have come from
  // state 1.
  object.speed.Fill(20);
  auto a = quendrel::ObjectFrames(e.p, 1);
  a->SetFrame(1, 1, Frame("a", "", "x"));
  a->SetFrame(3, 5, Frame("old", "", ""));
  a->SetSpeed(1, 7);
  a->CopyState(1, 3);
  EXPECT_EQ(a->Frame(3, 1), Frame("a", "", "x"));
  EXPECT_FALSE(a->Filled(3, 5));  // the target's frames are replaced
  EXPECT_EQ(object.speed[3], 7);

  // The cursor's click point always goes along; its command not into the standard cursor (1)
  // nor the loading cursor (10).
  const struct {
    int from, to;
    int command;
  } cases[] = {{4, 2, 9}, {4, 1, 1}, {4, 10, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    quendrel::Project p;
    quendrel::Rmouse& cursors = p.MouseCursors;
    cursors.command[4] = 9;
    cursors.clickPoint[4] = {12, 13};
    cursors.frames[4][1] = "hand";
    quendrel::CursorFrames(p)->CopyState(c.from, c.to);
    EXPECT_EQ(cursors.frames[c.to][1], "hand");
    EXPECT_EQ(cursors.clickPoint[c.to], (quendrel::Point{12, 13}));
    EXPECT_EQ(cursors.command[c.to], c.command);
  }
}

TEST(FrameAnimation, LimitOffsetsPullsOnlyWhatLiesBeyondTheBox) {
  Entries e;
  auto a = quendrel::ObjectFrames(e.p, 1);
  a->SetFrame(2, 1, Frame("a", "b", "", 95, -5, 40, 95));
  a->SetFrame(2, 30, Frame("", "", "", 300, 300, 0, 0));  // offsets count even without images
  // The upper limit is the box less 10. In a box of 100 x 60 that is 90 and 50, so x 95 becomes
  // 90, y 95 becomes 50, and 300, 300 becomes 90, 50.
  EXPECT_TRUE(a->LimitOffsets(2, {100, 60}));
  EXPECT_EQ(a->Frame(2, 1), Frame("a", "b", "", 90, -5, 40, 50));  // no lower limit
  EXPECT_EQ(a->Frame(2, 30), Frame("", "", "", 90, 50, 0, 0));
  // Everything lies within the limit after the first call, so the second one reports no change.
  EXPECT_FALSE(a->LimitOffsets(2, {100, 60}));
}

TEST(FrameAnimation, EntriesAreLookedUpBySlotAndFreeSlotsStayFree) {
  Entries e;
  auto a = quendrel::ObjectFrames(e.p, 1);
  a->SetFrame(1, 1, Frame("a", "", ""));
  // A project reset replaces the tables: the view reads the slot anew and writes nothing into a
  // slot that is no longer in use.
  e.p.Objects.Clear();
  EXPECT_EQ(a->Frame(1, 1), AnimFrame{});
  a->SetFrame(1, 1, Frame("b", "", ""));
  a->SetBox(1, {10, 10});
  a->SetSpeed(1, 9);
  // A write that created the entry again would show up as a stored slot.
  EXPECT_EQ(e.p.Objects.StoredSlots(), 0);
  // Filled again (a project opened), the slot shows its new entry.
  quendrel::Robj& other = *e.p.Objects.Edit(1);
  other.name = "other";
  other.frames.Edit(3, 3)->image2 = "x";
  EXPECT_EQ(a->LastFrame(3), 3);
  // A view of a slot that was never filled can be made as well; it reads as empty.
  EXPECT_EQ(quendrel::ItemFrames(e.p, 7)->Frame(1, 1), AnimFrame{});
}

}  // namespace
