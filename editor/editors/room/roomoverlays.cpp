/*
 * Draws one editing mode's aids over an already painted room, reading project, state and room
 * through the constant references of OverlayScene. Room positions become view positions by
 * subtracting the scroll offset, and positions stored in rows are first multiplied by the row
 * height from RowCell. The inventory field and the walkmap can have far more cells than fit the
 * view, so VisibleRange narrows their loops first. Within each function later calls paint over
 * earlier ones, which makes the order of the drawing steps part of the result.
 */
#include "editor/editors/room/roomoverlays.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "editor/editors/room/roomdrawrules.h"
#include "editor/editors/room/roomeditorstate.h"
#include "editor/texts/uitexts.h"

namespace quendrel {
namespace {

const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

int R(double value) { return static_cast<int>(common::Round(value)); }

std::string Num(int64_t value) { return common::IntToStr(value); }

// The 1-based indices 1..count whose span [(i - 1) x pitch + origin, i x pitch + origin +
// reach) can touch [0, size): those outside draw nothing, so they are skipped.
struct IndexRange {
  // The default is an empty range: a loop from 1 to 0 does not run.
  int first = 1, last = 0;
};
// With count 10, pitch 60, origin -270, reach 50 and size 320, lo is floor(220 / 60) = 3 and hi is
// ceil(590 / 60) + 1 = 11, cut to 10, so indices 3 to 10 are drawn. The bounds may take in an
// index just outside, as 3 is here, but leave out none that shows. When everything lies off the
// left side, lo is cut to count + 1 and the range is empty.
IndexRange VisibleRange(int count, double pitch, double origin, double reach, int size) {
  if (count <= 0) return {};
  // Ruled out before the divisions below; index 1 alone is kept.
  if (pitch <= 0) return {1, std::min(count, 1)};
  const double lo = std::floor((-reach - origin) / pitch);
  const double hi = std::ceil((size - origin) / pitch) + 1;
  return {static_cast<int>(std::clamp(lo, 1.0, static_cast<double>(count) + 1)),
          static_cast<int>(std::clamp(hi, 0.0, static_cast<double>(count)))};
}

void Marker(RoomCanvas& canvas, int bx, int by, int toX, int toY, const QColor& colour) {
  canvas.Outline(bx - 5, by - 5, 10, 10, colour, Blend::Opaque);
  canvas.FillRect(bx - 2, by - 2, 4, 4, colour, Blend::Opaque);
  canvas.Line(QPointF(bx, by), QPointF(toX, toY), colour, Blend::Opaque);
}

}  // namespace

void DrawFxShapeOverlay(RoomCanvas& canvas, const OverlayScene& scene) {
  struct Colours {
    QColor fill, outline, mark, label, marker;
  };
  // Indexed by shape number less one, so the table needs a row for each of the Rroom::FxShapes
  // shapes.
  static const Colours kColours[3] = {
      {{68, 68, 255}, {0, 0, 255}, {0, 0, 255}, {68, 68, 255}, {0, 0, 255}},
      {{68, 255, 68}, {0, 170, 0}, {0, 170, 0}, {68, 170, 68}, {0, 128, 0}},
      {{255, 68, 68}, {255, 0, 0}, {255, 0, 0}, {255, 68, 68}, {255, 0, 0}},
  };
  const Rroom& room = scene.room;
  const int sx = room.scrollX, sy = room.scrollY;
  const int c = RowCell(scene.project);
  for (int k = 1; k <= Rroom::FxShapes; ++k) {
    const Rfxshape& shape = room.fxShapes[k];
    if (!shape.active) continue;
    const Colours& colours = kColours[k - 1];
    QPolygonF quad;
    for (int i = 1; i <= Rfxshape::Corners; ++i) quad << QPointF(shape.corners[i].x - sx, shape.corners[i].y - sy);
    canvas.FillQuad(quad, WithAlpha(colours.fill, 102), Blend::Alpha);
    canvas.QuadOutline(quad, WithAlpha(colours.outline, 238), Blend::Alpha);
    const QColor mark = WithAlpha(colours.mark, 170);
    for (const QPointF& corner : quad) canvas.Circle(corner, 4, mark, Blend::Alpha);
    const QPointF centre(shape.centerX - sx, shape.centerY - sy);
    canvas.Circle(centre, 7, mark, Blend::Alpha);
    canvas.Line(centre - QPointF(10, 0), centre + QPointF(10, 0), mark, Blend::Alpha);
    canvas.Line(centre - QPointF(0, 10), centre + QPointF(0, 10), mark, Blend::Alpha);
    // 0 stands for a style without a label.
    const int styleText = shape.style == 0 ? 478 : shape.style == 1 ? 479 : shape.style == 2 ? 544 : 0;
    if (styleText)
      canvas.Label(GetLangText(styleText), static_cast<int>(quad[0].x()) + 6, static_cast<int>(quad[0].y()) + 6,
                   colours.label);
    if (shape.style == 1)
      Marker(canvas, shape.centerX - sx, shape.mirrorLine * c - sy, shape.centerX - sx, shape.centerY - sy,
             colours.marker);
  }
}

void DrawItemFieldOverlay(RoomCanvas& canvas, const OverlayScene& scene) {
  const Rroom& room = scene.room;
  const RoomEditorState& state = scene.state;
  if (!room.invField) {
    if (state.FieldBandValid) {
      const RoomEditorState::Band& b = state.FieldBand;
      canvas.Outline(b.left, b.top, b.right - b.left, b.bottom - b.top, kBlue, Blend::Opaque);
    }
    canvas.Label(GetLangText(202), 1, 1);
    return;
  }
  const int s = scene.project.GameWidth == 320 ? 25 : 50;
  const int p = s + 10;
  // The pitch covers a slot and its gap, and the spacing factor scales both. In a 320-wide game
  // with factor 1 the pitch is 35 and a slot 25, leaving a gap of 10; with factor 2 they are 70,
  // 50 and 20.
  const int pitchX = R(p * room.invSpacingX), pitchY = R(p * room.invSpacingY);
  const int left = room.invX - room.scrollX, top = room.invY - room.scrollY;
  // The 30 pixels are the margin left of the first slot. With pitch 35 and 4 columns the frame is
  // 170 wide, and the last slot spans 135 to 160 within it.
  const int right = pitchX * room.invCols + 30 + left;
  const int bottom = pitchY * room.invRows + 5 + top;
  canvas.Outline(left, top, right - left, bottom - top, kNavy, Blend::Opaque);
  const int l = left + 1, t = top + 1, r = right - 1, b = bottom - 1;
  canvas.FillRect(l, t, r - l, b - t, QColor(40, 51, 136, 102), Blend::Alpha);
  // Four parallel diagonals mark the bottom right corner; the two bars after them sit at the
  // middle of the bottom and right edges.
  for (int i = 5; i <= 8; ++i) canvas.Line(QPointF(r - i, b), QPointF(r, b - i), kNavy, kBlue, Blend::Opaque);
  canvas.FillRect(l + (r - l) / 2 - 15, b - 5, 30, 5, kNavy, Blend::Opaque);
  canvas.FillRect(r - 5, t + (b - t) / 2 - 15, 5, 30, kNavy, Blend::Opaque);

  const int slotW = R(s * room.invSpacingX), slotH = R(s * room.invSpacingY);
  // The same 30 and 5 pixel margins as in the frame's size above; changing one without the other
  // would shift the slots against the frame.
  const double originX = room.invX + 30 - room.scrollX, originY = room.invY + 5 - room.scrollY;
  const IndexRange cols = VisibleRange(room.invCols, pitchX, originX, std::max(slotW, 0), scene.project.GameWidth);
  const IndexRange rows = VisibleRange(room.invRows, pitchY, originY, std::max(slotH, 0), scene.project.GameHeight);
  for (int i = cols.first; i <= cols.last; ++i)
    for (int j = rows.first; j <= rows.last; ++j)
      canvas.Outline(pitchX * (i - 1) + static_cast<int>(originX), pitchY * (j - 1) + static_cast<int>(originY), slotW,
                     slotH, kBlue, Blend::Opaque);
  canvas.Label(GetLangText(203) + " " + Num(room.invCols) + "x" + Num(room.invRows) + " Felder.", 1, 1);
}

void DrawDepthOverlay(RoomCanvas& canvas, const OverlayScene& scene) {
  const Rroom& room = scene.room;
  const int c = RowCell(scene.project);
  const int y1 = room.depthLine1 * c - room.scrollY, y2 = room.depthLine2 * c - room.scrollY;
  canvas.FillRect(-room.scrollX, -room.scrollY, room.width, room.depthLine1 * c, QColor(0, 0, 255, 102), Blend::Alpha);
  canvas.FillRect(-room.scrollX, y1, room.width, (room.depthLine2 - room.depthLine1) * c, QColor(0, 0, 128, 102),
                  Blend::Additive);
  // Each line is three pixels thick, growing downwards from its y.
  for (const int y : {y1, y2})
    for (int d = 0; d <= 2; ++d)
      canvas.Line(QPointF(-room.scrollX, y + d), QPointF(room.width, y + d), kNavy, kBlue, Blend::Opaque);
  canvas.Label(GetLangText(204) + " 2 : " + Num(room.depthLine2) + " " + GetLangText(205), 5, y2 - 15);
  canvas.Label(GetLangText(204) + " 1 : " + Num(room.depthLine1) + " " + GetLangText(205), 5, y1 - 15);
}

void DrawWalkmapOverlay(RoomCanvas& canvas, const OverlayScene& scene) {
  const Rroom& room = scene.room;
  const RoomEditorState& state = scene.state;
  const Walkmap& walkmap = room.walkmap;
  const int gw = scene.project.GameWidth, gh = scene.project.GameHeight;
  const double w = WalkCell(state, room);
  // Must come before the divisions by w.
  if (w <= 0) return;
  const int cols = R(room.width / w), rows = R(room.height / w);
  const IndexRange xs = VisibleRange(cols, w, -room.scrollX, 2, gw);
  const IndexRange ys = VisibleRange(rows, w, -room.scrollY, 2, gh);
  const QColor blockedFill(68, 85, 187, 153);
  for (int x = xs.first; x <= xs.last; ++x) {
    const double x0 = (x - 1) * w - room.scrollX;
    for (int y = ys.first; y <= ys.last; ++y) {
      const double y0 = (y - 1) * w - room.scrollY;
      if (walkmap.hasScript(x, y)) {
        const Lines& script = walkmap.script(x, y);
        // A cell can have a script entry with no lines; the test keeps front() from being called
        // on an empty list.
        const QColor colour = script.empty() ? kNavy : ScriptColor(static_cast<int>(script.size()), script.front());
        const int side = R(w - 5);
        // The dark frame, one pixel further right and down, goes first so that the coloured one
        // covers it where they meet.
        canvas.Outline(R(x0 + 3) + 1, R(y0 + 3) + 1, side, side, QColor(51, 51, 51), Blend::Opaque);
        canvas.Outline(R(x0 + 3), R(y0 + 3), side, side, colour, Blend::Opaque);
      }
      // With no copied cell this holds {-1, -1}, which equals no cell because x and y start at 1.
      if (state.CopiedScriptCell == Point{x, y}) {
        canvas.Outline(R(x0 + 2), R(y0 + 2), R(w - 3), R(w - 3), QColor(221, 221, 0), Blend::Opaque);
        canvas.Outline(R(x0 + 3), R(y0 + 3), R(w - 5), R(w - 5), QColor(170, 170, 0), Blend::Opaque);
      }
      // The visible range can include cells just outside the view, and the comparisons drop these.
      // The fill starts one pixel in, beside the grid line.
      if (walkmap.blocked(x, y) == 1 && x0 + 1 < gw && y0 + 1 < gh && x0 + 1 > -w - 1 && y0 + 1 > -w - 1)
        canvas.FillRect(R(x0 + 1), R(y0 + 1), R(w - 1), R(w - 1), blockedFill, Blend::Alpha);
    }
  }
  // The grid comes after the cells so that it stays visible over their fills. A line is drawn at
  // the left or top edge of each visible cell, so none closes the last column or row.
  const QColor grid(34, 34, 34);
  for (int x = xs.first; x <= xs.last; ++x) {
    const double vx = (x - 1) * w - room.scrollX;
    canvas.Line(QPointF(vx, 0), QPointF(vx, room.height), grid, Blend::Opaque);
  }
  for (int y = ys.first; y <= ys.last; ++y) {
    const double vy = (y - 1) * w - room.scrollY;
    canvas.Line(QPointF(0, vy), QPointF(room.width, vy), grid, Blend::Opaque);
  }

  // The pen at the cell under the pointer.
  const double px = (state.WalkCellX - 1) * w - room.scrollX + 1;
  const double py = (state.WalkCellY - 1) * w - room.scrollY + 1;
  const int n = R(w);
  if (!state.ScriptPen && !state.ScriptEraser) {
    // The radius covers half a cell, one and a half or two and a half, in whole pixels: for n = 10
    // it is 5, 15 or 25, making the pen 1, 3 or 5 cells across.
    const int r = state.PenSize == 3 ? 2 * n + n / 2 : state.PenSize == 2 ? n / 2 + n : n / 2;
    const QPointF centre(px + w / 2, py + w / 2);
    canvas.PolygonCircle(centre, r, QColor(170, 170, 255, 170), Blend::Alpha);
    // The second circle is two pixels smaller, so the first shows around it as a rim.
    canvas.PolygonCircle(centre, r - 2, QColor(119, 0, 0, 170), Blend::Alpha);
  } else {
    // If both flags were set, the script pen's green would win.
    const QColor colour = state.ScriptPen ? QColor(0, 255, 0) : QColor(255, 0, 0);
    canvas.FillRect(R(px), R(py), n, n, WithAlpha(colour, 34), Blend::Alpha);
    canvas.Outline(R(px), R(py), n, n, WithAlpha(colour, 170), Blend::Alpha);
  }
  const bool blocked = walkmap.blocked(state.WalkCellX, state.WalkCellY) == 1;
  canvas.Label(GetLangText(blocked ? 206 : 207) + " (" + Num(state.WalkCellX) + "," + Num(state.WalkCellY) + ")", 1, 1);
}

}  // namespace quendrel
