/*
 * Shared lookups for the room commands: they resolve a name to one object or a group's members,
 * turn transition words into numbers and request a room's images. The lookups take the world as
 * const and report a miss through their result.
 */
#include "engine/script/rooms/roomhelpers.h"

#include <utility>

#include "engine/script/interpreter.h"

namespace quenplay::script {

namespace {

// Every group slot is seen, also those above 20.
constexpr int kGroups = 25;

}  // namespace

bool Skipping(const World& world) { return world.CutMode.running && world.CutMode.skipping; }

int FindGroup(const World& world, std::string_view name) {
  // A free slot has an empty name, so an empty search would otherwise match it.
  if (name.empty()) return -1;
  for (int g = 1; g <= kGroups; ++g) {
    if (world.Groups[g].name == name) return g;
  }
  return -1;
}

ObjectTargets InstanceOrGroup(const World& world, std::string_view name) {
  ObjectTargets targets;
  // Groups are tried first and hide an object of the same name.
  const int g = FindGroup(world, name);
  if (g < 1) {
    const RoomObjectRef object = FindRoomObject(world, name);
    if (object.found()) targets.objects.push_back({object, {}});
    return targets;
  }
  targets.group = true;
  const RGroup& group = world.Groups[g];
  // The first empty member ends the list. A member that is not found is passed over, and later
  // ones keep their own offsets.
  for (int k = 1; k <= kGroupMembers && !group.members[k].empty(); ++k) {
    const RoomObjectRef object = FindRoomObject(world, group.members[k]);
    if (object.found()) targets.objects.push_back({object, group.offsets[k]});
  }
  return targets;
}

std::string TransitionNumber(const std::string& word) {
  static constexpr std::string_view kWords[] = {"direct", "fadeblack", "rectangle", "circle",
                                                "shutters", "clock",    "blend",     "blendslow"};
  for (std::size_t k = 0; k < std::size(kWords); ++k) {
    // The position in the list is the style number: "circle" gives "3". Other text comes back
    // unchanged, so a "3" given directly also works.
    if (word == kWords[k]) return std::to_string(k);
  }
  return word;
}

void LoadRoomPictures(Interpreter& interpreter, int room, bool parallax, bool permanent) {
  const World& w = interpreter.world();
  const std::string mark = permanent ? "\"" : "";
  const auto load = [&](const std::string& name) {
    if (!name.empty()) interpreter.host().LoadImage(mark + name);
  };
  const Rroom& r = w.Rooms[room];
  load(r.background);
  if (parallax) load(r.parallax);
  for (int o = 1; o <= r.objects.HighestSlot(); ++o) {
    const Rroomobj& object = r.objects[o];
    // Both this test and the Allocated test below come before the data they guard is indexed.
    if (object.name.empty() || !w.Objects.Created(object.objIndex)) continue;
    const Robj& definition = w.Objects[object.objIndex];
    if (definition.name.empty() || !definition.frames.Allocated()) continue;
    for (int s = 1; s <= kObjectStates; ++s) {
      for (int f = 1; f <= kObjectFrames; ++f) {
        const Rframe& frame = definition.frames[s][f];
        load(frame.image1);
        load(frame.image2);
      }
    }
  }
}

}  // namespace quenplay::script
