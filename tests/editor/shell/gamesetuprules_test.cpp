/*
 * Pins down the rules behind the game setup as tables of input and result: number clean-up, name
 * checks, resolutions, notices and marker limits. They are plain functions called without a
 * window; just gameresChange works on a project, which it alters in place.
 */
#include "editor/shell/gamesetuprules.h"

#include <gtest/gtest.h>

namespace {

using quendrel::GameSettings;

TEST(NormaliseTaskbarHeight, KeepsTheHeightInRangeAndOnTens) {
  struct Case {
    const char* text;
    int gameHeight;
    const char* result;
  };
  // The limits are 50 and half the game height, and an empty text means a third of it. Rounding
  // goes to the nearest ten, with a tie going to the even one: 145 gives 140, but 155 gives 160.
  const Case cases[] = {
      {"140", 480, "140"}, {"", 480, "160"},  {"", 200, "70"},   // 66 -> 70
      {"49", 480, "50"},   {"0", 480, "50"},  {"241", 480, "240"}, {"999", 480, "240"},
      {"140", 200, "100"}, {"75", 480, "80"}, {"145", 480, "140"}, {"155", 480, "160"},
      {"144", 480, "140"}, {"999", 768, "380"},  // 384 -> 380
  };
  for (const Case& c : cases)
    EXPECT_EQ(quendrel::NormaliseTaskbarHeight(c.text, c.gameHeight), c.result) << c.text << " " << c.gameHeight;
}

TEST(GameSetupFilters, DigitsOnlyAndDigitsWithMinus) {
  EXPECT_EQ(quendrel::KeepDigits("7a5"), "75");
  EXPECT_EQ(quendrel::KeepDigits("-1 2"), "12");
  // A minus is kept wherever it stands, so the result need not be a number.
  EXPECT_EQ(quendrel::KeepDigitsAndMinus("-1a2-"), "-12-");
}

TEST(GameSetupCheck, FirstFailingCheckGivesItsMessage) {
  struct Case {
    const char* projectname;
    const char* startskript;
    const char* bedienraum;
    const char* Edit2;
    int text;
  };
  // Fields are checked from left to right and the first failure wins; 0 means all passed. The last
  // field accepts a slash that the project name refuses.
  const Case cases[] = {
      {"Castle", "intro", "bar", "menu", 0},
      {"Castle Two", "in tro", "", "", 0},  // blanks are allowed
      {"a/b", "", "", "", 269},
      {"a\\b", "", "", "", 269},
      {"a\"b", "", "", "", 269},
      {"a|b", "", "", "", 269},
      {"a,b", "", "", "", 0},  // a comma is fine in a project name
      {"", "", "", "", 270},
      {"", "a,b", "", "", 270},  // the name comes first
      {"Castle", "a,b", "", "", 271},
      {"Castle", "a(b", "bar;", "", 271},
      {"Castle", "", "bar;", "", 272},
      {"Castle", "", "", "{menu}", 273},
      {"Castle", "", "", "a/b", 0},
  };
  for (const Case& c : cases) {
    GameSettings s;
    s.projectname = c.projectname;
    s.startskript = c.startskript;
    s.bedienraum = c.bedienraum;
    s.Edit2 = c.Edit2;
    EXPECT_EQ(quendrel::GameSetupCheck(s), c.text) << c.projectname << "|" << c.startskript;
  }
}

TEST(gameresChange, SetsTheResolutionAndReportsHighOnes) {
  struct Case {
    int gameres;
    int width, height, rows;
    bool high;
  };
  const Case cases[] = {{0, 640, 480, 24, false}, {1, 320, 200, 20, false}, {2, 320, 240, 24, false},
                        {3, 800, 600, 24, true},  {4, 1024, 768, 24, true}};
  for (const Case& c : cases) {
    // A fresh project per case, so the modified mark cannot come from an earlier one.
    quendrel::Project p;
    EXPECT_EQ(quendrel::gameresChange(p, c.gameres), c.high);
    EXPECT_TRUE(p.ProjectModified);
    EXPECT_EQ(p.gamesetup.gameres, c.gameres);
    EXPECT_EQ(p.GameWidth, c.width);
    EXPECT_EQ(p.GameHeight, c.height);
    EXPECT_EQ(p.GameRows, c.rows);
  }
  quendrel::Project p;
  // Values run from 0 to 4; one beyond that leaves the project as it was, at its initial width of
  // 640.
  EXPECT_FALSE(quendrel::gameresChange(p, 5));
  EXPECT_FALSE(p.ProjectModified);
  EXPECT_EQ(p.GameWidth, 640);
}

TEST(HiResNoticeDue, OnlyForAHighResolutionChosenSinceShownOnASmallScreen) {
  // Setting 4 is 1024 wide, so a screen of 1024 gets the notice and one of 1280 does not.
  EXPECT_TRUE(quendrel::HiResNoticeDue(4, true, 1024));
  EXPECT_TRUE(quendrel::HiResNoticeDue(3, true, 800));
  EXPECT_FALSE(quendrel::HiResNoticeDue(4, true, 1280));
  EXPECT_FALSE(quendrel::HiResNoticeDue(4, false, 1024));
  EXPECT_FALSE(quendrel::HiResNoticeDue(2, true, 1024));
}

TEST(FadeTimeText, WordsByFadeTime) {
  // Pairs sit on both sides of each step: a new text starts exactly at 1, 300, 650, 1000 and 1450.
  const std::pair<int, int> cases[] = {{0, 241},    {1, 429},    {299, 429},  {300, 430}, {649, 430},
                                       {650, 431},  {999, 431},  {1000, 432}, {1449, 432},
                                       {1450, 433}, {2000, 433}};
  for (const auto& [position, text] : cases) EXPECT_EQ(quendrel::FadeTimeText(position), text) << position;
}

TEST(ClampCoinMarker, KeepsTheMarkerCentreNearThePanel) {
  // The top is held between -11 and 139, the left between -11 and 189; values inside pass
  // unchanged.
  const std::pair<int, int> tops[] = {{-10, -10}, {-11, -11}, {-50, -11}, {138, 138}, {139, 139}, {400, 139}};
  for (const auto& [in, out] : tops) EXPECT_EQ(quendrel::ClampCoinMarkerTop(in), out) << in;
  const std::pair<int, int> lefts[] = {{-10, -10}, {-30, -11}, {188, 188}, {190, 189}, {90, 90}};
  for (const auto& [in, out] : lefts) EXPECT_EQ(quendrel::ClampCoinMarkerLeft(in), out) << in;
}

}  // namespace
