/*
 * Writes and reads the texts of all languages as plain lines, with section lines as the only
 * structure. A line counts as a section line by its first three characters alone. Both directions
 * depend on the same fixed order of the nine lists, because the reader counts sections and uses
 * only the language name from them.
 */
#include "editor/files/languagefile.h"

#include <array>

#include "common/text/fields.h"

namespace quendrel {

namespace {

// Entry 0 names list 1, so the order must follow the list numbers of RLang.
constexpr std::array<const char*, RLang::ListCount> kListNames = {
    "speech", "voicespeech", "offspeech", "voiceoffspeech", "showinfo", "textout", "setstring", "row", "kommandos"};

constexpr std::string_view kSectionMark = "*/*";

bool IsSection(std::string_view line) { return line.substr(0, kSectionMark.size()) == kSectionMark; }

void WriteLanguage(LineWriter& w, const std::string& name, const RLang& lang) {
  for (int i = 1; i <= RLang::ListCount; ++i) {
    w.Line(std::string(kSectionMark) + name + ";" + kListNames[static_cast<size_t>(i - 1)]);
    for (const std::string& line : lang.List(i)) w.Line(line);
  }
}

// The nine lists of one language. The reader stands on the line after the first section line;
// each list runs up to the next section line, which starts the next list (after the ninth: the
// next language).
void ReadLists(LineReader& r, RLang* lang) {
  for (int i = 1; i <= RLang::ListCount; ++i) {
    // Without a language the lines are still passed over, which keeps the reader in step for a
    // translation that has no slot.
    Lines* list = lang ? &lang->List(i) : nullptr;
    while (!r.AtEnd() && !IsSection(r.Peek())) {
      if (list) list->emplace_back(r.Peek());
      r.Skip();
    }
    // The section line after the ninth list is left in place, because ReadLanguageFile takes the
    // next language's name from it.
    if (i < RLang::ListCount) r.Skip();
  }
}

}  // namespace

std::string WriteLanguageFile(const Project& p) {
  LineWriter w;
  WriteLanguage(w, "origin", p.Languages[0]);
  for (int s = 1; s <= LanguageTable::Translations; ++s)
    if (!p.Languages[s].name.empty()) WriteLanguage(w, p.Languages[s].name, p.Languages[s]);
  return w.Take();
}

bool ReadLanguageFile(std::string_view bytes, const std::string& fileName, Project& p, ReadReport& report) {
  LineReader r(bytes, fileName, report);
  // The first section line is skipped unread: the first language is the origin whatever its name.
  r.Skip();
  ReadLists(r, &p.Languages[0]);
  int slot = 0;
  while (!r.AtEnd()) {
    std::string_view header = r.Peek();
    r.Skip();
    RLang* lang = nullptr;
    if (slot < LanguageTable::Translations) {
      lang = &p.Languages[++slot];
      lang->name = common::GetField(header.substr(kSectionMark.size()), 1);
      p.CompletionLists[kLanguageWords].Add(lang->name);
    } else {
      r.Note(fileName + ": more than ten translations; \"" + common::GetField(header.substr(kSectionMark.size()), 1) +
             "\" left out");
    }
    ReadLists(r, lang);
  }
  p.CompletionLists[kLanguageWords].Sort();
  return true;
}

}  // namespace quendrel
