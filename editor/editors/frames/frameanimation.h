#pragma once
// The frame animations that the object, item, character and cursor editors edit, seen one way:
// a record has states (a character's actions), each an animation of frames; a frame holds up to
// two images of the media pool, each at its own top-left corner inside the box, and may carry a
// one-line frame script; a state has a speed (game steps per frame) and a box.
//
// FrameAnimation is a view over one table entry, found by its slot on every access (the tables
// may be replaced while a window shows an entry: a project reset or open); it writes into the
// entry in place, and only while the slot is in use. The kinds differ in their shape:
//
//   kind       states  frames  images  scripts  offsets  box
//   object     10      30      2       yes      yes      one for all states
//   character  36      30      2       yes      yes      per action
//   item       10      25      1       yes      no       none
//   cursor     10      25      1       no       no       none
//
// Terms the editors share: a frame is *filled* when one of its images is set, *marked* when an
// image or its script is set; the *last frame* of a state is its highest filled frame.
// Reading never writes: a frame that was never written reads as an empty frame.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace quendrel {

struct Project;

// One image of a frame: its name (an Images entry name, empty = none) and its top-left corner
// inside the box.
struct FrameImage {
  std::string name;
  int32_t x = 0, y = 0;
  bool operator==(const FrameImage&) const = default;
};

// What an editor sees of one frame. Slot 1 is image[0], slot 2 image[1].
struct AnimFrame {
  std::array<FrameImage, 2> image;
  std::string script;

  FrameImage& Slot(int slot) { return image[static_cast<size_t>(slot == 2 ? 1 : 0)]; }
  const FrameImage& Slot(int slot) const { return image[static_cast<size_t>(slot == 2 ? 1 : 0)]; }
  bool Filled() const { return !image[0].name.empty() || !image[1].name.empty(); }
  bool Marked() const { return Filled() || !script.empty(); }
  bool operator==(const AnimFrame&) const = default;
};

struct BoxSize {
  int width = 0;
  int height = 0;
  bool operator==(const BoxSize&) const = default;
};

class FrameAnimation {
public:
  struct Shape {
    int states = 0;
    int frames = 0;      // per state
    int imageSlots = 0;  // 1 or 2
    bool scripts = false;
    bool offsets = false;
  };

  virtual ~FrameAnimation() = default;

  virtual Shape shape() const = 0;
  // The frame; an empty frame outside the states and frames.
  virtual AnimFrame Frame(int state, int frame) const = 0;
  // Writes what the kind holds of `value` (one image without offsets for items, ...). Does
  // nothing outside the states and frames.
  virtual void SetFrame(int state, int frame, const AnimFrame& value) = 0;
  virtual int Speed(int state) const = 0;
  virtual void SetSpeed(int state, int speed) = 0;
  // The box the images of the state are placed in; 0 x 0 for kinds without one.
  virtual BoxSize Box(int state) const = 0;
  // An object's box is one for all its states.
  virtual void SetBox(int state, BoxSize box) = 0;

  bool ValidState(int state) const { return state >= 1 && state <= shape().states; }
  bool ValidFrame(int frame) const { return frame >= 1 && frame <= shape().frames; }
  bool Filled(int state, int frame) const { return Frame(state, frame).Filled(); }
  bool Marked(int state, int frame) const { return Frame(state, frame).Marked(); }
  // The highest filled frame of the state; 0 when none is.
  int LastFrame(int state) const;
  // No frame of any state has an image.
  bool Empty() const;

  // The target frame becomes a full copy of the source frame (images, offsets and script).
  void CopyFrame(int state, int from, int to);
  // As CopyFrame; then the source loses its images (it keeps its script and offsets).
  void MoveFrame(int state, int from, int to);
  // The frames, the speed and what else a state carries of `from` into `to`.
  void CopyState(int from, int to);
  // The frame's images are cleared (its script and offsets stay).
  void ClearImages(int state, int frame);
  void ClearImage(int state, int frame, int slot);
  void SetScript(int state, int frame, const std::string& script);
  // Every x1, x2 of the state's frames above width - 10 becomes width - 10, every y1, y2 above
  // height - 10 becomes height - 10 (there is no lower limit). Frames within stay unwritten.
  // True when an offset changed.
  bool LimitOffsets(int state, BoxSize box);

protected:
  // What a state copy carries besides the frames and the speed (a cursor's click point).
  virtual void CopyStateExtras(int from, int to) {
    (void)from;
    (void)to;
  }
};

// Objects[slot], Items[slot], Characters[slot] and the cursor set MouseCursors.
std::unique_ptr<FrameAnimation> ObjectFrames(Project& project, int slot);
std::unique_ptr<FrameAnimation> ItemFrames(Project& project, int slot);
std::unique_ptr<FrameAnimation> CharacterFrames(Project& project, int slot);
std::unique_ptr<FrameAnimation> CursorFrames(Project& project);

}  // namespace quendrel
