/*
 * Serves the numbered texts from two CP-1252 tables, each converted as a whole from UTF-8 when its
 * language is first asked for. Get checks the number before the language and returns references to
 * static strings, so a result stays valid after the language changes.
 */
#include "editor/texts/uitexts.h"

#include <array>

#include "common/text/cp1252.h"
#include "editor/texts/uitexttables.h"

namespace quendrel {
namespace {

using Table = std::array<std::string, kUiTextCount>;

Table ToCp1252(std::span<const std::string_view, kUiTextCount> utf8) {
  Table table;
  for (std::size_t i = 0; i < kUiTextCount; ++i) table[i] = common::Utf8ToCp1252(utf8[i]);
  return table;
}

// Converted once, on first use.
const Table& English() {
  static const Table table = ToCp1252(EnglishUiTextsUtf8());
  return table;
}

const Table& German() {
  static const Table table = ToCp1252(GermanUiTextsUtf8());
  return table;
}

// Get returns a reference, so the empty result needs storage that outlives the call.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace

const std::string& UiTexts::Get(int n) const {
  if (n < 1 || n > static_cast<int>(kUiTextCount)) return Empty();
  if (language_ == kUiLanguageGerman) return German()[n - 1];
  if (language_ == kUiLanguageEnglish) return English()[n - 1];
  return Empty();
}

UiTexts& AppUiTexts() {
  static UiTexts texts;
  return texts;
}

std::string GetLangText(int n) { return AppUiTexts().Get(n); }

}  // namespace quendrel
