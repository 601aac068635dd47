// The built-in menu: its areas, slot names and saves.ini, its clicks and the confirmation.
#include "engine/menu/builtinmenu.h"

#include <gtest/gtest.h>

#include "common/text/lines.h"
#include "engine/menu/slotnames.h"
#include "engine/world/world.h"
#include "tests/engine/input/recordinginputhost.h"
#include "tests/support/tempdir.h"

namespace {

using inputtest::RecordingInputHost;
using quenplay::World;

// The expected coordinates in these tests follow from the 640 x 480 game and the line height of
// 16, so changing either moves every area. The saves folder is made here because confirming or
// saving writes saves.ini into it.
struct Menu {
  Menu() {
    std::filesystem::create_directories(dir / "saves");
    w.game.GameFolder = dir.path().string();
    w.game.GameWidth = 640;
    w.game.GameHeight = 480;
    w.BuiltInFontLineHeight = 16;
    // Mouse clicks are ignored in any other fade state used here, so the click tests depend on
    // this value.
    w.view.FadeState = "voll";
  }
  std::vector<std::string> Ini() const {
    std::vector<std::string> lines;
    common::ReadTextLines(dir / "saves/saves.ini", lines);
    return lines;
  }

  testsupport::TempDir dir;
  World w;
  RecordingInputHost host;
};

// The panel's corner is (200, 120) in a 640 x 480 game; bounds are exclusive.
TEST(BuiltInMenu, AreasUnderThePointer) {
  struct Case {
    int x, y;
    const char* entry;
  };
  // A slot's row is (y - 120) / 16 + 1, cut to whole numbers, for y from 124 on: 135 gives row 1,
  // 136 gives row 2, 279 gives row 10 and 280 gives row 11. Most of the points come in pairs on
  // either side of an edge.
  const Case cases[] = {
      {201, 124, "slot1"},     {369, 124, "slot1"},  {200, 124, ""},
      {370, 124, ""},          {201, 123, ""},       {201, 135, "slot1"},
      {201, 136, "slot2"},     {201, 279, "slot10"}, {201, 280, ""},  // row 11 is no slot
      {381, 141, "load"},      {429, 159, "load"},   {380, 141, ""},
      {381, 160, ""},          {381, 171, "save"},   {381, 221, "new"},
      {381, 251, "quit"},      {381, 200, ""},       {201, 301, "textspeed"},
      {439, 329, "textspeed"}, {201, 330, ""},       {201, 331, "textonoff"},
      {201, 360, ""},
  };
  Menu m;
  m.w.game.TextOnOffAllowed = true;
  for (const Case& c : cases) {
    EXPECT_EQ(quenplay::MenuEntryAt(m.w, c.x, c.y), c.entry) << c.x << "," << c.y;
  }
  // The same point was "textonoff" a moment ago: the entry exists only while the game allows the
  // switch.
  m.w.game.TextOnOffAllowed = false;
  EXPECT_EQ(quenplay::MenuEntryAt(m.w, 201, 331), "");
  // Rows cannot be counted with a line height of 0, so a point that was slot1 before has to give
  // no entry.
  m.w.BuiltInFontLineHeight = 0;
  EXPECT_EQ(quenplay::MenuEntryAt(m.w, 201, 124), "");

  // The confirmation box from the centre (320, 240), bounds inclusive.
  const Case confirm[] = {{289, 243, "yes"}, {309, 263, "yes"}, {310, 243, "no"}, {329, 263, "no"},
                          {330, 243, ""},    {289, 242, ""},    {288, 250, ""},   {300, 264, ""}};
  // Measured from the centre, "yes" spans x from -31 to -11 and "no" from -10 to 9, both with y
  // from 3 to 23. The boxes touch, and x = 310 belongs to "no".
  for (const Case& c : confirm) {
    EXPECT_EQ(quenplay::ConfirmEntryAt(m.w, c.x, c.y), c.entry) << c.x << "," << c.y;
  }
}

TEST(BuiltInMenu, OpeningReadsTheSlotNamesAndPausesTheSound) {
  Menu m;
  // An empty line is a name the player has cleared and stays empty; only lines past the end of the
  // file get a default.
  ASSERT_TRUE(common::WriteTextLines(m.dir / "saves/saves.ini", {"Castle", "", "Boat"}));
  m.host.frameRate = 30;
  quenplay::OpenBuiltInMenu(m.w, m.host);
  EXPECT_TRUE(m.w.menu.BuiltInMenuOpen);
  EXPECT_TRUE(m.w.view.MenuFade.shown);
  EXPECT_TRUE(m.w.menu.MenuFrozenBackground);
  EXPECT_EQ(m.w.SaveSlotNames[1], "Castle");
  EXPECT_EQ(m.w.SaveSlotNames[2], "");
  EXPECT_EQ(m.w.SaveSlotNames[3], "Boat");
  EXPECT_EQ(m.w.SaveSlotNames[4], "save4");  // lines the file does not have
  EXPECT_EQ(m.host.calls, (std::vector<std::string>{"pause"}));

  quenplay::FadeOutBuiltInMenu(m.w, m.host);
  EXPECT_FALSE(m.w.view.MenuFade.shown);
  // Only the first opening looks at the frame rate.
  m.w.menu.MenuFrozenBackground = false;
  // The frame rate is still 30, so an opening that looked at it again would set the flag that was
  // just cleared by hand.
  std::filesystem::remove(m.dir / "saves/saves.ini");
  quenplay::OpenBuiltInMenu(m.w, m.host);
  EXPECT_FALSE(m.w.menu.MenuFrozenBackground);
  EXPECT_EQ(m.w.SaveSlotNames[1], "save1");  // no file: the default names
}

TEST(BuiltInMenu, SlotNamesTakeLettersDigitsAndBlanksUpToFifteen) {
  Menu m;
  quenplay::OpenBuiltInMenu(m.w, m.host);
  m.w.menu.MenuSlot = 2;
  // The default name "save2" has five characters, so five backspaces (8) empty it.
  for (int n = 0; n < 5; ++n) quenplay::MenuKeyPress(m.w, m.host, 8);
  EXPECT_EQ(m.w.SaveSlotNames[2], "");
  // The underscore, hyphen, exclamation mark and the byte E4 are dropped, which leaves "Mycave
  // 2zZ" with ten characters and room for the digits 0 to 4. That byte is negative where char is
  // signed, so the key check has to cope with values below 0.
  for (const char c : std::string("My_ca-ve 2!\xE4zZ0123456789"))
    quenplay::MenuKeyPress(m.w, m.host, c);
  EXPECT_EQ(m.w.SaveSlotNames[2], "Mycave 2zZ01234");
  EXPECT_EQ(m.w.SaveSlotNames[2].size(), 15u);
}

TEST(BuiltInMenu, ClicksWithoutTheConfirmation) {
  Menu m;
  quenplay::OpenBuiltInMenu(m.w, m.host);
  m.host.calls.clear();
  // MenuMouseDown gets no position; it acts on the entry the last move found. A click without the
  // move before it would act on the old entry.
  const auto click = [&](int x, int y) {
    quenplay::MenuMouseMove(m.w, x, y);
    return quenplay::MenuMouseDown(m.w, m.host);
  };
  EXPECT_FALSE(click(201, 157));  // slot 3
  EXPECT_EQ(m.w.menu.MenuSlot, 3);
  // Each click lowers the speed by one and wraps from 2 to 4, starting at 3.
  for (const int expected : {2, 4, 3, 2}) {
    click(201, 301);
    EXPECT_EQ(m.w.speech.TextSpeed, expected);
  }
  m.w.game.TextOnOffAllowed = true;
  click(201, 331);
  EXPECT_FALSE(m.w.speech.TextOn);

  m.w.SaveSlotNames[3] = "Cave";
  click(381, 171);  // save
  EXPECT_FALSE(m.w.menu.BuiltInMenuOpen);
  // The menu closes and the sound resumes before the save is made, so the calls have to come in
  // this order. Slot 3 is still the one chosen above.
  EXPECT_EQ(m.host.calls, (std::vector<std::string>{"resume", "save 3"}));
  EXPECT_EQ(m.Ini()[2], "Cave");

  // Load of a slot without a file only closes the menu.
  m.w.menu.BuiltInMenuOpen = true;
  // The menu is opened through its flag, not OpenBuiltInMenu, which would add a pause to the calls
  // and read the slot names again.
  m.host.calls.clear();
  click(381, 141);
  EXPECT_EQ(m.host.calls, (std::vector<std::string>{"resume"}));
  // The recording host writes no save file, so the test makes it: the slot number has three digits
  // in its name.
  ASSERT_TRUE(testsupport::WriteFileBytes(m.dir / "saves/save.003", "x"));
  m.w.menu.BuiltInMenuOpen = true;
  m.host.calls.clear();
  click(381, 141);
  EXPECT_EQ(m.host.calls, (std::vector<std::string>{"resume", "load 3"}));

  // Clicks count only while the room is fully shown.
  m.w.menu.BuiltInMenuOpen = true;
  m.w.view.FadeState = "fadein";
  click(201, 124);
  EXPECT_EQ(m.w.menu.MenuSlot, 3);
}

// "quit" and "new" ask first: y and z (not Y) confirm, n and Esc do not; the box's buttons too.
TEST(BuiltInMenu, Confirmation) {
  struct Case {
    const char* action;
    int x, y;            // where the action is
    std::string answer;  // a key, or "yes"/"no" clicked
    std::vector<std::string> calls;
    bool stillOpen;
  };
  const std::vector<Case> cases = {
      {"quit", 381, 251, "y", {"close"}, true},
      {"quit", 381, 251, "z", {"close"}, true},
      {"quit", 381, 251, "Y", {}, true},
      {"new", 381, 221, "y", {"resume", "run restart()"}, false},
      {"new", 381, 221, "n", {}, true},
      {"new", 381, 221, "\x1B", {}, true},
      {"new", 381, 221, "yes", {"resume", "run restart()"}, false},
      {"quit", 381, 251, "no", {}, true},
  };
  // Each case starts with a new folder without saves.ini, which is what the last check of the loop
  // relies on.
  for (const Case& c : cases) {
    Menu m;
    quenplay::OpenBuiltInMenu(m.w, m.host);
    quenplay::MenuMouseMove(m.w, c.x, c.y);
    quenplay::MenuMouseDown(m.w, m.host);
    ASSERT_TRUE(m.w.menu.ConfirmShown) << c.action;
    m.host.calls.clear();
    if (c.answer == "yes" || c.answer == "no") {
      // (300, 250) lies in "yes" and (320, 250) in "no", as the box is centred on (320, 240).
      quenplay::MenuMouseMove(m.w, c.answer == "yes" ? 300 : 320, 250);
      EXPECT_EQ(m.w.menu.MenuHover, c.action);            // the box keeps what it asks about
      EXPECT_TRUE(quenplay::MenuMouseDown(m.w, m.host));  // then an ordinary click too
    } else {
      quenplay::MenuKeyPress(m.w, m.host, c.answer[0]);
    }
    // Only "Y" is no answer at all: the box stays up and nothing is called.
    const bool answered = c.answer != "Y";
    EXPECT_EQ(m.w.menu.ConfirmShown, !answered) << c.action << " " << c.answer;
    EXPECT_EQ(m.host.calls, c.calls) << c.action << " " << c.answer;
    // Quitting only asks the host to close and leaves the menu open, while a new game closes it
    // first.
    EXPECT_EQ(m.w.menu.BuiltInMenuOpen, c.stillOpen) << c.action << " " << c.answer;
    // A refusal makes no call to the host, so a case with calls is a confirmed one. Only then are
    // the slot names written to saves.ini.
    const bool confirmed = !c.calls.empty();
    EXPECT_EQ(std::filesystem::exists(m.dir / "saves/saves.ini"), confirmed) << c.action;
  }
}

}  // namespace
