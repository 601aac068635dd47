/*
 * Turns the text of game.002 into the tables of the World: cursors first, then one block after
 * another, chosen by its header line, until the text ends. Reading is strictly by position, so
 * each reader must take exactly the lines its file version wrote, or everything after it shifts.
 * Blocks also lean on earlier ones: rooms look up objects and placed characters look up characters
 * that have been read before them. The settings must be in the World already, since the file
 * version, coin interface and cell size steer the reading. Errors are kept in the reader, and walk
 * targets are set at the end if there were none.
 */
#include "engine/loader/entityreader.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "common/text/versiongate.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

using common::GateFrom;
using common::GateFrom99Passes;
using common::GateFromOr99;

// Names are stored in lower case so that later comparisons with == do not depend on how the file
// spells them.
std::string Lower(std::string_view text) { return common::LowerCase(text); }

// The first Objects slot of each name read so far: FindObjectIndex without scanning the table
// for every placed object.
using ObjectSlots = std::unordered_map<std::string, int>;

// An unknown name gives -1, so an object placed before its own block has been read is not found.
int ObjectIndex(const World& world, const ObjectSlots& slots, const std::string& name) {
  if (name.empty()) return FindObjectIndex(world, name);  // the first free slot
  const auto it = slots.find(name);
  return it == slots.end() ? -1 : it->second;
}

// Fails when a table is full; true when one more entry fits.
bool Fits(GameTextReader& reader, int count, int capacity, const char* kind) {
  // The count is that of entries already stored: with a capacity of 100, 99 passes and 100 fails.
  // Callers raise the count only after this check.
  if (count < capacity) return true;
  reader.Fail("more than " + std::to_string(capacity) + " " + kind +
              "; the engine holds no more");
  return false;
}

// Coordinates do not count: a frame with a position but no image or script is stored, yet does not
// lengthen the animation.
bool HasContent(const Rframe& frame) {
  return !frame.image1.empty() || !frame.image2.empty() || !frame.script.empty();
}

// The 30 frames of an object state or a character animation, three lines each, written only
// where they hold something so that empty grids stay unallocated. Returns the last used frame.
template <typename Grid>
int ReadFrames(GameTextReader& reader, Grid& grid, int row) {
  int last = 0;
  for (int f = 1; f <= kObjectFrames; ++f) {
    // All three lines are taken even for an empty frame, because the file writes every frame and
    // the next one starts right behind.
    const std::string_view image1 = reader.Line();
    const std::string_view image2 = reader.Line();
    const std::string_view place = reader.Line();
    const int x1 = reader.Int(common::FieldView(place, 1));
    const int y1 = reader.Int(common::FieldView(place, 2));
    const int x2 = reader.Int(common::FieldView(place, 3));
    const int y2 = reader.Int(common::FieldView(place, 4));
    const std::string_view script = common::FieldView(place, 5);
    // Leaves before anything is stored from a frame that was not read properly.
    if (!reader.ok()) return last;
    if (image1.empty() && image2.empty() && script.empty() && x1 == 0 && y1 == 0 && x2 == 0 &&
        y2 == 0) {
      continue;
    }
    Rframe& frame = grid[row][f];
    frame.image1 = std::string(image1);
    frame.image2 = std::string(image2);
    // Unescaped only after the fields are cut, so a semicolon belonging to the script does not end
    // its field.
    frame.script = common::UnescapeSemicolons(script);
    frame.x1 = x1;
    frame.y1 = y1;
    frame.x2 = x2;
    frame.y2 = y2;
    frame.imageSlot1 = -99;
    frame.imageSlot2 = -99;
    // Gaps are included: with frames 1, 2 and 5 filled the result is 5, not 3.
    if (HasContent(frame)) last = f;
  }
  return last;
}

// A cursor is its frame lines, then command, speed and click point. Frame and delay counters start
// at 1, as the frames are numbered from 1.
void ReadCursors(GameTextReader& reader, Rmouse& mouse) {
  for (int c = 1; c <= kCursors; ++c) {
    int last = 0;
    for (int f = 1; f <= kCursorFrames; ++f) {
      mouse.frames[c][f] = reader.StringLine();
      // The count is the number of the last filled frame, so empty ones in between still belong to
      // the animation.
      if (!mouse.frames[c][f].empty()) last = f;
    }
    mouse.command[c] = reader.IntLine();
    mouse.speed[c] = reader.IntLine();
    mouse.clickPoint[c].x = reader.IntLine();
    mouse.clickPoint[c].y = reader.IntLine();
    mouse.delayCount[c] = 1;
    mouse.frame[c] = 1;
    mouse.frameCount[c] = last;
  }
}

// Decides what the right button does and must run after ReadCursors. Mode 1, cycling through the
// verb cursors, needs a picture in one of slots 2 to 9; the automatic coin popup and
// rightKeepsCommand each force mode 2.
void SetRightMode(const World& world, Rmouse& mouse) {
  mouse.current = 1;
  mouse.rightMode = 2;
  if (!(world.game.CoinInterfaceOn && world.game.CoinAutoPopup)) {
    for (int c = 2; c <= 9; ++c) {
      if (!mouse.frames[c][1].empty()) mouse.rightMode = 1;
    }
  }
  if (mouse.rightKeepsCommand) mouse.rightMode = 2;
}

void ReadItem(GameTextReader& reader, World& world, std::string_view header) {
  if (!Fits(reader, world.ItemCount, decltype(world.Items)::kCapacity, "items")) return;
  RItem& item = world.Items[++world.ItemCount];
  // Column 8 is the first one after "//Item " with its seven characters; the other block readers
  // cut their headers the same way, each at its own length.
  item.name = Lower(Columns(header, 8));
  // Files before version 22 hold a single state; asking them for more would eat the lines of the
  // next block.
  const int states = GateFrom(world.game.FileVersion, 22) ? kItemStates : 1;
  for (int s = 1; s <= states; ++s) {
    int last = 0;
    for (int f = 1; f <= kItemFrames; ++f) {
      const std::string_view line = reader.Line();
      const std::string_view image = common::FieldView(line, 1);
      const std::string_view script = common::FieldView(line, 2);
      // Empty frames are left untouched, and the last filled one gives the state's frame count.
      if (image.empty() && script.empty()) continue;
      ItemFrame& frame = item.frames[s][f];
      frame.image = std::string(image);
      frame.script = common::UnescapeSemicolons(script);
      last = f;
    }
    item.speed[s] = reader.IntLine();
    item.delayCount[s] = 1;
    item.frame[s] = 1;
    item.frameCount[s] = last;
  }
}

void ReadObject(GameTextReader& reader, World& world, ObjectSlots& slots,
                std::string_view header) {
  if (!Fits(reader, world.ObjectCount, decltype(world.Objects)::kCapacity, "objects")) return;
  Robj& object = world.Objects[++world.ObjectCount];
  object.name = Lower(Columns(header, 10));
  // emplace keeps an existing entry, so of two objects with the same name the first is the one
  // rooms refer to.
  slots.emplace(object.name, world.ObjectCount);
  object.width = static_cast<std::uint16_t>(reader.IntLine());
  object.height = static_cast<std::uint16_t>(reader.IntLine());
  // Without the gate an older file's next line, which belongs to the first frame, would be taken
  // for this flag.
  if (GateFrom99Passes(world.game.FileVersion, 1)) object.lighten = reader.BoolLine();
  for (int s = 1; s <= kObjectStates; ++s) {
    object.frameCount[s] = static_cast<std::uint8_t>(ReadFrames(reader, object.frames, s));
    object.speed[s] = static_cast<std::uint8_t>(reader.IntLine());
  }
}

// Reads the general fields, then for every animation its size, foot point, frames and speed. The
// order of the gated fields is the order of the file, not of the version numbers.
void ReadCharacter(GameTextReader& reader, World& world, std::string_view header) {
  if (!Fits(reader, world.CharacterCount, decltype(world.Characters)::kCapacity, "characters")) {
    return;
  }
  const int v = world.game.FileVersion;
  Rcharacter& character = world.Characters[++world.CharacterCount];
  character.name = Lower(Columns(header, 13));
  character.textColor = static_cast<std::uint32_t>(reader.IntLine());
  character.walkSpeed = reader.IntLine();
  // The gates for 12, 21 and 20 lie inside this one, as their lines sit between those that came
  // with version 8.
  if (GateFrom(v, 8)) {
    character.noZoom = reader.BoolLine();
    character.realLeft = reader.BoolLine();
    if (GateFrom(v, 12)) character.memResident = reader.BoolLine();
    if (GateFrom(v, 21)) character.ghost = reader.BoolLine();
    character.walkSound = reader.StringLine();
    if (GateFrom(v, 20)) {
      // One line carries all the extra names as fields; missing ones become empty names.
      const std::string_view names = reader.Line();
      for (int n = 1; n <= kExtraAnimations; ++n) {
        character.extraNames[n] = Lower(common::FieldView(names, n));
      }
    }
    character.font = reader.IntLine();
  }
  if (GateFrom(v, 9)) character.startZoom = reader.IntLine();
  for (int a = 1; a <= kAnimations; ++a) {
    character.width[a] = static_cast<std::uint16_t>(reader.IntLine());
    character.height[a] = static_cast<std::uint16_t>(reader.IntLine());
    character.footpoint[a].x = reader.IntLine();
    character.footpoint[a].y = reader.IntLine();
    character.frameCount[a] = static_cast<std::uint8_t>(ReadFrames(reader, character.frames, a));
    character.speed[a] = static_cast<std::uint8_t>(reader.IntLine());
  }
}

// Copies walk sound and start zoom from the character it is based on, so the character's block has
// to come earlier in the file.
void ReadPlacedCharacter(GameTextReader& reader, World& world, std::string_view header) {
  if (!Fits(reader, world.RoomCharCount, decltype(world.RoomChars)::kCapacity,
            "placed characters")) {
    return;
  }
  Rroomchar& placed = world.RoomChars[++world.RoomCharCount];
  placed.name = Lower(Columns(header, 14));
  placed.charName = Lower(reader.Line());
  placed.charIndex = FindCharacterIndex(world, placed.charName);
  placed.room = Lower(reader.Line());
  placed.x = static_cast<float>(reader.IntLine());
  placed.y = static_cast<float>(reader.IntLine());
  placed.direction = static_cast<std::uint8_t>(reader.IntLine());
  placed.movable = reader.BoolLine();
  // The line is not used but must be consumed to keep the following block header in place.
  reader.Skip();  // locked (editor only)

  const World& read = world;
  const Rcharacter& character = read.Characters[placed.charIndex];
  // Direction 4 shares animation 3; the other directions use the animation of their own number.
  placed.animation = placed.direction == 4 ? 3 : placed.direction;
  placed.walkSound = character.walkSound;
  placed.zoom = placed.zoomTarget = character.startZoom;
  auto namesImage = [&](int animation) {
    const Rframe& frame = character.frames[animation][1];
    return !frame.image1.empty() || !frame.image2.empty();
  };
  // Only the first frame of animations 13 and 14 is looked at; an image in either is enough.
  placed.turnFrontBeforeIdle = namesImage(13) || namesImage(14);
  // The file's position is moved by the foot point, so x 200 with a foot at 30 becomes 230. The
  // foot point is taken by direction, so direction 4 uses its own and not that of animation 3.
  const IntPoint foot = character.footpoint[placed.direction];
  placed.x += static_cast<float>(foot.x);
  placed.y += static_cast<float>(foot.y);
}

void ReadShape(GameTextReader& reader, Rfxshape& shape) {
  const std::string_view flags = reader.Line();
  shape.active = reader.Bool(common::FieldView(flags, 1));
  // A flags line with one field leaves roomRelative at its default.
  if (!common::FieldView(flags, 2).empty()) shape.roomRelative = reader.Bool(common::FieldView(flags, 2));
  shape.style = reader.IntLine();
  shape.roomName = reader.StringLine();
  shape.mirrorLine = reader.IntLine();
  shape.offsetX = reader.IntLine();
  shape.offsetY = reader.IntLine();
  shape.strength = reader.IntLine();
  // Zero is raised to 1, so a shape read here does not have a strength of zero.
  if (shape.strength == 0) shape.strength = 1;
  const std::string_view corners = reader.Line();
  for (int k = 1; k <= 4; ++k) {
    // The line holds x and y in turn: corner 2 takes fields 3 and 4.
    shape.corners[k].x = reader.Int(common::FieldView(corners, 2 * k - 1));
    shape.corners[k].y = reader.Int(common::FieldView(corners, 2 * k));
  }
}

// Two characters per cell, x outer and y inner, over the old 96 x 48 or the full 192 x 96 grid.
void ReadWalkmap(GameTextReader& reader, Walkmap& walkmap) {
  const std::string_view line = reader.Line();
  if (!reader.ok()) return;
  // The length alone tells the layouts apart. The small grid needs 2 * 96 * 48 = 9216 characters,
  // the full one 2 * 192 * 96 = 36864, and the limit lies between them.
  const bool large = line.size() >= kLargeWalkmapLine;
  const int width = large ? Walkmap::kWidth : Walkmap::kWidth / 2;
  const int height = large ? Walkmap::kHeight : Walkmap::kHeight / 2;
  const auto needed = static_cast<std::size_t>(2 * width * height);
  if (line.size() < needed) {
    reader.Fail("the walk-map line has " + std::to_string(line.size()) + " characters, " +
                std::to_string(needed) + " expected for " + std::to_string(width) + " x " +
                std::to_string(height) + " cells");
    return;
  }
  // A small-grid line may run longer than needed, and its rest is ignored; the full grid must
  // match exactly.
  if (large && line.size() > needed) {
    reader.Fail("the walk-map line has " + std::to_string(line.size()) +
                " characters, more than the " + std::to_string(needed) + " of the full grid");
    return;
  }
  // Cleared only after the length checks, so a bad line leaves the map as it was. With the small
  // grid the cells beyond it stay cleared.
  walkmap.Clear();
  std::size_t p = 0;
  for (int x = 1; x <= width; ++x) {
    for (int y = 1; y <= height; ++y) {
      WalkmapCell& cell = walkmap.cell(x, y);
      // The first character of a pair blocks the cell, the second marks a script. In the small
      // grid column 2 starts at character 96, after 48 cells of two.
      cell.blocked = line[p] == '1' ? 1 : 0;
      cell.hasScript = line[p + 1] == '1' ? 1 : 0;
      p += 2;
    }
  }
}

void ReadRoomObject(GameTextReader& reader, const World& world, const ObjectSlots& slots,
                    Rroom& room, std::string_view header) {
  // The limit is per room, as the count starts again at zero in ReadRoom.
  if (!Fits(reader, room.objectCount, kRoomObjects, "objects in one room")) return;
  Rroomobj& placed = room.objects[++room.objectCount];
  placed.name = Lower(Columns(header, 14));
  placed.objName = Lower(reader.Line());
  placed.objIndex = ObjectIndex(world, slots, placed.objName);
  placed.x = static_cast<float>(reader.IntLine());
  placed.y = static_cast<float>(reader.IntLine());
  // The target is the object's own place, so nothing starts to move after loading, and a fast
  // forward leaves the object where it is.
  placed.targetX = static_cast<int>(common::Round(placed.x));
  placed.targetY = static_cast<int>(common::Round(placed.y));
  placed.state = reader.IntLine();
  placed.layer = reader.IntLine();
  placed.baseline = reader.IntLine();
  reader.Skip();  // locked (editor only)
}

void ReadRoom(GameTextReader& reader, World& world, const ObjectSlots& slots,
              std::string_view header) {
  if (!Fits(reader, world.RoomCount, decltype(world.Rooms)::kCapacity, "rooms")) return;
  const int v = world.game.FileVersion;
  Rroom& room = world.Rooms[++world.RoomCount];
  room.objectCount = 0;
  room.name = Lower(Columns(header, 8));
  room.width = reader.IntLine();
  room.height = reader.IntLine();
  room.light = room.lightTarget = RgbInt{};
  // Scroll and light start equal to their targets, so the room opens without a scroll or a light
  // change under way.
  room.scrollX = room.targetScrollX = reader.IntLine();
  room.scrollY = room.targetScrollY = reader.IntLine();
  room.depthLine1 = reader.IntLine();
  room.depthLine2 = reader.IntLine();
  // Files without this line get a zoom factor of 3.
  room.zoomFactor = GateFromOr99(v, 5) ? reader.IntLine() : 3;
  room.background = reader.StringLine();
  if (GateFrom99Passes(v, 1)) room.parallax = reader.StringLine();
  room.doubleWalkmap = GateFromOr99(v, 19) ? reader.BoolLine() : false;
  if (GateFromOr99(v, 18)) {
    for (int k = 1; k <= kFxShapes; ++k) ReadShape(reader, room.fxShapes[k]);
  }
  room.invField = reader.BoolLine();
  const std::string_view inventory = reader.Line();
  room.invX = reader.Int(common::FieldView(inventory, 1));
  room.invY = reader.Int(common::FieldView(inventory, 2));
  room.invCols = reader.Int(common::FieldView(inventory, 3));
  room.invRows = reader.Int(common::FieldView(inventory, 4));
  const std::string_view spacingX = common::FieldView(inventory, 5);
  const std::string_view spacingY = common::FieldView(inventory, 6);
  // An inventory line with only four fields gets a spacing of 1.0 both ways.
  room.invSpacingX = spacingX.empty() ? 1.0 : reader.Real(spacingX);
  room.invSpacingY = spacingY.empty() ? 1.0 : reader.Real(spacingY);
  ReadWalkmap(reader, room.walkmap);
  // Peeks first, so a header that is not a placed object stays unread for the loop in
  // ReadEntities.
  while (reader.ok() && Begins(reader.Peek(), ";;Roomobject")) {
    const std::string_view objectHeader = reader.Line();
    ReadRoomObject(reader, world, slots, room, objectHeader);
  }
}

// Walk target and last cell of every placed character: the cell of its start position in its
// room's walk grid.
void SetWalkTargets(World& world) {
  const World& read = world;
  for (int i = 1; i <= world.RoomCharCount; ++i) {
    Rroomchar& placed = world.RoomChars[i];
    const int room = FindRoomIndex(read, placed.room);
    // The cell size depends on the room's walk map, and a room that is not found counts as one
    // with the normal size.
    const bool fine = room > 0 && read.Rooms[room].doubleWalkmap;
    const double cell = fine ? world.game.FineCellSize : world.game.CellSize;
    // The position already includes the foot point: x 230 with cells of 10 gives 23 + 1 = cell 24.
    placed.walkTargetX = static_cast<int>(common::Trunc(placed.x / cell)) + 1;
    placed.walkTargetY = static_cast<int>(common::Trunc(placed.y / cell)) + 1;
    // Last cell and target are the same, so the character starts out standing still.
    placed.lastCellX = placed.walkTargetX;
    placed.lastCellY = placed.walkTargetY;
  }
}

}  // namespace

void ReadEntities(GameTextReader& reader, World& world) {
  world.RoomCount = 0;
  world.RoomCharCount = 0;
  world.ItemCount = 0;
  reader.Skip();
  reader.Skip();
  ReadCursors(reader, world.MouseCursors);
  // Needs the cursor frames just read and the coin settings from game.001.
  SetRightMode(world, world.MouseCursors);
  ObjectSlots objects;
  while (!reader.AtEnd()) {
    const std::string_view header = reader.Line();
    if (Begins(header, "//Item")) {
      ReadItem(reader, world, header);
    } else if (Begins(header, "//Object")) {
      ReadObject(reader, world, objects, header);
    } else if (Begins(header, "//Character")) {
      ReadCharacter(reader, world, header);
    } else if (Begins(header, "//Rcharacter")) {
      ReadPlacedCharacter(reader, world, header);
    } else if (Begins(header, "//Room")) {
      ReadRoom(reader, world, objects, header);
    } else {
      reader.Fail("a block header (//Item, //Object, //Character, //Rcharacter or //Room) "
                  "expected");
    }
  }
  // Waits for the end of the text because a character may be placed before its room's block has
  // come. The check keeps a missing cell size from becoming a divisor.
  if (reader.ok() && world.game.CellSize > 0) SetWalkTargets(world);
}

}  // namespace quenplay
