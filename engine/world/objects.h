#pragma once
// Object and item definitions and their animation frames.
//
// The frame grids (10 states x 30 frames of an object, 10 x 25 of an item) are allocated on the
// first write, so the 2000 object and 1000 item slots cost little until the loader fills them.
#include <cstdint>
#include <string>

#include "engine/world/tables.h"

namespace quenplay {

// An animation frame of an object or a character.
struct Rframe {
  std::string image1;  // image names as written
  std::string image2;
  std::string script;  // one command, run when the frame is shown
  int x1 = 0;          // offsets of the two images in the box
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  // Cached ImagePool slot of each image; -99 = not looked up (also after a release).
  int imageSlot1 = -99;
  int imageSlot2 = -99;
};

inline constexpr int kObjectStates = 10;
inline constexpr int kObjectFrames = 30;

// An object definition (Objects).
struct Robj {
  std::string name;  // lower-case; empty = free slot
  LazyArray<FixedArray<Rframe, 1, kObjectFrames>, 1, kObjectStates> frames;  // [state][frame]
  FixedArray<std::uint8_t, 1, kObjectStates> speed;       // frame delay per state
  FixedArray<std::uint8_t, 1, kObjectStates> frameCount;  // last used frame per state; 0 none
  std::uint16_t width = 0;  // object box
  std::uint16_t height = 0;
  bool lighten = false;  // additive blending, ignores the room light

  std::size_t AllocatedBytes() const { return frames.AllocatedBytes(); }
};

struct ItemFrame {
  std::string image;
  std::string script;
};

inline constexpr int kItemStates = 10;
inline constexpr int kItemFrames = 25;

// An inventory item (Items).
struct RItem {
  RItem() {
    speed.Fill(20);
    delayCount.Fill(1);
    frame.Fill(1);
  }

  std::string name;  // lower-case; empty = free slot
  FixedArray<int, 1, kItemStates> speed;  // frame delay per state
  LazyArray<FixedArray<ItemFrame, 1, kItemFrames>, 1, kItemStates> frames;  // [state][frame]
  StringList script;
  FixedArray<int, 1, kItemStates> delayCount;
  FixedArray<int, 1, kItemStates> frame;
  FixedArray<int, 1, kItemStates> frameCount;  // last frame with an image or a script
  int state = 1;
  bool frameChanged = true;  // the shown frame's script runs once, then this is cleared
  FixedArray<std::uint8_t, 1, kItemStates> nextStates;  // queued states; 0 = empty

  std::size_t AllocatedBytes() const { return frames.AllocatedBytes(); }
};

}  // namespace quenplay
