#pragma once
// The texts of the game in its languages. Slot 0 ("origin") holds the texts as written in the
// scripts; slots 1..10 hold translations, line i of each list translating line i of the same
// list of slot 0. A translation slot is in use when its name is not empty. All eleven slots and
// their nine lists exist for the program's life; the reset only empties them.
#include <array>
#include <cassert>
#include <string>
#include <string_view>

#include "editor/model/slots.h"

namespace quendrel {

struct RLang {
  std::string name;
  Lines speech;
  Lines voicespeech;     // sound file for the text on the same line of speech
  Lines offspeech;
  Lines voiceoffspeech;  // sound file for the text on the same line of offspeech
  Lines showinfo;
  Lines textout;
  Lines setstring;
  Lines row;
  Lines kommandos;

  // The nine lists in file order: speech, voicespeech, offspeech, voiceoffspeech, showinfo,
  // textout, setstring, row, kommandos.
  static constexpr int ListCount = 9;
  Lines& List(int i);
  const Lines& List(int i) const;
  // Empties the nine lists (the name stays).
  void ClearLists();
};

class LanguageTable {
public:
  static constexpr int Translations = 10;
  static constexpr bool InRange(int slot) { return slot >= 0 && slot <= Translations; }

  // Slot 0..10.
  RLang& operator[](int slot) {
    assert(InRange(slot));
    return slots_[static_cast<size_t>(slot)];
  }
  const RLang& operator[](int slot) const {
    assert(InRange(slot));
    return slots_[static_cast<size_t>(slot)];
  }
  // First translation slot 1..10 whose name is empty; 0 when all ten are named.
  int FirstFreeTranslation() const;
  // Translation slot 1..10 whose name equals `name` ignoring letter case; 0 when none.
  int FindTranslation(std::string_view name) const;
  int UsedTranslations() const;

private:
  std::array<RLang, Translations + 1> slots_;
};

}  // namespace quendrel
