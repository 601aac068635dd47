/*
 * Averages the corners of a shape one axis at a time; the overload with indexes looks the shape up
 * first.
 */
#include "editor/files/fxshapecenter.h"

#include "common/text/numbers.h"

namespace quendrel {

void calcziehpunkt(Rfxshape& shape) {
  int64_t sx = 0, sy = 0;
  for (int k = 1; k <= Rfxshape::Corners; ++k) {
    sx += shape.corners[k].x;
    sy += shape.corners[k].y;
  }
  // Corner values 0, 1, 1 and 0 add up to 2, and 2 / 4 = 0.5 rounds to 0.
  shape.centerX = static_cast<int32_t>(common::Round(static_cast<double>(sx) / Rfxshape::Corners));
  shape.centerY = static_cast<int32_t>(common::Round(static_cast<double>(sy) / Rfxshape::Corners));
}

void calcziehpunkt(Project& project, int room, int shape) {
  if (!Array1<Rfxshape, Rroom::FxShapes>::InRange(shape)) return;
  if (Rroom* r = project.Rooms.Edit(room)) calcziehpunkt(r->fxShapes[shape]);
}

}  // namespace quendrel
