/*
 * Writes the scripts of a project as one text of header lines and bodies, and reads such a text
 * back. Reading goes from header to header: ParseScriptHeader recognises the line, Target finds
 * the script it belongs to, and Body moves the lines that follow into it. Items, placed
 * characters, rooms and room objects must already be in the project, since only named scripts are
 * created here. RoomSlot remembers the last room, which suits the order in which WriteScriptFile
 * puts a room's objects and cells right behind the room.
 */
#include "editor/files/scriptfile.h"

#include <cstdio>
#include <unordered_map>

#include "common/text/fields.h"
#include "editor/files/entitywriter.h"
#include "editor/files/projectheader.h"

namespace quendrel {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The header goes out even when the script is empty; for a named script that line alone recreates
// the entry on reading.
void WriteBlock(LineWriter& w, const std::string& header, const Lines& script) {
  w.Line(header);
  for (const std::string& line : script) w.Line(line);
}

// Pads with zeros, 7 giving "007", because WalkmapHeader cuts column and row by fixed widths.
std::string ThreeDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", v);
  return buf;
}

// The number in `digits`, when every character is a decimal digit.
std::optional<int> Digits(std::string_view digits) {
  // Empty input would give 0, but WalkmapHeader passes two or three characters, which also keeps
  // `v` at 999 or below.
  int v = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// A header of the form keyword + name, the name not empty.
std::optional<std::string> Named(std::string_view line, std::string_view keyword) {
  // A bare keyword with nothing behind it is no header, so such a line stays script text.
  if (!StartsWith(line, keyword) || line.size() == keyword.size()) return std::nullopt;
  return std::string(line.substr(keyword.size()));
}

std::optional<ScriptHeader> WalkmapHeader(std::string_view line) {
  // "//Walkmap #" + column (3 digits) + row (3 digits) + room; older files "//Walkmap " + 2 + 2.
  const bool current = StartsWith(line, "//Walkmap #");
  // "//Walkmap #012005Hall" gives column 12, row 5 and room "Hall" (start 11, width 3); the older
  // "//Walkmap 1205Hall" gives the same cell (start 10, width 2).
  const size_t start = current ? 11 : 10, width = current ? 3 : 2;
  // Equality is refused as well, so at least one character is left for the room name.
  if (line.size() <= start + 2 * width) return std::nullopt;
  auto x = Digits(line.substr(start, width));
  auto y = Digits(line.substr(start + width, width));
  if (!x || !y) return std::nullopt;
  ScriptHeader h{ScriptBlockKind::Walkmap, {}, std::string(line.substr(start + 2 * width)), *x, *y};
  h.name = h.room;
  return h;
}

class ScriptReader {
public:
  ScriptReader(std::string_view bytes, const std::string& fileName, Project& p, ReadReport& report)
      : r_(bytes, fileName, report), p_(p) {}
  bool Read();

private:
  // The lines up to the next header (or the end), taken from the reader.
  void Body(Lines* script);
  Lines* Target(const ScriptHeader& h, int headerLine);
  // The room's slot; a room's own blocks follow each other, so the last one found is kept.
  int RoomSlot(const std::string& name);

  LineReader r_;
  Project& p_;
  int cutscenes_ = 0;
  // The object instance's slot in that room.
  int ObjectSlot(int room, const std::string& name);

  std::string lastRoom_;
  // 0 means that no room is remembered or that the last name was not found; an unknown name is
  // therefore looked up again each time.
  int lastRoomSlot_ = 0;
  std::unordered_map<std::string, int> roomObjects_;  // of the last room: name -> first slot
};

// Searches the rooms only when the name changes, and then indexes that room's objects too.
// try_emplace keeps the first slot when two objects share a name. The remembered slots stay valid
// because this reader changes the scripts of rooms and objects, not their names or places.
int ScriptReader::RoomSlot(const std::string& name) {
  if (lastRoomSlot_ == 0 || name != lastRoom_) {
    lastRoom_ = name;
    lastRoomSlot_ = p_.Rooms.FindExact(name);
    roomObjects_.clear();
    if (lastRoomSlot_)
      p_.Rooms[lastRoomSlot_].objects.ForEachUsed([&](int slot, const Rroomobj& o) { roomObjects_.try_emplace(o.name, slot); });
  }
  return lastRoomSlot_;
}

int ScriptReader::ObjectSlot(int room, const std::string& name) {
  // This call makes roomObjects_ describe the wanted room. If the name leads to another slot, the
  // index belongs to that other room and must not be used.
  if (RoomSlot(p_.Rooms[room].name) != room) return 0;
  auto it = roomObjects_.find(name);
  return it == roomObjects_.end() ? 0 : it->second;
}

// Replaces the old script with the lines of the block. With a null `script` the lines are still
// consumed but dropped, so a block without an owner does not spill into the next one. The closing
// header is only peeked at and stays for Read.
void ScriptReader::Body(Lines* script) {
  if (script) script->clear();
  while (!r_.AtEnd()) {
    std::string_view line = r_.Peek();
    if (StartsWith(line, "//") && ParseScriptHeader(line)) return;
    if (script) script->emplace_back(line);
    r_.Skip();
  }
}

// Gives the script the block should fill, or null after a note. The header has already been taken
// from the reader, so its line number has to be passed in.
Lines* ScriptReader::Target(const ScriptHeader& h, int headerLine) {
  auto missing = [&](std::string_view what) -> Lines* {
    r_.Note(r_.FileName() + ", line " + std::to_string(headerLine) + ": no " + std::string(what) + " \"" + h.name +
            "\"; its script is left out");
    return nullptr;
  };
  switch (h.kind) {
    case ScriptBlockKind::Cutscene: {
      // cutscenes_ is the last slot filled. Slots follow the order of the file, and a repeated
      // name gets a slot of its own.
      if (cutscenes_ == p_.Cutscenes.Capacity) {
        r_.Note(r_.FileName() + ": more than 5000 named scripts; \"" + h.name + "\" left out");
        return nullptr;
      }
      Rcutscene& c = *p_.Cutscenes.Edit(++cutscenes_);
      c.name = h.name;
      p_.CompletionLists[kScriptWords].Add(h.name);
      return &c.script;
    }
    case ScriptBlockKind::Item: {
      int slot = p_.Items.FindExact(h.name);
      return slot ? &p_.Items.Edit(slot)->script : missing("item");
    }
    case ScriptBlockKind::Character: {
      int slot = p_.RoomChars.FindExact(h.name);
      return slot ? &p_.RoomChars.Edit(slot)->script : missing("placed character");
    }
    case ScriptBlockKind::Room: {
      int slot = RoomSlot(h.name);
      return slot ? &p_.Rooms.Edit(slot)->script : missing("room");
    }
    case ScriptBlockKind::Object: {
      int room = RoomSlot(h.room);
      int slot = room ? ObjectSlot(room, h.name) : 0;
      return slot ? &p_.Rooms.Edit(room)->objects.Edit(slot)->script : missing("room object");
    }
    case ScriptBlockKind::Walkmap: {
      int room = RoomSlot(h.room);
      // Tested from left to right: the cell is asked for its mark only once the room is found and
      // the row lies within the limit that WriteScriptFile also keeps to.
      if (!room || h.y > kWalkmapFileRows || p_.Rooms[room].walkmap.hasScript(h.x, h.y) != 1) {
        r_.Note(r_.FileName() + ", line " + std::to_string(headerLine) + ": no scripted walkmap cell " +
                std::to_string(h.x) + "," + std::to_string(h.y) + " in room \"" + h.room + "\"; its script is left out");
        return nullptr;
      }
      return p_.Rooms.Edit(room)->walkmap.EditScript(h.x, h.y);
    }
  }
  return nullptr;
}

bool ScriptReader::Read() {
  std::string_view line;
  // The two lines must be present, but their content is not compared with anything.
  if (!r_.Take(line, "the file header") || !r_.Take(line, "an empty line")) return false;
  while (!r_.AtEnd()) {
    // Taken before the header is skipped, so that notes name the header's own line.
    const int number = r_.LineNumber();
    std::optional<ScriptHeader> h = ParseScriptHeader(r_.Peek());
    if (!h) {
      // Lines before the first header belong to no script.
      if (!r_.Peek().empty()) r_.Note(r_.FileName() + ", line " + std::to_string(number) + ": outside any script; passed over");
      r_.Skip();
      continue;
    }
    r_.Skip();
    Body(Target(*h, number));
  }
  // This reader adds names to kScriptWords alone; the other four lists are only put in order here.
  for (int n : {kItemWords, kScriptWords, kCharInstanceWords, kRoomWords, kRoomObjectWords}) p_.CompletionLists[n].Sort();
  return true;
}

}  // namespace

// Each keyword ends in a space and letter case counts, so "//Rooms" or "//room Hall" is ordinary
// script text.
std::optional<ScriptHeader> ParseScriptHeader(std::string_view line) {
  if (!StartsWith(line, "//")) return std::nullopt;
  if (auto n = Named(line, "//Cutscene ")) return ScriptHeader{ScriptBlockKind::Cutscene, *n, {}, 0, 0};
  if (auto n = Named(line, "//Item ")) return ScriptHeader{ScriptBlockKind::Item, *n, {}, 0, 0};
  if (auto n = Named(line, "//Character ")) return ScriptHeader{ScriptBlockKind::Character, *n, {}, 0, 0};
  if (auto n = Named(line, "//Room ")) return ScriptHeader{ScriptBlockKind::Room, *n, {}, 0, 0};
  if (auto n = Named(line, "//Object ")) {
    // "//Object Door;Hall" gives instance "Door" in room "Hall"; "//Object Door" and "//Object
    // ;Hall" are no headers.
    if (n->find(';') == std::string::npos || n->front() == ';') return std::nullopt;
    return ScriptHeader{ScriptBlockKind::Object, common::GetField(*n, 1), common::GetField(*n, 2), 0, 0};
  }
  if (StartsWith(line, "//Walkmap ")) return WalkmapHeader(line);
  return std::nullopt;
}

bool ReadScriptFile(std::string_view bytes, const std::string& fileName, Project& project, ReadReport& report) {
  return ScriptReader(bytes, fileName, project, report).Read();
}

std::string WriteScriptFile(const Project& p) {
  LineWriter w;
  w.Line(kProjectFileHeader);
  w.Line("");
  p.Cutscenes.ForEachUsed([&w](int, const Rcutscene& c) { WriteBlock(w, "//Cutscene " + c.name, c.script); });
  p.Items.ForEachUsed([&w](int, const RItem& item) { WriteBlock(w, "//Item " + item.name, item.script); });
  p.RoomChars.ForEachUsed([&w](int, const Rroomchar& rc) { WriteBlock(w, "//Character " + rc.name, rc.script); });
  p.Rooms.ForEachUsed([&w](int, const Rroom& room) {
    WriteBlock(w, "//Room " + room.name, room.script);
    room.objects.ForEachUsed(
        [&](int, const Rroomobj& o) { WriteBlock(w, "//Object " + o.name + ";" + room.name, o.script); });
    room.walkmap.ForEachScript([&](int x, int y, const Lines& script) {
      // Cells in rows beyond kWalkmapFileRows are not written; Target turns the same rows away on
      // reading.
      if (y <= kWalkmapFileRows) WriteBlock(w, "//Walkmap #" + ThreeDigits(x) + ThreeDigits(y) + room.name, script);
    });
  });
  return w.Take();
}

}  // namespace quendrel
