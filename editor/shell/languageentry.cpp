/*
 * Adds a user-named translation language in the order clean, check, store. Each refusal returns
 * before a slot or the word list is touched, though ProjectModified is already set by then.
 */
#include "editor/shell/languageentry.h"

namespace quendrel {

std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  // Without this exit an all-blank text would reach substr with npos and throw.
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

LanguageEntryResult AddLanguage(Project& p, std::string& name) {
  LanguageEntryResult result;
  p.ProjectModified = true;
  name = TrimBlanks(name);
  if (name.empty()) return result;
  if (p.Languages.FindTranslation(name) != 0) {
    result.kind = LanguageEntryResult::Kind::Duplicate;
    return result;
  }
  const int slot = p.Languages.FirstFreeTranslation();
  if (slot == 0) {
    result.kind = LanguageEntryResult::Kind::NoFreeSlot;
    return result;
  }
  RLang& lang = p.Languages[slot];
  lang.name = name;
  p.CompletionLists[kLanguageWords].Add(name);
  p.CompletionLists[kLanguageWords].Sort();
  // Lists count from 1; language 0 is the origin, which is why slot 0 can mean "none free" above.
  for (int i = 1; i <= RLang::ListCount; ++i) lang.List(i) = p.Languages[0].List(i);
  result.kind = LanguageEntryResult::Kind::Added;
  result.slot = slot;
  return result;
}

}  // namespace quendrel
