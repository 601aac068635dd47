/*
 * Finds the topmost and second topmost entry under the pointer by testing candidates from back to
 * front and letting later hits displace earlier ones. HitTest sorts middle-layer objects and
 * characters into rows first, since the two must interleave by row. The result is left in the
 * state's hover keys, so the order of tests has to stay in step with the order of drawing.
 */
#include "editor/editors/room/roomhittest.h"

#include <string>

#include "editor/editors/room/instancekeys.h"
#include "editor/editors/room/roomdrawrules.h"
#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/roomlookups.h"

namespace quendrel {
namespace {

// The row lists get one element more than this, so that a row number indexes them directly and
// element 0 stays empty.
constexpr int kRows = 72;

struct Hits {
  RoomEditorState& state;
  void Hit(std::string key) {
    // The old top must be saved before it is replaced: hits A, B, C end with C on top and B below.
    state.HoverKeyBelow = state.HoverKey;
    state.HoverKey = std::move(key);
  }
};

}  // namespace

bool HitsBaselineHandle(const Project& project, const Rroomobj& object, int roomX, int roomY) {
  const int c = RowCell(project);
  // The middle of the baseline row: with a cell of 20, baseline 5 gives 100 - 10 = 90.
  const int hy = object.baseline * c - c / 2;
  return roomX > object.x - 6 && roomX < object.x + 6 && roomY > hy - 6 && roomY < hy + 6;
}

bool HitsCharacter(const Project& project, const Rroomchar& placement, int roomX, int roomY) {
  const int index = FindCharacterIndex(project, placement.charName);
  if (index < 0 || placement.direction < 1 || placement.direction > 4) return false;
  const Rcharacter& definition = project.Characters[index];
  // Direction 4 borrows the box of action 3, even for a character with real left frames.
  const int box = placement.direction == 4 ? 3 : placement.direction;
  return roomX > placement.x && roomX < placement.x + definition.width[box] && roomY > placement.y &&
         roomY < placement.y + definition.height[box];
}

void HitTest(const Project& project, RoomEditorState& state, int x, int y) {
  state.HoverKey.clear();
  state.HoverKeyBelow.clear();
  const Rroom& room = project.Rooms[state.EditedRoom];
  // PointInRoomObject takes view coordinates and subtracts the scroll itself, while the handle and
  // character tests want room coordinates. Mixing them up goes unnoticed until the room is
  // scrolled.
  const int roomX = x + room.scrollX, roomY = y + room.scrollY;
  Hits hits{state};

  room.objects.ForEachUsed([&](int slot, const Rroomobj& o) {
    if (o.layer == 0 && PointInRoomObject(project, state, o, x, y)) hits.Hit(ObjectKey(slot));
  });

  // The middle layer and the characters, by row; each row's candidates in slot order.
  std::vector<std::vector<int>> objectsByRow(kRows + 1), charactersByRow(kRows + 1);
  room.objects.ForEachUsed([&](int slot, const Rroomobj& o) {
    if (o.layer == 1 && o.baseline >= 1 && o.baseline <= kRows) objectsByRow[static_cast<size_t>(o.baseline)].push_back(slot);
  });
  project.RoomChars.ForEachUsed([&](int entry, const Rroomchar& c) {
    if (c.room != room.name) return;
    const int index = FindCharacterIndex(project, c.charName);
    if (index < 0) return;
    const int row = FeetRow(project, project.Characters[index], c);
    // FeetRow never returns less than 1, so only the upper bound needs a check before indexing.
    if (row <= kRows) charactersByRow[static_cast<size_t>(row)].push_back(entry);
  });
  for (int row = 1; row <= kRows; ++row) {
    for (const int slot : objectsByRow[static_cast<size_t>(row)]) {
      const Rroomobj& o = room.objects[slot];
      if (PointInRoomObject(project, state, o, x, y)) hits.Hit(ObjectKey(slot));
      // Tested after its own object, so where both are hit the handle wins and the object becomes
      // the key below.
      if (FindObjectIndex(project, o.objName) > 0 && HitsBaselineHandle(project, o, roomX, roomY)) hits.Hit(HandleKey(slot));
    }
    for (const int entry : charactersByRow[static_cast<size_t>(row)])
      if (HitsCharacter(project, project.RoomChars[entry], roomX, roomY)) hits.Hit(CharacterKey(entry));
  }

  room.objects.ForEachUsed([&](int slot, const Rroomobj& o) {
    if (o.layer == 2 && PointInRoomObject(project, state, o, x, y)) hits.Hit(ObjectKey(slot));
  });
}

}  // namespace quendrel
