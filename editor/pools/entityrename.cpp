/*
 * Cleans typed names and spreads a game entity's new name. CarryGameName first renames the table
 * entry, then the completion list if the kind has one, then the instances that refer to the entity
 * by name; references are matched exactly, so a differing letter case is left as it is.
 */
#include "editor/pools/entityrename.h"

#include "editor/pools/gametables.h"

namespace quendrel {

namespace {

std::string Without(std::string_view text, std::string_view removed) {
  std::string out;
  for (char c : text)
    if (removed.find(c) == std::string_view::npos) out += c;
  return out;
}

}  // namespace

std::string CleanGameName(std::string_view text) {
  // Characters are removed before trimming, so blanks they enclosed go too: "( Hall )" becomes "
  // Hall " and then "Hall". Text with nothing but blanks left gives an empty string.
  std::string s = Without(text, "{}();\",");
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string CleanMediaFolderName(std::string_view text) { return Without(text, "{}();\"\\/:*?<|>"); }

void CarryGameName(Project& p, int category, std::string_view oldName, const std::string& newName) {
  // A copy keeps the comparisons below stable even if the view points into a name that is being
  // overwritten.
  const std::string old(oldName);
  WithGameTable(p, category, [&](auto& table) {
    table.ForEachUsed([&](int, auto& entry) {
      if (entry.name == old) entry.name = newName;
    });
  });
  // The category indexes the array directly, so it must be 0 to 4. List 0 means the kind has no
  // completion list.
  if (const int list = kGameKinds[static_cast<size_t>(category)].wordList)
    p.CompletionLists.Rename(list, old, newName);
  switch (category) {
    case kRoomCategory:
      p.RoomChars.ForEachUsed([&](int, Rroomchar& c) {
        if (c.room == old) c.room = newName;
      });
      break;
    case kObjectCategory:
      p.Rooms.ForEachUsed([&](int, Rroom& room) {
        room.objects.ForEachUsed([&](int, Rroomobj& o) {
          if (o.objName == old) o.objName = newName;
        });
      });
      break;
    case kCharacterCategory:
      p.RoomChars.ForEachUsed([&](int, Rroomchar& c) {
        if (c.charName == old) c.charName = newName;
      });
      break;
    default:
      break;
  }
}

}  // namespace quendrel
