#pragma once
// The game's own pointer: the cursor picture with the item it carries, the hover label above
// it, and the parking of the system pointer while the game takes the pointer away.
#include "engine/render/rendercontext.h"

namespace quenplay {

// The system pointer, in screen pixels.
class SystemPointer {
 public:
  virtual ~SystemPointer() = default;
  virtual IntPoint Position() = 0;
  virtual void MoveTo(IntPoint position) = 0;
};

// The cursor slot drawn now: the loading cursor while the room fades, cursor 1 in a text
// scene, else the current one.
int ShownCursor(const World& world);
// Top-left corner of the cursor picture: the pointer less the cursor's click point.
IntPoint CursorCorner(const World& world);

// The cursor picture (32 x 32) at the pointer, and the item in use beside it when items are
// dragged; nothing during cutscenes, text entries, screen shakes or while it is hidden.
void DrawCursor(RenderContext& context);

// While a cutscene runs, a text entry is open, the pointer is hidden and disabled or the screen
// shakes, the system pointer's position is remembered once; afterwards it is put back there.
// `pointer` null: only the state is kept.
void ParkPointer(World& world, SystemPointer* pointer);

// A label flagged "1" above the cursor, centred on it and kept on the screen.
void DrawHoverLabel(RenderContext& context);

}  // namespace quenplay
