/*
 * Cuts the script text into blocks, a header line and the lines up to the next header, and moves
 * each block's lines into the world entry the header names. IsScriptHeader decides where a block
 * ends, so the header branches in ReadScripts and that test must accept the same forms. Lookups
 * turns names into table slots, and Previous carries the last slots found from block to block for
 * headers whose name is not found. The item, character and room tables must be filled before
 * ReadScripts runs, because the name lookups are built once at its start.
 */
#include "engine/loader/scriptreader.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "engine/world/scriptlists.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

bool AllDigits(std::string_view text) {
  // An empty piece is not a number, so a header that ends before its digits does not match.
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Does not check its input. The callers pass two or three characters that the header tests have
// already found to be digits, so the value stays below 1000.
int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The length is tested too because Columns returns less at the end of a line: "//Walkmap #012"
// would otherwise pass with three digits.
bool IsNewWalkmapHeader(std::string_view line) {
  return Begins(line, "//Walkmap #") && AllDigits(Columns(line, 12, 6)) &&
         Columns(line, 12, 6).size() == 6;
}

bool IsOldWalkmapHeader(std::string_view line) {
  return Begins(line, "//Walkmap ") && !Begins(line, "//Walkmap #") &&
         AllDigits(Columns(line, 11, 4)) && Columns(line, 11, 4).size() == 4;
}

// The indexes the previous blocks resolved to; an unknown name falls back on them.
struct Previous {
  // 0 means that no block has resolved a name yet; table slots start at 1.
  int item = 0;
  int roomChar = 0;
  int room = 0;
  int object = 0;
};

using NameSlots = std::unordered_map<std::string, int>;

// The first (or the last) slot 1..count of each name of a table.
template <typename Table>
NameSlots SlotsByName(const Table& table, int count, bool last = false) {
  // emplace keeps an existing entry while the assignment overwrites it. With "hall" in slots 2 and
  // 5 the first lookup gives 2 and the last gives 5.
  NameSlots slots;
  for (int i = 1; i <= count; ++i) {
    if (last) {
      slots[table[i].name] = i;
    } else {
      slots.emplace(table[i].name, i);
    }
  }
  return slots;
}

int Slot(const NameSlots& slots, const std::string& name) {
  const auto it = slots.find(name);
  return it == slots.end() ? 0 : it->second;
}

// The name lookups of the blocks, over the tables game.002 filled.
class Lookups {
 public:
  explicit Lookups(const World& world)
      : world_(world),
        items_(SlotsByName(world.Items, world.ItemCount)),
        roomChars_(SlotsByName(world.RoomChars, world.RoomCharCount)),
        firstRooms_(SlotsByName(world.Rooms, world.RoomCount)),
        lastRooms_(SlotsByName(world.Rooms, world.RoomCount, true)) {}

  int Item(const std::string& name) const { return Slot(items_, name); }
  int RoomChar(const std::string& name) const { return Slot(roomChars_, name); }
  int FirstRoom(const std::string& name) const { return Slot(firstRooms_, name); }
  int LastRoom(const std::string& name) const { return Slot(lastRooms_, name); }
  // The first of the room's 200 object slots with the name.
  int RoomObject(int room, const std::string& name) {
    // A room's objects are indexed on the first request and kept for later blocks. The room
    // indexes the table directly, so the caller must have tested it with InRange.
    auto it = roomObjects_.find(room);
    if (it == roomObjects_.end()) {
      it = roomObjects_.emplace(room, SlotsByName(world_.Rooms[room].objects, kRoomObjects)).first;
    }
    return Slot(it->second, name);
  }

 private:
  const World& world_;
  NameSlots items_, roomChars_, firstRooms_, lastRooms_;
  std::unordered_map<int, NameSlots> roomObjects_;
};

// Takes the last room of a name, where "//Room " blocks take the first. An unknown name leaves
// previous.room alone, and that slot is shared by the room, object and walk-map blocks.
int RoomFor(const Lookups& lookups, const std::string& name, Previous& previous) {
  if (const int room = lookups.LastRoom(name)) previous.room = room;
  return previous.room;
}

// Hands the block's lines to their list and strips its comments.
void Store(World& world, StringList& target, StringList&& lines, int kind, int a, int b = 0,
           int c = 0) {
  // The lines replace the old list, so of two blocks for one entry the later one stays. They must
  // be in place before the stripping, which gets only the kind and the indexes; these must name
  // the same list as target.
  target = std::move(lines);
  if (!target.empty()) StripScriptComments(world, kind, a, b, c);
}

}  // namespace

bool IsScriptHeader(std::string_view line) {
  if (!Begins(line, "//")) return false;
  if (Begins(line, "//Cutscene ") || Begins(line, "//Item ") || Begins(line, "//Character ") ||
      Begins(line, "//Room ")) {
    return true;
  }
  // Without a ";" after the name the line stays part of the script around it, since the room could
  // not be told from the object.
  if (Begins(line, "//Object ")) return Columns(line, 10).find(';') != std::string_view::npos;
  return IsNewWalkmapHeader(line) || IsOldWalkmapHeader(line);
}

void ReadScripts(GameTextReader& reader, World& world) {
  reader.Skip();
  reader.Skip();
  // Lines before the first block belong to no script.
  while (!reader.AtEnd() && !IsScriptHeader(reader.Peek())) reader.Skip();

  const World& read = world;
  Lookups lookups(read);
  Previous previous;
  // Until a room name is found, blocks with an unknown room point at the slot after the last room.
  // The InRange tests below guard that index.
  previous.room = world.RoomCount + 1;
  while (!reader.AtEnd()) {
    const std::string header(reader.Line());
    StringList lines;
    while (!reader.AtEnd() && !IsScriptHeader(reader.Peek())) {
      const std::string_view line = reader.Line();
      if (!line.empty()) lines.emplace_back(line);
    }

    if (Begins(header, "//Cutscene ")) {
      // Tested before the count goes up, so the slot used below stays within the table.
      if (world.CutsceneCount == decltype(world.Cutscenes)::kCapacity) {
        reader.Fail("more than 5000 named scripts; the engine holds no more");
        return;
      }
      // Named scripts need no lookup: a block takes the next free slot, even when its name was
      // used before.
      const int slot = ++world.CutsceneCount;
      world.Cutscenes[slot].name = common::LowerCase(Columns(header, 12));
      Store(world, world.Cutscenes[slot].script, std::move(lines), kNamedScript, slot);
    } else if (Begins(header, "//Item ")) {
      const std::string name = common::LowerCase(Columns(header, 8));
      if (const int item = lookups.Item(name)) previous.item = item;
      // Still 0 when no item name has been found so far; the block's lines are then dropped.
      if (previous.item > 0) {
        Store(world, world.Items[previous.item].script, std::move(lines), kItemScript,
              previous.item);
      }
    } else if (Begins(header, "//Character ")) {
      const std::string name = common::LowerCase(Columns(header, 13));
      if (const int placed = lookups.RoomChar(name)) {
        previous.roomChar = placed;
      }
      if (previous.roomChar > 0) {
        Store(world, world.RoomChars[previous.roomChar].script, std::move(lines),
              kRoomCharScript, previous.roomChar);
      }
    } else if (Begins(header, "//Room ")) {
      const std::string name = common::LowerCase(Columns(header, 8));
      if (const int room = lookups.FirstRoom(name)) previous.room = room;
      if (read.Rooms.InRange(previous.room)) {
        Store(world, world.Rooms[previous.room].script, std::move(lines), kRoomScript,
              previous.room);
      }
    } else if (Begins(header, "//Object ")) {
      const std::string_view rest = Columns(header, 10);
      const std::string objectName = common::LowerCase(common::FieldView(rest, 1));
      const int room = RoomFor(lookups, common::LowerCase(common::FieldView(rest, 2)), previous);
      if (!read.Rooms.InRange(room)) continue;
      // The object lookup covers all the room's slots, so an empty name could match a slot that
      // has no name.
      if (!objectName.empty()) {
        if (const int k = lookups.RoomObject(room, objectName)) previous.object = k;
      }
      if (previous.object > 0) {
        Store(world, world.Rooms[room].objects[previous.object].script, std::move(lines),
              kRoomObjectScript, room, previous.object);
      }
    } else {
      // Only the two walk-map forms reach this branch. "//Walkmap #012034cellar" gives x 12, y 34
      // and room "cellar"; the older "//Walkmap 0512cellar" gives x 5, y 12 and the same room.
      const bool current = IsNewWalkmapHeader(header);
      const int x = Number(Columns(header, current ? 12 : 11, current ? 3 : 2));
      const int y = Number(Columns(header, current ? 15 : 13, current ? 3 : 2));
      const int room = RoomFor(lookups, common::LowerCase(Columns(header, current ? 18 : 15)),
                               previous);
      // Comes before the room test, so a cell outside the grid ends the reading even when the
      // block's room could not be used.
      if (!Walkmap::InRange(x, y)) {
        reader.Fail("the walk-map cell " + std::to_string(x) + ", " + std::to_string(y) +
                    " of \"" + header + "\" lies outside the 192 x 96 grid");
        return;
      }
      if (!read.Rooms.InRange(room)) continue;
      Store(world, world.Rooms[room].walkmap.script(x, y), std::move(lines), kWalkmapCellScript,
            room, x, y);
    }
  }
}

}  // namespace quenplay
