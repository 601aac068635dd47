#include "engine/logic/livetest.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "common/text/lines.h"
#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/world/scriptlists.h"
#include "engine/world/world.h"
#include "platform/fs/diskname.h"
#include "platform/fs/removetree.h"
#include "platform/fs/storedpath.h"

namespace quenplay {

namespace {

const std::string kReceived = "\xA6Script-Update received for ";

// Characters from 1-based position `from`, `count` of them (all the rest when negative).
std::string Part(const std::string& text, std::size_t from, int count = -1) {
  // Text that is too short gives an empty part instead of an exception from substr, so a truncated
  // first line fails the later number or name checks.
  if (text.size() < from) return {};
  return count < 0 ? text.substr(from - 1) : text.substr(from - 1, static_cast<std::size_t>(count));
}

std::optional<int> Number(const std::string& text) {
  const auto value = common::StrToInt(text);
  if (!value) return std::nullopt;
  return *value;
}

// Returns the first slot whose name matches exactly, which is why callers pass a lowercased name.
// An empty name is refused because it would match a slot without a name.
template <typename Table>
int FindNamed(const Table& table, const std::string& name) {
  if (name.empty()) return -1;
  for (int i = 1; i <= table.HighestSlot(); ++i) {
    if (table[i].name == name) return i;
  }
  return -1;
}

// The script lines of the update: every line after the first, at least one (empty) line.
StringList NewScript(const StringList& lines) {
  // Needs at least one line; ApplyScriptUpdate returns early on an empty list.
  StringList script(lines.begin() + 1, lines.end());
  if (script.empty()) script.emplace_back();
  return script;
}

// The kind and indices must name the same script as `target`: the comment stripping finds the
// script through them, and it has to run after the new text is in place.
void Replace(World& world, StringList& target, const StringList& lines, int kind, int a,
             int b = 0, int c = 0) {
  target = NewScript(lines);
  StripScriptComments(world, kind, a, b, c);
}

// Uses the error code overload, so a file that is missing or locked does not throw.
void RemoveFile(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

}  // namespace

void ApplyScriptUpdate(World& world, LogicApp& app, const StringList& lines) {
  if (lines.empty() || lines[0].empty()) return;
  const World& read = world;
  const std::string& head = lines[0];
  const std::string name = common::LowerCase(Part(head, 2));
  switch (head[0]) {
    case '0': {
      app.AddConsoleLine(world, kReceived + "Script : " + name + ".");
      // Lookups go through the const view; the writable table is indexed only once a slot is
      // known.
      const int slot = FindNamed(read.Cutscenes, name);
      if (slot > 0) Replace(world, world.Cutscenes[slot].script, lines, kNamedScript, slot);
      break;
    }
    case '1': {
      app.AddConsoleLine(world, kReceived + "Item : " + name + ".");
      const int slot = FindNamed(read.Items, name);
      if (slot > 0) Replace(world, world.Items[slot].script, lines, kItemScript, slot);
      break;
    }
    case '8': {
      app.AddConsoleLine(world, kReceived + "Room : " + name + ".");
      const int slot = FindNamed(read.Rooms, name);
      if (slot > 0) Replace(world, world.Rooms[slot].script, lines, kRoomScript, slot);
      break;
    }
    case '7': {
      const std::string id = Part(head, 2);
      app.AddConsoleLine(world, kReceived + "Character : " + id + ".");
      const auto slot = Number(id);
      // The range check must come before the indexing. An empty name counts as no character in
      // that slot.
      if (slot && read.RoomChars.InRange(*slot) && !read.RoomChars[*slot].name.empty()) {
        Replace(world, world.RoomChars[*slot].script, lines, kRoomCharScript, *slot);
      }
      break;
    }
    case '6': {
      app.AddConsoleLine(world, kReceived + "Roomobject.");
      // The object number takes exactly three characters and the room name the rest: "6012hall"
      // means object 12 of room "hall".
      const auto object = Number(Part(head, 2, 3));
      const std::string room = common::LowerCase(Part(head, 5));
      if (!object || *object < 1 || *object > kRoomObjects || room.empty()) break;
      for (int r = 1; r <= read.Rooms.HighestSlot(); ++r) {
        if (read.Rooms[r].name != room || read.Rooms[r].objects[*object].name.empty()) continue;
        Replace(world, world.Rooms[r].objects[*object].script, lines, kRoomObjectScript, r,
                *object);
        break;
      }
      break;
    }
    case '5': {
      app.AddConsoleLine(world, kReceived + "Walkmapscript.");
      // Two three-character coordinates precede the room name: "5007012hall" is cell 7, 12 of
      // "hall".
      const auto x = Number(Part(head, 2, 3));
      const auto y = Number(Part(head, 5, 3));
      const std::string room = common::LowerCase(Part(head, 8));
      if (!x || !y || !Walkmap::InRange(*x, *y) || room.empty()) break;
      for (int r = 1; r <= read.Rooms.HighestSlot(); ++r) {
        // Only a cell that already has a script can be replaced; an update does not add one.
        if (read.Rooms[r].name != room || read.Rooms[r].walkmap.cell(*x, *y).hasScript == 0) {
          continue;
        }
        Replace(world, world.Rooms[r].walkmap.script(*x, *y), lines, kWalkmapCellScript, r, *x,
                *y);
        break;
      }
      break;
    }
    default:
      break;
  }
}

bool CheckLiveTestFiles(World& world, StepServices& services) {
  if (world.game.GameFolder.empty()) return false;
  const std::filesystem::path folder = platform::ToDiskName(world.game.GameFolder);

  if (const auto marker = platform::FindFileInFolder(folder, "zovodover")) {
    // Deleted before quitting, since a marker left behind would end the game again at a later
    // check.
    RemoveFile(*marker);
    if (const auto running = platform::FindFileInFolder(folder, "ichlaufe.txt")) {
      RemoveFile(*running);
    }
    const platform::ResolvedPath temp = platform::ResolveStoredPath("data\\temp", folder);
    if (temp.found) platform::RemoveFolderTree(temp.path);
    services.app.QuitNow();
    return true;
  }

  if (const auto update = platform::FindFileInFolder(folder, "updatescript.txt")) {
    StringList lines;
    if (common::ReadTextLines(*update, lines)) ApplyScriptUpdate(world, services.app, lines);
    // Removed even when reading failed, so the same update is not taken up again at the next
    // check.
    RemoveFile(*update);
  }
  return false;
}

}  // namespace quenplay
