/*
 * Turns a script id into table lookups: ParseScriptId splits the id once, and the other functions
 * switch on its kind to read, write or check the matching entries. Reading and writing pick their
 * targets differently for some kinds: a room object is opened from one room and slot, but written
 * back by instance name across the rooms of that name. Opening therefore hands out a bound name,
 * which the caller has to keep and pass to WriteBackScript. A lookup result of 0 means that no
 * entry matched.
 */
#include "editor/editors/script/scriptid.h"

#include "editor/texts/uitexts.h"

namespace quendrel {
namespace {

// Three decimal digits from 0-based `pos`; 0 when they are missing or no number.
int ThreeDigitNumber(std::string_view id, size_t pos) {
  // Checking the length first keeps a truncated id from being read past its end: "60" with `pos` 1
  // gives 0. Complete digits build up from the left, so "6007Hall" gives 0, 0 and then 7.
  if (id.size() < pos + 3) return 0;
  int value = 0;
  for (size_t i = pos; i < pos + 3; ++i) {
    if (id[i] < '0' || id[i] > '9') return 0;
    value = value * 10 + (id[i] - '0');
  }
  return value;
}

// string_view::substr throws when the position lies beyond the end; this gives an empty view
// instead, so short ids parse to empty parts.
std::string_view From(std::string_view id, size_t pos) { return id.size() > pos ? id.substr(pos) : std::string_view(); }

// The target list takes the lines; the strings already there keep their storage, so writing
// back a long script on every keystroke does not allocate each line anew.
void AssignLines(Lines& target, const Lines& lines) {
  // Resizing first drops surplus old lines and adds empty ones, so each index below is valid.
  target.resize(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) target[i].assign(lines[i]);
}

void Append(Lines& to, const Lines& from) { to.insert(to.end(), from.begin(), from.end()); }

}  // namespace

// An empty id or an unknown first character leaves the kind Unknown, for which the functions below
// do nothing or answer false. Example: "5012034Hall" gives x 12, y 34 and the name "Hall", with
// "012" and "034" kept as text for the caption.
ScriptIdParts ParseScriptId(std::string_view id) {
  ScriptIdParts parts;
  if (id.empty()) return parts;
  switch (id[0]) {
    case '0': parts.kind = ScriptKind::Named; parts.name = From(id, 1); break;
    case '1': parts.kind = ScriptKind::Item; parts.name = From(id, 1); break;
    case '8': parts.kind = ScriptKind::Room; parts.name = From(id, 1); break;
    case '5':
      parts.kind = ScriptKind::WalkmapCell;
      // The id has at least one character here, so position 1 is in range even for the bare "5",
      // which gives empty digits.
      parts.xDigits = id.substr(1, 3);
      parts.yDigits = From(id, 4).substr(0, 3);
      parts.x = ThreeDigitNumber(id, 1);
      parts.y = ThreeDigitNumber(id, 4);
      parts.name = From(id, 7);
      break;
    case '6':
      parts.kind = ScriptKind::RoomObject;
      parts.slot = ThreeDigitNumber(id, 1);
      parts.name = From(id, 4);
      break;
    case '7': parts.kind = ScriptKind::RoomChar; parts.slot = ThreeDigitNumber(id, 1); break;
    default: break;
  }
  return parts;
}

std::string OpenedScript::Caption() const { return GetLangText(184) + name + suffix; }

std::string OpenedScript::Title() const {
  std::string title = name + suffix;
  // The last character is the parenthesis that closes the caption: "Hall" with " [012-034] /
  // Walkmap)" becomes "Hall [012-034] / Walkmap". An empty title must skip this, since pop_back on
  // an empty string is undefined.
  if (!title.empty()) title.pop_back();
  return title;
}

OpenedScript OpenScriptText(const Project& p, std::string_view id) {
  const ScriptIdParts id_ = ParseScriptId(id);
  OpenedScript s;
  switch (id_.kind) {
    case ScriptKind::Named:
      p.Cutscenes.ForEachUsed([&](int, const Rcutscene& c) {
        if (c.name != id_.name) return;
        s.found = true;
        // Appending joins the scripts of entries that share the name: two of them with 3 and 2
        // lines show as 5 lines in table order.
        Append(s.lines, c.script);
      });
      s.name = id_.name;
      s.suffix = GetLangText(187);
      break;
    case ScriptKind::Item:
      p.Items.ForEachUsed([&](int, const RItem& item) {
        if (item.name != id_.name) return;
        s.found = true;
        Append(s.lines, item.script);
      });
      s.name = id_.name;
      s.suffix = GetLangText(186);
      break;
    case ScriptKind::WalkmapCell:
      p.Rooms.ForEachUsed([&](int, const Rroom& room) {
        if (room.name != id_.name) return;
        s.found = true;
        Append(s.lines, room.walkmap.script(id_.x, id_.y));
      });
      s.name = id_.name;
      s.suffix = " [" + id_.xDigits + "-" + id_.yDigits + "] / Walkmap)";
      break;
    case ScriptKind::RoomObject: {
      const int room = p.Rooms.FindExact(id_.name);
      // The slot is checked in the one room FindExact returns; an unused slot leaves `found`
      // false.
      if (room == 0 || !p.Rooms[room].objects.Used(id_.slot)) break;
      const Rroomobj& object = p.Rooms[room].objects[id_.slot];
      s.found = true;
      s.lines = object.script;
      // The instance name becomes both the caption's name and the binding for later write-backs,
      // as the slot may hold another object by then.
      s.name = s.boundName = object.name;
      s.suffix = GetLangText(188);
      break;
    }
    case ScriptKind::RoomChar: {
      if (!p.RoomChars.Used(id_.slot)) break;
      const Rroomchar& c = p.RoomChars[id_.slot];
      s.found = true;
      s.lines = c.script;
      s.name = s.boundName = c.name;
      s.suffix = GetLangText(189);
      break;
    }
    case ScriptKind::Room: {
      const int room = p.Rooms.FindExact(id_.name);
      if (room == 0) break;
      s.found = true;
      s.lines = p.Rooms[room].script;
      s.name = id_.name;
      s.suffix = GetLangText(190);
      break;
    }
    case ScriptKind::Unknown: break;
  }
  // Some cases set the name and suffix without knowing whether anything matched; the reset keeps a
  // failed lookup from handing them out.
  if (!s.found) s = OpenedScript{};
  return s;
}

bool WriteBackScript(Project& p, std::string_view id, std::string_view boundName, const Lines& lines, bool typing) {
  const ScriptIdParts id_ = ParseScriptId(id);
  bool tookCellScript = false;
  switch (id_.kind) {
    case ScriptKind::Named:
      p.Cutscenes.ForEachUsed([&](int, Rcutscene& c) {
        if (c.name == id_.name) AssignLines(c.script, lines);
      });
      break;
    case ScriptKind::Item:
      p.Items.ForEachUsed([&](int, RItem& item) {
        if (item.name == id_.name) AssignLines(item.script, lines);
      });
      break;
    case ScriptKind::WalkmapCell:
      // Digits that form an out-of-range cell are dropped before EditScript's result is
      // dereferenced.
      if (!Walkmap::InRange(id_.x, id_.y)) break;
      p.Rooms.ForEachUsed([&](int, Rroom& room) {
        if (room.name != id_.name) return;
        AssignLines(*room.walkmap.EditScript(id_.x, id_.y), lines);
      });
      // While the user types, an emptied cell keeps its flag. Dropping it at once would make
      // CellScriptErased answer true, and the text typed next would no longer be written back.
      // Only a document without any lines counts: a single line break reads as two empty lines.
      if (lines.empty() && !typing) {
        p.Rooms.ForEachUsed([&](int, Rroom& room) {
          if (room.name != id_.name || !room.walkmap.hasScript(id_.x, id_.y)) return;
          room.walkmap.SetHasScript(id_.x, id_.y, 0);
          tookCellScript = true;
        });
      }
      break;
    case ScriptKind::RoomObject:
      // An empty bound name would match each unnamed instance, so nothing is written without one.
      if (boundName.empty()) break;
      p.Rooms.ForEachUsed([&](int, Rroom& room) {
        if (room.name != id_.name) return;
        room.objects.ForEachUsed([&](int, Rroomobj& object) {
          if (object.name == boundName) AssignLines(object.script, lines);
        });
      });
      break;
    case ScriptKind::RoomChar:
      if (boundName.empty()) break;
      p.RoomChars.ForEachUsed([&](int, Rroomchar& c) {
        if (c.name == boundName) AssignLines(c.script, lines);
      });
      break;
    case ScriptKind::Room:
      if (const int room = p.Rooms.FindExact(id_.name)) AssignLines(p.Rooms.Edit(room)->script, lines);
      break;
    case ScriptKind::Unknown: break;
  }
  return tookCellScript;
}

bool CellScriptErased(const Project& p, std::string_view id) {
  const ScriptIdParts id_ = ParseScriptId(id);
  // Other kinds answer false, so this check never holds back their write-back.
  if (id_.kind != ScriptKind::WalkmapCell) return false;
  bool hasScript = false;
  p.Rooms.ForEachUsed([&](int, const Rroom& room) {
    hasScript = hasScript || (room.name == id_.name && room.walkmap.hasScript(id_.x, id_.y));
  });
  // The answer is also true when no room of that name is left.
  return !hasScript;
}

bool RecentScriptValid(const Project& p, std::string_view id) {
  const ScriptIdParts id_ = ParseScriptId(id);
  switch (id_.kind) {
    case ScriptKind::Named: return p.Cutscenes.FindExact(id_.name) != 0;
    case ScriptKind::Item: return p.Items.FindExact(id_.name) != 0;
    case ScriptKind::Room: return p.Rooms.FindExact(id_.name) != 0;
    case ScriptKind::WalkmapCell: {
      const int room = p.Rooms.FindExact(id_.name);
      return room != 0 && p.Rooms[room].walkmap.hasScript(id_.x, id_.y) != 0;
    }
    case ScriptKind::RoomObject: {
      const int room = p.Rooms.FindExact(id_.name);
      return room != 0 && p.Rooms[room].objects.Used(id_.slot);
    }
    case ScriptKind::RoomChar: return p.RoomChars.Used(id_.slot);
    case ScriptKind::Unknown: break;
  }
  return false;
}

}  // namespace quendrel
