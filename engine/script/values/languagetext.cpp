// Text ids of built games: "|#" + five digits + "#|" stands for a line of the current language.
#include "common/text/numbers.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {

namespace {

// Kinds are matched exactly; null tells LanguageText that no list belongs to the kind, and the
// text then stays as it is.
const StringList* LanguageList(const RLang& language, std::string_view kind) {
  if (kind == "speech") return &language.speech;
  if (kind == "voicespeech") return &language.voicespeech;
  if (kind == "offspeech") return &language.offspeech;
  if (kind == "voiceoffspeech") return &language.voiceoffspeech;
  if (kind == "showinfo") return &language.showinfo;
  if (kind == "textout") return &language.textout;
  if (kind == "setstring") return &language.setstring;
  return nullptr;
}

}  // namespace

std::optional<std::string> Interpreter::LanguageText(std::string_view text, std::string_view kind) {
  if (!text.starts_with("|#")) return std::string(text);
  const World& w = world_;
  const StringList* list = LanguageList(w.Languages[w.script.LanguageIndex], kind);
  if (list == nullptr) return std::string(text);
  // "|#00012#|" gives "00012" and so entry 12, counted from 0. The prefix test guarantees two
  // characters, so substr cannot throw even on a bare "|#".
  const auto n = common::StrToInt(text.substr(2, 5));
  // Unlike an unknown kind, a bad id yields no text at all, and SetStringCommand then leaves the
  // variable's content alone.
  if (!n || *n < 0 || *n >= static_cast<int>(list->size())) return std::nullopt;
  return (*list)[static_cast<std::size_t>(*n)];
}

}  // namespace quenplay::script
