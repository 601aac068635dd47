#pragma once
// What the effect-shape panel below the room view shows of one of the room's three shapes.
// `active` and `style` are always shown; the strength, the room-position box and the reflection
// preview only for an active floor mirror (preview off) or wall mirror (preview on, its
// reflection placed by the shape's offsets); otherwise those controls keep what they showed.
#include "editor/model/project.h"

namespace quendrel {

struct FxShapePanelView {
  bool active = false;
  int style = 0;
  bool showsMirror = false;       // the strength, room-position and preview parts below apply
  int strength = 0;               // TrackBar1, enabled with Label11
  bool roomRelative = false;      // CheckBox1
  bool roomRelativeEnabled = false;
  bool preview = false;           // Label12, backchar and frontchar shown and enabled
  int reflectionLeft = 0, reflectionTop = 0;  // backchar's place in the preview
};

// Shape k (1..3) of the room; shape 1 for k outside 1..3.
FxShapePanelView ViewFxShape(const Rroom& room, int k);

}  // namespace quendrel
