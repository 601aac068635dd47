/*
 * Checks the script editor's command menu, from the captions it shows to the text it puts into a
 * script. A caption goes through TemplateFor, which yields a text and a caret offset counted back
 * from that text's end; InsertTemplate then turns both into an indented line and a caret column
 * counted from 1. Brace blocks and presets are whole groups of lines with a caret line counted
 * from 0. The last test reads user presets out of a list of lines, where a header line starts a
 * preset and the next header ends it.
 */
#include "editor/editors/script/commandmenu.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using quendrel::CommandTemplate;
using quendrel::Lines;

// Walks the real menu table, so a caption added without a working template fails here. Separators
// occur among the submenus as well as among their items and are left out of both counts.
TEST(CommandMenu, ThirteenSubmenusOf173CommandsEachWithATemplateEndingInsideIt) {
  int submenus = 0, items = 0;
  std::set<std::string> names;
  for (const quendrel::CommandSubmenu& sub : quendrel::CommandSubmenus()) {
    if (sub.objectName == quendrel::kMenuSeparator) continue;
    ++submenus;
    names.insert(std::string(sub.objectName));
    for (std::string_view caption : sub.items) {
      if (caption == quendrel::kMenuSeparator) continue;
      ++items;
      SCOPED_TRACE(std::string(caption));
      const CommandTemplate t = quendrel::TemplateFor(caption);
      // An empty template ends the test at once; the caption in the trace tells which one it was.
      ASSERT_FALSE(t.text.empty());
      EXPECT_GE(t.back, 0);
      EXPECT_LE(t.back, static_cast<int>(t.text.size()));
      // The template begins with the command's name ("on" for the "On" items).
      const std::string name(caption.substr(0, caption.find_first_of(" (")));
      // The name ends at a blank or at "(", since a template such as "realtime()" has no blank
      // before its parenthesis.
      EXPECT_EQ(t.text.substr(0, t.text.find_first_of(" (")), name == "On" ? "on" : name);
    }
  }
  EXPECT_EQ(submenus, 13);
  EXPECT_EQ(items, 173);
  // A set keeps equal names once, so 13 entries here mean that no two submenus share a name.
  EXPECT_EQ(names.size(), 13u);
}

// The offset counts characters from the end of the text. "walkto ( ; ; )" has 14 characters, and
// 14 - 6 = 8 puts the caret right behind "walkto (". An offset of 0 leaves it behind the closing
// parenthesis, where nothing is left to fill in.
TEST(CommandMenu, TemplatesAndWhereTheCaretGoes) {
  struct Case {
    const char* caption;
    const char* text;
    int back;
  };
  const Case cases[] = {
      {"On (click)", "on (click)", 0},
      {"On (cantall)", "on (cantall)", 0},
      {"On (command)", "on ()", 1},
      {"stopmusic ()", "stopmusic ()", 0},
      {"command ( )", "command ()", 1},
      {"setbool (bool ; true/false)", "setbool ( ; )", 4},
      {"walkto (character ; x ; y ; <view> ; <dontwait>)", "walkto ( ; ; )", 6},
      {"group (name ; object1 ; object2 ... object20)", "group ( ; ; )", 6},
      {"setobj (instance ; state1 ; <state2> ..ect)", "setobj ( ; )", 4},
      {"stopzooming (character ; true/false) ", "stopzooming ( ; )", 4},
      {"textout (1-1000 ; Text; x ; y ; <font> ; <red> ; <green> ; <blue>)", "textout ( ; ; ; )", 8},
      {"loadroom (Room)", "loadroom ()", 1},
      {"if_mousewheel (up /down)", "if_mousewheel ()", 1},
      {"starteffect (whiteflash ; in (ms) ; out (ms))", "starteffect (whiteflash ; ; )", 4},
      {"starteffect (classicdark)", "starteffect (classicdark)", 1},
      {"starteffect (mirror)", "starteffect (mirror)", 0},
      {"starteffect (zoom ; x ; y ; % ; fade)", "starteffect (zoom ; ; ; )", 5},
      {"starteffect (heat ; fade)", "starteffect (heat)", 0},
      {"charzoom (character ; size in % ; fade)", "charzoom ( ; )", 4},
      {"realtime (true/false)", "realtime()", 1},
      {"textscene (name; optional : X ; Y ; Width)", "textscene ()", 1},
      {"setpos (Room ; x ; y ; true/false)", "setpos ( ; ; )", 6},
      {"playsound (sound ; vol)", "playsound ()", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(quendrel::TemplateFor(c.caption), (CommandTemplate{c.text, c.back}));
  }
}

// The column passed in sets the indent: column 5 gives four blanks, whatever the line itself
// holds.
TEST(CommandMenu, ATemplateReplacesABlankLineOrGoesAboveATextLine) {
  const CommandTemplate setbool = quendrel::TemplateFor("setbool (bool ; true/false)");
  quendrel::TemplateInsertion in = quendrel::InsertTemplate("", 5, setbool);
  EXPECT_FALSE(in.newLineAbove);
  EXPECT_EQ(in.line, "    setbool ( ; )");
  // The text before the caret is the first caretColumn - 1 characters. The line has 17 characters
  // and the offset is 4, so 13 stand before the caret, which is column 14.
  EXPECT_EQ(in.line.substr(0, static_cast<size_t>(in.caretColumn - 1)), "    setbool (");
  in = quendrel::InsertTemplate("   ", 5, setbool);
  // Blanks alone count as an empty line, so the template takes the line's place.
  EXPECT_FALSE(in.newLineAbove);
  // A line with text keeps its place below the template, and the caret still lands after "(".
  in = quendrel::InsertTemplate("  walkto (self; 3; 4)", 5, setbool);
  EXPECT_TRUE(in.newLineAbove);
  // The indent still comes from column 5, not from the two blanks that the text line starts with.
  EXPECT_EQ(in.line, "    setbool ( ; )");
  EXPECT_EQ(in.line.substr(0, static_cast<size_t>(in.caretColumn - 1)), "    setbool (");
  in = quendrel::InsertTemplate("", 1, quendrel::TemplateFor("On (click)"));
  EXPECT_EQ(in.line, "on (click)");
  EXPECT_EQ(in.caretColumn, 11);  // after the ")"
}

TEST(CommandMenu, BraceBlockAndPresetsGoAboveTheCaretLine) {
  const quendrel::BlockInsertion braces = quendrel::BraceBlock(1);
  EXPECT_EQ(braces.lines, (Lines{" {", " ", " }"}));
  EXPECT_EQ(braces.caretLine, 1);
  EXPECT_EQ(braces.caretColumn, 2);
  EXPECT_EQ(quendrel::BraceBlock(3).lines, (Lines{"   {", "   ", "   }"}));

  const Lines level2 = quendrel::TextsceneLevelPreset(2);
  EXPECT_EQ(level2, (Lines{"level ( )", " {", " row (1 ; ; true)", "  {", "  ", "  }", " row (2 ; ; true)", "  {", "  ",
                           "  }", " }"}));
  // A level has three lines of its own and four for each row: 3 + 4 * 9 = 39, as 3 + 4 * 2 = 11
  // for the list above.
  EXPECT_EQ(quendrel::TextsceneLevelPreset(9).size(), 39u);
  const quendrel::BlockInsertion preset = quendrel::PresetBlock(level2);
  // The preset has 11 lines, so index 10 is its last one, the closing brace.
  EXPECT_EQ(preset.caretLine, 10);
  EXPECT_EQ(preset.caretColumn, 0);  // the caret keeps its column
  EXPECT_EQ(quendrel::TextsceneLevelCaption(1), "Textscene Level, 1 Row");
  EXPECT_EQ(quendrel::TextsceneLevelCaption(9), "Textscene Level, 9 Rows");
}

// The id of the open script decides the name that is filled in: "1key" finds an item by its name,
// "7012" a placed character by its slot. An id of another kind, or one that finds nothing, leaves
// the place blank and the number of lines unchanged.
TEST(CommandMenu, BuiltInPresetsNameTheOpenItemOrPlacedCharacter) {
  quendrel::Project p;
  p.Items.Edit(2)->name = "key";
  p.RoomChars.Edit(12)->name = "cook";
  using quendrel::PresetKind;
  auto line = [&](PresetKind kind, const char* id, size_t i) { return quendrel::BuiltInPreset(kind, p, id).at(i); };
  EXPECT_EQ(line(PresetKind::Item, "1key", 7), " link (key)");
  EXPECT_EQ(line(PresetKind::Item, "0intro", 7), " link ()");
  EXPECT_EQ(line(PresetKind::Item, "1lock", 7), " link ()");
  EXPECT_EQ(line(PresetKind::Character, "7012", 4), " follow (self ; cook)");
  EXPECT_EQ(line(PresetKind::Character, "7012", 9), " additem (cook ; givelink)");
  EXPECT_EQ(line(PresetKind::Character, "7012", 13), " pickup (cook)");
  EXPECT_EQ(line(PresetKind::Character, "1key", 4), " follow (self ; )");
  EXPECT_EQ(quendrel::BuiltInPreset(PresetKind::Item, p, "").size(), 11u);
  EXPECT_EQ(quendrel::BuiltInPreset(PresetKind::Character, p, "").size(), 20u);
  EXPECT_EQ(quendrel::BuiltInPreset(PresetKind::Object, p, ""),
            (Lines{"on (mouse)", " showinfo ( ; )", "", "on (click)", " walkto ( ; ; ; )"}));
  const Lines room = quendrel::BuiltInPreset(PresetKind::Room, p, "");
  ASSERT_EQ(room.size(), 20u);
  EXPECT_EQ(room[15], "on (exit)");
  EXPECT_EQ(room[19], "");
}

// A header is the word "preset" at the very start of a line with a blank after it. "not preset"
// and "Presetx" therefore are ordinary lines, while "Preset " is a header with an empty caption.
TEST(Presets, HeadersInAnyCaseNumberedFromTheFirst) {
  const Lines file{"stray line", "not preset", "preset Door", "on (click)", " walkto ( ; ; )", "PRESET Lamp",
                   "Presetx", "Preset ", "  indented", "preset Last"};
  EXPECT_EQ(quendrel::PresetCaptions(file), (std::vector<std::string>{"Door", "Lamp", "", "Last"}));
  EXPECT_EQ(quendrel::PresetBody(file, 1), (Lines{"on (click)", " walkto ( ; ; )"}));
  // "Presetx" lacks the blank, so it stays in the body of "Lamp"; the body ends at "Preset ",
  // which opens preset 3.
  EXPECT_EQ(quendrel::PresetBody(file, 2), (Lines{"Presetx"}));
  EXPECT_EQ(quendrel::PresetBody(file, 3), (Lines{"  indented"}));
  EXPECT_TRUE(quendrel::PresetBody(file, 4).empty());  // a header on the last line has no body
  EXPECT_TRUE(quendrel::PresetBody(file, 5).empty());  // the file no longer holds it
  EXPECT_TRUE(quendrel::PresetBody(file, 0).empty());  // the lines before the first header
  EXPECT_TRUE(quendrel::PresetCaptions({"preset"}).empty());  // the word without its blank
}

}  // namespace
