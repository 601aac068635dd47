// The animation of the placed objects: which frame of its state an object shows, the delay
// counter of that frame and the images the frame draws. Objects[i] is object i of the current
// room; Rooms[r].objects[i] the same fields for object i of any room.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/probes.h"

namespace quenplaytool {

namespace {

using quenplay::Rroomobj;
using quenplay::World;

bool ShowsState(const Rroomobj& o) { return o.state >= 1 && o.state <= quenplay::kObjectStates; }

// The frame record the object draws now; null while it shows no state.
const quenplay::Rframe* ShownFrame(const World& w, const Rroomobj& o) {
  if (!ShowsState(o)) return nullptr;
  return &w.Objects[o.objIndex].frames[o.state][o.frame[o.state]];
}

using Reader = std::function<std::string(const World&, const Rroomobj&)>;

const std::map<std::string, Reader>& Fields() {
  static const std::map<std::string, Reader> fields = {
      {"frame", [](const World&, const Rroomobj& o) { return Num(ShowsState(o) ? o.frame[o.state] : 0); }},
      {"delayCount",
       [](const World&, const Rroomobj& o) { return Num(ShowsState(o) ? o.delayCount[o.state] : 0); }},
      {"images",
       [](const World& w, const Rroomobj& o) {
         const quenplay::Rframe* f = ShownFrame(w, o);
         return f ? f->image1 + "," + f->image2 : std::string();
       }},
  };
  return fields;
}

std::optional<std::string> Field(const World& w, const Rroomobj& o, const std::string& name) {
  const auto reader = Fields().find(name);
  if (reader == Fields().end()) return std::nullopt;
  return reader->second(w, o);
}

std::optional<std::string> Read(const ProbeContext& context, const std::string& field) {
  const World& w = context.world;
  const auto indexed = SplitIndexedField(field);
  if (!indexed) return std::nullopt;
  if (indexed->table == "Objects") {
    return Field(w, w.Rooms[w.view.CurrentRoom].objects[indexed->index], indexed->rest);
  }
  if (indexed->table != "Rooms") return std::nullopt;
  const auto object = SplitIndexedField(indexed->rest);
  if (!object || object->table != "objects") return std::nullopt;
  return Field(w, w.Rooms[indexed->index].objects[object->index], object->rest);
}

std::vector<std::string> Usage() {
  return {FieldForm("Objects[i].FIELD ", Fields()) + ": object i of the current room; images as \"image1,image2\"",
          FieldForm("Rooms[r].objects[i].FIELD ", Fields())};
}

const ProbeRegistration registration{{Usage(), Read}};

}  // namespace

}  // namespace quenplaytool
