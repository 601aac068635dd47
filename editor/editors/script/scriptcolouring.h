#pragma once
// The colouring of script text in the script window, line by line (each line on its own):
//   keywords (command names, the negated conditions)   bold, normal colour
//   ( ) ; { } < > + - * /                               green
//   digits                                              dark red
//   "[" to the next "]" (a placeholder)                 red
//   "(*" to the next "*)" (a comment)                   italic steel blue; "&" to the next "%"
//                                                       inside it black on white
//   a double quote to the next one (a string)           navy; placeholders and comments inside
//                                                       it keep their own colours
// Words are separated by blanks, the grave accent and ! " # $ % & ' ( ) * + , - . / : ; < = > ?
// @ [ \ ] ^ { | } ~. A placeholder, comment or string left open runs to the end of its line.
//
// The rules look only at ASCII bytes, so they colour CP-1252 text and its UTF-8 form alike
// (one style per byte).
#include <cstdint>
#include <string_view>

namespace quendrel {

enum ScriptStyle : uint8_t {
  kPlainStyle = 0,
  kKeywordStyle,
  kSignStyle,
  kDigitStyle,
  kPlaceholderStyle,
  kCommentStyle,
  kCommentMarkStyle,
  kStringStyle,
  kScriptStyleCount,
};

// Writes one style per byte of `line` into `styles` (line.size() entries).
void ColourScriptLine(std::string_view line, uint8_t* styles);

// Whether `word` is one of the 158 keywords (ignoring letter case).
bool IsScriptKeyword(std::string_view word);
int ScriptKeywordCount();

}  // namespace quendrel
