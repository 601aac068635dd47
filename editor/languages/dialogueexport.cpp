/*
 * Scans the scripts for speech and offspeech commands and sorts their texts into files held in
 * memory, which ExportDialogues then writes. One DialogueCollector serves the whole run, so its
 * record of handled speech files and characters spans all scripts. Each command is first
 * translated, then filtered, then assigned to a file, so the filters see the translated speech
 * file and not the one in the script.
 */
#include "editor/languages/dialogueexport.h"

#include <unordered_set>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "editor/languages/projectscripts.h"
#include "editor/languages/textmarks.h"
#include "editor/textids/textcommands.h"
#include "platform/fs/barename.h"

namespace quendrel {

namespace {

// Both marks are five characters long, so one length serves for either. At most one mark is
// removed: "*NEU*Hello" becomes "Hello".
std::string WithoutMark(std::string_view text) {
  if (HasNewMark(text) || HasCheckedMark(text)) text.remove_prefix(kNewTextMark.size());
  return std::string(text);
}

// A speech file as the lists keep it: none (and "dontwait") as " ".
std::string ListedVoice(const std::string& voice) { return voice.empty() ? std::string(" ") : voice; }

// Holds references to the project and the options, so both must outlive it. Scripts must be passed
// to Collect in reading order, because duplicates are decided by which command came first.
class DialogueCollector {
public:
  DialogueCollector(const Project& p, const DialogueExportOptions& o) : p_(p), o_(o) {}

  void Collect(const Lines& script) {
    for (size_t l = 0; l < script.size(); ++l) {
      const std::string& line = script[l];
      for (size_t q = 0; q < line.size(); ++q) {
        const TextCommandKind* kind = TextCommandAt(line, q);
        // The kind is recognised by the RLang list it belongs to, compared as a member pointer,
        // not by the command's word. Other text commands on the line are stepped over and do not
        // end the search.
        if (!kind || (kind->list != &RLang::speech && kind->list != &RLang::offspeech)) continue;
        Command(*kind, common::TextInParens(CommandTextAt(script, l, q)));
        break;
      }
    }
  }

  ExportFiles files;

private:
  void Command(const TextCommandKind& kind, const std::string& args) {
    const bool speech = kind.list == &RLang::speech;
    std::string text = common::GetArgument(args, kind.textArgument);
    std::string voice = common::LowerCase(common::GetArgument(args, kind.voiceArgument));
    // Must come before Translate: the lists keep a missing speech file as " ", and only an empty
    // voice is matched with that.
    if (voice == "dontwait") voice.clear();
    Translate(kind, text, voice);

    if (o_.speechFiles && o_.skipInPool && !voice.empty() && p_.Sounds.FindExact(voice)) return;
    // With speech files included, texts without one return below before anything is inserted, so
    // an empty name never gets into used_ and such texts are not taken for duplicates of each
    // other.
    if (o_.speechFiles && o_.skipUsed && used_.count(voice)) return;
    if (o_.speechFiles && (voice.empty() || voice == " ")) {
      if (o_.forgotten) files.Append(kForgottenFile, text);
      return;
    }
    used_.insert(voice);
    const std::string line = o_.speechFiles ? "(" + voice + ") - " + text : " - " + text;
    if (!speech) {
      files.Append(kOffspeechFile, line);
      return;
    }
    const std::string character = common::GetArgument(args, 1);
    const std::string file = platform::ReduceToBareName(character + ".txt");
    if (file.empty()) return;
    // The "###" on both sides keeps characters apart from speech files in the shared set:
    // character "Anna" is stored as "###anna###" and does not collide with a speech file "anna".
    // The insert succeeds only at the character's first text, so later texts are appended without
    // clearing the file.
    if (used_.insert("###" + common::LowerCase(character) + "###").second) files.Restart(file);
    files.Append(file, line);
  }

  void Translate(const TextCommandKind& kind, std::string& text, std::string& voice) const {
    // The range is tested before the table is indexed. Language 0, a number outside the slots or
    // an unnamed slot leaves text and voice as they are.
    if (o_.language < 1 || o_.language > LanguageTable::Translations || p_.Languages[o_.language].name.empty()) return;
    const RLang& origin = p_.Languages[0];
    const RLang& lang = p_.Languages[o_.language];
    const Lines& texts = origin.*kind.list;
    const Lines& voices = origin.*kind.voiceList;
    // Text and speech file must match together, since the same text may be listed with several
    // files. The text is compared exactly once its mark is off, the file ignoring case, with a
    // missing one read as " ". The first match wins; where a translated list is too short for the
    // index, that value stays unchanged.
    for (size_t i = 0; i < texts.size(); ++i) {
      if (WithoutMark(texts[i]) != text) continue;
      if (!common::SameText(ListedVoice(i < voices.size() ? voices[i] : std::string()), ListedVoice(voice))) continue;
      const Lines& translated = lang.*kind.list;
      const Lines& translatedVoices = lang.*kind.voiceList;
      if (i < translated.size()) text = WithoutMark(translated[i]);
      if (i < translatedVoices.size()) voice = translatedVoices[i] == " " ? std::string() : translatedVoices[i];
      return;
    }
  }

  const Project& p_;
  const DialogueExportOptions& o_;
  std::unordered_set<std::string> used_;  // speech files handled, and "###" + character + "###"
};

}  // namespace

ExportFiles CollectDialogues(const Project& project, const DialogueExportOptions& options) {
  DialogueCollector collector(project, options);
  ForEachProjectScript(project, [&](const Lines& script) { collector.Collect(script); });
  // A member is not moved implicitly on return, so without std::move all collected lines would be
  // copied.
  return std::move(collector.files);
}

bool ExportDialogues(const Project& project, const DialogueExportOptions& options, const std::filesystem::path& folder,
                     std::string* error) {
  // Only the two fixed names are given as stale, so character files of an earlier run stay in the
  // folder unless this run writes them again.
  return CollectDialogues(project, options).Write(folder, {kForgottenFile, kOffspeechFile}, error);
}

}  // namespace quendrel
