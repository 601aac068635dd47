/*
 * Holds the command menu as constant tables of captions and turns a chosen caption or preset into
 * script lines with a caret position. A caption goes through TemplateFor, which looks in the
 * exceptions table and otherwise derives the text from the caption's own parentheses;
 * InsertTemplate then indents the result. Presets, built in or cut out of the lines of a preset
 * file, are wrapped by PresetBlock instead. The functions change no editor text themselves: they
 * return lines and positions for the caller to apply.
 */
#include "editor/editors/script/commandmenu.h"

#include <algorithm>

#include "common/text/lowercase.h"
#include "editor/editors/script/scriptid.h"

namespace quendrel {
namespace {


// These captions are input for TemplateFor as well as menu text: it takes the exact start "On ("
// as the mark of an event. Written as "on (click)", an entry would take the general path and lose
// its event, giving "on ()".
constexpr std::string_view kOn[] = {
    "On (command)", "-",           "On (mouse)",  "On (mouseout)", "On (click)",    "On (release)",
    "On (rightclick)", "On (doubleclick)", "On (enter)", "On (exit)", "On (loop1)", "On (loop2)",
    "On (link)",    "On (givelink)", "-",         "On (cantall)",
};
constexpr std::string_view kIf[] = {
    "if_obj (instance ; state)", "if_xobj (name ; x)", "if_yobj (name ; y)", "if_focus (character)",
    "if_charin (character ; room)", "if_ischar (character)", "if_room (room)", "if_item (item ; state)",
    "if_hasitem (character ; item)", "-", "if_keydown (key)", "if_keypressed (key)", "if_mousewheel (up /down)",
    "if_num (name ; number)", "if_string (name ; text)", "if_bool (bool ; true/false)", "-",
    "if_command (command)", "if_link (linkname)", "if_givelink (itemname)",
    "if_textscene (textscene ; level ; row ; true/false)",
};
constexpr std::string_view kSet[] = {
    "command ( )", "-", "instmouse (icon)", "setfocus (character)", "-", "setbool (bool ; true/false)",
    "setnum (name ; number)", "setstring (name ; text)", "randomnum (name ; limit)", "savenum (name)",
    "loadnum (name)", "savestring (name)", "loadstring (name)", "-", "offtextcolor (R ; G ; B)",
    "infotextcolor (R ; G ; B)", "settransparency (0-100)", "setfont (1-99)", "setscreenchange (style)", "-",
    "setwalkmap (room ; x ; y ; true/false)", "set_rect_walkmap (room ; x1 ; y1 ; x2 ; y2 ; true/false)",
};
constexpr std::string_view kSoundVideo[] = {
    "playsound (sound ; vol)", "stopsound (sound)", "playmusic (music)", "stopmusic ()", "fadespeed (1-15)",
    "musicvolume (0-100)", "speechvolume (0-100)", "-", "seteax (Effect)", "-", "playvideo (video ; true/false)",
    "stopvideo ()", "playswf (movie)", "stopswf ()", "moviewait (sec)", "-", "loopsound (sound ; vol)",
    "loopstop (sound)",
};
// TemplateFor reads the ";" and the "<" in these captions. "setobj (instance ; state1 ; <state2>
// ..ect)" has two counted arguments and one optional one, so it inserts "setobj ( ; )".
constexpr std::string_view kObject[] = {
    "setobj (instance ; state1 ; <state2> ..ect)", "instobj (instance ; state ; <state2> ..ect)",
    "moveobj (name ; x ; y ; speed)", "-", "group (name ; object1 ; object2 ... object20)", "-",
    "setobjlight (instande ; R ; G ; B)",
};
constexpr std::string_view kRoom[] = {
    "loadroom (Room)", "unloadroom ()", "-", "subroom (Room)", "return ()", "-", "setlight (Room ; R ; G ; B)",
    "setpos (Room ; x ; y ; true/false)", "scrollspeed (1-20)", "jiggle (seconds)",
};
constexpr std::string_view kCharacter[] = {
    "walkto (character ; x ; y ; <view> ; <dontwait>)", "setwalksound (character ; soundname)",
    "stepto (character ; left/right/up/down)", "follow (character1 ; character2 ; <dontwait>)",
    "beamto (character ; room ; x ; y ; <blick>)", "lookto (character1 ; 1-4 / character2)",
    "setchar (character ; action1 ; <action2> .. ect)", "runto (character ; x ; y ; <view> ; <dontwait>)",
    "runspeed (speed in %)", "-", "loadchar (character)", "switchchar (character1 ; character2)", "-",
    "speech (character ; text ; <sample> ; <dontwait>)", "offspeech (x ; y ; text ; <sample> ; <dontwait>)", "-",
    "pickup (character)", "setcharlight (character ; R ; G ; B)", "charzoom (character ; size in % ; fade)",
    "stopzooming (character ; true/false) ", "linkchar (character ; object)", "unlinkchar (character)",
};
constexpr std::string_view kItem[] = {
    "setitem (item ; state)", "additem (character ; item)", "delitem (character ; item)", "showinventory (1-5)",
    "exchange (character1 ; character2)", "-", "inv_up (count)", "inv_down (count)", "-", "link (linkname)",
    "givelink ()",
};
constexpr std::string_view kFx[] = {
    "enablefxshape (true / false)", "-", "stopeffect (effect / all)", "-", "starteffect (mirror)",
    "starteffect (flip)", "starteffect (slowmotion ; 50 - 99 ; fade)", "starteffect (blur)",
    "starteffect (scanlines ; 1-99 ; fade)", "starteffect (fog ; 1-99 ; fade)", "starteffect (noise ; 1-99 ; fade)",
    "starteffect (colornoise ; 1-99 ; fade)", "starteffect (monitor ; 1-99)", "starteffect (pixelate ; 1-3)",
    "starteffect (bloom ; 1-50 ; fade)", "starteffect (darkbloom ; 1-50 ; fade)",
    "starteffect (whoosh ; 1-50 ; fade)", "starteffect (super8)", "starteffect (art)", "starteffect (hell)",
    "starteffect (heat ; fade)", "starteffect (motionblur ; 1-50)", "starteffect (drugged ; 10-500)",
    "starteffect (underwater)", "starteffect (classicdark)", "starteffect (whiteflash ; in (ms) ; out (ms))",
    "starteffect (zoom ; x ; y ; % ; fade)",
    "starteffect (lightning ; 1-10 ;x1;y1;x2;y2; R;G;B; spikes 1-20 ; height ; delay)",
};
constexpr std::string_view kText[] = {
    "textout (1-1000 ; Text; x ; y ; <font> ; <red> ; <green> ; <blue>)", "texthide (1-1000)",
    "bindtext (1-1000 ; bind to)", "textalign (1-1000 ; left / center / right)", "showalltext ()",
    "hidealltext ()", "movetext (1-1000 ; x ; y ; speed)", "-",
    "entertext (string ; x ; y ; <font>; <maxletters> ; <red> ; <green> ; <blue>)",
};
constexpr std::string_view kSceneGame[] = {
    "cutscene (name)", "function (skriptname ; loopcount)", "stopfunction (scriptname)", "minicut ()",
    "stopskip ()", "wait (seconds)", "-", "showinfo (text ; true/false)", "showmouse (true/false)",
    "enablemouse (true/false)", "taskbar (true /false)", "enablemenu (true /false)", "realtime (true/false)", "-",
    "popupcoin ()", "setlanguage (origin / name)", "-", "textscene (name; optional : X ; Y ; Width)",
    "endscene ()", "activate (textscene ; level ; row)", "deactivate (textscene ; level ; row)",
    "gotolevel (level)", "textscenestyle (useitem / usetext)", "-", "timer (seconds)", "-", "break ()",
};
constexpr std::string_view kSaveLoad[] = {
    "loadgame (slot)", "savegame (slot)", "-", "textenabled (true/false)", "textspeed (slow/normal/fast)",
    "restart ()", "quit ()",
};
constexpr std::string_view kParticle[] = {
    "setparticles (object ; speed ; amount ; direction ; rotate ; var)", "particleview (1-4)", "-",
    "startparticles ()", "stopparticles ()",
};

// The spans point at the arrays above, so an item added there appears in its submenu without a
// change here. Entries with a text number leave the caption empty, and separators have neither
// caption nor items.
const CommandSubmenu kSubmenus[] = {
    {kMenuSeparator, 0, "", {}},
    {"OnIf1", 0, "On", kOn},
    {"If1", 0, "If", kIf},
    {"Set1", 197, "", kSet},
    {kMenuSeparator, 0, "", {}},
    {"Aktion1", 0, "Sound / Video", kSoundVideo},
    {kMenuSeparator, 0, "", {}},
    {"Objekt2", 30, "", kObject},
    {"Modiect1", 29, "", kRoom},
    {"Character1", 31, "", kCharacter},
    {"Gegenstand1", 32, "", kItem},
    {kMenuSeparator, 0, "", {}},
    {"FX1", 0, "Special FX", kFx},
    {kMenuSeparator, 0, "", {}},
    {"ext1", 0, "Text", kText},
    {"SceneGame1", 0, "Scene / Game", kSceneGame},
    {"SaveLoadMenu1", 0, "Save/Load Menu", kSaveLoad},
    {"Particle1", 0, "Particle", kParticle},
};

struct TemplateException {
  std::string_view caption;
  std::string_view text;
  // Counted from the end of `text`: characters added before the caret leave it right, characters
  // added after it must be added to it.
  int back;
};

// A caption here must equal the menu's caption character for character; if just one of the two is
// edited, TemplateFor falls back to its general rule without any error. "setpos (Room ; x ; y ;
// true/false)" would then give the four fields of "setpos ( ; ; ; )" instead of the three set
// here.
constexpr TemplateException kExceptions[] = {
    {"starteffect (whiteflash ; in (ms) ; out (ms))", "starteffect (whiteflash ; ; )", 4},
    {"starteffect (classicdark)", "starteffect (classicdark)", 1},
    {"starteffect (mirror)", "starteffect (mirror)", 0},
    {"starteffect (flip)", "starteffect (flip)", 0},
    {"starteffect (slowmotion ; 50 - 99 ; fade)", "starteffect (slowmotion ; )", 1},
    {"starteffect (blur)", "starteffect (blur)", 0},
    {"starteffect (scanlines ; 1-99 ; fade)", "starteffect (scanlines ; )", 1},
    {"starteffect (fog ; 1-99 ; fade)", "starteffect (fog ; )", 1},
    {"starteffect (noise ; 1-99 ; fade)", "starteffect (noise ; )", 1},
    {"starteffect (colornoise ; 1-99 ; fade)", "starteffect (colornoise ; )", 1},
    {"starteffect (monitor ; 1-99)", "starteffect (monitor ; )", 1},
    {"starteffect (pixelate ; 1-3)", "starteffect (pixelate ; )", 1},
    {"starteffect (bloom ; 1-50 ; fade)", "starteffect (bloom ; )", 1},
    {"starteffect (darkbloom ; 1-50 ; fade)", "starteffect (darkbloom ; )", 1},
    {"starteffect (whoosh ; 1-50 ; fade)", "starteffect (whoosh ; )", 1},
    {"starteffect (zoom ; x ; y ; % ; fade)", "starteffect (zoom ; ; ; )", 5},
    {"starteffect (super8)", "starteffect (super8)", 0},
    {"starteffect (art)", "starteffect (art)", 0},
    {"starteffect (hell)", "starteffect (hell)", 0},
    {"starteffect (heat ; fade)", "starteffect (heat)", 0},
    {"starteffect (motionblur ; 1-50)", "starteffect (motionblur ; )", 1},
    {"starteffect (drugged ; 10-500)", "starteffect (drugged ; )", 1},
    {"starteffect (underwater)", "starteffect (underwater)", 0},
    {"starteffect (lightning ; 1-10 ;x1;y1;x2;y2; R;G;B; spikes 1-20 ; height ; delay)", "starteffect (lightning ; )", 1},
    {"charzoom (character ; size in % ; fade)", "charzoom ( ; )", 4},
    {"realtime (true/false)", "realtime()", 1},
    {"textscene (name; optional : X ; Y ; Width)", "textscene ()", 1},
    {"setpos (Room ; x ; y ; true/false)", "setpos ( ; ; )", 6},
    {"playsound (sound ; vol)", "playsound ()", 1},
    {"loopsound (sound ; vol)", "loopsound ()", 1},
    {"On (command)", "on ()", 1},
};

// Strips blanks only, not tabs, and returns a view into the caller's characters. Text of nothing
// but blanks gives an empty view, which the early return handles before the subtraction could use
// npos.
std::string_view Trim(std::string_view s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The blank is part of the seven characters, so neither a bare "preset" nor "presets" counts as a
// header. PresetCaptions and PresetBody both rely on this one test, which keeps their numbering in
// step.
bool IsHeader(std::string_view line) { return line.size() >= 7 && common::SameText(line.substr(0, 7), "preset "); }

}  // namespace

// The table and its item arrays have static storage, so the span stays valid as long as the
// program runs.
std::span<const CommandSubmenu> CommandSubmenus() { return kSubmenus; }

std::string TextsceneLevelCaption(int rows) {
  return "Textscene Level, " + std::to_string(rows) + (rows == 1 ? " Row" : " Rows");
}

CommandTemplate TemplateFor(std::string_view caption) {
  // The exceptions come first because the rules below would accept these captions too: "On
  // (command)" would keep its inner text and give "on (command)" instead of "on ()".
  for (const TemplateException& e : kExceptions)
    if (e.caption == caption) return {std::string(e.text), e.back};
  // Taking the first "(" and the last ")" keeps parentheses inside the argument text as part of
  // it. A caption without such a pair is inserted trimmed, with the caret at its end.
  const size_t open = caption.find('(');
  const size_t close = caption.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open)
    return {std::string(Trim(caption)), 0};
  const std::string_view inner = caption.substr(open + 1, close - open - 1);
  if (caption.substr(0, 4) == "On (") return {"on (" + std::string(inner) + ")", 0};
  // "stopmusic ()" comes back unchanged with the caret after the ")". "command ( )" holds a blank,
  // so it is not empty here and goes on to become "command ()" with the caret inside.
  if (inner.empty()) return {std::string(caption), 0};
  const std::string name(Trim(caption.substr(0, open)));
  int k = 0;
  // Cuts the inner text at each ";" and counts in k the parts that do not begin with "<"; an empty
  // part counts too. The walkto caption has the parts "character", "x", "y", "<view>" and
  // "<dontwait>", so k is 3 and the text becomes "walkto ( ; ; )".
  for (size_t from = 0;;) {
    const size_t semi = inner.find(';', from);
    // For the last part `semi` is npos, which substr takes as "up to the end"; subtracting `from`
    // is right only when a ";" was found.
    const std::string_view part = Trim(inner.substr(from, semi == std::string_view::npos ? semi : semi - from));
    if (part.empty() || part[0] != '<') ++k;
    if (semi == std::string_view::npos) break;
    from = semi + 1;
  }
  // Also taken with k = 0, when the caption lists nothing but optional arguments. One character
  // back puts the caret between the parentheses.
  if (k <= 1) return {name + " ()", 1};
  std::string text = name + " (";
  for (int i = 1; i < k; ++i) text += " ;";
  text += " )";
  // After the "(" stand k - 1 times " ;" and one " )", which is 2 * (k - 1) + 2 = 2 * k
  // characters. For "walkto ( ; ; )" that is 6, the distance from the end back to the "(".
  return {text, 2 * k};
}

// The caret is measured from the end of the finished line, so the indent needs no extra handling.
// Column 5 and "setobj ( ; )" with 4 back give 4 + 12 = 16 characters and the caret column 16 - 4
// + 1 = 13, right after the "(".
TemplateInsertion InsertTemplate(std::string_view caretLine, int caretColumn, const CommandTemplate& t) {
  TemplateInsertion in;
  // A tab counts as content here, so a line holding one is kept and the template goes in above it.
  in.newLineAbove = caretLine.find_first_not_of(' ') != std::string_view::npos;
  // Without the max, a column of 0 would become a huge unsigned blank count.
  in.line = std::string(static_cast<size_t>(std::max(caretColumn - 1, 0)), ' ') + t.text;
  in.caretColumn = static_cast<int>(in.line.size()) - t.back + 1;
  return in;
}

// The indent is one blank wider than InsertTemplate makes it for the same column, so the braces
// stand one deeper than a command inserted there. Column 3 gives three blanks before each brace
// and puts the caret at column 4 of the middle line.
BlockInsertion BraceBlock(int caretColumn) {
  const std::string indent(static_cast<size_t>(std::max(caretColumn, 0)), ' ');
  return {{indent + "{", indent, indent + "}"}, 1, caretColumn + 1};
}

BlockInsertion PresetBlock(Lines lines) {
  BlockInsertion block;
  // Must run before `lines` is moved away below, since its size cannot be relied on afterwards.
  // The block's caretColumn stays at 0, which means the caret keeps its column.
  block.caretLine = lines.empty() ? 0 : static_cast<int>(lines.size()) - 1;
  block.lines = std::move(lines);
  return block;
}

Lines BuiltInPreset(PresetKind kind, const Project& p, std::string_view currentScriptId) {
  const ScriptIdParts id = ParseScriptId(currentScriptId);
  switch (kind) {
    case PresetKind::Object:
      return {"on (mouse)", " showinfo ( ; )", "", "on (click)", " walkto ( ; ; ; )"};
    case PresetKind::Item: {
      // The name is used only if the open script belongs to an item and the project holds an item
      // of exactly that name; otherwise the line below reads " link ()".
      const std::string n = id.kind == ScriptKind::Item && p.Items.FindExact(id.name) ? id.name : "";
      return {"on (mouse)", " showinfo ( ; )", "", "on (pickup)", " break()", "", "on (use)", " link (" + n + ")",
              "", "on (give)", " givelink()"};
    }
    case PresetKind::Character: {
      // With no placed character's script open, the lines keep a gap for the author to fill, such
      // as " follow (self ; )" or " additem ( ; givelink)".
      const std::string n = id.kind == ScriptKind::RoomChar ? p.RoomChars[id.slot].name : "";
      return {"on (mouse)", " showinfo ( ; )", "", "on (click)", " follow (self ; " + n + ")", "",
              "on (givelink)", " {", " delitem (self ; givelink)", " additem (" + n + " ; givelink)",
              " lookto (" + n + " ; self)", " playsound ( )", " pickup (self)", " pickup (" + n + ")", " }", "",
              "on (cantall)", " {", "", " }"};
    }
    case PresetKind::Room: {
      Lines lines;
      // Each event adds five lines, 20 in all. The last of them is empty, so PresetBlock puts the
      // caret below the closing brace of the "exit" block.
      for (const char* event : {"enter", "loop1", "loop2", "exit"})
        lines.insert(lines.end(), {std::string("on (") + event + ")", " {", "", " }", ""});
      return lines;
    }
  }
  // Reached only with a value outside the four enumerators, as each case returns.
  return {};
}

// Two lines open the level, each row adds four and one closes it, so 2 rows give 2 + 8 + 1 = 11
// lines. With `rows` at 0 or below, the level comes out with no rows.
Lines TextsceneLevelPreset(int rows) {
  Lines lines{"level ( )", " {"};
  for (int r = 1; r <= rows; ++r) lines.insert(lines.end(), {" row (" + std::to_string(r) + " ; ; true)", "  {", "  ", "  }"});
  lines.push_back(" }");
  return lines;
}

// The caption at index i belongs to preset i + 1 of PresetBody. It is whatever follows the seven
// header characters, further blanks included, and may be empty.
std::vector<std::string> PresetCaptions(const Lines& file) {
  std::vector<std::string> captions;
  for (const std::string& line : file)
    if (IsHeader(line)) captions.push_back(line.substr(7));
  return captions;
}

Lines PresetBody(const Lines& file, int number) {
  Lines body;
  // The number of headers passed so far, which is also the number of the preset that the current
  // line belongs to.
  int header = 0;
  for (const std::string& line : file) {
    if (IsHeader(line)) {
      // The wanted preset ends at the next header. For number 2, the first two headers raise the
      // count to 2, lines are collected, and the third header stops the loop.
      if (header == number) break;
      ++header;
      continue;
    }
    // Lines before the first header are met while the count is 0; the second test keeps a request
    // for number 0 from collecting them.
    if (header == number && number >= 1) body.push_back(line);
  }
  return body;
}

}  // namespace quendrel
