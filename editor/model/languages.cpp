/*
 * Gives a language's nine lists numbers so that ClearLists can loop over them, and scans the
 * translation slots by name from 1, which leaves 0 free to mean none.
 */
#include "editor/model/languages.h"

#include "common/text/lowercase.h"

namespace quendrel {

Lines& RLang::List(int i) {
  // The cast is sound because this overload runs only on a non-const object.
  return const_cast<Lines&>(static_cast<const RLang*>(this)->List(i));
}

const Lines& RLang::List(int i) const {
  switch (i) {
    case 1: return speech;
    case 2: return voicespeech;
    case 3: return offspeech;
    case 4: return voiceoffspeech;
    case 5: return showinfo;
    case 6: return textout;
    case 7: return setstring;
    case 8: return row;
    default: assert(i == 9); return kommandos;
  }
}

void RLang::ClearLists() {
  // Swapping with a temporary also frees the list's capacity, which clear() would keep.
  for (int i = 1; i <= ListCount; ++i) Lines().swap(List(i));
}

int LanguageTable::FirstFreeTranslation() const {
  for (int s = 1; s <= Translations; ++s)
    if ((*this)[s].name.empty()) return s;
  return 0;
}

int LanguageTable::FindTranslation(std::string_view name) const {
  // An empty name would otherwise match the first free slot.
  if (name.empty()) return 0;
  for (int s = 1; s <= Translations; ++s)
    if (common::SameText((*this)[s].name, name)) return s;
  return 0;
}

int LanguageTable::UsedTranslations() const {
  int n = 0;
  for (int s = 1; s <= Translations; ++s) n += (*this)[s].name.empty() ? 0 : 1;
  return n;
}

}  // namespace quendrel
