#pragma once
// Records of rooms and of what is placed in them: object instances (200 per room), character
// instances (one table of 300 for all rooms) and the three effect shapes of a room.
//
// A room's object instances are a SlotTable of their own (storage grows with the highest slot
// written) and its walkmap stores cells densely only once they differ (see walkmap.h), so a room
// that was named and sized costs a few hundred bytes until it is edited.
#include <cstdint>
#include <string>

#include "editor/model/slots.h"
#include "editor/model/walkmap.h"

namespace quendrel {

// An object instance placed in a room.
struct Rroomobj {
  int32_t baseline = 0;  // baseline row in cells (draw order in the middle layer)
  bool locked = false;   // locked in the room editor
  uint8_t layer = 0;     // 0 back, 1 middle, 2 front
  Lines script;          // instance script
  std::string objName;   // name of the Robj it shows
  std::string name;      // instance name, unique over all rooms; empty = free slot
  int32_t x = 0, y = 0;  // top-left in room pixels
  uint8_t state = 0;     // 0..10 (0 shows nothing)
};

// A character instance placed in a room.
struct Rroomchar {
  std::string charName;  // name of the Rcharacter it shows
  std::string name;      // instance name (the name scripts use); empty = free slot
  std::string room;      // room it starts in
  int32_t x = 0, y = 0;  // top-left of the drawn frame in room pixels
  uint8_t direction = 0; // 1 front, 2 back, 3 right, 4 left
  bool movable = false;  // false when "Unmoveable" is checked
  bool locked = false;   // locked in the room editor
  Lines script;          // instance script
};

// One of a room's effect shapes: floor mirror, wall mirror or particle barrier.
struct Rfxshape {
  static constexpr int Corners = 4;

  bool active = false;
  bool roomRelative = false;  // wall mirror follows the room's scroll position
  int32_t style = 0;          // 0 floor mirror, 1 wall mirror, 2 particle barrier
  std::string roomName;       // text of the shape's room field
  int32_t mirrorLine = 0;     // wall-mirror line, row in cells
  int32_t centerX = 0, centerY = 0;  // centre of the four corners; derived, never stored
  int32_t offsetX = 0, offsetY = 0;  // reflection offset
  int32_t strength = 0;              // 0..255
  Array1<Point, Corners> corners;    // corner points in room pixels
};

// A room.
struct Rroom {
  static constexpr int ObjectSlots = 200;
  static constexpr int FxShapes = 3;

  std::string name;
  int32_t width = 0, height = 0;    // room size in pixels
  int32_t scrollX = 0, scrollY = 0; // the room editor's view position
  int32_t depthLine1 = 0;  // upper depth line (row in cells): characters smallest
  int32_t depthLine2 = 0;  // lower depth line: full size below it
  int32_t zoomFactor = 0;  // depth zoom factor 1..9
  std::string background;  // background image name
  std::string parallax;    // parallax image name
  Walkmap walkmap;
  SlotTable<Rroomobj, ObjectSlots> objects;  // object instances, slots 1..200
  bool doubleWalkmap = false;  // cells are half the normal size
  bool invField = false;       // the room has an inventory field
  int32_t invX = 0, invY = 0;  // inventory field top-left
  int32_t invCols = 0, invRows = 0;
  double invSpacingX = 0.0, invSpacingY = 0.0;  // slot spacing factors (1.0 normal)
  Lines script;                                 // room script
  Array1<Rfxshape, FxShapes> fxShapes;
};

}  // namespace quendrel
