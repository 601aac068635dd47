#include "editor/editors/room/fxshapepanel.h"

namespace quendrel {

FxShapePanelView ViewFxShape(const Rroom& room, int k) {
  const Rfxshape& shape = room.fxShapes[decltype(room.fxShapes)::InRange(k) ? k : 1];
  FxShapePanelView view;
  view.active = shape.active;
  view.style = shape.style;
  if (!shape.active || (shape.style != 0 && shape.style != 1)) return view;
  view.showsMirror = true;
  view.strength = shape.strength;
  view.roomRelative = shape.roomRelative;
  if (shape.style == 1) {
    view.roomRelativeEnabled = true;
    view.preview = true;
    view.reflectionLeft = shape.roomRelative ? 18 : shape.offsetX / 2 + 18;
    view.reflectionTop = shape.offsetY / 2 + 24;
  }
  return view;
}

}  // namespace quendrel
