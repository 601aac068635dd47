#pragma once
// Lookup of the editor's menus, captions, hints and messages by number (1..562). The UI language
// picks the table: "DE" the German one, "EN" the English one; any other value gives empty texts
// everywhere. Texts are CP-1252 bytes, exactly as stored (blanks at the ends and quotes kept);
// callers join them with their own separators.
#include <string>
#include <string_view>

namespace quendrel {

inline constexpr char kUiLanguageGerman[] = "DE";
inline constexpr char kUiLanguageEnglish[] = "EN";

class UiTexts {
public:
  // The language value as stored under the config.ini key "Lang"; compared exactly.
  void SetLanguage(std::string_view language) { language_ = language; }
  const std::string& Language() const { return language_; }

  // Text n of the current language; empty for numbers outside 1..562 and unknown languages.
  const std::string& Get(int n) const;

private:
  std::string language_ = kUiLanguageEnglish;
};

// The instance the editor's windows share; its language is set once at start-up and by the
// language menu.
UiTexts& AppUiTexts();

// Text n of the editor's current UI language (AppUiTexts().Get(n)).
std::string GetLangText(int n);

}  // namespace quendrel
