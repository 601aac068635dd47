/*
 * Loads and releases the frame images of placed characters as they enter and leave the current
 * room. The entries live in three parallel lists in the world's view state, which other code may
 * change, while the members here only speed up the search by name. Update therefore syncs the
 * index first, then takes each placed character through the states in room, seen outside and
 * releasable. Release removes an entry and gives back its images once no other entry uses the same
 * character.
 */
#include "engine/logic/characterimagecache.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/world/world.h"

namespace quenplay {

namespace {

// Update sets "0" and "1" itself but only reads "2", so an entry that stays at "1" is kept.
const std::string kInRoom = "0";
const std::string kSeenOutside = "1";
const std::string kReleasable = "2";

// The shortest list sets the count, so no index below it runs past the end of another list.
std::size_t EntryCount(const CharacterCache& cache) {
  return std::min({cache.names.size(), cache.states.size(), cache.charNames.size()});
}

template <typename Visit>
void ForEachFrame(const Rcharacter& definition, Visit visit) {
  if (!definition.frames.Allocated()) return;
  for (int a = 1; a <= kAnimations; ++a) {
    for (int f = 1; f <= kAnimationFrames; ++f) visit(a, f, definition.frames[a][f]);
  }
}

void LoadPictures(World& world, MediaHost& media, int character) {
  const World& read = world;
  if (!read.Characters.Created(character)) return;
  ForEachFrame(read.Characters[character], [&](int, int, const Rframe& frame) {
    // LoadImage gets the name with a leading quote, while ReleaseImage searches for the bare name.
    if (!frame.image1.empty()) media.LoadImage(world, "\"" + frame.image1);
    if (!frame.image2.empty()) media.LoadImage(world, "\"" + frame.image2);
  });
}

void ReleaseImage(World& world, MediaHost& media, const std::string& name) {
  if (name.empty()) return;
  const int slot = media.FindImageSlot(world, name);
  if (slot < 1 || !std::as_const(world).ImagePool.Created(slot)) return;
  Rimages& image = world.ImagePool[slot];
  // An image with further uses counted stays loaded; the slot is freed when the count reaches
  // zero.
  --image.useCount;
  if (image.useCount <= 0) media.FreeImage(world, slot);
}

}  // namespace

void CharacterImageCache::SyncIndex(const CharacterCache& cache) {
  const std::size_t count = EntryCount(cache);
  if (indexed_.size() == count && std::equal(indexed_.begin(), indexed_.end(), cache.names.begin())) {
    return;
  }
  indexed_.assign(cache.names.begin(), cache.names.begin() + static_cast<std::ptrdiff_t>(count));
  index_.clear();
  // emplace keeps an existing key, so a duplicate name leads to its first entry.
  for (std::size_t i = 0; i < count; ++i) index_.emplace(indexed_[i], static_cast<int>(i));
  // A new generation makes every remembered miss in hints_ out of date.
  ++generation_;
}

// Needs a synced index. A remembered entry is trusted only if its name still matches, since a
// release moves later entries down.
int CharacterImageCache::FindEntry(int roomChar, const std::string& name) {
  const auto at = static_cast<std::size_t>(roomChar);
  if (hints_.size() <= at) hints_.resize(at + 1);
  Hint& hint = hints_[at];
  if (hint.entry >= 0 && static_cast<std::size_t>(hint.entry) < indexed_.size() &&
      indexed_[static_cast<std::size_t>(hint.entry)] == name) {
    return hint.entry;
  }
  // Not cached when last asked, and the cache has not changed since (for the same name).
  if (hint.entry < 0 && hint.absentSince == generation_ && hint.name == name) return -1;
  const auto found = index_.find(name);
  hint.entry = found == index_.end() ? -1 : found->second;
  hint.absentSince = generation_;
  hint.name = name;
  return hint.entry;
}

void CharacterImageCache::Release(World& world, MediaHost& media, int entry) {
  CharacterCache& cache = world.view.CharacterCache;
  const auto at = static_cast<std::ptrdiff_t>(entry);
  // Copied before the erase, because the name is needed for the checks below.
  const std::string charName = cache.charNames[static_cast<std::size_t>(entry)];
  cache.names.erase(cache.names.begin() + at);
  cache.states.erase(cache.states.begin() + at);
  cache.charNames.erase(cache.charNames.begin() + at);
  // Entries behind the removed one have moved down by one, so the index must be rebuilt before the
  // next search in the same Update.
  SyncIndex(cache);
  // Two placed characters can share one definition; its pictures stay until the last such entry
  // goes.
  if (std::find(cache.charNames.begin(), cache.charNames.end(), charName) !=
      cache.charNames.end()) {
    return;
  }
  const int character = FindCharacterIndex(world, charName);
  if (character < 1 || charName.empty()) return;
  ForEachFrame(std::as_const(world).Characters[character], [&](int a, int f, const Rframe& frame) {
    ReleaseImage(world, media, frame.image1);
    ReleaseImage(world, media, frame.image2);
    Rframe& cached = world.Characters[character].frames[a][f];
    cached.imageSlot1 = -99;
    cached.imageSlot2 = -99;
  });
}

void CharacterImageCache::Update(World& world, MediaHost& media) {
  if (world.view.FadeState == "leer") return;
  const World& read = world;
  SyncIndex(read.view.CharacterCache);
  const std::string& currentRoom = read.Rooms[read.view.CurrentRoom].name;
  for (int v = 1; v <= read.RoomCharCount; ++v) {
    const Rroomchar& placed = read.RoomChars[v];
    if (placed.name.empty()) continue;
    const int entry = FindEntry(v, placed.name);
    CharacterCache& cache = world.view.CharacterCache;
    if (!currentRoom.empty() && placed.room == currentRoom) {
      if (entry >= 0) {
        std::string& state = cache.states[static_cast<std::size_t>(entry)];
        // Coming back into the room also cancels a pending release, turning "1" or "2" back into
        // "0".
        if (state != kInRoom) state = kInRoom;
        continue;
      }
      LoadPictures(world, media, placed.charIndex);
      // Keep the lists parallel even when something outside left them uneven.
      const std::size_t count = EntryCount(cache);
      cache.names.resize(count);
      cache.states.resize(count);
      cache.charNames.resize(count);
      cache.names.push_back(placed.name);
      cache.states.push_back(kInRoom);
      cache.charNames.push_back(placed.charName);
      // The index is extended by hand to match the new entry, so the next SyncIndex finds equal
      // names and skips the rebuild. With three entries before, the new one gets index 3.
      indexed_.push_back(placed.name);
      index_.emplace(placed.name, static_cast<int>(count));
      ++generation_;
      hints_[static_cast<std::size_t>(v)].entry = static_cast<int>(count);
      continue;
    }
    if (entry < 0 || read.Characters[placed.charIndex].memResident) continue;
    const std::string& state = cache.states[static_cast<std::size_t>(entry)];
    if (state == kReleasable) {
      Release(world, media, entry);
    } else if (state == kInRoom) {
      cache.states[static_cast<std::size_t>(entry)] = kSeenOutside;
    }
  }
}

}  // namespace quenplay
