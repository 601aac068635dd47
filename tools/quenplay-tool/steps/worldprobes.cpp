// Fields of the world's tables that the logic step and the loader keep, the enter/exit queue and
// the commands the step ran itself. The scalars of the state groups are in stateprobes.cpp.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/probes.h"

namespace quenplaytool {

namespace {

using quenplay::World;
using RowReader = std::function<std::string(const World&, int)>;
using TableReaders = std::map<std::string, RowReader>;

// These readers take the whole probe context because the command lines belong to the tool and not
// to the world. The steps command fills that list only when "Commands" is among the requested
// fields.
const std::map<std::string, std::function<std::string(const ProbeContext&)>>& Scalars() {
  static const std::map<std::string, std::function<std::string(const ProbeContext&)>> scalars = {
      {"EnterExitQueue", [](const ProbeContext& c) { return Joined(c.world.EnterExitQueue); }},
      {"Commands", [](const ProbeContext& c) { return Joined(c.commands); }},
  };
  return scalars;
}

// Two lookups lead to a reader: table name, then field name. Most readers return a stored value,
// but x and y of RoomChars are differences: an x of 120 with a subX of 5 prints 115. The TextLines
// rows here are only part of that table's fields; the text probe registers the others.
const std::map<std::string, TableReaders>& Tables() {
  static const std::map<std::string, TableReaders> tables = {
      {"RoomChars",
       {
           {"name", [](const World& w, int i) { return w.RoomChars[i].name; }},
           {"room", [](const World& w, int i) { return w.RoomChars[i].room; }},
           {"x", [](const World& w, int i) { return Num(w.RoomChars[i].x - w.RoomChars[i].subX); }},
           {"y", [](const World& w, int i) { return Num(w.RoomChars[i].y - w.RoomChars[i].subY); }},
           {"direction", [](const World& w, int i) { return Num(w.RoomChars[i].direction); }},
           {"animation", [](const World& w, int i) { return Num(w.RoomChars[i].animation); }},
           {"frame",
            [](const World& w, int i) {
              // There is a frame entry for each animation, so the current animation picks the one
              // to show: with animation 2 this reads frame[2]. Items do the same with their state.
              return Num(w.RoomChars[i].frame[w.RoomChars[i].animation]);
            }},
           {"walkTargetX", [](const World& w, int i) { return Num(w.RoomChars[i].walkTargetX); }},
           {"walkTargetY", [](const World& w, int i) { return Num(w.RoomChars[i].walkTargetY); }},
           {"talkTime", [](const World& w, int i) { return Num(w.RoomChars[i].talkTime); }},
           {"idleCount", [](const World& w, int i) { return Num(w.RoomChars[i].idleCount); }},
       }},
      {"Items",
       {{"name", [](const World& w, int i) { return w.Items[i].name; }},
        {"state", [](const World& w, int i) { return Num(w.Items[i].state); }},
        {"frame", [](const World& w, int i) { return Num(w.Items[i].frame[w.Items[i].state]); }}}},
      {"TextLines",
       {{"shown", [](const World& w, int i) { return w.TextLines[i].shown; }},
        {"alpha", [](const World& w, int i) { return Num(w.TextLines[i].alpha); }},
        {"active", [](const World& w, int i) { return Num(w.TextLines[i].active); }}}},
      {"KeyTable",
       {{"pressed", [](const World& w, int i) { return Num(w.KeyTable[i].pressed); }},
        {"down", [](const World& w, int i) { return Num(w.KeyTable[i].down); }},
        {"count", [](const World& w, int i) { return Num(w.KeyTable[i].count); }}}},
  };
  return tables;
}

// Called during static initialisation, which the local static maps above allow. Scalars come
// first, then one entry for each table, both in sorted order, so Items precedes RoomChars.
std::vector<std::string> Usage() {
  std::vector<std::string> lines;
  for (const auto& scalar : Scalars()) lines.push_back(scalar.first);
  for (const auto& [table, fields] : Tables()) lines.push_back(FieldForm(table + "[i].FIELD ", fields));
  return lines;
}

// A name that is not found gives no value, which is different from a field whose value is an empty
// string, such as an empty queue.
std::optional<std::string> Read(const ProbeContext& context, const std::string& field) {
  if (const auto scalar = Scalars().find(field); scalar != Scalars().end()) {
    return scalar->second(context);
  }
  // "Items[4].state" splits into table "Items", index 4 and rest "state"; the reader found under
  // those two names then gets the index 4.
  const auto indexed = SplitIndexedField(field);
  if (!indexed) return std::nullopt;
  const auto table = Tables().find(indexed->table);
  if (table == Tables().end()) return std::nullopt;
  // A known table with an unknown field also ends without a value, as "TextLines[1].font" does
  // here.
  const auto reader = table->second.find(indexed->rest);
  if (reader == table->second.end()) return std::nullopt;
  return reader->second(context.world, indexed->index);
}

const ProbeRegistration registration{{Usage(), Read}};

}  // namespace

}  // namespace quenplaytool
