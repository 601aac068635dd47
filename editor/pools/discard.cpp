/*
 * Frees entries of the game tables and takes the names that go with them out of the completion
 * lists. DiscardEntity turns a name into a slot, and DiscardSlot picks the table by category and
 * does the work. Names leave the lists first and the slot is freed last, because a freed slot no
 * longer has the name that Remove needs. Slots count from 1, so 0 can mean "not found".
 */
#include "editor/pools/discard.h"

#include <utility>

namespace quendrel {

namespace {

void DiscardObjectInstances(Project& p, std::string_view objectName) {
  p.Rooms.ForEachUsed([&](int, Rroom& room) {
    room.objects.ForEachUsed([&](int slot, Rroomobj& instance) {
      if (instance.objName != objectName) return;
      p.CompletionLists.Remove(kRoomObjectWords, instance.name);
      room.objects.Free(slot);
    });
  });
}

// Frees matching slots in place and leaves gaps between the remaining instances, unlike
// RemoveRoomCharacters, which closes them.
void DiscardCharacterInstances(Project& p, std::string_view characterName) {
  p.RoomChars.ForEachUsed([&](int slot, Rroomchar& instance) {
    if (instance.charName != characterName) return;
    p.CompletionLists.Remove(kCharInstanceWords, instance.name);
    p.RoomChars.Free(slot);
  });
}

// Must run while the room is still in its table: the room's own name selects the character
// instances to remove. Room objects are just delisted here; the caller's Free of the room releases
// them.
void DiscardRoomContent(Project& p, Rroom& room) {
  p.CompletionLists.Remove(kRoomWords, room.name);
  room.objects.ForEachUsed([&](int, Rroomobj& instance) {
    p.CompletionLists.Remove(kRoomObjectWords, instance.name);
  });
  RemoveRoomCharacters(p, room.name);
}

}  // namespace

void RemoveRoomCharacters(Project& p, std::string_view room) {
  auto& table = p.RoomChars;
  for (int slot = 1; slot <= table.StoredSlots();) {
    const Rroomchar& instance = table[slot];
    if (instance.name.empty() || instance.room != room) {
      ++slot;
      continue;
    }
    // The same slot is looked at again: the next instance has moved into it.
    p.CompletionLists.Remove(kCharInstanceWords, instance.name);
    // Trailing free slots are skipped so that the shift ends at the last used one. With slots 1 to
    // 4 used and 2 removed, 3 moves to 2, 4 moves to 3 and slot 4 is freed.
    int last = table.StoredSlots();
    while (last > slot && !table.Used(last)) --last;
    for (int s = slot; s < last; ++s) *table.Edit(s) = std::move(*table.Edit(s + 1));
    table.Free(last);
  }
}

void DiscardSlot(Project& p, int category, int slot) {
  switch (category) {
    case kScriptCategory:
      if (!p.Cutscenes.Used(slot)) return;
      p.CompletionLists.Remove(kScriptWords, p.Cutscenes[slot].name);
      p.Cutscenes.Free(slot);
      break;
    case kItemCategory:
      if (!p.Items.Used(slot)) return;
      p.CompletionLists.Remove(kItemWords, p.Items[slot].name);
      p.Items.Free(slot);
      break;
    // Objects and characters have no completion list of their own, so just their instances' names
    // are removed.
    case kObjectCategory: {
      if (!p.Objects.Used(slot)) return;
      const std::string name = p.Objects[slot].name;
      DiscardObjectInstances(p, name);
      p.Objects.Free(slot);
      break;
    }
    case kCharacterCategory: {
      if (!p.Characters.Used(slot)) return;
      const std::string name = p.Characters[slot].name;
      DiscardCharacterInstances(p, name);
      p.Characters.Free(slot);
      break;
    }
    case kRoomCategory:
      if (!p.Rooms.Used(slot)) return;
      DiscardRoomContent(p, *p.Rooms.Edit(slot));
      p.Rooms.Free(slot);  // releases the room script, its instances and its walkmap scripts
      break;
    default:
      break;
  }
}

bool DiscardEntity(Project& p, int category, std::string_view name) {
  int slot = 0;
  switch (category) {
    case kScriptCategory: slot = p.Cutscenes.FindExact(name); break;
    case kItemCategory: slot = p.Items.FindExact(name); break;
    case kObjectCategory: slot = p.Objects.FindExact(name); break;
    case kCharacterCategory: slot = p.Characters.FindExact(name); break;
    case kRoomCategory: slot = p.Rooms.FindExact(name); break;
    default: break;
  }
  // An unknown category also ends here, since no lookup has set the slot.
  if (slot == 0) return false;
  DiscardSlot(p, category, slot);
  return true;
}

}  // namespace quendrel
