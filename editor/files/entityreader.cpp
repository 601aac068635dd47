/*
 * Reads the entity file into a project: the mouse cursors first, then blocks in file order, each
 * picked by its header line. A block method takes its lines in sequence, with version gates
 * deciding which lines exist, and writes straight into the next table slot. Blocks for a full
 * table are still read, into a scratch record, so that the reader ends up at the next header.
 * Names of characters and objects are gathered along the way, and instances that show an unknown
 * one are dropped, so those blocks must stand before the blocks that refer to them.
 */
#include "editor/files/entityreader.h"

#include <unordered_set>

#include "common/text/fields.h"
#include "common/text/versiongate.h"
#include "editor/files/entitylines.h"
#include "editor/files/entitywriter.h"
#include "editor/files/fxshapecenter.h"
#include "editor/texts/uitexts.h"

namespace quendrel {

namespace {

using common::GateFrom;
using common::GateFrom99Passes;
using common::GateFromOr99;
using common::GetField;

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The slot a block is read into: the next free one of its table, or a scratch record that is
// thrown away once the table is full.
template <class Table, class Record>
class SlotFiller {
public:
  explicit SlotFiller(Table& table) : table_(table) {}
  Record& Next() {
    // slot_ counts the records kept, so slot_ + 1 is the next free slot. Until Keep is called,
    // another call hands out the same slot again.
    if (slot_ < Table::Capacity) return *table_.Edit(slot_ + 1);
    // Cleared each time, so that one surplus record does not show through in the next.
    scratch_ = Record{};
    return scratch_;
  }
  // The record handed out last goes into the table.
  void Keep() {
    if (slot_ < Table::Capacity) ++slot_;
  }
  // The record handed out last leaves its slot free for the next one.
  void Drop() {
    if (slot_ < Table::Capacity) table_.Free(slot_ + 1);
  }
  bool Full() const { return slot_ == Table::Capacity; }

private:
  // Held by reference: the project has to outlive the filler.
  Table& table_;
  int slot_ = 0;
  Record scratch_;
};

// The state of one pass over one file. The block methods return false just for lines that cannot
// be read; a record that is left out still counts as success, and reading goes on.
class EntityReader {
public:
  EntityReader(std::string_view bytes, const std::string& fileName, int version, Project& p, ReadReport& report)
      : r_(bytes, fileName, report), v_(version), p_(p), items_(p.Items), objects_(p.Objects),
        characters_(p.Characters), roomChars_(p.RoomChars), rooms_(p.Rooms) {}

  bool Read();

private:
  bool Cursors();
  bool Item(std::string_view header);
  bool Object(std::string_view header);
  bool Character(std::string_view header);
  bool RoomChar(std::string_view header);
  bool Room(std::string_view header);
  bool RoomObjects(Rroom& room, bool listed);
  void Full(std::string_view what);

  LineReader r_;
  int v_;
  Project& p_;
  SlotFiller<SlotTable<RItem, 1000>, RItem> items_;
  SlotFiller<SlotTable<Robj, 2000>, Robj> objects_;
  SlotFiller<SlotTable<Rcharacter, 300>, Rcharacter> characters_;
  SlotFiller<SlotTable<Rroomchar, 300>, Rroomchar> roomChars_;
  SlotFiller<SlotTable<Rroom, 1000>, Rroom> rooms_;
  std::vector<std::string> fullNoted_;
  // Names of the characters and objects read so far, for the instances' checks.
  std::unordered_set<std::string> characterNames_, objectNames_;
};

// Notes a full table once, however many surplus records follow.
void EntityReader::Full(std::string_view what) {
  for (const std::string& noted : fullNoted_)
    if (noted == what) return;
  fullNoted_.emplace_back(what);
  r_.Note(r_.FileName() + ": the table of " + std::string(what) + " is full; the rest are left out");
}

// The cursors have no header line; their place right after the file's two opening lines is what
// identifies them.
bool EntityReader::Cursors() {
  Rmouse& m = p_.MouseCursors;
  for (int s = 1; s <= Rmouse::States; ++s) {
    for (int f = 1; f <= Rmouse::FramesPerState; ++f)
      if (!r_.Take(m.frames[s][f], "cursor frame image")) return false;
    if (!TakeByte(r_, m.command[s], "cursor command") || !TakeByte(r_, m.speed[s], "cursor speed") ||
        !r_.TakeInt(m.clickPoint[s].x, "cursor click point x") || !r_.TakeInt(m.clickPoint[s].y, "cursor click point y"))
      return false;
  }
  return true;
}

bool EntityReader::Item(std::string_view header) {
  if (items_.Full()) Full("items");
  RItem& item = items_.Next();
  item.name = Column(header, 8);
  // Files from before version 22 hold state 1 alone; the other states keep this speed.
  item.speed.Fill(20);
  const int states = GateFrom(v_, 22) ? RItem::States : 1;
  for (int s = 1; s <= states; ++s) {
    for (int f = 1; f <= RItem::FramesPerState; ++f) {
      std::string_view line;
      if (!r_.Take(line, "item frame")) return false;
      // Skipping it here means that no frame storage is touched for it.
      if (line == ";") continue;  // an unused frame
      ItemFrame fr{std::string(common::FieldView(line, 1)), common::UnescapeSemicolons(common::FieldView(line, 2))};
      if (!(fr == ItemFrame{})) *item.frames.Edit(s, f) = std::move(fr);
    }
    if (!TakeByte(r_, item.speed[s], "item speed")) return false;
  }
  // Has to be tested before Keep: keeping record 1000 fills the table, and a test after that would
  // leave its name out of the word list.
  if (!items_.Full()) p_.CompletionLists[kItemWords].Add(item.name);
  items_.Keep();
  return true;
}

bool EntityReader::Object(std::string_view header) {
  if (objects_.Full()) Full("objects");
  Robj& obj = objects_.Next();
  obj.name = Column(header, 10);
  if (!ReadObjectBody(r_, obj, GateFrom99Passes(v_, 1))) return false;
  // A surplus object is not entered, so room instances that show it are dropped later on.
  if (!objects_.Full() && !obj.name.empty()) objectNames_.insert(obj.name);
  objects_.Keep();
  return true;
}

bool EntityReader::Character(std::string_view header) {
  if (characters_.Full()) Full("characters");
  Rcharacter& c = characters_.Next();
  c.name = Column(header, 13);
  c.startZoom = 100;
  // Names for files that store none: 1 to 16 become "Extra 1" to "Extra 16", and from 17 on they
  // come from the texts starting at 410, so 18 takes text 411.
  for (int k = 1; k <= Rcharacter::ExtraActions; ++k)
    c.extraNames[k] = k <= 16 ? "Extra " + std::to_string(k) : GetLangText(410 + k - 17);
  if (!r_.TakeInt(c.textColor, "character text colour") || !TakeByte(r_, c.walkSpeed, "character walk speed")) return false;
  // The gate for version 8 comes up three times because lines of later versions stand between
  // those of version 8. The checks must stay in the order of the lines, or the values after them
  // are read from the wrong line.
  if (GateFrom(v_, 8) && !(r_.TakeBool(c.noZoom, "character no zoom") && r_.TakeBool(c.realLeft, "character real left")))
    return false;
  if (GateFrom(v_, 12) && !r_.TakeBool(c.memResident, "character memory resident")) return false;
  if (GateFrom(v_, 21) && !r_.TakeBool(c.ghost, "character ghost")) return false;
  if (GateFrom(v_, 8) && !r_.Take(c.walkSound, "character walk sound")) return false;
  if (GateFrom(v_, 20)) {
    std::string_view line;
    if (!r_.Take(line, "character extra animation names")) return false;
    for (int k = 1; k <= Rcharacter::ExtraActions; ++k) {
      std::string name = GetField(line, k);
      // When the file has the names line, an empty field gives "Extra " and the number for any k,
      // in place of the default set above.
      c.extraNames[k] = name.empty() ? "Extra " + std::to_string(k) : std::move(name);
    }
  }
  if (GateFrom(v_, 8) && !r_.TakeInt(c.font, "character font")) return false;
  // Without this line the start zoom stays at the 100 set above.
  if (GateFrom(v_, 9) && !r_.TakeInt(c.startZoom, "character start zoom")) return false;
  for (int a = 1; a <= Rcharacter::Actions; ++a) {
    if (!TakeWord(r_, c.width[a], "action width") || !TakeWord(r_, c.height[a], "action height") ||
        !r_.TakeInt(c.footpoint[a].x, "foot point x") || !r_.TakeInt(c.footpoint[a].y, "foot point y") ||
        !ReadFrameLines(r_, c.frames, a, "character frame") || !TakeByte(r_, c.speed[a], "action speed"))
      return false;
  }
  if (!characters_.Full() && !c.name.empty()) characterNames_.insert(c.name);
  characters_.Keep();
  return true;
}

bool EntityReader::RoomChar(std::string_view header) {
  Rroomchar& rc = roomChars_.Next();
  rc.name = Column(header, 14);
  if (!r_.Take(rc.charName, "placed character's character") || !r_.Take(rc.room, "placed character's room") ||
      !r_.TakeInt(rc.x, "placed character x") || !r_.TakeInt(rc.y, "placed character y") ||
      !TakeByte(r_, rc.direction, "placed character direction") || !r_.TakeBool(rc.movable, "placed character movable") ||
      !r_.TakeBool(rc.locked, "placed character locked"))
    return false;
  // Checked after all seven lines are taken, so the reader is at the next header either way. The
  // name must match exactly, case included. Drop frees the slot that was already written to.
  if (!characterNames_.count(rc.charName)) {
    roomChars_.Drop();
    return true;
  }
  // Comes after the name check, so a placed character that would be dropped anyway does not cause
  // a note about a full table.
  if (roomChars_.Full()) {
    Full("placed characters");
    return true;
  }
  p_.CompletionLists[kCharInstanceWords].Add(rc.name);
  roomChars_.Keep();
  return true;
}

// Reads the instances that follow a room's walkmap line, up to the first line with another start.
// `listed` is false for a room that is itself left out, which keeps its instance names out of the
// word list.
bool EntityReader::RoomObjects(Rroom& room, bool listed) {
  int slot = 0;
  while (!r_.AtEnd() && StartsWith(r_.Peek(), ";;Roomobject")) {
    std::string_view header;
    r_.Take(header, "room object");
    Rroomobj o;
    o.name = Column(header, 14);
    if (!ReadRoomObjectFields(r_, o)) return false;
    // Passed over without a note, and without using up a slot: the instances kept fill the slots
    // from 1 with no gaps.
    if (!objectNames_.count(o.objName)) continue;
    if (slot == Rroom::ObjectSlots) {
      r_.Note(r_.FileName() + ": room \"" + room.name + "\" holds more than 200 objects; \"" + o.name + "\" left out");
      continue;
    }
    if (listed) p_.CompletionLists[kRoomObjectWords].Add(o.name);
    *room.objects.Edit(++slot) = std::move(o);
  }
  return true;
}

bool EntityReader::Room(std::string_view header) {
  // Remembered now, because Keep may fill the table with this very room, which still belongs in
  // the word lists.
  const bool full = rooms_.Full();
  if (full) Full("rooms");
  Rroom& room = rooms_.Next();
  room.name = Column(header, 8);
  // Stays in force for versions that have no zoom line.
  room.zoomFactor = 3;
  for (int k = 1; k <= Rroom::FxShapes; ++k) room.fxShapes[k] = DefaultFxShape(k);
  for (int32_t* v : {&room.width, &room.height, &room.scrollX, &room.scrollY, &room.depthLine1, &room.depthLine2})
    if (!r_.TakeInt(*v, "room size, scroll position or depth line")) return false;
  if (GateFromOr99(v_, 5) && !r_.TakeInt(room.zoomFactor, "room zoom factor")) return false;
  if (!r_.Take(room.background, "room background")) return false;
  if (GateFrom99Passes(v_, 1) && !r_.Take(room.parallax, "room parallax")) return false;
  if (GateFromOr99(v_, 19) && !r_.TakeBool(room.doubleWalkmap, "room double walkmap")) return false;
  // No marker line announces the shapes here; the version alone decides whether they are present.
  // Otherwise the defaults above remain.
  if (GateFromOr99(v_, 18))
    for (int k = 1; k <= Rroom::FxShapes; ++k)
      if (!ReadFxShapeLines(r_, room.fxShapes[k])) return false;
  std::string_view inv;
  if (!r_.TakeBool(room.invField, "room inventory field") || !r_.Take(inv, "room inventory field place") ||
      !r_.ToInt(GetField(inv, 1), room.invX, "inventory x") || !r_.ToInt(GetField(inv, 2), room.invY, "inventory y") ||
      !r_.ToInt(GetField(inv, 3), room.invCols, "inventory columns") ||
      !r_.ToInt(GetField(inv, 4), room.invRows, "inventory rows"))
    return false;
  double* spacing[] = {&room.invSpacingX, &room.invSpacingY};
  for (int k = 0; k < 2; ++k) {
    // Fields 5 and 6 may be empty or absent; the spacing is then 1.0.
    std::string text = GetField(inv, 5 + k);
    *spacing[k] = 1.0;
    if (!text.empty() && !r_.ToReal(text, *spacing[k], "inventory spacing")) return false;
  }
  if (!ReadWalkmapLine(r_, room.walkmap) || !RoomObjects(room, !full)) return false;
  if (!full) p_.CompletionLists[kRoomWords].Add(room.name);
  rooms_.Keep();
  return true;
}

bool EntityReader::Read() {
  std::string_view line;
  // The first two lines are taken without a look at what they say.
  if (!r_.Take(line, "the file header") || !r_.Take(line, "an empty line") || !Cursors()) return false;
  while (!r_.AtEnd()) {
    // The view is still used after Skip has moved on, so it has to stay valid beyond the current
    // line.
    std::string_view header = r_.Peek();
    bool ok = true;
    if (StartsWith(header, "//Item")) {
      r_.Skip();
      ok = Item(header);
    } else if (StartsWith(header, "//Object")) {
      r_.Skip();
      ok = Object(header);
    } else if (StartsWith(header, "//Character")) {
      r_.Skip();
      ok = Character(header);
    } else if (StartsWith(header, "//Rcharacter")) {
      r_.Skip();
      ok = RoomChar(header);
    } else if (StartsWith(header, "//Room")) {
      r_.Skip();
      ok = Room(header);
    } else {
      // Unlike a bad value inside a block, a stray line does not stop the read. Its number is
      // asked for before the Skip, so that the note names the right line.
      if (!header.empty())
        r_.Note(r_.FileName() + ", line " + std::to_string(r_.LineNumber()) + ": not a block header; passed over");
      r_.Skip();
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace

// Squares of 100 x 100 side by side with gaps of 5: shape 1 spans x 105 to 205, shape 2 spans 210
// to 310, both from y 100 to 200. The centre comes last because it depends on the corners.
Rfxshape DefaultFxShape(int k) {
  Rfxshape s;
  s.mirrorLine = 15;
  s.offsetX = -10;
  s.offsetY = -7;
  s.strength = 125;
  const int32_t left = 105 * k;
  s.corners[1] = {left, 100};
  s.corners[2] = {left + 100, 100};
  s.corners[3] = {left + 100, 200};
  s.corners[4] = {left, 200};
  calcziehpunkt(s);
  return s;
}

// Filling begins at slot 1 of each table, so the project should come in with empty tables. After a
// false return it still holds the blocks read up to the error.
bool ReadEntityFile(std::string_view bytes, const std::string& fileName, int version, Project& project,
                    ReadReport& report) {
  return EntityReader(bytes, fileName, version, project, report).Read();
}

}  // namespace quendrel
