/*
 * Checks the arithmetic behind the character editor with tables of inputs and expected results, on
 * plain values and without a project or a window. The rules cover the action box and its
 * footpoint, the limits of the size and zoom fields, the names in the lists, and the placing of
 * the window's parts around the box. Box and footpoint belong together: the reset footpoint is
 * derived from the reset box, and the cross corner is clamped by the box before it is turned into
 * a footpoint.
 */
#include "editor/editors/character/characterrules.h"

#include <gtest/gtest.h>

#include "editor/editors/character/characterlayout.h"

namespace {

using quendrel::BoxSize;
using quendrel::Point;

TEST(CharacterRules, ResetBoxForTheResolutionRoundsHalvesToEven) {
  const struct {
    int gameWidth, gameHeight;
    BoxSize box;
    Point foot;
  } cases[] = {
      {640, 480, {120, 200}, {60, 199}},   // 199.968 up
      {320, 200, {60, 83}, {30, 82}},      // 83.32 down
      {1024, 768, {192, 320}, {96, 319}},  // 319.95 up
      {344, 480, {64, 200}, {32, 199}},    // 64.5 to the even 64, not 65
      {328, 480, {62, 200}, {31, 199}},    // 61.5 to the even 62
  };
  for (const auto& c : cases) {
    // The width is 3/16 of the game's, so 344 gives 64.5 and 328 gives 61.5. These two ties tell
    // rounding to even from plain rounding up, which would turn the first into 65.
    const BoxSize box = quendrel::ResetActionBox(c.gameWidth, c.gameHeight);
    EXPECT_EQ(box, c.box) << c.gameWidth << "x" << c.gameHeight;
    EXPECT_EQ(quendrel::ResetFootpoint(box), c.foot) << c.gameWidth << "x" << c.gameHeight;
  }
}

// Zero is recognised by value, so "000" acts like "0" and an empty field, and all give 100. Only
// then do the limits 10..512 apply, which is why "5" gives 10 and not 100.
TEST(CharacterRules, SizeFieldsStayWithinTenTo512WhateverTheGame) {
  const struct {
    const char* digits;
    int side;
  } cases[] = {{"", 100}, {"0", 100}, {"000", 100}, {"5", 10}, {"10", 10}, {"512", 512}, {"999", 512}, {"250", 250}};
  for (const auto& c : cases) EXPECT_EQ(quendrel::CorrectActionSide(c.digits), c.side) << '"' << c.digits << '"';
}

TEST(CharacterRules, FootpointCrossStaysInsideTheBox) {
  const BoxSize box{120, 200};
  const struct {
    Point corner;  // where the cross is dragged
    Point foot;    // the footpoint it gives
  } cases[] = {
      {{20, 30}, {31, 41}},      // inside
      {{-50, 40}, {0, 51}},      // past the left edge
      {{40, -12}, {51, 0}},      // past the top edge
      {{300, 40}, {120, 51}},    // past the right edge: the footpoint may sit on the width
      {{40, 500}, {51, 200}},    // past the bottom edge
      {{-11, -11}, {0, 0}},      // on the corner itself
      {{109, 189}, {120, 200}},  // the far corner
  };
  for (const auto& c : cases) {
    // The corner is limited to -11..109 across and -11..189 down. Dragged to 300 it stops at 109,
    // and 109 + 11 puts the footpoint on the width, 120.
    const Point corner = quendrel::ClampCrossCorner(c.corner, box);
    EXPECT_EQ(quendrel::FootpointOfCross(corner), c.foot) << c.corner.x << "," << c.corner.y;
    // The way back has to be exact, or a cross placed from a stored footpoint would sit beside it.
    EXPECT_EQ(quendrel::CrossCornerOf(c.foot), corner);
  }
  // The alignment mark is pulled into a smaller box, never pushed out of a negative place.
  EXPECT_EQ(quendrel::PullMarkInto({280, 250}, {50, 50}), (Point{40, 40}));
  // Only the upper limit of side minus 10 is applied: 280 and 250 come down to 40, while -5 stays.
  EXPECT_EQ(quendrel::PullMarkInto({-5, 20}, {50, 50}), (Point{-5, 20}));
}

TEST(CharacterRules, StartZoomField) {
  // As typed: only digits stay; 10..300 is stored at once.
  const struct {
    const char* text;
    const char* digits;
    int store;  // 0: nothing stored
  } typed[] = {{"15", "15", 15}, {"5", "5", 0}, {"301", "301", 0}, {"3a0", "30", 30},
               {"300", "300", 300}, {"", "", 0}, {"010", "010", 10}, {"0", "0", 0}};
  for (const auto& c : typed) {
    const quendrel::ZoomTyped t = quendrel::TypeZoom(c.text);
    EXPECT_EQ(t.digits, c.digits) << c.text;
    // An absent value is folded to 0, which cannot be mistaken for a stored zoom because those
    // start at 10.
    EXPECT_EQ(t.store.value_or(0), c.store) << c.text;
  }
  // Completed: empty and 0 become 100, then within 10..300.
  const struct {
    const char* digits;
    int zoom;
  } completed[] = {{"5", 10}, {"301", 300}, {"0", 100}, {"", 100}, {"300", 300}, {"010", 10}, {"150", 150}};
  // Leaving the field clamps where typing merely held back: "5" might still grow into "50" while
  // typed, but once completed it becomes 10.
  for (const auto& c : completed) EXPECT_EQ(quendrel::CompleteZoom(c.digits), c.zoom) << '"' << c.digits << '"';
}

TEST(CharacterRules, ActionNamesAndFontList) {
  quendrel::Rcharacter c;
  for (int i = 1; i <= 20; ++i) c.extraNames[i] = "x" + std::to_string(i);
  EXPECT_EQ(quendrel::ActionName(c, 1), "Stand front");
  EXPECT_EQ(quendrel::ActionName(c, 16), "Pickup right");
  EXPECT_EQ(quendrel::ActionName(c, 17), "x1");
  EXPECT_EQ(quendrel::ActionName(c, 36), "x20");
  // Without a character the default names are listed. The vector counts from 0, so action 17, the
  // first extra one, is at index 16.
  const std::vector<std::string> fresh = quendrel::ActionNames(nullptr);
  ASSERT_EQ(fresh.size(), 36u);
  EXPECT_EQ(fresh[16], "Extra 1");
  EXPECT_EQ(fresh[31], "Extra 16");
  EXPECT_EQ(fresh[32], "Extra 17 (Stand Left)");
  EXPECT_EQ(fresh[35], "Extra 20 (Walk, Talk Left)");

  quendrel::FontTable fonts;
  *fonts.Edit(1) = {"Arial", false, false, 12};
  *fonts.Edit(2) = {"DejaVu Sans", true, false, 20};
  EXPECT_EQ(quendrel::FontListEntries(fonts),
            (std::vector<std::string>{"Default", "1 - Arial (12)", "2 - DejaVu Sans (20)"}));
  const struct {
    int font, position;
  } positions[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
  // The 3 is the number of entries, Default included, so positions run from 0 to 2. Fonts 3 and -1
  // have no entry and fall back to Default.
  for (const auto& p : positions) EXPECT_EQ(quendrel::FontListPosition(p.font, 3), p.position) << p.font;
}

TEST(CharacterLayout, WindowFollowsTheActionBox) {
  const struct {
    int w, h;
    bool extra;
    QSize window;
    int groupLeft;
    int walkSpeedLeft, speedBarTop;
  } cases[] = {
      {90, 150, true, {312, 431}, 106, 264, 266},
      {90, 150, false, {312, 320}, 106, 264, 266},
      {300, 100, true, {432, 391}, 61, 384, 226},
      {180, 110, true, {312, 391}, 61, 264, 226},
      {512, 512, false, {644, 682}, 61, 596, 628},
  };
  for (const auto& c : cases) {
    // The width is w + 132 but at least 312. The height is h + 170, plus 111 with the extra panel,
    // and h counts as at least 110: the 300 x 100 box gives 432 and 110 + 281 = 391.
    const quendrel::CharacterWindowLayout l = quendrel::LayoutCharacterWindow(c.w, c.h, c.extra);
    EXPECT_EQ(l.window, c.window) << c.w << "x" << c.h;
    // The group box follows the real height even below that minimum of 110.
    EXPECT_EQ(l.groupBox, QRect(c.groupLeft, 84, c.w + 4, c.h + 17)) << c.w << "x" << c.h;
    EXPECT_EQ(l.walkSpeed.x(), c.walkSpeedLeft);
    EXPECT_EQ(l.speedBar.y(), c.speedBarTop);
  }
}

}  // namespace
