/*
 * Ties each tab to its lists through member pointers, so one code path reads and edits every text
 * kind. TakeTextGridRows pairs origin and translation purely by index and takes the new marks off
 * the stored texts as it goes. Both setters go through SetEntry, which changes existing entries
 * and never lengthens a list.
 */
#include "editor/languages/textgrid.h"

#include <algorithm>
#include <array>

#include "editor/languages/textmarks.h"

namespace quendrel {
namespace {

// The position in this array is the tab number, so the order must stay in step with kSpeechTab and
// kOffspeechTab.
constexpr std::array<TextTabLists, kTextTabCount> kTabs = {{
    {&RLang::speech, &RLang::voicespeech},
    {&RLang::offspeech, &RLang::voiceoffspeech},
    {&RLang::showinfo, nullptr},
    {&RLang::textout, nullptr},
    {&RLang::setstring, nullptr},
    {&RLang::row, nullptr},
    {&RLang::kommandos, nullptr},
}};

bool TakeNewMark(std::string& entry) {
  if (!HasNewMark(entry)) return false;
  entry.erase(0, kNewTextMark.size());
  return true;
}

// Returns a reference to the list's element or to the static blank, so no temporary is left
// dangling when the index is past the end.
const std::string& At(const Lines& list, size_t i) {
  static const std::string kBlank = " ";
  return i < list.size() ? list[i] : kBlank;
}

// The range is tested before the table is indexed. Slot 0, the origin, does not count, which keeps
// the setters from changing origin texts.
bool NamedSlot(const LanguageTable& languages, int slot) {
  return slot >= 1 && slot <= LanguageTable::Translations && !languages[slot].name.empty();
}

bool SetEntry(LanguageTable& languages, int tab, int slot, int entry, Lines RLang::*list,
              const std::string& value) {
  // A null list means a kind without speech files. The entry is tested for being negative before
  // the cast, which would turn -1 into a huge index.
  if (!list || !NamedSlot(languages, slot) || entry < 0) return false;
  const size_t i = static_cast<size_t>(entry);
  if (i >= (languages[0].*TabLists(tab).texts).size()) return false;
  Lines& target = languages[slot].*list;
  // A translation's list can be shorter than the origin's: with 5 origin texts and 3 entries here,
  // entry 3 is refused.
  if (i >= target.size()) return false;
  target[i] = value.empty() ? std::string(" ") : value;
  return true;
}

}  // namespace

// Tabs outside the range are clamped: 9 gives the last tab, -1 the first.
TextTabLists TabLists(int tab) { return kTabs[static_cast<size_t>(std::clamp(tab, 0, kTextTabCount - 1))]; }

int TextGridRowCount(size_t entries) {
  return std::max(20, static_cast<int>(entries) + 1);
}

std::vector<TextGridRow> TakeTextGridRows(LanguageTable& languages, int tab, int slot) {
  const TextTabLists lists = TabLists(tab);
  Lines& texts = languages[0].*lists.texts;
  RLang* lang = NamedSlot(languages, slot) ? &languages[slot] : nullptr;
  std::vector<TextGridRow> rows(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    TextGridRow& row = rows[i];
    // The mark must go before the text is copied, so the row shows the plain text. Since the
    // stored text changes, only the first call reports an "X" for it; a second call leaves the
    // column empty.
    if (TakeNewMark(texts[i])) row.mark.assign(1, 'X');
    row.originVoice = lists.voices ? At(languages[0].*lists.voices, i) : " ";
    row.originText = texts[i];
    if (!lang) continue;
    Lines& translated = lang->*lists.texts;
    // A new translation starts as a copy of the origin lists with their marks, so they are removed
    // here too, without affecting the mark column.
    if (i < translated.size()) TakeNewMark(translated[i]);
    row.translatedVoice = lists.voices ? At(lang->*lists.voices, i) : " ";
    row.translatedText = i < translated.size() ? translated[i] : std::string();
  }
  return rows;
}

bool SetTranslatedText(LanguageTable& languages, int tab, int slot, int entry, const std::string& text) {
  return SetEntry(languages, tab, slot, entry, TabLists(tab).texts, text);
}

bool SetTranslatedVoice(LanguageTable& languages, int tab, int slot, int entry, const std::string& file) {
  return SetEntry(languages, tab, slot, entry, TabLists(tab).voices, file);
}

}  // namespace quendrel
