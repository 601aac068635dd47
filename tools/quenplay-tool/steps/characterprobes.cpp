// Fields of the placed characters as the scripts see them: the cell a character stands on (or
// glides into) and whether it stands on its walk target. The player's character, FocusCharacter,
// is a scalar of the view state (stateprobes.cpp).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/probes.h"

namespace quenplaytool {

namespace {

using quenplay::World;

double CellSize(const World& w, int i) {
  const int room = quenplay::FindRoomIndex(w, w.RoomChars[i].room);
  return w.Rooms[room].doubleWalkmap ? w.game.FineCellSize : w.game.CellSize;
}

int CellOf(double pixels, double size) {
  return size > 0.0 ? static_cast<int>(pixels / size) + 1 : 1;
}

const std::map<std::string, std::function<std::string(const World&, int)>>& Fields() {
  static const std::map<std::string, std::function<std::string(const World&, int)>> fields = {
      {"cellX",
       [](const World& w, int i) { return Num(CellOf(w.RoomChars[i].x, CellSize(w, i))); }},
      {"cellY",
       [](const World& w, int i) { return Num(CellOf(w.RoomChars[i].y, CellSize(w, i))); }},
      {"standing",
       [](const World& w, int i) {
         const quenplay::Rroomchar& c = w.RoomChars[i];
         const double size = CellSize(w, i);
         return Num(c.subX == 0.0F && c.subY == 0.0F && CellOf(c.x, size) == c.walkTargetX &&
                    CellOf(c.y, size) == c.walkTargetY);
       }},
      {"pendingDirection",
       [](const World& w, int i) { return Num(w.RoomChars[i].pendingDirection); }},
      {"running", [](const World& w, int i) { return Num(w.RoomChars[i].running); }},
  };
  return fields;
}

std::vector<std::string> Usage() {
  return {FieldForm("RoomChars[i].FIELD ", Fields())};
}

std::optional<std::string> Read(const ProbeContext& context, const std::string& field) {
  const auto indexed = SplitIndexedField(field);
  if (!indexed || indexed->table != "RoomChars") return std::nullopt;
  const auto reader = Fields().find(indexed->rest);
  if (reader == Fields().end()) return std::nullopt;
  return reader->second(context.world, indexed->index);
}

const ProbeRegistration registration{{Usage(), Read}};

}  // namespace

}  // namespace quenplaytool
