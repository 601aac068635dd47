/*
 * Recognises a text command at one position and gathers its full text. TextCommandAt tests a
 * single column, so a caller scans by trying each one.
 */
#include "editor/textids/textcommands.h"

#include "common/text/lowercase.h"

namespace quendrel {
namespace {

bool HasWordAt(std::string_view text, size_t q, std::string_view word) {
  // Only the text is lowered, so `word` must be given in lower case.
  if (q + word.size() > text.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (common::LowerChar(text[q + i]) != word[i]) return false;
  return true;
}

}  // namespace

const TextCommandKind* TextCommandAt(std::string_view text, size_t q) {
  for (const TextCommandKind& kind : kTextCommandKinds) {
    if (!HasWordAt(text, q, kind.keyword)) continue;
    // At column 3 of "offspeech(" the name "speech" also fits; the preceding "off" rules it out.
    if (kind.keyword == "speech" &&
        (HasWordAt(text, q, "speechvolume") || (q >= 3 && HasWordAt(text, q - 3, "off"))))
      continue;
    // Keeps the tail of a longer name such as "throw(" from counting.
    if (kind.keyword == "row" && q > 0 && text[q - 1] != ' ') continue;
    // A name that merely begins with the command's name ("speechbubble") is no command.
    size_t after = q + kind.keyword.size();
    while (after < text.size() && text[after] == ' ') ++after;
    if (after < text.size() && text[after] == '(') return &kind;
  }
  return nullptr;
}

std::string CommandTextAt(const Lines& script, size_t line, size_t col) {
  std::string text;
  for (size_t l = line; l < script.size(); ++l) {
    // The starting column applies to the first line only; later lines are read from their
    // beginning.
    const std::string_view rest = std::string_view(script[l]).substr(l == line ? col : 0);
    const size_t close = rest.find(')');
    if (close != std::string_view::npos) return text.append(rest.substr(0, close + 1));
    text.append(rest);
  }
  return text;
}

}  // namespace quendrel
