/*
 * Gives each character of one script line a style byte. ColourScriptLine walks the line from left
 * to right, chooses the kind of stretch by its first characters, and has the helpers find the end
 * and fill in the style; whole words are looked up with IsScriptKeyword. Inner stretches, such as
 * a placeholder in a string, are painted over the outer style. Nothing is carried from line to
 * line, so a stretch left open ends with its line.
 */
#include "editor/editors/script/scriptcolouring.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace quendrel {
namespace {

// Entries must be in lower case, since IsScriptKeyword lowers the word before it looks here.
constexpr std::string_view kKeywords[] = {
    "on", "taskbar", "if_obj", "if_command", "if_bool", "if_link", "if_textscene", "if_focus", "if_charin",
    "if_num", "if_hasitem", "setobj", "setfocus", "setchar", "setwalkmap", "set_rect_walkmap",
    "offtextcolor", "setfont", "instobj", "setbool", "setnum", "randomnum", "playmusic", "playsound",
    "stopmusic", "loopsound", "loopstop", "loadroom", "subroom", "return", "setlight", "setpos", "jiggle",
    "level", "row", "walkto", "speech", "follow", "offspeech", "beamto", "pickup", "lookto", "inv_up",
    "inv_down", "link", "givelink", "additem", "delitem", "exchange", "wait", "cutscene", "textscene",
    "endscene", "activate", "deactivate", "gotolevel", "timer", "showinfo", "break", "restart", "command",
    "savenum", "loadnum", "unloadroom", "moveobj", "if_xobj", "if_yobj", "if_keydown", "showmouse",
    "savegame", "loadgame", "quit", "textspeed", "textenabled", "playavi", "stopavi", "playswf", "stopswf",
    "if_keypressed", "stepto", "if_room", "setcharlight", "if_givelink", "realtime", "setparticles",
    "startparticles", "stopparticles", "if_string", "setstring", "fadespeed", "showalltext", "hidealltext",
    "texthide", "textout", "infotextcolor", "instmouse", "charzoom", "if_ischar", "stopzooming",
    "setwalksound", "enablemouse", "seteax", "savestring", "loadstring", "group", "simclick", "musicvolume",
    "switchchar", "if_mousewheel", "settransparency", "starteffect", "stopeffect", "stopskip",
    "speechvolume", "setlanguage", "popupcoin", "minicut", "enablefxshape", "entertext", "scrollspeed",
    "function", "stopfunction", "bindtext", "moviewait", "loadchar", "linkchar", "unlinkchar", "playvideo",
    "stopvideo", "textscenestyle", "setobjlight", "textalign", "setitem", "if_item", "runto", "runspeed",
    "stopsound", "ifnot_bool", "ifnot_charin", "ifnot_command", "ifnot_focus", "ifnot_givelink",
    "ifnot_hasitem", "ifnot_ischar", "ifnot_item", "ifnot_keydown", "ifnot_keypressed", "ifnot_link",
    "ifnot_mousewheel", "ifnot_num", "ifnot_obj", "ifnot_room", "ifnot_string", "ifnot_textscene",
    "ifnot_xobj", "ifnot_yobj", "leftactions", "setscreenchang",
};

// The underscore is not listed, so "if_obj" stays one word. Bytes outside ASCII count as letters
// of a word too.
bool IsSeparator(char c) {
  switch (c) {
    case ' ': case '`': case '!': case '"': case '#': case '$': case '%': case '&': case '\'': case '(':
    case ')': case '*': case '+': case ',': case '-': case '.': case '/': case ':': case ';': case '<':
    case '=': case '>': case '?': case '@': case '[': case '\\': case ']': case '^': case '{': case '|':
    case '}': case '~': case '\t':
      return true;
    default: return false;
  }
}

// Each sign is also a separator, so a word ends in front of it. ColourScriptLine must ask for
// signs first, or they would get the plain style.
bool IsSign(char c) {
  switch (c) {
    case '(': case ')': case ';': case '{': case '}': case '<': case '>': case '+': case '-': case '*': case '/':
      return true;
    default: return false;
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// End (exclusive) of a stretch that starts at `from` and closes with `close` (included), or
// `limit` when it stays open.
size_t StretchEnd(std::string_view line, size_t from, std::string_view close, size_t limit) {
  // Cutting the line at `limit` keeps an inner stretch from closing beyond the outer one that
  // holds it.
  const size_t at = line.substr(0, limit).find(close, from);
  return at == std::string_view::npos ? limit : at + close.size();
}

void Fill(uint8_t* styles, size_t from, size_t to, ScriptStyle style) {
  std::fill(styles + from, styles + to, static_cast<uint8_t>(style));
}

// A comment at `from` ("(*" there): its colours; returns its end.
size_t Comment(std::string_view line, size_t from, size_t limit, uint8_t* styles) {
  // The search starts behind the "(*", so the "*" of "(*)" does not serve as the closing one too.
  const size_t end = StretchEnd(line, from + 2, "*)", limit);
  Fill(styles, from, end, kCommentStyle);
  for (size_t i = from; i < end; ++i) {
    if (line[i] != '&') continue;
    // A mark runs from "&" through the next "%", or to the comment's end when there is none.
    const size_t markEnd = StretchEnd(line, i + 1, "%", end);
    Fill(styles, i, markEnd, kCommentMarkStyle);
    // One less than the mark's end, because the loop's own step adds it again.
    i = markEnd - 1;
  }
  return end;
}

}  // namespace

bool IsScriptKeyword(std::string_view word) {
  static const std::unordered_set<std::string_view> keywords(std::begin(kKeywords), std::end(kKeywords));
  // Guards the 32-byte buffer below; the longest keywords are far shorter, so no match is lost.
  if (word.empty() || word.size() > 32) return false;
  char lower[32];
  for (size_t i = 0; i < word.size(); ++i) lower[i] = LowerAscii(word[i]);
  return keywords.count(std::string_view(lower, word.size())) != 0;
}

int ScriptKeywordCount() { return static_cast<int>(std::size(kKeywords)); }

// `styles` must have room for line.size() bytes. Each branch writes a style for what it consumes
// and moves i forward, so no byte is left unset and the loop ends.
void ColourScriptLine(std::string_view line, uint8_t* styles) {
  const size_t n = line.size();
  size_t i = 0;
  while (i < n) {
    const char c = line[i];
    // Tested ahead of the signs, which would otherwise take the "(" alone.
    if (c == '(' && i + 1 < n && line[i + 1] == '*') {
      i = Comment(line, i, n, styles);
    } else if (c == '"') {
      const size_t end = StretchEnd(line, i + 1, "\"", n);
      Fill(styles, i, end, kStringStyle);
      // The string has its style already; placeholders and comments inside it are painted over it,
      // bounded by `end`. The string's end was fixed first, so a quote inside such a comment still
      // closes the string.
      for (size_t k = i + 1; k < end; ++k) {
        if (line[k] == '[') {
          const size_t close = StretchEnd(line, k + 1, "]", end);
          Fill(styles, k, close, kPlaceholderStyle);
          k = close - 1;
        } else if (line[k] == '(' && k + 1 < end && line[k + 1] == '*') {
          k = Comment(line, k, end, styles) - 1;
        }
      }
      i = end;
    } else if (c == '[') {
      const size_t end = StretchEnd(line, i + 1, "]", n);
      Fill(styles, i, end, kPlaceholderStyle);
      i = end;
    } else if (IsSign(c)) {
      styles[i++] = kSignStyle;
    } else if (IsDigit(c)) {
      // Leading digits are taken one by one before a word starts, so "12on" gives two digits and
      // then the keyword "on".
      styles[i++] = kDigitStyle;
    } else if (IsSeparator(c)) {
      styles[i++] = kPlainStyle;
    } else {
      size_t end = i;
      while (end < n && !IsSeparator(line[end])) ++end;
      const bool keyword = IsScriptKeyword(line.substr(i, end - i));
      // A keyword has one style throughout, while in another word the digits stand out: "door2" is
      // plain up to its "2".
      for (size_t k = i; k < end; ++k) styles[k] = keyword ? kKeywordStyle : IsDigit(line[k]) ? kDigitStyle : kPlainStyle;
      i = end;
    }
  }
}

}  // namespace quendrel
