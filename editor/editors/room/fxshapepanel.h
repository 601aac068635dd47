#pragma once
// What the effect-shape panel below the room view shows of one of the room's three shapes.
// `active` and `style` are always shown; the strength, the room-position box and the reflection
// preview only for an active floor mirror (preview off) or wall mirror (preview on, its
// reflection placed by the shape's offsets); otherwise those controls keep what they showed.
#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;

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

// The panel's controls once the author works on it (a tab chosen, the shape switched on or off,
// its style chosen): the style box shows the stored style and is enabled for an active shape;
// the strength for an active mirror; the preview with its "Position :" label and the
// room-position box only for an active wall mirror. Activating a shape thus shows its stored
// style and the controls of that style.
struct FxPanelControls {
  bool active = false;  // activateshape
  bool styleEnabled = false;  // Label9, fxstyles
  int style = -1;             // fxstyles' index; -1 for a style outside 0..2
  bool strengthEnabled = false;  // Label11, TrackBar1
  int strength = 0;
  bool preview = false;  // Label12, backchar, frontchar and CheckBox1 shown and enabled
  bool roomRelative = false;
  int reflectionLeft = 18, reflectionTop = 24;  // backchar's place in the preview
};
FxPanelControls FxPanelFor(const Rroom& room, int k);

// The panel's handlers for shape k (1..3; other k change nothing): each marks the project
// modified and writes its field of the edited room's shape.
void SetFxShapeActive(Project& project, const RoomEditorState& state, int k, bool on);
void SetFxShapeStyle(Project& project, const RoomEditorState& state, int k, int style);  // 0..2
void SetFxShapeStrength(Project& project, const RoomEditorState& state, int k, int strength);  // 0..255
void SetFxShapeRoomRelative(Project& project, const RoomEditorState& state, int k, bool on);
// A drag over the reflection preview by (dx, dy) preview pixels: the offsets move twice as far,
// offsetX within -100..100 and offsetY within -100..60.
void DragReflection(Project& project, const RoomEditorState& state, int k, int dx, int dy);

}  // namespace quendrel
