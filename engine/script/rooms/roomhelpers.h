#pragma once
// What the room, object and overlay commands share: the objects an instance-or-group argument
// stands for, the transition words, and the pictures a room needs before it is shown.
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/values/lookups.h"
#include "engine/world/world.h"

namespace quenplay::script {

class Interpreter;

// A cutscene is being skipped.
bool Skipping(const World& world);

// The group slot (1..25) of that name; -1 none. An empty name names no group.
int FindGroup(const World& world, std::string_view name);

// One object an instance-or-group argument stands for, with its offset in the group.
struct ObjectTarget {
  RoomObjectRef object;
  IntPoint offset;
};

// The objects named by an argument: a group's members in member order (up to the first empty
// member; members that name no object are left out), or the one instance of that name.
struct ObjectTargets {
  std::vector<ObjectTarget> objects;
  bool group = false;
};
ObjectTargets InstanceOrGroup(const World& world, std::string_view name);

// A transition word ("direct" 0, "fadeblack" 1, "rectangle" 2, "circle" 3, "shutters" 4,
// "clock" 5, "blend" 6, "blendslow" 7) replaced by its number; any other text unchanged.
std::string TransitionNumber(const std::string& word);

// Loads the room's background (and its parallax when asked) and both pictures of every frame
// of the definitions of its placed objects. Permanent pictures are asked for with a leading
// double quote, so a room change does not release them.
void LoadRoomPictures(Interpreter& interpreter, int room, bool parallax, bool permanent);

}  // namespace quenplay::script
