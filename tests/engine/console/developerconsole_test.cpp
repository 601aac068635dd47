// The developer console's commands and their lines, its history and paging, and what may be
// typed into it.
#include "engine/console/developerconsole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/console.h"
#include "engine/world/world.h"

namespace {

using quenplay::World;

// Runs console commands and keys against a World without a window and compares the log, the input
// line and the history afterwards. Fill gives the world known values, Command returns what one
// line added to the log, and a callback takes the place of the script interpreter, so a test sees
// which lines were passed on. The two helpers here put the byte A6 in front of a reply; echoed
// input and the textouts' entries lack it, and these unmarked lines are the ones the history steps
// through.
const std::string D = "\xA6" + std::string(32, '-');
std::string S(const std::string& text) { return "\xA6" + text; }

// A wrong cell size or rounding would show in the printed lines. Scroll 250;39 in cells of 20
// gives 12/1. The object's 10.5 and 11.5 print as 10 and 12, halves going to the even number. The
// hero's room has a double walkmap, so the fine cells of 10 count: 105;52 lies in cell 11/6,
// counted from 1, where cells of 20 would give 6/3.
void Fill(World& w) {
  w.game.CellSize = 20;
  w.game.FineCellSize = 10.0;
  w.Rooms[1].name = "hall";
  w.Rooms[1].width = 1280;
  w.Rooms[1].height = 480;
  w.Rooms[1].scrollX = 250;
  w.Rooms[1].scrollY = 39;
  w.Rooms[1].lightTarget = {200, 100, 50};
  w.Rooms[2].name = "yard";
  w.Rooms[2].doubleWalkmap = true;
  w.Rooms[2].objects[3].name = "well";
  w.Rooms[2].objects[3].state = 2;
  w.Rooms[2].objects[3].x = 10.5F;
  w.Rooms[2].objects[3].y = 11.5F;
  w.Rooms[2].objects[3].tint = {1, 2, 3};
  w.RoomCount = 2;
  quenplay::Rroomchar& hero = w.RoomChars[1];
  hero.name = "hero";
  hero.room = "yard";
  hero.zoom = 80;
  hero.x = 105.0F;
  hero.y = 52.0F;
  hero.subX = 1.0F;
  hero.tint = {9, 8, 7};
  w.FunctionSlots[4].name = "blink";
  // Slots 1 and 7 leave a gap: the variables command has to report the 2 named slots, not the
  // highest slot number.
  w.GameVars[1].name = "a";
  w.GameVars[7].name = "b";
  w.TextLines[2].shown = "Hello";
  w.TextLines[9].shown = "Score";
}

// Everything a command adds to the log.
std::vector<std::string> Command(World& w, const std::string& input,
                                 std::vector<std::string>* ran = nullptr) {
  // The log must not shrink below this size during the call, or the range returned would start
  // past its end.
  const std::size_t before = w.Console.log.size();
  quenplay::RunConsoleCommand(w, input, [ran](std::string_view line) {
    if (ran) ran->emplace_back(line);
  });
  return {w.Console.log.begin() + static_cast<std::ptrdiff_t>(before), w.Console.log.end()};
}

TEST(DeveloperConsole, CommandsPrintTheirLines) {
  struct Case {
    std::string input;
    std::vector<std::string> lines;
  };
  // The command word matches in either case, but "ROOM Hall" finds no room because room names keep
  // their case; char finds hero from Hero and prints the name as typed. The word character is
  // echoed as char and a blank, so three blanks become four. The timer line is neither logged nor
  // passed on.
  const std::vector<Case> cases = {
      {"room hall",
       {"room hall", D, S("Room \"hall\""), D, S("Width : 1280 Height : 480"),
        S("Viewposition : 12/1"), S("Light : 200;100;50")}},
      {"ROOM Hall", {"ROOM Hall", S("Room \"Hall\" not found.")}},
      {"object well",
       {"object well", D, S("Object \"well\""), D, S("State : 2"), S("Position : 10/12"),
        S("Light : 1;2;3")}},
      {"object pump", {"object pump", S("Object \"pump\" not found.")}},
      {"char Hero",
       {"char Hero", D, S("Character \"Hero\""), D, S("Where : yard"), S("Char Zoom : 80%"),
        S("Position  (Pixel): 105/52"), S("Position  (Walkmap): 11/6"), S("Light : 9;8;7")}},
      {"character   hero",
       {"char    hero", D, S("Character \"hero\""), D, S("Where : yard"), S("Char Zoom : 80%"),
        S("Position  (Pixel): 105/52"), S("Position  (Walkmap): 11/6"), S("Light : 9;8;7")}},
      {"char nobody", {"char nobody", S("Character \"nobody\" not found.")}},
      {"functions", {"functions", D, S("Functions currently running"), D, S("   -blink")}},
      {"variables", {"variables", S("There are currently 2 numbers and strings in use.")}},
      {"textouts", {"textouts", D, S("Textout Strings used so far"), D, "2: Hello", "9: Score"}},
      {"timer(2;quit())", {}},
  };
  for (const Case& c : cases) {
    World w;
    Fill(w);
    std::vector<std::string> ran;
    EXPECT_EQ(Command(w, c.input, &ran), c.lines) << c.input;
    EXPECT_TRUE(ran.empty()) << c.input;
  }
  World w;
  EXPECT_EQ(Command(w, "functions"),
            (std::vector<std::string>{"functions", D, S("Functions currently running"), D,
                                      S("The are no functions in progress.")}));
}

TEST(DeveloperConsole, OtherInputRunsAsAScriptCommand) {
  World w;
  std::vector<std::string> ran;
  EXPECT_EQ(Command(w, "setnum(a;1)", &ran), (std::vector<std::string>{"setnum(a;1)"}));
  EXPECT_EQ(ran, (std::vector<std::string>{"setnum(a;1)"}));
}

// Enter runs the trimmed input; Up and Down step through the typed lines, the textouts'
// lines among them; Page Up and Down move by two lines within the log.
TEST(DeveloperConsole, HistoryAndPaging) {
  World w;
  Fill(w);
  w.Console.open = true;
  std::vector<std::string> ran;
  const quenplay::ConsoleExecute run = [&](std::string_view line) { ran.emplace_back(line); };
  w.Console.input = "   ";
  quenplay::ConsoleKeyDown(w, 13, run);
  EXPECT_TRUE(w.Console.log.empty());
  w.Console.input = "  setbool(x;true)  ";
  quenplay::ConsoleKeyDown(w, 13, run);
  EXPECT_EQ(ran, (std::vector<std::string>{"setbool(x;true)"}));
  EXPECT_TRUE(w.Console.input.empty());
  w.Console.input = "textouts";
  quenplay::ConsoleKeyDown(w, 13, run);
  ASSERT_EQ(w.Console.typedCount, 4);  // the two lines typed and the two text slots

  // historyPos counts back from the newest line: 1 is "9: Score" and 4 the setbool line, where the
  // fifth Up stays. Down then goes to 3, and three more reach 0, the empty input.
  const std::vector<std::string> ups = {"9: Score", "2: Hello", "textouts", "setbool(x;true)",
                                        "setbool(x;true)"};
  for (const std::string& expected : ups) {
    quenplay::ConsoleKeyDown(w, 38, run);
    EXPECT_EQ(w.Console.input, expected);
  }
  EXPECT_EQ(w.Console.historyPos, 4);
  quenplay::ConsoleKeyDown(w, 40, run);
  EXPECT_EQ(w.Console.input, "textouts");
  for (int n = 0; n < 3; ++n) quenplay::ConsoleKeyDown(w, 40, run);
  EXPECT_EQ(w.Console.input, "");
  EXPECT_EQ(w.Console.historyPos, 0);

  // The log has 7 lines: the view moves 2, 4, 6 and stops below the count.
  ASSERT_EQ(w.Console.log.size(), 7u);
  for (int n = 0; n < 5; ++n) quenplay::ConsoleKeyDown(w, 33, run);
  EXPECT_EQ(w.Console.scroll, 6);
  quenplay::ConsoleKeyDown(w, 34, run);
  EXPECT_EQ(w.Console.scroll, 4);
}

TEST(DeveloperConsole, WhatMayBeTyped) {
  World w;
  // The literal is split because e and f are hex digits and would be read into the escapes before
  // them. Braces, ^, DEL, B6 and the tab are dropped; the blank and E4 stay, and the two
  // backspaces below take off just these.
  for (const char c : std::string("a{b}c^d\x7F"
                                  "e\xB6"
                                  "f\tg \xE4"))
    quenplay::ConsoleKeyPress(w, c);
  EXPECT_EQ(w.Console.input, "abcdefg \xE4");
  quenplay::ConsoleKeyPress(w, 8);
  quenplay::ConsoleKeyPress(w, 8);
  EXPECT_EQ(w.Console.input, "abcdefg");
}

TEST(DeveloperConsole, OpeningHidesThePointerAndClosingResets) {
  World w;
  quenplay::ToggleConsole(w);
  EXPECT_TRUE(w.Console.open);
  EXPECT_TRUE(w.pointer.MouseDisabled);
  EXPECT_FALSE(w.pointer.PointerShown);
  // Non-zero before closing, so that the zeros below prove the reset.
  w.Console.historyPos = 2;
  w.Console.scroll = 4;
  quenplay::ToggleConsole(w);
  EXPECT_FALSE(w.Console.open);
  EXPECT_FALSE(w.pointer.MouseDisabled);
  EXPECT_TRUE(w.pointer.PointerShown);
  EXPECT_EQ(w.Console.historyPos, 0);
  EXPECT_EQ(w.Console.scroll, 0);
}

}  // namespace
