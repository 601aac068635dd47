#pragma once
// What the language tool's text grid shows: one tab per text kind, one row per entry of the
// origin list of that kind beside the entry of the same index of the chosen translation.
//
//   tab  kind              lists
//   0    speech            speech, voicespeech
//   1    offspeech         offspeech, voiceoffspeech
//   2    showinfo          showinfo
//   3    textout           textout
//   4    setstring         setstring
//   5    row (text scene)  row
//   6    command names     kommandos
#include <string>
#include <vector>

#include "editor/model/languages.h"

namespace quendrel {

inline constexpr int kTextTabCount = 7;
inline constexpr int kSpeechTab = 0;
inline constexpr int kOffspeechTab = 1;

struct TextTabLists {
  Lines RLang::*texts = nullptr;
  Lines RLang::*voices = nullptr;  // null for kinds without speech files
};
// The lists of tab 0..6.
TextTabLists TabLists(int tab);
inline bool TabHasSpeechFiles(int tab) { return tab == kSpeechTab || tab == kOffspeechTab; }

// Grid rows, header included: 20 while the list is short, else one per entry and the header.
int TextGridRowCount(size_t entries);

// The five columns of one entry's row.
struct TextGridRow {
  std::string originVoice;      // column 0: origin speech file, " " for kinds without
  std::string originText;       // column 1
  std::string mark;             // column 2: "X" for an entry that was new
  std::string translatedVoice;  // column 3: empty without a language, " " for kinds without
  std::string translatedText;   // column 4: empty without a language
};

// The rows of tab `tab` (0..6) with the translation of slot `slot` (1..10; 0 or an unnamed slot:
// none). Showing an entry takes its "*NEU*" mark off, in the origin and in the translation.
std::vector<TextGridRow> TakeTextGridRows(LanguageTable& languages, int tab, int slot);

// Entry `entry` (0-based) of translation slot `slot` in tab `tab` := text, " " for an empty one.
// False, nothing changed, outside the tab's entries or for an unnamed slot.
bool SetTranslatedText(LanguageTable& languages, int tab, int slot, int entry, const std::string& text);
// The same for the speech file (speech and offspeech tabs only).
bool SetTranslatedVoice(LanguageTable& languages, int tab, int slot, int entry, const std::string& file);

}  // namespace quendrel
