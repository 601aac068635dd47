#pragma once
// Rooms, their placed objects and effect shapes.
//
// A room's 200 object slots are created as they are written (Rroom::objects is a SlotTable),
// and its walk grid is allocated on first write (Walkmap), so the 1000 room slots stay small.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/world/tables.h"
#include "engine/world/walkmap.h"

namespace quenplay {

inline constexpr int kRoomObjects = 200;
inline constexpr int kFxShapes = 3;

// An object placed in a room.
struct Rroomobj {
  Rroomobj() {
    nextStates.Fill(255);
    delayCount.Fill(1);
    frame.Fill(1);
  }

  std::string objName;  // the Robj it shows, lower-case
  std::string name;     // instance name, lower-case, unique over all rooms; empty = free slot
  int targetX = 0;      // position the object moves to
  int targetY = 0;
  double speed = 0.0;         // move speed in pixels per step
  int moveTime = 0;           // milliseconds of the last timed move
  float moveFactorX = 0.0F;   // share of speed applied in x and y during a move
  float moveFactorY = 0.0F;
  float x = 0.0F;  // current position (left, top) in room pixels
  float y = 0.0F;
  int state = 0;  // 0..10; 0 draws nothing
  int baseState = -1;  // the state it had before its first instobj; -1 none
  bool frameChanged = true;  // the shown frame changed; its script runs once
  int layer = 0;     // 0 back, 1 middle (ordered by baseline), 2 front
  int baseline = 0;  // walk-map row for the middle layer
  StringList script;
  int pendingState = -1;  // state taken when the current room is left; -1 none
  FixedArray<std::uint8_t, 1, 10> nextStates;  // queued states; 255 = empty
  FixedArray<std::uint8_t, 1, 10> delayCount;  // per state
  FixedArray<std::uint8_t, 1, 10> frame;       // per state
  RgbInt tintTarget;
  RgbInt tint;  // moves 7 per step toward tintTarget
  int objIndex = -1;  // index of objName in Objects; -1 unknown
};

// One of a room's three effect shapes.
struct Rfxshape {
  bool active = false;
  bool roomRelative = false;  // the wall mirror follows the room's scroll position
  int style = 0;              // 0 floor mirror, 1 wall mirror, 2 particle barrier
  std::string roomName;
  int mirrorLine = 0;  // walk-map row of a wall mirror
  int centerX = 0;
  int centerY = 0;
  int offsetX = 0;  // reflection offset
  int offsetY = 0;
  int strength = 0;                  // 1..255
  FixedArray<IntPoint, 1, 4> corners;  // room pixels
};

// A room (Rooms).
struct Rroom {
  StringList script;  // event blocks on (enter), exit, loop1, loop2 and others
  std::string name;   // lower-case; empty = free slot
  int width = 0;
  int height = 0;
  int scrollX = 0;  // current view position; negative: jump to the target
  int scrollY = 0;
  int targetScrollX = 0;
  int targetScrollY = 0;
  int depthLine1 = 0;  // walk-map rows between which characters scale
  int depthLine2 = 0;
  int zoomFactor = 3;  // depth zoom code 1..9
  std::string background;
  std::string parallax;
  Walkmap walkmap;
  SlotTable<Rroomobj, 1, kRoomObjects> objects;
  int objectCount = 0;  // room objects read; used slots 1..objectCount
  bool doubleWalkmap = false;  // fine walk grid (cell = FineCellSize)
  bool invField = false;       // the room shows an inventory field
  int invX = 0;
  int invY = 0;
  int invCols = 0;
  int invRows = 0;
  double invSpacingY = 1.0;
  double invSpacingX = 1.0;
  RgbInt lightTarget;
  RgbInt light;  // moves 7 per step toward lightTarget
  FixedArray<Rfxshape, 1, kFxShapes> fxShapes;

  std::size_t AllocatedBytes() const {
    return walkmap.AllocatedBytes() + objects.AllocatedBytes();
  }
};

}  // namespace quenplay
