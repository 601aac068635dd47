/*
 * Gives the editors one way to reach the frame animations of four kinds of project record, each
 * with its own storage. An adapter per kind translates between that storage and AnimFrame, and the
 * FrameAnimation methods at the end build copying, moving, clearing and limiting on the adapters'
 * virtual methods. Changing part of a frame means taking a copy from Frame, altering it and
 * handing the whole back to SetFrame. The object, character and item adapters look their slot up
 * on each access and drop writes to an unused one; the cursor adapter refers straight to the
 * project's cursor set. States and frames count from 1.
 */
#include "editor/editors/frames/frameanimation.h"

#include <algorithm>

#include "editor/model/project.h"

namespace quendrel {
namespace {

// Together with ToRframe this has to carry each field both ways: an edit reads a frame, changes
// one part and writes the whole back, so a field left out of either would be lost by editing
// another.
AnimFrame FromRframe(const Rframe& f) {
  AnimFrame a;
  a.image[0] = {f.image1, f.x1, f.y1};
  a.image[1] = {f.image2, f.x2, f.y2};
  a.script = f.script;
  return a;
}

Rframe ToRframe(const AnimFrame& a) {
  Rframe f;
  f.image1 = a.image[0].name;
  f.x1 = a.image[0].x;
  f.y1 = a.image[0].y;
  f.image2 = a.image[1].name;
  f.x2 = a.image[1].x;
  f.y2 = a.image[1].y;
  f.script = a.script;
  return f;
}

// Clamping comes before the narrowing because a bare cast would wrap: 65546 would be stored as 10,
// where this gives 65535, and a negative value becomes 0.
uint16_t ToWord(int value) { return static_cast<uint16_t>(std::clamp(value, 0, 65535)); }
uint8_t ToByte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// Writes a frame of a LazyGrid only when it changes, so an unchanged frame allocates nothing.
template <class Grid, class Cell>
void Store(Grid& grid, int state, int frame, const Cell& cell) {
  // The range test has to come first, so that the comparison and Edit only see cells the grid has.
  // A state or frame outside it is dropped silently.
  if (!Grid::InRange(state, frame) || grid(state, frame) == cell) return;
  *grid.Edit(state, frame) = cell;
}

// An entry of one of the project's tables, looked up on every access by its slot: the window
// that edits it may outlive the records (a project reset or open replaces the tables). Writes go
// only into a slot in use, so an entry removed meanwhile is never brought back.
template <class Table>
class TableEntry {
public:
  TableEntry(Table& table, int slot) : table_(table), slot_(slot) {}
  const auto& read() const { return table_[slot_]; }
  // Null means the slot is not in use, so callers test the pointer before writing. They fetch it
  // anew for each write and do not keep it.
  auto* write() const { return table_.Used(slot_) ? table_.Edit(slot_) : nullptr; }

private:
  Table& table_;
  int slot_;
};

class ObjectAnimation : public FrameAnimation {
public:
  ObjectAnimation(Project& p, int slot) : o_(p.Objects, slot) {}
  Shape shape() const override { return {Robj::States, Robj::FramesPerState, 2, true, true}; }
  AnimFrame Frame(int s, int f) const override { return FromRframe(o_.read().frames(s, f)); }
  void SetFrame(int s, int f, const AnimFrame& value) override {
    if (Robj* o = o_.write()) Store(o->frames, s, f, ToRframe(value));
  }
  int Speed(int s) const override { return ValidState(s) ? o_.read().speed[s] : 0; }
  void SetSpeed(int s, int speed) override {
    if (Robj* o = o_.write(); o && ValidState(s)) o->speed[s] = ToByte(speed);
  }
  BoxSize Box(int) const override { return {o_.read().width, o_.read().height}; }
  // The state is ignored because the record holds one width and one height, so a change made from
  // one state shows in all of them.
  void SetBox(int, BoxSize box) override {
    Robj* o = o_.write();
    if (!o) return;
    o->width = ToWord(box.width);
    o->height = ToWord(box.height);
  }

private:
  TableEntry<decltype(Project::Objects)> o_;
};

class CharacterAnimation : public FrameAnimation {
public:
  CharacterAnimation(Project& p, int slot) : c_(p.Characters, slot) {}
  Shape shape() const override { return {Rcharacter::Actions, Rcharacter::FramesPerAction, 2, true, true}; }
  AnimFrame Frame(int s, int f) const override { return FromRframe(c_.read().frames(s, f)); }
  void SetFrame(int s, int f, const AnimFrame& value) override {
    if (Rcharacter* c = c_.write()) Store(c->frames, s, f, ToRframe(value));
  }
  int Speed(int s) const override { return ValidState(s) ? c_.read().speed[s] : 0; }
  void SetSpeed(int s, int speed) override {
    if (Rcharacter* c = c_.write(); c && ValidState(s)) c->speed[s] = ToByte(speed);
  }
  BoxSize Box(int s) const override {
    // Width and height are arrays indexed by the action, hence the check before reading; an action
    // out of range reads as 0 x 0.
    return ValidState(s) ? BoxSize{c_.read().width[s], c_.read().height[s]} : BoxSize{};
  }
  void SetBox(int s, BoxSize box) override {
    Rcharacter* c = c_.write();
    if (!c || !ValidState(s)) return;
    c->width[s] = ToWord(box.width);
    c->height[s] = ToWord(box.height);
  }

private:
  TableEntry<decltype(Project::Characters)> c_;
};

class ItemAnimation : public FrameAnimation {
public:
  ItemAnimation(Project& p, int slot) : i_(p.Items, slot) {}
  Shape shape() const override { return {RItem::States, RItem::FramesPerState, 1, true, false}; }
  AnimFrame Frame(int s, int f) const override {
    // An item frame stores one image name and a script. The offsets and the second image of the
    // result keep their defaults, which are 0 and empty.
    const ItemFrame& frame = i_.read().frames(s, f);
    AnimFrame a;
    a.image[0].name = frame.image;
    a.script = frame.script;
    return a;
  }
  void SetFrame(int s, int f, const AnimFrame& value) override {
    // Offsets and a second image in `value` are dropped here, so they do not come back from Frame.
    if (RItem* i = i_.write()) Store(i->frames, s, f, ItemFrame{value.image[0].name, value.script});
  }
  int Speed(int s) const override { return ValidState(s) ? i_.read().speed[s] : 0; }
  void SetSpeed(int s, int speed) override {
    if (RItem* i = i_.write(); i && ValidState(s)) i->speed[s] = ToByte(speed);
  }
  BoxSize Box(int) const override { return {}; }
  void SetBox(int, BoxSize) override {}

private:
  TableEntry<decltype(Project::Items)> i_;
};

class CursorAnimation : public FrameAnimation {
public:
  explicit CursorAnimation(Project& p) : m_(p.MouseCursors) {}
  Shape shape() const override { return {Rmouse::States, Rmouse::FramesPerState, 1, false, false}; }
  AnimFrame Frame(int s, int f) const override {
    AnimFrame a;
    // The cursor frames are indexed directly, without the range test that Store makes for the
    // other kinds, so both indexes are checked here and in SetFrame.
    if (ValidState(s) && ValidFrame(f)) a.image[0].name = m_.frames[s][f];
    return a;
  }
  void SetFrame(int s, int f, const AnimFrame& value) override {
    if (ValidState(s) && ValidFrame(f)) m_.frames[s][f] = value.image[0].name;
  }
  int Speed(int s) const override { return ValidState(s) ? m_.speed[s] : 0; }
  void SetSpeed(int s, int speed) override {
    if (ValidState(s)) m_.speed[s] = ToByte(speed);
  }
  BoxSize Box(int) const override { return {}; }
  void SetBox(int, BoxSize) override {}

protected:
  // The click point goes with the state; so does the command, except into the standard cursor
  // (state 1) and the loading cursor (state 10), which keep theirs.
  void CopyStateExtras(int from, int to) override {
    // Neither index is checked here: CopyState has validated both before it calls this.
    m_.clickPoint[to] = m_.clickPoint[from];
    // Copying state 3 onto state 1, for example, brings its frames, speed and click point but
    // leaves the command of state 1 as it was.
    if (to != 1 && to != Rmouse::States) m_.command[to] = m_.command[from];
  }

private:
  Rmouse& m_;  // a member of the project, never replaced
};

}  // namespace

int FrameAnimation::LastFrame(int state) const {
  // Searching from the top finds the highest filled frame even across gaps: with only frames 1 and
  // 5 filled the result is 5. A frame that has just a script does not count.
  for (int f = shape().frames; f >= 1; --f)
    if (Filled(state, f)) return f;
  return 0;
}

bool FrameAnimation::Empty() const {
  const Shape s = shape();
  for (int state = 1; state <= s.states; ++state)
    if (LastFrame(state) != 0) return false;
  return true;
}

void FrameAnimation::CopyFrame(int state, int from, int to) {
  if (!ValidState(state) || !ValidFrame(from) || !ValidFrame(to)) return;
  SetFrame(state, to, Frame(state, from));
}

void FrameAnimation::MoveFrame(int state, int from, int to) {
  if (!ValidState(state) || !ValidFrame(from) || !ValidFrame(to) || from == to) return;
  // The copy has to be made before the source is cleared. Equal frames are turned away above,
  // because clearing would then remove the images just copied.
  CopyFrame(state, from, to);
  ClearImages(state, from);
}

void FrameAnimation::CopyState(int from, int to) {
  if (!ValidState(from) || !ValidState(to) || from == to) return;
  // Empty source frames are written too, so nothing of the target's former animation remains
  // behind the copied frames.
  for (int f = 1; f <= shape().frames; ++f) SetFrame(to, f, Frame(from, f));
  SetSpeed(to, Speed(from));
  CopyStateExtras(from, to);
}

void FrameAnimation::ClearImages(int state, int frame) {
  // Working on a copy of the whole frame is what keeps the script and the offsets. For a kind with
  // one image, clearing the second name has no effect.
  AnimFrame f = Frame(state, frame);
  f.image[0].name.clear();
  f.image[1].name.clear();
  SetFrame(state, frame, f);
}

void FrameAnimation::ClearImage(int state, int frame, int slot) {
  AnimFrame f = Frame(state, frame);
  // Slot takes 2 as the second image and any other number as the first.
  f.Slot(slot).name.clear();
  SetFrame(state, frame, f);
}

void FrameAnimation::SetScript(int state, int frame, const std::string& script) {
  AnimFrame f = Frame(state, frame);
  f.script = script;
  SetFrame(state, frame, f);
}

bool FrameAnimation::LimitOffsets(int state, BoxSize box) {
  if (!shape().offsets) return false;
  // A box of 100 x 50 gives limits of 90 and 40, so an image at (95, 20) moves to (90, 20). With a
  // box side below 10 the limit is negative, and even an unset image at 0 is pulled below 0.
  const int maxX = box.width - 10, maxY = box.height - 10;
  bool changed = false;
  for (int n = 1; n <= shape().frames; ++n) {
    AnimFrame f = Frame(state, n);
    for (FrameImage& image : f.image) {
      image.x = std::min(image.x, maxX);
      image.y = std::min(image.y, maxY);
    }
    // The frame is compared with a fresh read, so `changed` reports real movement and callers can
    // use it to decide whether the project was modified.
    if (f == Frame(state, n)) continue;
    SetFrame(state, n, f);
    changed = true;
  }
  return changed;
}

std::unique_ptr<FrameAnimation> ObjectFrames(Project& project, int slot) {
  return std::make_unique<ObjectAnimation>(project, slot);
}
std::unique_ptr<FrameAnimation> ItemFrames(Project& project, int slot) {
  return std::make_unique<ItemAnimation>(project, slot);
}
std::unique_ptr<FrameAnimation> CharacterFrames(Project& project, int slot) {
  return std::make_unique<CharacterAnimation>(project, slot);
}
std::unique_ptr<FrameAnimation> CursorFrames(Project& project) { return std::make_unique<CursorAnimation>(project); }

}  // namespace quendrel
