#pragma once
// The character picture cache of the logic step (CharacterCache): a placed character's frame
// images are loaded as permanent images the first time it is in the current room, kept while
// it may be shown again, and released one room change after it left (the loadroom command
// marks the entries of characters seen outside the current room as releasable). Characters
// whose definition is memory-resident are never released.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/logic/logicservices.h"
#include "engine/world/characters.h"

namespace quenplay {

struct World;

class CharacterImageCache {
 public:
  // Runs only while a room is shown (FadeState not "leer").
  void Update(World& world, MediaHost& media);

 private:
  // Keeps the name index in step with the cache's lists, whoever changed them.
  void SyncIndex(const CharacterCache& cache);
  int FindEntry(int roomChar, const std::string& name);
  void Release(World& world, MediaHost& media, int entry);

  // What the last look-up of a placed character found: its entry, or that it had none while
  // the cache was at generation absentSince.
  struct Hint {
    int entry = -1;
    unsigned absentSince = 0;
    std::string name;
  };

  StringList indexed_;                          // the cache's names as last indexed
  std::unordered_map<std::string, int> index_;  // name -> first entry
  unsigned generation_ = 1;                     // counts the changes of the index
  std::vector<Hint> hints_;                     // per placed character
};

}  // namespace quenplay
