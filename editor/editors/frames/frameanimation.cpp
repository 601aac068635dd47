#include "editor/editors/frames/frameanimation.h"

#include <algorithm>

#include "editor/model/entities.h"

namespace quendrel {
namespace {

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

uint16_t ToWord(int value) { return static_cast<uint16_t>(std::clamp(value, 0, 65535)); }
uint8_t ToByte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// Writes a frame of a LazyGrid only when it changes, so an unchanged frame allocates nothing.
template <class Grid, class Cell>
void Store(Grid& grid, int state, int frame, const Cell& cell) {
  if (!Grid::InRange(state, frame) || grid(state, frame) == cell) return;
  *grid.Edit(state, frame) = cell;
}

class ObjectAnimation : public FrameAnimation {
public:
  explicit ObjectAnimation(Robj& o) : o_(o) {}
  Shape shape() const override { return {Robj::States, Robj::FramesPerState, 2, true, true}; }
  AnimFrame Frame(int s, int f) const override { return FromRframe(o_.frames(s, f)); }
  void SetFrame(int s, int f, const AnimFrame& value) override { Store(o_.frames, s, f, ToRframe(value)); }
  int Speed(int s) const override { return ValidState(s) ? o_.speed[s] : 0; }
  void SetSpeed(int s, int speed) override {
    if (ValidState(s)) o_.speed[s] = ToByte(speed);
  }
  BoxSize Box(int) const override { return {o_.width, o_.height}; }
  void SetBox(int, BoxSize box) override {
    o_.width = ToWord(box.width);
    o_.height = ToWord(box.height);
  }

private:
  Robj& o_;
};

class CharacterAnimation : public FrameAnimation {
public:
  explicit CharacterAnimation(Rcharacter& c) : c_(c) {}
  Shape shape() const override { return {Rcharacter::Actions, Rcharacter::FramesPerAction, 2, true, true}; }
  AnimFrame Frame(int s, int f) const override { return FromRframe(c_.frames(s, f)); }
  void SetFrame(int s, int f, const AnimFrame& value) override { Store(c_.frames, s, f, ToRframe(value)); }
  int Speed(int s) const override { return ValidState(s) ? c_.speed[s] : 0; }
  void SetSpeed(int s, int speed) override {
    if (ValidState(s)) c_.speed[s] = ToByte(speed);
  }
  BoxSize Box(int s) const override { return ValidState(s) ? BoxSize{c_.width[s], c_.height[s]} : BoxSize{}; }
  void SetBox(int s, BoxSize box) override {
    if (!ValidState(s)) return;
    c_.width[s] = ToWord(box.width);
    c_.height[s] = ToWord(box.height);
  }

private:
  Rcharacter& c_;
};

class ItemAnimation : public FrameAnimation {
public:
  explicit ItemAnimation(RItem& i) : i_(i) {}
  Shape shape() const override { return {RItem::States, RItem::FramesPerState, 1, true, false}; }
  AnimFrame Frame(int s, int f) const override {
    const ItemFrame& frame = i_.frames(s, f);
    AnimFrame a;
    a.image[0].name = frame.image;
    a.script = frame.script;
    return a;
  }
  void SetFrame(int s, int f, const AnimFrame& value) override {
    Store(i_.frames, s, f, ItemFrame{value.image[0].name, value.script});
  }
  int Speed(int s) const override { return ValidState(s) ? i_.speed[s] : 0; }
  void SetSpeed(int s, int speed) override {
    if (ValidState(s)) i_.speed[s] = ToByte(speed);
  }
  BoxSize Box(int) const override { return {}; }
  void SetBox(int, BoxSize) override {}

private:
  RItem& i_;
};

class CursorAnimation : public FrameAnimation {
public:
  explicit CursorAnimation(Rmouse& m) : m_(m) {}
  Shape shape() const override { return {Rmouse::States, Rmouse::FramesPerState, 1, false, false}; }
  AnimFrame Frame(int s, int f) const override {
    AnimFrame a;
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
    m_.clickPoint[to] = m_.clickPoint[from];
    if (to != 1 && to != Rmouse::States) m_.command[to] = m_.command[from];
  }

private:
  Rmouse& m_;
};

}  // namespace

int FrameAnimation::LastFrame(int state) const {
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
  CopyFrame(state, from, to);
  ClearImages(state, from);
}

void FrameAnimation::CopyState(int from, int to) {
  if (!ValidState(from) || !ValidState(to) || from == to) return;
  for (int f = 1; f <= shape().frames; ++f) SetFrame(to, f, Frame(from, f));
  SetSpeed(to, Speed(from));
  CopyStateExtras(from, to);
}

void FrameAnimation::ClearImages(int state, int frame) {
  AnimFrame f = Frame(state, frame);
  f.image[0].name.clear();
  f.image[1].name.clear();
  SetFrame(state, frame, f);
}

void FrameAnimation::ClearImage(int state, int frame, int slot) {
  AnimFrame f = Frame(state, frame);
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
  const int maxX = box.width - 10, maxY = box.height - 10;
  bool changed = false;
  for (int n = 1; n <= shape().frames; ++n) {
    AnimFrame f = Frame(state, n);
    for (FrameImage& image : f.image) {
      image.x = std::min(image.x, maxX);
      image.y = std::min(image.y, maxY);
    }
    if (f == Frame(state, n)) continue;
    SetFrame(state, n, f);
    changed = true;
  }
  return changed;
}

std::unique_ptr<FrameAnimation> ObjectFrames(Robj& object) { return std::make_unique<ObjectAnimation>(object); }
std::unique_ptr<FrameAnimation> ItemFrames(RItem& item) { return std::make_unique<ItemAnimation>(item); }
std::unique_ptr<FrameAnimation> CharacterFrames(Rcharacter& character) {
  return std::make_unique<CharacterAnimation>(character);
}
std::unique_ptr<FrameAnimation> CursorFrames(Rmouse& cursors) { return std::make_unique<CursorAnimation>(cursors); }

}  // namespace quendrel
