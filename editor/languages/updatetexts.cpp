/*
 * Brings the text lists in step with the scripts by marking and sweeping. Lists are first aligned,
 * then each text found in a script or among the commands marks its origin entry as checked or is
 * appended as new. Finally the checked marks are removed and entries without a mark are deleted
 * from the origin and the named languages alike. An entry is tied to its translations by its index
 * alone, so appending and deleting must happen in all these lists together.
 */
#include "editor/languages/updatetexts.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "editor/languages/projectscripts.h"
#include "editor/languages/textgrid.h"
#include "editor/languages/textmarks.h"
#include "editor/textids/textcommands.h"

namespace quendrel {
namespace {

// Unnamed slots are skipped, so their lists neither grow nor shrink with the origin.
template <class F>
void ForEachNamedLanguage(LanguageTable& languages, F&& f) {
  for (int s = 1; s <= LanguageTable::Translations; ++s)
    if (!languages[s].name.empty()) f(languages[s]);
}

// The entries of one origin list by text. An entry is found by its own text and, when it
// carries a mark, by the text after the mark too; so looking up a text finds every entry that
// equals the text, "*NEU*" + text or "*CHE*" + text, in index order.
class EntryIndex {
public:
  explicit EntryIndex(const Lines& list) {
    for (size_t i = 0; i < list.size(); ++i) Add(list[i], static_cast<int>(i));
  }
  void Add(const std::string& entry, int index) {
    Insert(entry, index);
    // Both marks are cut off with the length of the new mark, so the two must stay equally long.
    if (HasNewMark(entry) || HasCheckedMark(entry)) Insert(entry.substr(kNewTextMark.size()), index);
  }
  const std::vector<int>* Find(const std::string& text) const {
    const auto it = map_.find(text);
    return it == map_.end() ? nullptr : &it->second;
  }

private:
  void Insert(const std::string& key, int index) {
    std::vector<int>& v = map_[key];
    // Indices are kept ascending, so that the earliest entry wins when a text occurs several
    // times.
    v.insert(std::lower_bound(v.begin(), v.end(), index), index);
  }
  std::unordered_map<std::string, std::vector<int>> map_;
};

// The speech file of a command as the lists keep it.
std::string VoiceEntry(const std::string& argument) {
  // A voice argument of "DontWait" is a keyword here rather than a file and yields a blank, just
  // as an empty argument does.
  std::string file = common::LowerCase(argument);
  return file.empty() || file == "dontwait" ? std::string(" ") : file;
}

// Marks the texts of scripts given to it one after another. It keeps an index per command kind, so
// the lists must not be changed from elsewhere while it is still collecting.
class TextCollector {
public:
  explicit TextCollector(LanguageTable& languages) : languages_(languages) {
    for (const TextCommandKind& kind : kTextCommandKinds) indexes_.emplace_back(languages[0].*kind.list);
  }

  void Collect(const Lines& script) {
    for (size_t l = 0; l < script.size(); ++l) {
      const std::string& line = script[l];
      // Every position is tried, since one line may hold several text commands.
      for (size_t q = 0; q < line.size(); ++q) {
        const TextCommandKind* kind = TextCommandAt(line, q);
        if (!kind) continue;
        const std::string args = common::TextInParens(CommandTextAt(script, l, q));
        // Some kinds count as text commands just when their first argument is a single character;
        // with "12" there the command is skipped.
        if (kind->oneCharFirstArgument && common::GetArgument(args, 1).size() != 1) continue;
        const std::string text = common::GetArgument(args, kind->textArgument);
        const std::string voice =
            kind->voiceList ? VoiceEntry(common::GetArgument(args, kind->voiceArgument)) : std::string();
        Add(*kind, text, voice);
      }
    }
  }

private:
  // Text and speech file together identify an entry, so one text spoken with two files has two
  // entries. A plain "Hello" becomes "*CHE*Hello"; when it occurs again, it is found by the text
  // after the mark and left as it is.
  void Add(const TextCommandKind& kind, const std::string& text, const std::string& voice) {
    RLang& origin = languages_[0];
    Lines& texts = origin.*kind.list;
    // The position is computed from the address, so kind must be an element of kTextCommandKinds
    // and not a copy.
    EntryIndex& index = indexes_[static_cast<size_t>(&kind - kTextCommandKinds.data())];
    if (const std::vector<int>* rows = index.Find(text)) {
      for (const int i : *rows) {
        if (kind.voiceList && !SameVoice(origin.*kind.voiceList, i, voice)) continue;
        std::string& entry = texts[static_cast<size_t>(i)];
        if (!HasNewMark(entry) && !HasCheckedMark(entry)) {
          entry.insert(0, kCheckedTextMark);
          // This may insert into the very vector the loop walks through, so the return below must
          // follow without another step of the loop.
          index.Add(entry, i);
        }
        return;
      }
    }
    texts.push_back(std::string(kNewTextMark) + text);
    index.Add(texts.back(), static_cast<int>(texts.size() - 1));
    if (kind.voiceList) (origin.*kind.voiceList).push_back(voice);
    // Each named language gets the unmarked origin text as its starting translation. It lands at
    // the same index as the origin entry because the lists were aligned beforehand.
    ForEachNamedLanguage(languages_, [&](RLang& lang) {
      (lang.*kind.list).push_back(text);
      if (kind.voiceList) (lang.*kind.voiceList).push_back(voice);
    });
  }

  // An empty stored entry (a file whose trailing blanks were stripped) is no speech file, as " ".
  static bool SameVoice(const Lines& voices, int i, const std::string& voice) {
    const size_t at = static_cast<size_t>(i);
    const std::string& stored = at < voices.size() && !voices[at].empty() ? voices[at] : kNoVoice;
    return common::SameText(stored, voice);
  }
  static inline const std::string kNoVoice = " ";

  LanguageTable& languages_;
  std::vector<EntryIndex> indexes_;
};

// Keeps the entries whose flag is set; entries beyond the flags stay.
void Compact(Lines& list, const std::vector<bool>& keep) {
  // Moves kept entries forward in place: a, b, c with flags true, false, true becomes a, c.
  size_t out = 0;
  for (size_t i = 0; i < list.size(); ++i)
    if (i >= keep.size() || keep[i]) list[out++] = std::move(list[i]);
  list.resize(out);
}

void Resize(Lines& list, size_t size, const Lines& from, const std::string& fill) {
  // A list that is too long loses its tail. One of 2 entries that needs 4 gets entries 2 and 3 of
  // from, or the fill text where from is shorter.
  if (list.size() > size) list.resize(size);
  while (list.size() < size) list.push_back(list.size() < from.size() ? from[list.size()] : fill);
}

}  // namespace

void CollectTranslatableTexts(LanguageTable& languages, const Lines& script) {
  TextCollector(languages).Collect(script);
}

void CollectCommandTexts(LanguageTable& languages, const CommandSettings& commands) {
  std::vector<std::string> texts = {commands.walktext, commands.linktext, commands.givelink};
  for (int row = VerbGrid::FirstVerbRow; row <= VerbGrid::LastVerbRow; ++row)
    texts.push_back(commands.StringGrid1.Cells(1, row));
  Lines& list = languages[0].kommandos;
  for (const std::string& text : texts) {
    if (text.empty()) continue;
    const std::string marked[] = {text, std::string(kNewTextMark) + text,
                                  std::string(kCheckedTextMark) + text};
    // An entry counts as known with either mark or none, so a text shared by two verbs is added
    // once.
    const bool known = std::any_of(list.begin(), list.end(), [&](const std::string& e) {
      return std::any_of(std::begin(marked), std::end(marked),
                         [&](const std::string& m) { return common::SameText(e, m); });
    });
    if (!known) {
      list.push_back(marked[1]);
      ForEachNamedLanguage(languages, [&](RLang& lang) { lang.kommandos.push_back(text); });
      continue;
    }
    const auto plain = std::find_if(list.begin(), list.end(),
                                    [&](const std::string& e) { return common::SameText(e, text); });
    // Just an unmarked entry receives the mark; otherwise a repeated text would collect several.
    if (plain != list.end()) plain->insert(0, kCheckedTextMark);
  }
}

// Must run after all sources have been collected, since an entry without a mark is taken as no
// longer used. New marks stay in place, and checked marks are removed for the next run.
void CleanUpOriginLists(LanguageTable& languages) {
  RLang& origin = languages[0];
  // Each origin list with its speech-file list, as the language tool's tabs show them.
  for (int tab = 0; tab < kTextTabCount; ++tab) {
    const TextTabLists kind = TabLists(tab);
    Lines& texts = origin.*kind.texts;
    std::vector<bool> keep(texts.size(), true);
    bool deleted = false;
    for (size_t i = texts.size(); i-- > 0;) {
      if (HasCheckedMark(texts[i])) {
        texts[i].erase(0, kCheckedTextMark.size());
      } else if (!HasNewMark(texts[i])) {
        keep[i] = false;
        deleted = true;
      }
    }
    if (!deleted) continue;
    auto compact = [&](RLang& lang) {
      // The flags come from the origin and are applied by index, which removes the same rows from
      // texts, voices and translations.
      Compact(lang.*kind.texts, keep);
      if (kind.voices) Compact(lang.*kind.voices, keep);
    };
    compact(origin);
    ForEachNamedLanguage(languages, compact);
  }
}

void AlignLanguageLists(LanguageTable& languages) {
  RLang& origin = languages[0];
  static const Lines kNone;
  // The origin's voice lists are fitted to their texts first, because the loop below takes the
  // origin's lists as the measure.
  Resize(origin.voicespeech, origin.speech.size(), kNone, " ");
  Resize(origin.voiceoffspeech, origin.offspeech.size(), kNone, " ");
  ForEachNamedLanguage(languages, [&](RLang& lang) {
    for (int i = 1; i <= RLang::ListCount; ++i)
      Resize(lang.List(i), origin.List(i).size(), origin.List(i), " ");
  });
}

// The order matters: the collector indexes lists that are already aligned, and one collector
// serves all scripts so that the indexes are built once. Cleaning up before the last script or the
// commands were read would delete texts still in use.
void UpdateTexts(Project& project) {
  LanguageTable& languages = project.Languages;
  AlignLanguageLists(languages);
  TextCollector collector(languages);
  ForEachProjectScript(project, [&](const Lines& script) { collector.Collect(script); });
  CollectCommandTexts(languages, project.commandlist);
  CleanUpOriginLists(languages);
}

}  // namespace quendrel
