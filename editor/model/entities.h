#pragma once
// Records of the entity tables: objects, characters, items, the cursor set, named scripts and
// game fonts. Field names and widths are those of the project files: Integer int32_t,
// Word uint16_t, Byte uint8_t, Boolean bool, String std::string, TStringList Lines.
//
// Frames are the heavy part (an object 10 x 30, a character 36 x 30, an item 10 x 25); each
// record keeps them in a LazyGrid, so a record whose frames were never written costs only its
// small fields. `frames(state, frame)` reads (default frame when unwritten),
// `frames.Edit(state, frame)` writes.
#include <cstdint>
#include <string>

#include "editor/model/slots.h"

namespace quendrel {

// One animation frame of an object or character.
struct Rframe {
  std::string image1;  // name of the first image (an Images entry name)
  std::string image2;  // name of the second image
  std::string script;  // frame script: one script line run when the frame shows
  int32_t x1 = 0, y1 = 0;  // offset of image 1 inside the object box or action box
  int32_t x2 = 0, y2 = 0;  // offset of image 2
  bool operator==(const Rframe&) const = default;
};

// One item frame: one image and a frame script line.
struct ItemFrame {
  std::string image;
  std::string script;
  bool operator==(const ItemFrame&) const = default;
};

// An object's graphics.
struct Robj {
  static constexpr int States = 10;
  static constexpr int FramesPerState = 30;

  std::string name;
  LazyGrid<Rframe, States, FramesPerState> frames;  // (state 1..10, frame 1..30)
  Array1<uint8_t, States> speed;                     // animation speed per state, 1..100
  uint16_t width = 0, height = 0;                    // object box in pixels
  bool lighten = false;                              // additive blending
};

// A character's graphics and settings.
struct Rcharacter {
  static constexpr int Actions = 36;
  static constexpr int FramesPerAction = 30;
  static constexpr int ExtraActions = 20;  // actions 17..36

  std::string name;
  LazyGrid<Rframe, Actions, FramesPerAction> frames;  // (action 1..36, frame 1..30)
  Array1<std::string, ExtraActions> extraNames;       // names of actions 17..36
  Array1<uint8_t, Actions> speed;                     // animation speed per action, 1..100
  Array1<uint16_t, Actions> width;                    // action box size per action
  Array1<uint16_t, Actions> height;
  int32_t textColor = 0;                              // speech colour, packed RGB
  Array1<Point, Actions> footpoint;                   // foot point inside the action box
  uint8_t walkSpeed = 0;                              // 1..9
  bool noZoom = false;
  bool realLeft = false;     // actions 33..36 hold real left-facing animations
  bool memResident = false;  // keep the graphics loaded
  bool ghost = false;        // other characters walk through it
  int32_t startZoom = 0;     // percent
  std::string walkSound;     // name of the walking sound
  int32_t font = 0;          // 0 the default font, n the n-th entry of Fonts
};

// An inventory item.
struct RItem {
  static constexpr int States = 10;
  static constexpr int FramesPerState = 25;

  std::string name;
  Array1<uint8_t, States> speed;                         // animation speed per state
  LazyGrid<ItemFrame, States, FramesPerState> frames;    // (state 1..10, frame 1..25)
  Lines script;                                          // the item's script
};

// The cursor set: state 1 the standard cursor, 2..9 the verb cursors, 10 the loading cursor.
// A new set (start-up and reset) has empty frames, command 1 (state 10: 2), speed 20 and click
// point (1, 1) in every state, and no mouse wheel.
struct Rmouse {
  static constexpr int States = 10;
  static constexpr int FramesPerState = 25;

  Rmouse() {
    for (int s = 1; s <= States; ++s) {
      command[s] = s == States ? 2 : 1;
      speed[s] = 20;
      clickPoint[s] = Point{1, 1};
    }
  }

  Array1<Array1<std::string, FramesPerState>, States> frames;  // frames[state][frame]
  Array1<uint8_t, States> command;  // 1 walk, 2 loading, 3 and up the verb rows (2 + row)
  Array1<uint8_t, States> speed;    // animation speed 1..100
  Array1<Point, States> clickPoint;  // click point in cursor pixels
  bool useWheel = false;            // "Use Mousewheel"
};

// A named script of the game pool category "Scripts".
struct Rcutscene {
  std::string name;
  Lines script;
};

// A game font.
struct RFont {
  std::string name;  // font face name
  bool bold = false, italic = false;
  int32_t size = 0;      // points
  int32_t outline = 0;   // 0 none, 1 up-left, 2 down-right, 3 both
  int32_t shadow = 0;    // 0 none, 1, 2, 3 (25 %, 50 %, 75 %)
  int32_t fill = 0;      // 0 plain, 1 and 2 two fall-offs, 3 scan lines
  int32_t fadeTime = 0;  // text fade time in ms
  uint16_t charset = 0;  // character set index 0..12
};

}  // namespace quendrel
