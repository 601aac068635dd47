/*
 * Answers what is drawn at a game point, reading the world and changing nothing in it. The five
 * room-object tests share one box test and differ in the room whose scroll they apply and in the
 * offset they take off the point first. Characters are tested in room coordinates instead, so
 * their caller adds the room's scroll beforehand. The object tests look at the box alone; whether
 * an object takes part at all is asked separately through Hittable.
 */
#include "engine/input/hittests.h"

#include <utility>

#include "common/text/numbers.h"

namespace quenplay {

namespace {

using common::Round;

// The object's box in room `room`, scrolled, holds (px, py).
bool InBox(const World& world, const Rroomobj& object, int room, double px, double py) {
  if (!world.Objects.InRange(object.objIndex) || !world.Rooms.InRange(room)) return false;
  const Robj& def = world.Objects[object.objIndex];
  const Rroom& r = world.Rooms[room];
  // An object at x 100 and 50 wide, in a room scrolled by 40, spans 60 to 110 on screen, so
  // columns 61 to 109 hit.
  const double left = static_cast<double>(object.x) - r.scrollX;
  const double top = static_cast<double>(object.y) - r.scrollY;
  return left < px && px < left + def.width && top < py && py < top + def.height;
}

}  // namespace

bool Hittable(const Rroomobj& object) {
  return !object.name.empty() && object.state > 0 && !object.script.empty();
}

bool PointInRoomObject(const World& world, const Rroomobj& object, int x, int y) {
  return InBox(world, object, world.view.CurrentRoom, x, y);
}

bool PointInAnywhereObject(const World& world, const Rroomobj& object, int x, int y) {
  return InBox(world, object, world.view.AnywhereRoom, x, y);
}

bool PointInSubroomObject(const World& world, const Rroomobj& object, int x, int y) {
  return InBox(world, object, world.view.SubRoom, x, y);
}

bool PointInCoinObject(const World& world, const Rroomobj& object, int x, int y) {
  const ViewState& v = world.view;
  // Taking the offset off the point gives the same answer as moving the whole room by it.
  return InBox(world, object, v.CoinSubRoom, x - v.CoinOffsetX, y - v.CoinOffsetY);
}

bool PointInTaskbarObject(const World& world, const Rroomobj& object, int x, int y) {
  const ViewState& v = world.view;
  // With a game height of 480, TaskbarPos 60 and no slide, the bar starts at row 420, so row 430
  // is tested as row 10 of its room.
  return InBox(world, object, v.TaskbarRoom, x,
               y - (world.game.GameHeight - v.TaskbarPos + v.TaskbarSlide));
}

bool PointInCharacter(const World& world, int v, double mx, double my) {
  if (!world.RoomChars.InRange(v)) return false;
  const Rroomchar& c = world.RoomChars[v];
  // The animation number indexes the footpoint, width and height below, so it is checked first.
  if (!world.Characters.InRange(c.charIndex) || c.animation < 1 || c.animation > kAnimations) {
    return false;
  }
  const Rcharacter& def = world.Characters[c.charIndex];
  const int a = c.animation;
  const double s = c.depthScale;
  const double fx = def.footpoint[a].x;
  const double fy = def.footpoint[a].y;
  const double w = def.width[a];
  const double h = def.height[a];
  const double cx = static_cast<double>(c.x) - c.subX;
  const double cy = static_cast<double>(c.y) - c.subY;
  // The character's position is its foot, and the footpoint is measured from the box's top left
  // corner. With cy 300, scale 0.5, fy 180 and h 200 the box runs from 210 to 310.
  if (!(cy - s * fy < my && my < cy - s * fy + s * h)) return false;
  // Mirroring turns the box about the foot. With cx 100, scale 1, fx 20 and w 60 the plain box is
  // 80 to 140 and the mirrored one 60 to 120.
  if (c.direction == 4 && !def.realLeft) return cx + s * fx - s * w < mx && mx < cx + s * fx;
  return cx - s * fx < mx && mx < cx - s * fx + s * w;
}

int HoverRow(const World& world, const Rroomchar& c) {
  const int cell = world.game.CellSize;
  if (cell <= 0) return 0;
  const auto row = static_cast<int>(Round((static_cast<double>(c.y) - c.subY) / cell));
  // The hover's depth lines start at 1, so a character rounded to row 0 would otherwise match none
  // of them.
  return row < 1 ? 1 : row;
}

int InventoryItemAt(const World& world, int room, int x, int y, int shiftY, int dx, int dy) {
  if (!world.Rooms.InRange(room)) return -1;
  const Rroom& r = world.Rooms[room];
  if (!r.invField) return -1;
  const int which = world.view.CurrentInventory;
  const StringList* names = nullptr;
  int first = 1;
  if (world.view.FocusCharacter == kNoFocus) {
    names = &world.Inventories[which].names;
    first = world.Inventories[which].first;
  } else {
    // If no placed character has the focus name, names stays null and nothing is hit.
    for (int v = 1; v <= world.RoomCharCount; ++v) {
      const Rroomchar& c = world.RoomChars[v];
      if (c.name != world.view.FocusCharacter) continue;
      names = &c.inventories[which];
      first = c.invFirst[which];
      break;
    }
  }
  if (names == nullptr) return -1;
  const int e = world.game.GameWidth == 320 ? 25 : 50;
  // The pitch is 10 wider than the cell before spacing. At e 50 and spacing 1 the cells are 50
  // wide every 60, and the gap between them hits nothing.
  const auto stepX = static_cast<int>(Round((e + 10) * r.invSpacingX));
  const auto stepY = static_cast<int>(Round((e + 10) * r.invSpacingY));
  const auto width = static_cast<int>(Round(e * r.invSpacingX));
  const auto height = static_cast<int>(Round(e * r.invSpacingY));
  const auto count = static_cast<int>(names->size());
  for (int row = 1; row <= r.invRows; ++row) {
    for (int col = 1; col <= r.invCols; ++col) {
      // The first shown item counts from 1, the index from 0. With first 5 and 4 columns, row 2,
      // column 3 gives 4 + 4 + 2 = 10.
      const int index = first - 1 + (row - 1) * r.invCols + (col - 1);
      if (index < 0 || index >= count) continue;
      const int left = stepX * (col - 1) + r.invX - r.scrollX + 30 + dx;
      const int top = stepY * (row - 1) + r.invY - r.scrollY + 5 + shiftY + dy;
      if (!(left < x && x < left + width && top < y && y < top + height)) continue;
      const std::string& name = (*names)[static_cast<std::size_t>(index)];
      if (name.empty()) return -1;
      for (int i = 1; i <= world.ItemCount; ++i) {
        if (world.Items[i].name == name) return i;
      }
      return -1;
    }
  }
  return -1;
}

}  // namespace quenplay
