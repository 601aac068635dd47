/*
 * Copies a game entity into the first free slot of its table under a numbered name.
 * DuplicateEntity finds the source, gets the name from DuplicateName, resets the slot to the
 * defaults of its kind and then copies the chosen fields over them, so fields left out keep the
 * defaults. Rooms are copied whole and their object instances are renamed afterwards, because
 * instance names are kept unique across rooms.
 */
#include "editor/pools/duplicate.h"

#include "common/text/numbers.h"
#include "editor/pools/gametables.h"
#include "editor/pools/newentities.h"

namespace quendrel {

namespace {

// Looks through every room, the fresh copy included. The flag skips further lookups once a match
// is found, as the lambda has no way to end the iteration.
bool InstanceNameUsed(const Project& p, std::string_view name) {
  bool used = false;
  p.Rooms.ForEachUsed([&](int, const Rroom& room) {
    if (!used && room.objects.FindExact(name) != 0) used = true;
  });
  return used;
}

// `copy` has just received the source's instances; each is renamed while the room is in the
// table, so the names given to earlier copies count as taken.
void RenameCopiedInstances(Project& p, Rroom& copy) {
  copy.objects.ForEachUsed([&](int, Rroomobj& instance) {
    // The number is appended to the full old name, digits included: a copied Lamp becomes Lamp1 if
    // that is unused, while a copied Lamp1 starts its search at Lamp11.
    const std::string base = instance.name;
    for (int n = 1;; ++n) {
      std::string candidate = base + common::IntToStr(n);
      if (InstanceNameUsed(p, candidate)) continue;
      instance.name = std::move(candidate);
      break;
    }
    p.CompletionLists.AddSorted(kRoomObjectWords, instance.name);
  });
}

// Leaves the name alone, so the caller may set it before this call. A field added to Rcharacter
// keeps its default in copies until it is listed here.
void CopyCharacter(const Rcharacter& from, Rcharacter& to) {
  to.speed = from.speed;
  to.frames = from.frames;
  to.textColor = from.textColor;
  to.walkSpeed = from.walkSpeed;
  to.startZoom = from.startZoom;
  to.noZoom = from.noZoom;
  to.realLeft = from.realLeft;
  to.memResident = from.memResident;
  to.ghost = from.ghost;
  to.extraNames = from.extraNames;
  to.width = from.width;
  to.height = from.height;
  to.footpoint = from.footpoint;
}

void CopyRoom(const Rroom& from, Rroom& to) {
  // The assignment overwrites the whole room, name included, so the copy's new name is saved first
  // and put back.
  const std::string name = to.name;
  to = from;
  to.name = name;
}

}  // namespace

std::string DuplicateName(Project& p, int category, std::string_view source) {
  return WithGameTable(p, category, [&](auto& table) {
    for (int n = 1;; ++n) {
      std::string candidate = std::string(source) + common::IntToStr(n);
      if (table.FindIgnoreCase(candidate) == 0) return candidate;
    }
  });
}

DuplicateResult DuplicateEntity(Project& p, int category, std::string_view source) {
  DuplicateResult r;
  // The source must match exactly, letter case included, whereas DuplicateName rejects candidates
  // that differ from an entry just by case.
  const int from = WithGameTable(p, category, [&](auto& table) { return table.FindExact(source); });
  if (from == 0) return r;
  r.name = DuplicateName(p, category, source);
  r.slot = WithGameTable(p, category, [](auto& table) { return table.FirstFree(); });
  // On a full table the result already carries the proposed name, but its slot is 0 and nothing
  // has been written.
  if (r.slot == 0) {
    r.status = DuplicateResult::Full;
    return r;
  }
  r.status = DuplicateResult::Done;
  switch (category) {
    case kScriptCategory: {
      Rcutscene& copy = *p.Cutscenes.Edit(r.slot);
      copy = Rcutscene{r.name, p.Cutscenes[from].script};
      p.CompletionLists.AddSorted(kScriptWords, r.name);
      break;
    }
    case kItemCategory: {
      RItem& copy = *p.Items.Edit(r.slot);
      const RItem& src = p.Items[from];
      SetNewItem(copy);
      copy.name = r.name;
      copy.script = src.script;
      copy.speed = src.speed;
      copy.frames = src.frames;
      p.CompletionLists.AddSorted(kItemWords, r.name);
      break;
    }
    case kCharacterCategory: {
      Rcharacter& copy = *p.Characters.Edit(r.slot);
      SetNewCharacter(copy, p.GameWidth, p.GameHeight);
      copy.name = r.name;
      CopyCharacter(p.Characters[from], copy);
      break;
    }
    case kObjectCategory: {
      Robj& copy = *p.Objects.Edit(r.slot);
      const Robj& src = p.Objects[from];
      SetNewObject(copy);
      copy.name = r.name;
      copy.speed = src.speed;
      copy.frames = src.frames;
      copy.width = src.width;
      copy.height = src.height;
      copy.lighten = src.lighten;
      break;
    }
    case kRoomCategory: {
      Rroom& copy = *p.Rooms.Edit(r.slot);
      SetNewRoom(copy, p.GameWidth, p.GameHeight);
      copy.name = r.name;
      CopyRoom(p.Rooms[from], copy);
      // Has to follow CopyRoom, which brings in the instances under their old names. The renamed
      // instances enter their completion list here, the room itself on the next line.
      RenameCopiedInstances(p, copy);
      p.CompletionLists.AddSorted(kRoomWords, r.name);
      break;
    }
    default:
      break;
  }
  return r;
}

}  // namespace quendrel
