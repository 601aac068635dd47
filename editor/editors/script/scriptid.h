#pragma once
// The scripts of the project as the script window names them by ScriptId, and what the window
// reads from and writes back into the tables for each kind:
//
//   "0" + name                      named script   every Cutscenes entry of that name
//   "1" + name                      item           every Items entry of that name
//   "5" + x(3) + y(3) + room        walkmap cell   cell (x, y) of every room of that name
//   "6" + slot(3) + room            room object    in every room of that name, the object slots
//                                                  whose instance name is the one it had when opened
//   "7" + slot(3)                   placed char    the RoomChars entries whose instance name is
//                                                  the one slot had when opened
//   "8" + room                      room           the first room of that name
//
// Names compare exactly; the digits are read as decimal numbers. Room objects and placed
// characters are bound by instance name, so the edits follow an instance that moves to another
// slot while its script is open and never reach another instance that takes the slot.
#include <string>
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

enum class ScriptKind { Unknown, Named, Item, WalkmapCell, RoomObject, RoomChar, Room };

struct ScriptIdParts {
  ScriptKind kind = ScriptKind::Unknown;
  std::string name;  // Named, Item, Room: the rest of the id; WalkmapCell, RoomObject: the room
  std::string xDigits, yDigits;  // WalkmapCell: the three digits as written
  int x = 0, y = 0;              // WalkmapCell (0 when the digits are no number)
  int slot = 0;                  // RoomObject, RoomChar (0 when the digits are no number)
};

ScriptIdParts ParseScriptId(std::string_view id);

// What opening an id shows.
struct OpenedScript {
  bool found = false;      // the id names something: the caption and the title are set
  Lines lines;             // the text shown
  std::string name;        // the name in the caption
  std::string suffix;      // the caption's suffix (" / Room)", " [012-034] / Walkmap)", ...)
  std::string boundName;   // RoomObject, RoomChar: the instance name the edits follow

  // "Script (" + name + suffix; the recent menu's title: name + suffix without its last character.
  std::string Caption() const;
  std::string Title() const;
};

OpenedScript OpenScriptText(const Project& project, std::string_view id);

// Writes `lines` into every target of the id (see above). `typing` is true while the write-back
// follows a change of the text; otherwise (switching scripts, "free", closing) a walkmap cell
// whose text is empty loses its script and its has-script flag. True when the empty-cell rule
// took a script away.
bool WriteBackScript(Project& project, std::string_view id, std::string_view boundName, const Lines& lines,
                     bool typing);

// Whether a recent-menu entry still names something: a named script, item or room of that name;
// for a walkmap cell, the first room of that name has a script in that cell; for a room object,
// the first room of that name uses that slot; for a placed character, the slot is used.
bool RecentScriptValid(const Project& project, std::string_view id);

// A walkmap cell id whose cell has no script in any room of that name. The room editor gives a
// cell a script before it asks for it, so such a cell's script was erased since it was opened:
// the window writes nothing back into it (which would bring the erased script back).
bool CellScriptErased(const Project& project, std::string_view id);

}  // namespace quendrel
