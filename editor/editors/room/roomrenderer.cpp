/*
 * Paints the room view in one pass over the edited room: the backgrounds, the three object layers
 * with the characters sorted into the middle one, and last either the overlay of the active mode
 * or the info texts. Objects and characters are looked up by definition name, and their pictures
 * come from the shared image cache, which loads what it lacks. Scroll offsets are subtracted at
 * each drawing step, because the canvas works in view coordinates. Project flags and
 * RoomEditorState decide what is shown, and a frame starts only when RoomReady is set.
 */
#include "editor/editors/room/roomrenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/text/numbers.h"
#include "editor/editors/room/roomdrawrules.h"
#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/roomimagecache.h"
#include "editor/editors/room/roomlookups.h"
#include "editor/editors/room/roomoverlays.h"
#include "editor/texts/uitexts.h"

namespace quendrel {
namespace {

constexpr int kRows = 72;  // rows of the middle layer

// Opaque drawing is kept for pictures without an alpha channel. Lightening objects bypass this
// choice in DrawObject.
Blend PictureBlend(const CachedImage& entry) { return entry.hasAlpha ? Blend::Alpha : Blend::Opaque; }

// A picture of a character: at scale 1 and unmirrored at its own size; otherwise piece by piece
// in 512-pixel tiles as the view has always placed them (each tile's offset scaled and
// truncated; a mirrored tile's offset is the picture's width less the tile's right edge, at
// least 1). `wholePixels`: the tile sizes are truncated to whole pixels too (image 1).
void DrawCharacterPicture(RoomCanvas& canvas, const CachedImage& entry, double r, bool mirrored, int x, int y,
                          bool wholePixels) {
  if (entry.image.isNull()) return;
  const Blend blend = PictureBlend(entry);
  if (r == 1.0 && !mirrored) {
    canvas.Image(entry.image, x, y, blend);
    return;
  }
  // The mirrored picture is already reversed, so the source rectangle below also has to count from
  // its right side.
  const QImage& picture = mirrored ? entry.Mirrored() : entry.image;
  const int width = entry.image.width(), height = entry.image.height();
  constexpr int kTile = CachedImage::TileSize;
  for (int j = 1; j <= entry.tilesDown(); ++j) {
    for (int i = 1; i <= entry.tilesAcross(); ++i) {
      const int sx = (i - 1) * kTile, sy = (j - 1) * kTile;
      const int tw = std::min(kTile, width - sx), th = std::min(kTile, height - sy);
      // A picture 700 wide, mirrored at scale 0.5, has two tiles. The first is 512 wide with m =
      // 700 - 512 = 188, so it lands at x + 94 and is 256 wide. The second is 188 wide; 700 - 1024
      // is negative, so m becomes 1, its offset truncates to 0 and it fills the 94 pixels left of
      // the first.
      const int m = mirrored ? std::max(entry.width - i * kTile, 1) : sx;
      const double left = static_cast<double>(common::Trunc(m * r) + x);
      const double top = static_cast<double>(common::Trunc(sy * r) + y);
      QRectF target(left, top, tw * r, th * r);
      if (wholePixels) target.setSize(QSizeF(common::Trunc(tw * r), common::Trunc(th * r)));
      const QRectF source(mirrored ? width - sx - tw : sx, sy, tw, th);
      canvas.ImagePart(picture, source, target, blend);
    }
  }
}

std::string Num(int64_t value) { return common::IntToStr(value); }

}  // namespace

double RoomRenderer::LabelScale() const { return project_.GameWidth == 320 ? 0.75 : 1.0; }

bool RoomRenderer::NoMode() const {
  return !project_.WalkmapMode && !project_.DepthMode && !project_.ItemFieldMode && !project_.FxShapeMode;
}

void RoomRenderer::Draw(QPainter& painter) {
  const int gw = project_.GameWidth, gh = project_.GameHeight;
  // Each way out has to restore the painter, or the clip set here would stay on the caller's
  // painter.
  painter.save();
  painter.setClipRect(QRect(0, 0, gw, gh));
  RoomCanvas canvas(painter, LabelScale());
  // The view is cleared even with no room ready, which leaves it black.
  canvas.FillRect(0, 0, gw, gh, QColor(0, 0, 0), Blend::Opaque);
  if (!state_.RoomReady) {
    painter.restore();
    return;
  }
  const Rroom& room = project_.Rooms[state_.EditedRoom];
  DrawBackgrounds(canvas, room);

  // The back layer; the middle layer's objects and the room's characters by row, each row in
  // slot order; then the front layer.
  std::vector<std::pair<int, int>> middle, characters;  // (row, slot)
  // Back-layer objects are painted at once, while middle-layer ones are just noted with their row.
  // A middle object whose baseline lies outside rows 1 to 72 is not drawn at all.
  room.objects.ForEachUsed([&](int slot, const Rroomobj& o) {
    if (o.layer == 0) DrawObject(canvas, room, slot, o);
    if (o.layer == 1 && o.baseline >= 1 && o.baseline <= kRows) middle.emplace_back(o.baseline, slot);
  });
  project_.RoomChars.ForEachUsed([&](int slot, const Rroomchar& c) {
    // RoomChars holds the characters of every room, so the room name picks out those that stand
    // here.
    if (c.room != room.name) return;
    const int index = FindCharacterIndex(project_, c.charName);
    DrawnAction drawn;
    // A character is left out when its definition is unknown or has no action to draw for its
    // direction.
    if (index < 0 || !DrawnActionOf(project_.Characters[index], c.direction, drawn)) return;
    const int row = FeetRow(project_, project_.Characters[index], c);
    if (row <= kRows) characters.emplace_back(row, slot);
  });
  // Sorting by row alone is enough: the stable sort keeps entries of equal row in the order they
  // were added, which a plain sort would not promise.
  std::stable_sort(middle.begin(), middle.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::stable_sort(characters.begin(), characters.end(), [](auto& a, auto& b) { return a.first < b.first; });
  // m and c move forward through the sorted lists as the rows go by. In each row objects precede
  // characters, so a character in row 40 covers an object whose baseline is also 40.
  size_t m = 0, c = 0;
  for (int row = 1; row <= kRows; ++row) {
    for (; m < middle.size() && middle[m].first == row; ++m) {
      const Rroomobj& o = room.objects[middle[m].second];
      DrawObject(canvas, room, middle[m].second, o);
      // The marker is drawn along with its object, so anything in a later row can cover it.
      if (NoMode()) DrawBaselineMarker(canvas, room, o);
    }
    for (; c < characters.size() && characters[c].first == row; ++c)
      DrawCharacter(canvas, room, characters[c].second, project_.RoomChars[characters[c].second]);
  }
  room.objects.ForEachUsed([&](int slot, const Rroomobj& o) {
    if (o.layer == 2) DrawObject(canvas, room, slot, o);
  });

  const OverlayScene scene{project_, state_, room};
  // The order of these tests settles which overlay appears if more than one mode flag is set.
  if (project_.FxShapeMode)
    DrawFxShapeOverlay(canvas, scene);
  else if (project_.ItemFieldMode)
    DrawItemFieldOverlay(canvas, scene);
  else if (project_.DepthMode)
    DrawDepthOverlay(canvas, scene);
  else if (project_.WalkmapMode)
    DrawWalkmapOverlay(canvas, scene);
  else
    DrawInfoTexts(canvas, room);
  painter.restore();
}

void RoomRenderer::DrawBackgrounds(RoomCanvas& canvas, const Rroom& room) {
  // Object slot 1 stands for all objects here: used slots are kept contiguous from 1, so an unused
  // slot 1 means the room has none. The hint text then replaces the pictures.
  if (room.background.empty() && room.parallax.empty() && !room.objects.Used(1)) {
    canvas.Label(GetLangText(201), 1, 40);
    return;
  }
  // Both were loaded when the room opened; they are not loaded here.
  const struct {
    const std::string& name;
    // The parallax picture is listed first and so lies behind the background. It moves at half the
    // scroll, in whole pixels: scrollX 101 places it at -50 and the background at -101.
    int x, y;
  } layers[] = {{room.parallax, -(room.scrollX / 2), -(room.scrollY / 2)}, {room.background, -room.scrollX, -room.scrollY}};
  for (const auto& layer : layers) {
    const CachedImage& entry = cache_[cache_.FindCachedImage(layer.name)];
    if (!entry.image.isNull()) canvas.Image(entry.image, layer.x, layer.y, PictureBlend(entry));
  }
}

void RoomRenderer::DrawObject(RoomCanvas& canvas, const Rroom& room, int slot, const Rroomobj& object) {
  const int index = FindObjectIndex(project_, object.objName);
  if (index < 0) return;
  const Robj& definition = project_.Objects[index];
  // State 0 fails this test, so no picture is drawn, yet the corner marks below still show where
  // the object is.
  if (object.state >= 1 && object.state <= Robj::States) {
    const Rframe& frame = definition.frames(object.state, 1);
    const struct {
      const std::string& name;
      int x, y;
    } images[] = {{frame.image1, frame.x1, frame.y1}, {frame.image2, frame.x2, frame.y2}};
    for (const auto& image : images) {
      const int cached = cache_.Obtain(image.name);
      if (cached < 0) continue;
      const CachedImage& entry = cache_[cached];
      if (entry.image.isNull()) continue;
      // The definition's lighten flag takes precedence over the picture's own alpha.
      const Blend blend = definition.lighten ? Blend::Additive : PictureBlend(entry);
      canvas.Image(entry.image, object.x + image.x - room.scrollX, object.y + image.y - room.scrollY, blend);
    }
  }
  if (!NoMode()) return;
  const ViewRect box = ClipToView(project_, object.x - room.scrollX, object.y - room.scrollY, definition.width,
                                  definition.height);
  // The text must match the key form that the selection uses, a prefix followed by the slot
  // number.
  const bool selected = state_.RoomSelection == "obj" + Num(slot);
  // SelectionPulse is used as the green part and has to stay within 0 to 255. At 0 the selected
  // colour equals the plain red of an unselected object.
  CornerMarks(canvas, box.left, box.top, box.right, box.bottom,
              selected ? QColor(255, state_.SelectionPulse, 0) : QColor(255, 0, 0));
}

void RoomRenderer::DrawBaselineMarker(RoomCanvas& canvas, const Rroom& room, const Rroomobj& object) {
  const int c = RowCell(project_);
  const int bx = object.x - room.scrollX;
  // Baselines count rows from 1, and the marker sits in the middle of its row: baseline 30 with a
  // row height of 10 gives 300 - 5 = 295 before scrolling.
  const int by = object.baseline * c - c / 2 - room.scrollY;
  const QColor blue(0, 0, 255);
  canvas.Outline(bx - 5, by - 5, 10, 10, blue, Blend::Opaque);
  canvas.FillRect(bx - 2, by - 2, 4, 4, blue, Blend::Opaque);
  canvas.Line(QPointF(bx, by), QPointF(bx, object.y - room.scrollY), blue, Blend::Opaque);
}

void RoomRenderer::DrawCharacter(RoomCanvas& canvas, const Rroom& room, int slot, const Rroomchar& placement) {
  const int index = FindCharacterIndex(project_, placement.charName);
  if (index < 0) return;
  const Rcharacter& definition = project_.Characters[index];
  DrawnAction drawn;
  if (!DrawnActionOf(definition, placement.direction, drawn)) return;
  const int a = drawn.action;
  // The feet's position in rows keeps its fraction, since the cast comes before the division: 305
  // pixels at a row height of 10 give 30.5. The depth scale is worked out from this value.
  const double feet = static_cast<double>(definition.footpoint[a].y + placement.y) / RowCell(project_);
  const double r = DepthScale(room, definition, feet);
  const Rframe& frame = definition.frames(a, 1);

  // Both pictures are found (or loaded) first, so that a mirrored frame is placed by their
  // widths from the first time it is drawn.
  const int slot1 = cache_.Obtain(frame.image1);
  const int slot2 = cache_.Obtain(frame.image2);
  const CachedImage& image1 = cache_[slot1];
  const CachedImage& image2 = cache_[slot2];
  int x1 = frame.x1, x2 = frame.x2;
  if (drawn.mirrored) {
    // The frame is turned over within the action's width. A picture 30 wide at offset 10 in an
    // action 100 wide covers 10 to 40, and mirrored it starts at 100 - 10 - 30 = 60 and covers 60
    // to 90.
    x1 = definition.width[a] - x1 - image1.width;
    x2 = definition.width[a] - x2 - image2.width;
  }
  // The offsets are scaled about the foot point.
  const Point foot = definition.footpoint[a];
  // An offset equal to the foot value maps to itself, so the feet stay in place at any scale. With
  // r = 0.5, foot 50 and offset 10 the result is 25 + 5 = 30: the distance to the foot shrinks
  // from 40 to 20.
  auto scaled = [r](int footValue, int offset) { return common::Trunc((1 - r) * footValue + r * offset); };
  const int baseX = placement.x - room.scrollX, baseY = placement.y - room.scrollY;
  DrawCharacterPicture(canvas, image1, r, drawn.mirrored, baseX + static_cast<int>(scaled(foot.x, x1)),
                       baseY + static_cast<int>(scaled(foot.y, frame.y1)), true);
  DrawCharacterPicture(canvas, image2, r, drawn.mirrored, baseX + static_cast<int>(scaled(foot.x, x2)),
                       baseY + static_cast<int>(scaled(foot.y, frame.y2)), false);

  if (!NoMode()) return;
  // The box uses the action's unscaled size, so the marks do not shrink along with the pictures.
  const ViewRect box = ClipToView(project_, baseX, baseY, definition.width[a], definition.height[a]);
  const bool selected = state_.RoomSelection == "chr" + Num(slot);
  CornerMarks(canvas, box.left, box.top, box.right, box.bottom,
              selected ? QColor(255, state_.SelectionPulse, 0) : QColor(128, 0, 0));
}

void RoomRenderer::CornerMarks(RoomCanvas& canvas, int left, int top, int right, int bottom, const QColor& colour) {
  // Boxes under 5 pixels in either direction get no marks, as the strokes of opposite corners
  // would run past each other. With left 10 and right 14, 9 < 10 ends it here.
  if (right - 5 < left || bottom - 5 < top) return;
  // Two strokes for each corner, one along each edge. The left and top strokes lie one pixel
  // outside the box.
  const struct {
    int x0, y0, x1, y1;
  } lines[] = {
      {left - 1, top - 1, left + 5, top - 1},  {left - 1, top - 1, left - 1, top + 5},
      {right, top - 1, right - 5, top - 1},    {right, top - 1, right, top + 5},
      {left - 1, bottom, left + 5, bottom},    {left - 1, bottom, left - 1, bottom - 5},
      {right, bottom, right - 5, bottom},      {right, bottom, right, bottom - 5},
  };
  for (const auto& l : lines) canvas.Line(QPointF(l.x0, l.y0), QPointF(l.x1, l.y1), colour, Blend::Opaque);
}

void RoomRenderer::DrawInfoTexts(RoomCanvas& canvas, const Rroom& room) {
  const std::string& key = state_.HoverKey;
  std::string hover;
  // The length test comes first because substr(3) throws on a key shorter than three characters.
  // "obj12" gives 12, and a tail that is no number gives 0.
  const int n = key.size() > 3 ? common::StrToIntDef(std::string_view(key).substr(3), 0) : 0;
  if (key.starts_with("obj")) {
    const Rroomobj& o = room.objects[n];
    hover = o.name + " (PixelPos. " + Num(o.x) + "," + Num(o.y) + ")";
  } else if (key.starts_with("chr")) {
    const Rroomchar& c = project_.RoomChars[n];
    const int index = FindCharacterIndex(project_, c.charName);
    int a = c.direction;
    // Direction 4 with realLeft set takes its foot point from action 33 instead of the action
    // numbered like the direction.
    if (index > 0 && a == 4 && project_.Characters[index].realLeft) a = 33;
    if (index > 0 && Array1<Point, Rcharacter::Actions>::InRange(a)) {
      const Point foot = project_.Characters[index].footpoint[a];
      const double w = WalkCell(state_, room);
      // Adding 1 before truncating gives cells that count from 1. With cells of 16 and a foot at x
      // 124, 124 / 16 + 1 = 8.75 becomes cell 8, which spans 112 to 128.
      hover = c.name + " (WalkmapPos. " + Num(common::Trunc((foot.x + c.x) / w + 1)) + "," +
              Num(common::Trunc((foot.y + c.y) / w + 1)) + ")";
    }
  }
  if (project_.InfoLine) {
    const int c = RowCell(project_);
    // LastMousePos is stored in view pixels, so it needs the same halving as RoomPointer::Event
    // before the scroll offset is added.
    int mx = state_.LastMousePos.x, my = state_.LastMousePos.y;
    if (project_.GameWidth == 320) {
      mx /= 2;
      my /= 2;
    }
    const bool blocked = room.walkmap.blocked(state_.WalkCellX, state_.WalkCellY) == 1;
    canvas.Label(GetLangText(208) + Num(room.scrollX / c) + "/" + Num(room.scrollY / c) + ") Walkmap(" +
                     Num(state_.WalkCellX) + "/" + Num(state_.WalkCellY) + ")" + (blocked ? "B" : "F") + " Mouse(" +
                     Num(room.scrollX + mx) + "/" + Num(room.scrollY + my) + ")",
                 1, 1);
  }
  // Drawn even with nothing under the pointer; the text after the colon is then empty.
  canvas.Label(GetLangText(30) + " : " + hover, 1, 17);
}

}  // namespace quendrel
