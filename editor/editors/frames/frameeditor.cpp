/*
 * Holds the selection (entry, state and frame) and carries out the user's edits on the animation
 * shown. Most edits follow one path: check that an animation is shown and the request is valid,
 * set the project's modified flag, then change the model through FrameAnimation. Show has to
 * supply an animation first; until then, and after Reset, edits do nothing and queries return
 * empty values. Pictures come from the shared cache, which is emptied whenever the entry changes.
 * The test animation is driven from outside: StartTest gives the interval, and each TestTick
 * advances the counter.
 */
#include "editor/editors/frames/frameeditor.h"

#include <algorithm>

#include "editor/editors/images/imagecache.h"
#include "editor/model/project.h"
#include "editor/texts/uitexts.h"

namespace quendrel {

FrameEditor::FrameEditor(Project& project, ImageCache& cache) : project_(project), cache_(cache) {}

void FrameEditor::Modified() { project_.ProjectModified = true; }

void FrameEditor::Obtain(const std::string& name) const {
  if (!name.empty()) cache_.Obtain(name);
}

void FrameEditor::LoadStatePictures() {
  if (!animation_) return;
  const FrameAnimation::Shape shape = animation_->shape();
  for (int f = 1; f <= shape.frames; ++f) {
    const AnimFrame frame = animation_->Frame(state_, f);
    // Only the slots the kind really has are loaded, so for items and cursors the second image is
    // not looked at.
    for (int slot = 1; slot <= shape.imageSlots; ++slot) Obtain(frame.Slot(slot).name);
  }
}

void FrameEditor::Show(int entry, std::unique_ptr<FrameAnimation> animation) {
  // Emptying the cache invalidates pointers handed out earlier by Picture, so callers should not
  // hold one across a change of entry.
  cache_.Clear();
  animation_ = std::move(animation);
  entry_ = entry;
  state_ = frame_ = 1;
  testCounter_ = testLast_ = 0;
  LoadStatePictures();
}

void FrameEditor::Reset() {
  cache_.Clear();
  animation_.reset();
  entry_ = 0;
  state_ = frame_ = 1;
}

AnimFrame FrameEditor::Current() const { return animation_ ? animation_->Frame(state_, frame_) : AnimFrame{}; }

BoxSize FrameEditor::Box() const { return animation_ ? animation_->Box(state_) : BoxSize{}; }

void FrameEditor::SelectState(int state) {
  if (!animation_ || !animation_->ValidState(state)) return;
  state_ = state;
  frame_ = 1;
  LoadStatePictures();
}

void FrameEditor::SelectFrame(int frame) {
  if (animation_ && animation_->ValidFrame(frame)) frame_ = frame;
}

const CachedImage* FrameEditor::Picture(int frame, int slot) const {
  if (!animation_) return nullptr;
  const std::string name = animation_->Frame(state_, frame).Slot(slot).name;
  // The image is obtained on demand, so a picture not loaded by LoadStatePictures is still found.
  // An empty name gives -1 and with it null, as does a frame out of range, which reads as empty.
  const int cached = name.empty() ? -1 : cache_.Obtain(name);
  if (cached < 0 || cache_[cached].image.isNull()) return nullptr;
  return &cache_[cached];
}

FrameEditor::DropOutcome FrameEditor::DropOnPreview(PreviewTarget target, const std::string& image, Point at,
                                                    bool fitImages, const Confirm& confirm) {
  DropOutcome out;
  if (!animation_ || image.empty()) return out;
  Modified();
  const FrameAnimation::Shape shape = animation_->shape();
  AnimFrame frame = Current();
  // This has to be worked out before the image is stored, because afterwards Empty would be false
  // and the box could not be fitted to the first image.
  const bool fitting = fitImages && shape.offsets && !frame.Filled() && animation_->Empty();
  PreviewDropPlan plan{1, 0};
  if (shape.imageSlots == 2) plan = PlanPreviewDrop(frame, target);
  // A plan with question 0 needs no consent. Otherwise SilentDelete stands for a Yes, and a
  // missing `confirm` counts as a No.
  if (plan.question != 0 && !project_.SilentDelete && !(confirm && confirm(GetLangText(plan.question)))) return out;

  FrameImage& slot = frame.Slot(plan.slot);
  // Read before the name is overwritten: it decides whether the drop point applies or the replaced
  // image's offsets stay.
  const bool wasEmpty = slot.name.empty();
  slot.name = image;
  if (wasEmpty && shape.offsets) {
    slot.x = fitting ? 0 : std::max(0, at.x);
    slot.y = fitting ? 0 : std::max(0, at.y);
  }
  animation_->SetFrame(state_, frame_, frame);
  Obtain(image);
  out.changed = true;
  if (fitting) {
    const int cached = cache_.FindCachedImage(image);
    const CachedImage& picture = cache_[cached];
    // A picture that could not be loaded has no size to take.
    if (picture.width > 0 && picture.height > 0) {
      animation_->SetBox(state_, {picture.width, picture.height});
      out.fitted = true;
    }
  }
  return out;
}

bool FrameEditor::FrameBarAccepts(int frame, BarDrop drop) const {
  // The qualification is needed because this member hides the free function of the same name.
  return animation_ && quendrel::FrameBarAccepts(*animation_, state_, frame, drop);
}

FrameEditor::DropOutcome FrameEditor::DropImageOnFrameBar(int frame, const std::string& image, bool fitImages) {
  if (!FrameBarAccepts(frame, BarDrop::Image)) return {};
  // The frame has to become current first, since Current below and DropOnPreview both work on
  // frame_.
  frame_ = frame;
  const BoxSize box = Box();
  // With a box of 90 x 60 a second image lands at (30, 20), so that it does not exactly cover an
  // image at the origin.
  const Point at = Current().image[0].name.empty() ? Point{0, 0} : Point{box.width / 3, box.height / 3};
  // A free slot is filled, so no question is asked.
  return DropOnPreview(PreviewTarget::Box, image, at, fitImages, {});
}

void FrameEditor::DropSoundOnFrameBar(int frame, const std::string& sound) {
  if (!FrameBarAccepts(frame, BarDrop::Sound)) return;
  Modified();
  frame_ = frame;
  animation_->SetScript(state_, frame_, SoundScript(sound));
}

void FrameEditor::CopyFrameTo(int target) {
  if (!animation_ || !animation_->ValidFrame(target)) return;
  Modified();
  animation_->CopyFrame(state_, frame_, target);
  frame_ = target;
}

void FrameEditor::MoveFrameTo(int target) {
  if (!animation_ || !animation_->ValidFrame(target)) return;
  Modified();
  animation_->MoveFrame(state_, frame_, target);
  frame_ = target;
}

void FrameEditor::RemoveFrameImages() {
  if (!animation_ || !Current().Filled()) return;
  Modified();
  animation_->ClearImages(state_, frame_);
}

void FrameEditor::RemoveImage(int slot) {
  if (!animation_ || Current().Slot(slot).name.empty()) return;
  Modified();
  animation_->ClearImage(state_, frame_, slot);
}

bool FrameEditor::CopyStateTo(int target, const Confirm& confirm) {
  if (!animation_ || !animation_->ValidState(target) || target == state_) return false;
  // Without a `confirm` function the copy is refused, so a state is not overwritten unasked.
  if (!confirm || !confirm(StateCopyQuestion(target, state_))) return false;
  Modified();
  animation_->CopyState(state_, target);
  // Unlike SelectState, this keeps the current frame number, so the same frame is shown in the
  // copied state.
  state_ = target;
  return true;
}

Point FrameEditor::MoveImage(int slot, Point topLeft) {
  if (!animation_ || !animation_->shape().offsets) return {};
  const BoxSize box = Box();
  AnimFrame frame = Current();
  FrameImage& image = frame.Slot(slot);
  // A box smaller than 10 pixels has no room: the image stays at -10.
  image.x = std::clamp(topLeft.x, -10, std::max(-10, box.width - 10));
  // std::clamp requires the lower bound not to exceed the upper one, which the inner max ensures.
  // A box 100 high allows -10 to 90.
  image.y = std::clamp(topLeft.y, -10, std::max(-10, box.height - 10));
  // Comparing with the stored frame means a drag that ends where it began does not mark the
  // project as modified.
  if (frame != Current()) {
    Modified();
    animation_->SetFrame(state_, frame_, frame);
  }
  return {image.x, image.y};
}

bool FrameEditor::NudgeImage(int slot, int dx, int dy) {
  if (!animation_ || !animation_->shape().offsets) return false;
  const BoxSize box = Box();
  AnimFrame frame = Current();
  FrameImage& image = frame.Slot(slot);
  if (image.name.empty()) return false;
  // Only the sign of dx and dy counts; each call moves one pixel per axis. An image dragged to -5
  // cannot go further left, but the right key brings it to -4.
  if (dx < 0 && image.x > 0) --image.x;
  if (dx > 0 && image.x < box.width - 10) ++image.x;
  if (dy < 0 && image.y > 0) --image.y;
  if (dy > 0 && image.y < box.height - 10) ++image.y;
  if (frame == Current()) return false;
  Modified();
  animation_->SetFrame(state_, frame_, frame);
  return true;
}

void FrameEditor::SetSpeed(int speed) {
  if (!animation_) return;
  Modified();
  // The lower limit of 1 keeps out 0, for which the rate and interval rules have only fallback
  // values.
  animation_->SetSpeed(state_, std::clamp(speed, 1, 100));
}

void FrameEditor::ApplyBox(BoxSize box, bool allStates) {
  if (!animation_) return;
  // Compared before SetBox, because afterwards the old size is gone.
  bool changed = box != animation_->Box(state_);
  animation_->SetBox(state_, box);
  const int first = allStates ? 1 : state_, last = allStates ? animation_->shape().states : state_;
  // LimitOffsets stands on the left of the || on purpose: the other way round, the first change
  // would stop the remaining states from being limited.
  for (int s = first; s <= last; ++s) changed = animation_->LimitOffsets(s, box) || changed;
  if (changed) Modified();
}

int FrameEditor::StartTest() {
  if (!animation_) return 0;
  // The last frame is fixed when the test starts; TestTick goes on using it even if frames are
  // added or removed meanwhile.
  testLast_ = animation_->LastFrame(state_);
  if (testLast_ == 0) return 0;
  return TestInterval(animation_->Speed(state_));
}

int FrameEditor::TestTick() {
  testCounter_ = NextTestFrame(testCounter_, testLast_);
  return testCounter_;
}

}  // namespace quendrel
