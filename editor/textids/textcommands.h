#pragma once
// The script commands that carry translatable text, and how one is recognised in script text.
// The language tool collects their texts into the origin lists and the game builder tags them
// with text ids; both go by these rules, so every text tagged is a text collected.
//
// A command is its name (any letter case) followed by "(" after optional blanks; "speechvolume"
// and the speech inside "offspeech" are not speech, and row counts only at the start of the
// text or after a blank.
#include <array>
#include <cstddef>
#include <string_view>

#include "editor/model/languages.h"

namespace quendrel {

struct TextCommandKind {
  std::string_view keyword;
  int textArgument;         // the argument that holds the text
  Lines RLang::*list;       // the list of the text
  int voiceArgument;        // the argument that holds the speech file; 0: none
  Lines RLang::*voiceList;  // the list of the speech file
  bool oneCharFirstArgument;  // counts only when argument 1 is exactly one character
};

// In the order the names are tested at each position.
inline constexpr std::array<TextCommandKind, 6> kTextCommandKinds = {{
    {"speech", 2, &RLang::speech, 3, &RLang::voicespeech, false},
    {"offspeech", 3, &RLang::offspeech, 4, &RLang::voiceoffspeech, false},
    {"showinfo", 1, &RLang::showinfo, 0, nullptr, false},
    {"textout", 2, &RLang::textout, 0, nullptr, false},
    {"setstring", 2, &RLang::setstring, 0, nullptr, false},
    {"row", 2, &RLang::row, 0, nullptr, true},
}};

// The kind of command whose name stands at column q of `text`, or null.
const TextCommandKind* TextCommandAt(std::string_view text, size_t q);

// The text of the command whose name stands at column `col` of line `line`: from the name up
// to and including the first ")", running on over the following lines without a separator, or
// to the end of the script.
std::string CommandTextAt(const Lines& script, size_t line, size_t col);

}  // namespace quendrel
