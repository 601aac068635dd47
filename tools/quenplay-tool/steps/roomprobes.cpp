// Fields of the rooms, their placed objects and the inventories, by the tables' own field names:
// Rooms[r].objects[i].state, Rooms[r].scrollX, Inventories[n] ("item×count" entries), the
// characters' own inventories, and SubRoomShown (the sub-room is open, also while it fades).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/probes.h"

namespace quenplaytool {

namespace {

using quenplay::Rroom;
using quenplay::Rroomobj;
using quenplay::World;

std::string Rgb(const quenplay::RgbInt& c) { return Num(c.r) + "," + Num(c.g) + "," + Num(c.b); }

// The keys are what follows "Rooms[r].objects[i]." in a field, and Usage lists them from this same
// table, so a new row is readable and documented at once.
const std::map<std::string, std::function<std::string(const Rroomobj&)>>& ObjectFields() {
  static const std::map<std::string, std::function<std::string(const Rroomobj&)>> fields = {
      {"name", [](const Rroomobj& o) { return o.name; }},
      {"objName", [](const Rroomobj& o) { return o.objName; }},
      {"state", [](const Rroomobj& o) { return Num(o.state); }},
      {"baseState", [](const Rroomobj& o) { return Num(o.baseState); }},
      {"nextStates",
       [](const Rroomobj& o) {
         // The queue fills slots 1 to 10 and the first 255 ends it: slots holding 3, 7, 255 give
         // "3,7", and 255 in slot 1 gives an empty text. The bound is tested first, so slot 11 is
         // not read.
         std::string queued;
         for (int k = 1; k <= 10 && o.nextStates[k] != 255; ++k) {
           queued += (k > 1 ? "," : "") + Num(o.nextStates[k]);
         }
         return queued;
       }},
      {"x", [](const Rroomobj& o) { return Num(o.x); }},
      {"y", [](const Rroomobj& o) { return Num(o.y); }},
      {"targetX", [](const Rroomobj& o) { return Num(o.targetX); }},
      {"targetY", [](const Rroomobj& o) { return Num(o.targetY); }},
      {"speed", [](const Rroomobj& o) { return Num(o.speed); }},
      {"tint", [](const Rroomobj& o) { return Rgb(o.tint); }},
      {"tintTarget", [](const Rroomobj& o) { return Rgb(o.tintTarget); }},
  };
  return fields;
}

const std::map<std::string, std::function<std::string(const Rroom&)>>& RoomFields() {
  static const std::map<std::string, std::function<std::string(const Rroom&)>> fields = {
      {"name", [](const Rroom& r) { return r.name; }},
      {"scrollX", [](const Rroom& r) { return Num(r.scrollX); }},
      {"scrollY", [](const Rroom& r) { return Num(r.scrollY); }},
      {"targetScrollX", [](const Rroom& r) { return Num(r.targetScrollX); }},
      {"targetScrollY", [](const Rroom& r) { return Num(r.targetScrollY); }},
      {"light", [](const Rroom& r) { return Rgb(r.light); }},
      {"lightTarget", [](const Rroom& r) { return Rgb(r.lightTarget); }},
      {"objectCount", [](const Rroom& r) { return Num(r.objectCount); }},
  };
  return fields;
}

// "item×count" per entry (the sign is CP-1252 0xD7), joined by " | ".
std::string Entries(const quenplay::StringList& names, const quenplay::IntList& counts) {
  std::vector<std::string> entries;
  for (std::size_t k = 0; k < names.size(); ++k) {
    // The two lists run in parallel by position; a name beyond the end of the counts is shown with
    // a count of 1.
    const int count = k < counts.size() ? counts[k] : 1;
    entries.push_back(names[k] + "\xD7" + common::IntToStr(count));
  }
  return Joined(entries, " | ");
}

// "NAME[n]" with n 1..5; 0 for other forms.
int InventoryIndex(const std::string& text, const std::string& name) {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. It also guarantees that the text is not empty before back() is called.
  if (text.rfind(name + "[", 0) != 0 || text.back() != ']') return 0;
  // For "Inventories[3]" the name has 11 characters and the text 14, so one character is taken
  // from position 12: "3". Empty brackets give a length of 0, so the subtraction cannot wrap below
  // zero.
  const auto n = common::StrToInt(text.substr(name.size() + 1, text.size() - name.size() - 2));
  // Inventories are numbered from 1, which leaves 0 free to mean "no match" to both callers.
  return n && *n >= 1 && *n <= quenplay::kInventoriesPerOwner ? *n : 0;
}

// Resolves what follows "Rooms[r].": first as a field of the room itself, then as an object's
// field by splitting once more. "Rooms[4].objects[2].state" arrives with index 4 and rest
// "objects[2].state", which splits into objects, 2 and state.
std::optional<std::string> ReadRoomField(const World& w, const IndexedField& room) {
  const Rroom& r = w.Rooms[room.index];
  if (const auto field = RoomFields().find(room.rest); field != RoomFields().end()) {
    return field->second(r);
  }
  const auto object = SplitIndexedField(room.rest);
  if (!object || object->table != "objects") return std::nullopt;
  const auto field = ObjectFields().find(object->rest);
  if (field == ObjectFields().end()) return std::nullopt;
  return field->second(r.objects[object->index]);
}

std::optional<std::string> Read(const ProbeContext& context, const std::string& field) {
  const World& w = context.world;
  if (field == "SubRoomShown") return Num(w.view.SubroomShown);
  // This form has to be tried before the split below, because SplitIndexedField needs "]." and
  // "Inventories[2]" ends at its bracket.
  if (const int n = InventoryIndex(field, "Inventories"); n > 0) {
    return Entries(w.Inventories[n].names, w.Inventories[n].counts);
  }
  const auto indexed = SplitIndexedField(field);
  if (!indexed) return std::nullopt;
  if (indexed->table == "Rooms") return ReadRoomField(w, *indexed);
  if (indexed->table == "RoomChars") {
    const int n = InventoryIndex(indexed->rest, "inventories");
    // Other character fields, such as RoomChars[1].speech, also get this far. Answering nothing
    // lets ReadField go on to the probe that knows them.
    if (n == 0) return std::nullopt;
    const quenplay::Rroomchar& c = w.RoomChars[indexed->index];
    return Entries(c.inventories[n], c.counts[n]);
  }
  return std::nullopt;
}

std::vector<std::string> Usage() {
  const auto names = [](const auto& fields) {
    std::string line;
    for (const auto& f : fields) line += (line.empty() ? "" : " ") + f.first;
    return line;
  };
  // In the inventory line the literal is split after the multiplication sign because the c of
  // "count" is a hex digit and would otherwise be taken into the escape.
  return {"Rooms[r].FIELD (" + names(RoomFields()) + ")",
          "Rooms[r].objects[i].FIELD (" + names(ObjectFields()) + ")",
          // The usage is printed as it stands: UTF-8.
          "Inventories[n] (global inventory n as \"item\xC3\x97" "count\" entries, joined by \" | \")",
          "RoomChars[i].inventories[n] (the character's own inventory n, the same way)",
          "SubRoomShown (the sub-room is open, also while it fades)"};
}

const ProbeRegistration registration{{Usage(), Read}};

}  // namespace

}  // namespace quenplaytool
