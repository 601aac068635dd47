/*
 * Finds the hint and the word-list number for one argument of a script command. ArgumentHint
 * normalises the command name, answers argument 0 by itself, and otherwise walks the constant
 * table kHints until a cell fits both name and argument number. A cell holds a UI text number and
 * a fixed text, which are joined only at lookup, so the table needs no language text when it is
 * built. Nothing is kept between calls.
 */
#include "editor/editors/script/argumenthint.h"

#include "common/text/lowercase.h"
#include "editor/texts/uitexts.h"

namespace quendrel {
namespace {

// One cell of the table: the hint of argument `arg` of `command` (of every argument from `arg`
// on when `andLater`) is UI text `ui` (none for 0) followed by `text`; `list` offers its words.
struct HintCell {
  // Compared whole against the lowercased name, so it must be written in lower case. A name
  // starting with "ifnot" would never be found, because ArgumentHint rewrites that prefix to "if"
  // before searching; the "if" row serves both forms.
  std::string_view command;
  // Counted from 1. A cell for argument 0 would have no effect, as that number is answered before
  // the table is searched.
  int arg;
  // Makes the cell open-ended: `setobj` has it on argument 2, so arguments 3, 4 and beyond get the
  // same hint as argument 2.
  bool andLater;
  // A number for GetLangText, looked up on each match rather than stored as text, which lets the
  // table stay constexpr.
  int ui;
  // Appended without a separator, so a text that needs a space after the UI text brings its own,
  // as " (1-8)" does. With `ui` 0 it is the whole hint. The views point at string literals, which
  // live as long as the program.
  std::string_view text;
  // Copied unchanged into the result's category. It has to be given per cell because it does not
  // follow from `ui`: text 28 goes with list 10 for `playswf` and list 11 for `playvideo`.
  int list;
};

constexpr std::string_view kTrueFalse = "true / false";
// For commands that take walkmap cells, such as `setpos` and `walkto`; kPixelX and kPixelY are for
// those that take pixels, such as `moveobj` and `textout`. Choosing the wrong pair would tell the
// script writer the wrong unit.
constexpr std::string_view kWalkX = "X (walkmap)";
constexpr std::string_view kWalkY = "Y (walkmap)";
constexpr std::string_view kPixelX = "X (pixel)";
constexpr std::string_view kPixelY = "Y (pixel)";
constexpr std::string_view kLevel = "Level 1-9";
// Used where a row follows a text scene and a level, as in `activate`. The first argument of the
// command `row` is itself a level and uses kLevel.
constexpr std::string_view kRow = "Row 1-9";
constexpr std::string_view kFade = "fade (Optional)";
constexpr std::string_view kDontWait = "Optional : dontwait";
// Begins with a space because it follows a UI text, for an argument that may be either that value
// or the word dontwait. kDontWait, in contrast, stands alone as a complete hint.
constexpr std::string_view kOrDontWait = " or dontwait";
constexpr std::string_view kInventory = "Inventory (1-5)";
constexpr std::string_view kStringName = "String Name";
constexpr std::string_view kFont = "(1-99)";
// Also a suffix with its own leading space, placed after UI text 476.
constexpr std::string_view kActivate = " (true/false)";

// One cell per command and argument, searched from the top, with the first fit winning. The order
// of the commands does not matter, but an `andLater` cell must come after its command's cells for
// higher arguments, or it would hide them. An argument without a cell gets an empty answer, so a
// new command needs a cell for each argument that should show a hint.
constexpr HintCell kHints[] = {
    {"on", 1, false, 512, "", 6},
    {"taskbar", 1, false, 0, kTrueFalse, 0},
    {"if_obj", 1, false, 30, "", 16}, {"if_obj", 2, false, 522, "", 0},
    {"if_command", 1, false, 489, "", 2},
    {"if_bool", 1, false, 518, "", 7}, {"if_bool", 2, false, 0, kTrueFalse, 0},
    {"if_link", 1, false, 490, "", 0},
    {"if_textscene", 1, false, 33, "", 13}, {"if_textscene", 2, false, 0, kLevel, 0},
    {"if_textscene", 3, false, 0, kRow, 0}, {"if_textscene", 4, false, 476, kActivate, 0},
    {"if_focus", 1, false, 31, "", 14},
    {"if_charin", 1, false, 31, "", 14}, {"if_charin", 2, false, 29, "", 15},
    {"if_num", 1, false, 520, "", 0}, {"if_num", 2, false, 519, "", 0},
    {"if_hasitem", 1, false, 31, "", 14}, {"if_hasitem", 2, false, 32, "", 12},
    {"setobj", 1, false, 30, "", 16}, {"setobj", 2, true, 522, "", 0},
    {"setscreenchange", 1, false, 285, "", 1},
    {"setfocus", 1, false, 31, "", 14},
    {"setchar", 1, false, 31, "", 14}, {"setchar", 2, true, 343, " (1-20) (Extraname)", 0},
    {"setwalkmap", 1, false, 29, "", 15}, {"setwalkmap", 2, false, 0, kWalkX, 0},
    {"setwalkmap", 3, false, 0, kWalkY, 0}, {"setwalkmap", 4, false, 517, "", 0},
    {"set_rect_walkmap", 1, false, 29, "", 15}, {"set_rect_walkmap", 2, false, 0, "X1", 0},
    {"set_rect_walkmap", 3, false, 0, "Y1", 0}, {"set_rect_walkmap", 4, false, 0, "X2", 0},
    {"set_rect_walkmap", 5, false, 0, "Y2", 0}, {"set_rect_walkmap", 6, false, 517, "", 0},
    {"offtextcolor", 1, false, 511, "", 0}, {"offtextcolor", 2, false, 511, "", 0},
    {"offtextcolor", 3, false, 511, "", 0},
    {"setfont", 1, false, 409, kFont, 0},
    {"instobj", 1, false, 30, "", 16}, {"instobj", 2, true, 522, "", 0},
    {"setbool", 1, false, 518, "", 7}, {"setbool", 2, false, 0, kTrueFalse, 0},
    {"setnum", 1, false, 520, "", 0}, {"setnum", 2, false, 519, "", 0},
    {"randomnum", 1, false, 520, "", 0}, {"randomnum", 2, false, 491, "", 0},
    {"playmusic", 1, false, 27, "", 8},
    {"playsound", 1, false, 26, "", 9}, {"playsound", 2, false, 523, "", 0},
    {"loopsound", 1, false, 26, "", 9}, {"loopsound", 2, false, 523, "", 0},
    {"loopstop", 1, false, 26, "", 9},
    {"loadroom", 1, false, 29, "", 15}, {"loadroom", 2, false, 285, " (Optional)", 1},
    {"subroom", 1, false, 29, "", 15},
    {"setlight", 1, false, 29, "", 15}, {"setlight", 2, false, 511, "", 0}, {"setlight", 3, false, 511, "", 0},
    {"setlight", 4, false, 511, "", 0}, {"setlight", 5, false, 0, kFade, 0},
    {"setpos", 1, false, 29, "", 15}, {"setpos", 2, false, 0, kWalkX, 0}, {"setpos", 3, false, 0, kWalkY, 0},
    {"setpos", 4, false, 514, "", 0}, {"setpos", 5, false, 0, "Optional : UP/DOWN/RIGHT/LEFT", 0},
    {"jiggle", 1, false, 509, "", 0}, {"jiggle", 2, false, 551, "", 0},
    {"level", 1, false, 0, kLevel, 0},
    {"row", 1, false, 0, kLevel, 0}, {"row", 2, false, 503, "", 0}, {"row", 3, false, 476, kActivate, 0},
    {"walkto", 1, false, 31, "", 14}, {"walkto", 2, false, 0, kWalkX, 0}, {"walkto", 3, false, 0, kWalkY, 0},
    {"walkto", 4, false, 516, kOrDontWait, 0}, {"walkto", 5, false, 0, kDontWait, 0},
    {"speech", 1, false, 31, "", 14}, {"speech", 2, false, 508, "", 0}, {"speech", 3, false, 507, kOrDontWait, 9},
    {"speech", 4, false, 0, kDontWait, 0},
    {"follow", 1, false, 31, "", 14}, {"follow", 2, false, 31, "", 14}, {"follow", 3, false, 0, kDontWait, 0},
    {"offspeech", 1, false, 0, kWalkX, 0}, {"offspeech", 2, false, 0, kWalkY, 0},
    {"offspeech", 3, false, 508, "", 0}, {"offspeech", 4, false, 507, kOrDontWait, 9},
    {"offspeech", 5, false, 0, kDontWait, 0},
    {"beamto", 1, false, 31, "", 14}, {"beamto", 2, false, 29, "", 15}, {"beamto", 3, false, 0, kWalkX, 0},
    {"beamto", 4, false, 0, kWalkY, 0}, {"beamto", 5, false, 516, "", 0},
    {"pickup", 1, false, 31, "", 14},
    {"lookto", 1, false, 31, "", 14}, {"lookto", 2, false, 516, "", 0},
    {"inv_up", 1, false, 497, "", 0},
    {"inv_down", 1, false, 497, "", 0},
    {"link", 1, false, 490, "", 0},
    {"additem", 1, false, 31, "", 14}, {"additem", 2, false, 32, "", 12}, {"additem", 3, false, 0, kInventory, 0},
    {"delitem", 1, false, 31, "", 14}, {"delitem", 2, false, 32, "", 12}, {"delitem", 3, false, 0, kInventory, 0},
    {"exchange", 1, false, 31, "", 14}, {"exchange", 2, false, 31, "", 14},
    {"wait", 1, false, 509, "", 0},
    {"cutscene", 1, false, 33, "", 13}, {"cutscene", 2, false, 0, "(Optional : donthide)", 0},
    {"textscene", 1, false, 33, "", 13}, {"textscene", 2, false, 0, kPixelX, 0},
    {"textscene", 3, false, 0, kPixelY, 0}, {"textscene", 4, false, 498, "", 0},
    {"activate", 1, false, 33, "", 13}, {"activate", 2, false, 0, kLevel, 0}, {"activate", 3, false, 0, kRow, 0},
    {"deactivate", 1, false, 33, "", 13}, {"deactivate", 2, false, 0, kLevel, 0},
    {"deactivate", 3, false, 0, kRow, 0},
    {"gotolevel", 1, false, 0, kLevel, 0},
    {"timer", 1, false, 509, "", 0},
    {"showinfo", 1, false, 503, "", 0}, {"showinfo", 2, false, 513, "", 0},
    {"command", 1, false, 489, "", 2},
    {"savenum", 1, false, 520, "", 0},
    {"loadnum", 1, false, 520, "", 0},
    {"moveobj", 1, false, 30, "", 16}, {"moveobj", 2, false, 0, kPixelX, 0}, {"moveobj", 3, false, 0, kPixelY, 0},
    {"moveobj", 4, false, 515, "", 0}, {"moveobj", 5, false, 0, "Optional : wait", 0},
    {"if_xobj", 1, false, 30, "", 16}, {"if_xobj", 2, false, 0, kPixelX, 0},
    {"if_yobj", 1, false, 30, "", 16}, {"if_yobj", 2, false, 0, kPixelY, 0},
    {"if_keydown", 1, false, 521, "", 0},
    {"showmouse", 1, false, 0, kTrueFalse, 0},
    {"savegame", 1, false, 499, "", 0},
    {"loadgame", 1, false, 499, "", 0},
    {"textspeed", 1, false, 500, "", 0},
    {"textenabled", 1, false, 0, kTrueFalse, 0},
    {"playswf", 1, false, 28, "", 10},
    {"if_keypressed", 1, false, 521, "", 0},
    {"stepto", 1, false, 31, "", 14}, {"stepto", 2, false, 0, "UP/DOWN/RIGHT/LEFT", 0},
    {"if_room", 1, false, 29, "", 15},
    {"setcharlight", 1, false, 31, "", 14}, {"setcharlight", 2, false, 511, "", 0},
    {"setcharlight", 3, false, 511, "", 0}, {"setcharlight", 4, false, 511, "", 0},
    {"setcharlight", 5, false, 0, kFade, 0},
    {"if_givelink", 1, false, 32, "", 12},
    {"realtime", 1, false, 0, kTrueFalse, 0},
    {"setparticles", 1, false, 30, "", 0}, {"setparticles", 2, false, 243, "", 0},
    {"setparticles", 3, false, 504, "", 0}, {"setparticles", 4, false, 505, "", 0},
    {"setparticles", 5, false, 506, "", 0}, {"setparticles", 6, false, 0, "Variation in %", 0},
    {"startparticles", 1, false, 0, "fast (Optional)", 0},
    {"stopparticles", 1, false, 0, "fast (Optional)", 0},
    {"if_string", 1, false, 0, kStringName, 0}, {"if_string", 2, false, 503, "", 0},
    {"setstring", 1, false, 0, kStringName, 0}, {"setstring", 2, false, 503, "", 0},
    {"fadespeed", 1, false, 510, "", 0},
    {"texthide", 1, false, 502, "", 0},
    {"textout", 1, false, 502, "", 0}, {"textout", 2, false, 503, "", 0}, {"textout", 3, false, 0, kPixelX, 0},
    {"textout", 4, false, 0, kPixelY, 0}, {"textout", 5, false, 409, kFont, 0}, {"textout", 6, false, 511, "", 0},
    {"textout", 7, false, 511, "", 0}, {"textout", 8, false, 511, "", 0},
    {"infotextcolor", 1, false, 511, "", 0}, {"infotextcolor", 2, false, 511, "", 0},
    {"infotextcolor", 3, false, 511, "", 0},
    {"instmouse", 1, false, 53, " (1-8)", 0},
    {"charzoom", 1, false, 31, "", 14}, {"charzoom", 2, false, 495, "", 0}, {"charzoom", 3, false, 0, kFade, 0},
    {"if_ischar", 1, false, 31, "", 14},
    {"stopzooming", 1, false, 31, "", 14}, {"stopzooming", 2, false, 0, kTrueFalse, 0},
    {"setwalksound", 1, false, 31, "", 14}, {"setwalksound", 2, false, 26, "", 9},
    {"enablemouse", 1, false, 0, kTrueFalse, 0},
    {"seteax", 1, false, 493, "", 3},
    {"savestring", 1, false, 0, kStringName, 0},
    {"loadstring", 1, false, 0, kStringName, 0},
    {"group", 1, false, 492, "", 0}, {"group", 2, true, 30, "", 16},
    {"musicvolume", 1, false, 523, "", 0},
    {"switchchar", 1, false, 31, "", 14}, {"switchchar", 2, false, 31, "", 14},
    {"if_mousewheel", 1, false, 0, "UP or DOWN", 0},
    {"settransparency", 1, false, 435, "(0-100)", 0},
    {"starteffect", 1, false, 494, "", 4}, {"starteffect", 2, false, 501, "", 0},
    {"starteffect", 3, false, 0, kFade, 0},
    {"stopeffect", 1, false, 494, "", 4},
    {"speechvolume", 1, false, 523, "", 0},
    {"setlanguage", 1, false, 454, "", 5},
    {"minicut", 1, false, 0, "(Optional : donthide)", 0},
    {"enablefxshape", 1, false, 0, kTrueFalse, 0},
    {"entertext", 1, false, 0, kStringName, 0}, {"entertext", 2, false, 0, kPixelX, 0},
    {"entertext", 3, false, 0, kPixelY, 0}, {"entertext", 4, false, 409, kFont, 0},
    {"entertext", 5, false, 496, "", 0}, {"entertext", 6, false, 511, "", 0},
    {"entertext", 7, false, 511, "", 0}, {"entertext", 8, false, 511, "", 0},
    {"showinventory", 1, false, 0, kInventory, 0},
    {"scrollspeed", 1, false, 0, "(1-20) 4 = Default", 0},
    {"enablemenu", 1, false, 0, kTrueFalse, 0},
    {"function", 1, false, 33, "", 13}, {"function", 2, false, 0, "loopcount / \"infinit\" / loop2", 0},
    {"stopfunction", 1, false, 33, "", 13},
    {"bindtext", 1, false, 502, "", 0}, {"bindtext", 2, false, 29, " (any/taskbar/menu)", 0},
    {"moviewait", 1, false, 509, "", 0},
    {"loadchar", 1, false, 31, "", 14},
    {"particleview", 1, false, 0, "(1-4)", 18},
    {"linkchar", 1, false, 31, "", 14}, {"linkchar", 2, false, 30, "", 16},
    {"unlinkchar", 1, false, 31, "", 14},
    {"playvideo", 1, false, 28, "", 11}, {"playvideo", 2, false, 0, kTrueFalse, 0},
    {"setobjlight", 1, false, 30, "", 16}, {"setobjlight", 2, false, 511, "", 0},
    {"setobjlight", 3, false, 511, "", 0}, {"setobjlight", 4, false, 511, "", 0},
    {"setobjlight", 5, false, 0, kFade, 0},
    {"movetext", 1, false, 502, "", 0}, {"movetext", 2, false, 0, kPixelX, 0},
    {"movetext", 3, false, 0, kPixelY, 0}, {"movetext", 4, false, 515, "", 0},
    {"textalign", 1, false, 502, "", 0}, {"textalign", 2, false, 0, "(left/center/right)", 0},
    {"setitem", 1, false, 32, "", 12}, {"setitem", 2, true, 522, "", 0},
    {"if_item", 1, false, 32, "", 12}, {"if_item", 2, false, 522, "", 0},
    {"runto", 1, false, 31, "", 14}, {"runto", 2, false, 0, kWalkX, 0}, {"runto", 3, false, 0, kWalkY, 0},
    {"runto", 4, false, 516, kOrDontWait, 0}, {"runto", 5, false, 0, kDontWait, 0},
    {"runspeed", 1, false, 557, " 50% - 300%", 0},
};

}  // namespace

// Case does not matter in `command`. For `SetObj` and argument 4, the name becomes "setobj"; its
// cell for argument 1 does not fit, its cell for argument 2 does because it is open-ended, and the
// result is UI text 522 with category 0.
ArgumentHintResult ArgumentHint(std::string_view command, int argNumber) {
  std::string name = common::LowerCase(command);
  // Done after lowercasing so that any spelling is caught: "IfNot_Bool" becomes "ifnot_bool" and
  // then "if_bool". Names shorter than five characters are fine, since compare limits itself to
  // the characters present.
  if (name.compare(0, 5, "ifnot") == 0) name = "if" + name.substr(5);
  ArgumentHintResult result;
  // Answered before the search and without looking at the name, so an unknown or half-typed
  // command gets this hint too. Category 17 is set only here; no table cell uses it.
  if (argNumber == 0) {
    result.hint = GetLangText(265);
    result.category = 17;
    return result;
  }
  for (const HintCell& cell : kHints) {
    if (cell.command != name) continue;
    // An exact cell fits its own number alone: `setbool` has cells for 1 and 2, so argument 3
    // passes both by and the loop runs on to the end.
    if (cell.arg == argNumber || (cell.andLater && argNumber > cell.arg)) {
      // Covers three forms: UI text alone (`setfocus` 1), fixed text alone (`taskbar` 1), or both,
      // as for `walkto` 4, where " or dontwait" follows text 516. The test on `ui` keeps 0 from
      // being looked up as a text number.
      result.hint = (cell.ui ? GetLangText(cell.ui) : std::string()) + std::string(cell.text);
      result.category = cell.list;
      return result;
    }
  }
  // Reached for an unknown command, an argument beyond the command's cells, or a negative number;
  // the caller then gets the result as it was default-constructed, not an error.
  return result;
}

}  // namespace quendrel
