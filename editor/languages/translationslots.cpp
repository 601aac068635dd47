/*
 * Adds and removes translation languages while keeping the completion list of language names in
 * step with the slots. Adding fills the first free slot, and removing closes the gap by moving
 * later languages down, so a slot number held by a caller may mean another language afterwards.
 */
#include "editor/languages/translationslots.h"

#include <utility>

namespace quendrel {

std::string CleanLanguageName(std::string_view name) {
  std::string kept;
  for (const char c : name)
    if (std::string_view("{}();\",").find(c) == std::string_view::npos) kept += c;
  // Trimming comes after the removal, which can expose new blanks at the ends: "( German )" first
  // becomes " German ", then "German".
  const size_t first = kept.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return kept.substr(first, kept.find_last_not_of(' ') - first + 1);
}

AddTranslationResult AddTranslation(Project& project, std::string& name) {
  AddTranslationResult result;
  // Set before the checks, so a refused name also marks the project as modified.
  project.ProjectModified = true;
  name = CleanLanguageName(name);
  if (name.empty()) return result;
  LanguageTable& languages = project.Languages;
  if (languages.FindTranslation(name) != 0) {
    result.kind = AddTranslationResult::Kind::Duplicate;
    return result;
  }
  const int slot = languages.FirstFreeTranslation();
  if (slot == 0) {
    result.kind = AddTranslationResult::Kind::NoFreeSlot;
    return result;
  }
  RLang& lang = languages[slot];
  lang.name = name;
  project.CompletionLists[kLanguageWords].Add(name);
  project.CompletionLists[kLanguageWords].Sort();
  // Copying the origin gives each of its entries a counterpart at the same index, which the text
  // grid and the dialogue export rely on.
  for (int i = 1; i <= RLang::ListCount; ++i) lang.List(i) = languages[0].List(i);
  result.kind = AddTranslationResult::Kind::Added;
  result.slot = slot;
  return result;
}

bool RemoveTranslation(Project& project, int slot) {
  LanguageTable& languages = project.Languages;
  if (slot < 1 || slot > LanguageTable::Translations || languages[slot].name.empty()) return false;
  project.ProjectModified = true;
  // The name has to leave the completion list before the moves below overwrite it.
  project.CompletionLists[kLanguageWords].Remove(languages[slot].name);
  // Removing slot 3 moves 4 into 3 and so on up to 10 into 9. The last slot is then cleared
  // explicitly, because a moved-from language is not sure to be empty and for slot 10 the loop
  // does not run at all.
  for (int k = slot; k < LanguageTable::Translations; ++k) languages[k] = std::move(languages[k + 1]);
  RLang& last = languages[LanguageTable::Translations];
  last.name.clear();
  last.ClearLists();
  return true;
}

}  // namespace quendrel
