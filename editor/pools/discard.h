#pragma once
// Discarding game entities with everything that belongs to them, as the game pool's delete
// does. The slot becomes free (its name empty, its scripts and frames released) and the
// completion lists lose the names that went:
//   script     list 13
//   item       list 12
//   object     every room-object instance showing it, in every room (list 16)
//   character  every character instance showing it (list 14)
//   room       list 15; its room-object instances (list 16) and walkmap scripts; the character
//              instances that start in it (list 14), the later instances moving down a slot
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

// Game pool categories, in the order of the roots.
enum GameCategory : int {
  kCharacterCategory = 0,
  kScriptCategory = 1,
  kItemCategory = 2,
  kObjectCategory = 3,
  kRoomCategory = 4,
};
inline constexpr int kGameCategoryCount = 5;

// Discards the first entry of the category's table whose name equals `name` exactly; false when
// there is none.
bool DiscardEntity(Project& project, int category, std::string_view name);
// Discards the entry in `slot` of the category's table (nothing for a free slot).
void DiscardSlot(Project& project, int category, int slot);

// Removes every character instance whose start room is `room` (compared exactly): each leaves
// list 14, the instances after it move down one slot, and the last used slot is freed.
void RemoveRoomCharacters(Project& project, std::string_view room);

}  // namespace quendrel
