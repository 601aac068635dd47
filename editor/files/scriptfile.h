#pragma once
// The script file (".003"): every script of the project, each under a header line naming its
// owner.
//   //Cutscene <name>            a named script
//   //Item <item>                an item's script
//   //Character <instance>       a placed character's script
//   //Room <room>                a room's script
//   //Object <instance>;<room>   a room object's script
//   //Walkmap #<xxx><yyy><room>  a walkmap cell's script (older files: //Walkmap <xx><yy><room>)
// A block runs up to the next header line or the end of the file. Only a line of exactly one of
// these forms is a header; any other line, even one starting with "//", belongs to its script.
#include <optional>
#include <string>
#include <string_view>

#include "editor/files/textlines.h"
#include "editor/model/project.h"

namespace quendrel {

std::string WriteScriptFile(const Project& project);

// Reads into a project whose entities were read from the entity file. Named scripts fill the
// Cutscenes from slot 1 (completion list 13); the other blocks replace the script of the entry
// they name exactly. A block naming no entry (or a cell without the has-script mark) is left out
// with a note. Sorts completion lists 12..16 at the end. Never fails on content: the script
// file holds no numbers apart from the cell headers.
bool ReadScriptFile(std::string_view bytes, const std::string& fileName, Project& project, ReadReport& report);

enum class ScriptBlockKind { Cutscene, Item, Character, Room, Object, Walkmap };

struct ScriptHeader {
  ScriptBlockKind kind = ScriptBlockKind::Cutscene;
  std::string name;  // the script's, item's, instance's or room's name
  std::string room;  // Object and Walkmap: the room
  int x = 0, y = 0;  // Walkmap: the cell
};

// The header a line stands for, when it is one.
std::optional<ScriptHeader> ParseScriptHeader(std::string_view line);

}  // namespace quendrel
