#pragma once
// Text ids in the game's script files. Every translatable text of a script command gets, right
// in front of it inside its argument, the id "|#" + five digits + "#|" of its index in the
// origin language's list of its kind; the engine then shows the entry of the player's language
// in its place. The voice file of speech and offspeech gets the id of its index in the voice
// list likewise.
//
//   command    argument tagged   list        voice argument, list
//   speech     2                 speech      3, voicespeech (not "dontwait")
//   offspeech  3                 offspeech   4, voiceoffspeech (not "dontwait")
//   showinfo   1                 showinfo
//   textout    2                 textout
//   setstring  2                 setstring
//   row        2                 row         (only when argument 1 is one character)
//
// A command is its name (any letter case) followed by "(" after optional blanks; "speechvolume"
// and the speech inside "offspeech" are not speech, and row counts only at the start of the
// script text or after a blank. Its text runs up to the first ")", over the script's following
// lines where need be. A text gets an id only when it equals an entry of its list exactly (the
// first such entry); an empty text and a single blank get none. A voice file is compared in
// lower case; "dontwait" gets no id. Where one row of the lists holds both the text and the
// voice file (as the language tool stores them: no voice file or "dontwait" as " "), that row
// gives both ids, so that the translated text and the translated voice file belong together.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/fields.h"
#include "editor/model/languages.h"

namespace quendrel {

// Lists longer than this cannot be given five-digit ids.
inline constexpr size_t kMaxTextIdListSize = 99999;

// "|#" + the index in five digits (more when it has more) + "#|".
std::string TextId(int index);

// Argument n (from 1) of an argument text as GetArgument gives it, with the separator ";" for
// mode 1 and the byte 0xAF for mode 2: blanks trimmed, one leading and one trailing double
// quote removed; empty when missing.
std::string GetArgumentSep(std::string_view text, int n, int mode);

// The file kinds whose script text is tagged, by their separator.
inline constexpr char kScriptFileSeparator = ';';     // game.003
inline constexpr char kEntityFileSeparator = common::kEscapedSemicolon;  // game.002 (frame scripts)

// Tags the script text of a game file's lines; `separator` names the file kind, and arguments
// are split at that separator alone (a 0xAF byte in game.003 text is a character of the text). False with the
// message, lines unchanged, when a list of `origin` has more texts than ids can number.
bool TagTextIdLines(std::vector<std::string>& lines, char separator, const RLang& origin,
                    std::string* error = nullptr);

// Rewrites one game file in place (atomically). False with the message when it cannot be read
// or written, or as TagTextIdLines.
bool TagTextIds(const std::filesystem::path& file, char separator, const RLang& origin,
                std::string* error = nullptr);

}  // namespace quendrel
