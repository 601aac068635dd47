#pragma once
// The editing of one frame animation as the object, item, character and cursor editors do it,
// without widgets: the entry shown with its current state and frame, the pictures of its frames
// (through the window's ImageCache), drops from the media pool onto the preview and the frame
// bar, frame Move and Copy, state copy, moving and removing images, the speed, the box and the
// test animation's counter. Every change sets ProjectModified; showing and selecting never do.
//
// A picture that cannot be loaded leaves its name in the frame (the cache reports it once);
// the window takes the cache's messages after each call.
#include <functional>
#include <memory>
#include <string>

#include "editor/editors/frames/frameanimation.h"
#include "editor/editors/frames/framerules.h"
#include "editor/model/slots.h"

namespace quendrel {

struct CachedImage;
class ImageCache;
struct Project;

class FrameEditor {
public:
  // A Yes/No question; true for Yes.
  using Confirm = std::function<bool(const std::string& question)>;

  FrameEditor(Project& project, ImageCache& cache);

  // Shows `entry` (its slot in its table) through `animation`: state 1, frame 1, the cache
  // emptied and the pictures of state 1 loaded; the test counter starts again.
  void Show(int entry, std::unique_ptr<FrameAnimation> animation);
  // Nothing shown; the cache is emptied.
  void Reset();
  bool Shown() const { return animation_ != nullptr; }
  int entry() const { return entry_; }
  int state() const { return state_; }
  int frame() const { return frame_; }
  FrameAnimation& animation() const { return *animation_; }
  AnimFrame Current() const;
  BoxSize Box() const;
  // The state becomes current with its frame 1; the pictures of its frames are loaded.
  void SelectState(int state);
  void SelectFrame(int frame);
  // The picture of an image of a frame of the current state; null when the slot names no image
  // or its picture could not be loaded.
  const CachedImage* Picture(int frame, int slot) const;

  // An image from the media pool dropped on the preview at `at` (box pixels). Fitting applies
  // when `fitImages` is on, the kind has a box, the current frame has no image and no frame of
  // any state has one: the image goes to (0, 0) and the box takes the picture's size. An image
  // that fills an empty slot takes the drop point (negative coordinates become 0); one that
  // replaces an image keeps the old offsets. False when nothing changed (No to the question).
  struct DropOutcome {
    bool changed = false;
    bool fitted = false;  // the box took the picture's size
  };
  DropOutcome DropOnPreview(PreviewTarget target, const std::string& image, Point at, bool fitImages,
                            const Confirm& confirm);
  bool FrameBarAccepts(int frame, BarDrop drop) const;
  // An image dropped on a frame cell: the frame becomes current and the image goes on the
  // preview box at (0, 0) when image 1 is free, else at a third of the box.
  DropOutcome DropImageOnFrameBar(int frame, const std::string& image, bool fitImages);
  // A sound dropped on a frame cell: the frame becomes current and gets its playsound line.
  void DropSoundOnFrameBar(int frame, const std::string& sound);

  // The current frame copied or moved onto `target`, which becomes current.
  void CopyFrameTo(int target);
  void MoveFrameTo(int target);
  // The current frame's images removed (its script and offsets stay).
  void RemoveFrameImages();
  void RemoveImage(int slot);
  // After the question (asked always, whatever SilentDelete says), the current state's frames
  // and speed go into `target`, which becomes current. False for No or for the current state.
  bool CopyStateTo(int target, const Confirm& confirm);

  // An image view dragged to `topLeft`: kept within -10 .. box - 10 on both axes; the frame's
  // offsets take the place, which is returned.
  Point MoveImage(int slot, Point topLeft);
  // The arrow keys: -1 while above 0, +1 while below box - 10. False when it did not move.
  bool NudgeImage(int slot, int dx, int dy);

  void SetSpeed(int speed);
  // The box of the current state (an object's of all states) with every offset pulled within
  // it (LimitOffsets), over all states when `allStates`. Sets ProjectModified only when the box
  // or an offset changed.
  void ApplyBox(BoxSize box, bool allStates);

  // The test animation: the timer interval when the current state has a filled frame (0: no
  // test). The counter is kept between runs.
  int StartTest();
  // The frame the next tick shows.
  int TestTick();
  int TestFrame() const { return testCounter_; }

private:
  void Modified();
  void LoadStatePictures();
  void Obtain(const std::string& name) const;

  Project& project_;
  ImageCache& cache_;
  std::unique_ptr<FrameAnimation> animation_;
  int entry_ = 0;
  int state_ = 1;
  int frame_ = 1;
  int testCounter_ = 0;
  int testLast_ = 0;
};

}  // namespace quendrel
