#pragma once
// The character stage of the logic step, its last stage: the picture cache, speech countdowns,
// and for every placed character the linked follow, zoom, glide, facing, cell scripts, walk
// steps, animation choice, walk sound, idle animations, arrival, turns and wait release; then
// the frame counters of characters, items, particles and room objects (framecounters.h).
#include <string>
#include <vector>

#include "engine/logic/characterimagecache.h"
#include "engine/logic/stepservices.h"
#include "engine/world/tables.h"

namespace quenplay {

struct World;
struct Rroomchar;
struct Rroomobj;

class CharacterStage {
 public:
  void Run(World& world, StepServices& services);

 private:
  void UpdateCharacter(World& world, StepServices& services, int v, Rroomchar& c);
  // Rooms index of placed character v's room, or -1.
  int RoomOf(const World& world, int v, const std::string& room);
  // The room object placed character v follows (first of that name over all rooms), or null.
  const Rroomobj* LinkedObject(const World& world, int v, const std::string& name);
  void Hint(int v);
  // Idling is held during a cutscene, a text scene and a room change; looked at again after
  // every command the stage runs.
  void RefreshIdleHold(const World& world);

  CharacterImageCache cache_;
  bool idleHeld_ = false;  // this step: a cutscene, a text scene or a room change holds idling
  std::vector<int> roomHint_;         // per placed character
  std::vector<IntPoint> linkHint_;    // per placed character: room, object slot
};

// Counts down speech and the narrator text with their text fades.
void CountDownSpeech(World& world);

}  // namespace quenplay
