// Placeholders, expressions, text ids, calendar and clock, and the recent-variable list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/script/interpreter.h"
#include "engine/script/values/variables.h"

namespace quenplay::script {
namespace {

// Calls the interpreter's value functions directly on a world filled by hand, with no script
// loaded. The tests change world_ and host_ after construction and rely on in_ seeing those
// changes.
class ValuesTest : public ::testing::Test {
 protected:
  ValuesTest() : world_(std::make_unique<World>()), in_(*world_, host_) {
    World& w = *world_;
    // The reset has to come before the values below, which build on the state it leaves.
    // Variables, rooms, objects and characters are all filled from index 1.
    ResetBeforeLoad(w);
    w.GameVars[1] = Rgameint{"score", false, "", 7, 7.0};
    w.GameVars[2] = Rgameint{"x", false, "", -5, -5.0};
    // The integer and the real differ on purpose, so a test can tell which of the two was read.
    w.GameVars[3] = Rgameint{"half", false, "", 2, 2.5};
    w.GameVars[4] = Rgameint{"blank", true, "", 0, 0.0};
    w.GameVars[5] = Rgameint{"which", true, "gate", 0, 0.0};
    // The capital G matters: [charx:[who]] looks for "Guard", which does not match "guard", and
    // gives 0.
    w.GameVars[6] = Rgameint{"who", true, "Guard", 0, 0.0};
    // Shares its name with a built-in placeholder; a result of 99 would mean the variable had won
    // over the clock.
    w.GameVars[7] = Rgameint{"hour", false, "", 99, 99.0};
    w.GameVars[8] = Rgameint{"limit", false, "", 40, 40.0};
    w.RoomCount = 2;
    w.Rooms[1].name = "hall";
    // With the cell size of 20 set below, [roomx] is 45 / 20 = 2.25, shown as 2.
    w.Rooms[1].scrollX = 45;
    w.Rooms[1].objectCount = 1;
    w.Rooms[1].objects[1].name = "gate";
    w.Rooms[1].objects[1].state = 3;
    w.Rooms[1].objects[1].x = 10.5F;
    w.Rooms[2].name = "yard";
    w.Rooms[2].objectCount = 1;
    w.Rooms[2].objects[1].name = "gate";  // a later room wins
    w.Rooms[2].objects[1].state = 4;
    w.Rooms[2].objects[1].x = 12.5F;
    w.RoomCharCount = 2;
    w.RoomChars[1].name = "hero";
    w.RoomChars[1].x = 100.0F;
    // subX is taken off x before rounding: 100 - 2.4 = 97.6, so [charx] gives 98.
    w.RoomChars[1].subX = 2.4F;
    w.RoomChars[1].y = 50.0F;
    w.RoomChars[1].depthScale = 0.85;
    w.RoomChars[2].name = "guard";
    w.RoomChars[2].x = 30.0F;
    w.pointer.MouseX = 33;
    w.pointer.ActionLine = "Look at door";
    w.game.CellSize = 20;
    // This is 09:05:07. Minutes and seconds are padded to two digits in placeholders, the hour is
    // not.
    host_.now = LocalTime{2004, 2, 29, 9 * 3600 + 5 * 60 + 7};
  }

  // Members are constructed in the order of declaration, and in_ is given the other two, so it
  // must stay last.
  std::unique_ptr<World> world_;
  RecordingScriptHost host_;
  Interpreter in_;
};

TEST_F(ValuesTest, Placeholders) {
  // A negative value at the very start of the text gets "~" for its minus, while after other text
  // it keeps "-". This lets an expression tell the value -5 from the relative form "-5", which
  // subtracts from the current value. An unterminated bracket drops the rest of the text.
  const struct {
    const char* text;
    bool focus;  // hero has the focus, and hall is the current room
    std::string expected;
  } cases[] = {
      {"[score]", false, "7"},
      {"score [SCORE] points", false, "score 7 points"},
      {"[unset]", false, "0"},
      {"[blank]", false, ""},
      {"[empty]", false, ""},
      {"[leftbracket]a[rightbracket]", false, "(a)"},
      {"[minute]", false, "05"},
      {"[second]", false, "07"},
      {"[hour]", false, "9"},  // built-in names come before variables
      {"[year]-[month]-[day]", false, "2004-2-29"},
      {"[x]", false, "~5"},
      {"a[x]", false, "a-5"},
      {"[charx]", false, "0"},
      {"[charx]", true, "98"},
      {"[chary]", true, "50"},
      {"[charx:guard]", false, "30"},
      {"[charx:nobody]", false, "0"},
      {"[charzoom]", true, "0.85"},
      {"[charzoom:guard]", false, "1"},
      {"[obj:gate]", false, "4"},
      {"[objx:gate]", false, "12"},  // 12.5 to the even 12
      {"[obj:[which]]", false, "4"},
      {"[charx:[who]]", false, "0"},  // inserted text keeps its case
      {"[roomx]", false, "0"},
      {"[roomx]", true, "2"},
      {"[currentroom]", false, ""},
      {"[currentroom]", true, "Hall"},
      {"[actiontext]", false, "Look at door"},
      {"[mousex]", false, "33"},
      {"an [unterminated", false, "an "},
      {"a ] b", false, "a ] b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Both fields are set for every case, so no focus carries over from the case before.
    world_->view.FocusCharacter = c.focus ? "hero" : kNoFocus;
    world_->view.CurrentRoom = c.focus ? 1 : 0;
    EXPECT_EQ(in_.ExpandText(c.text), c.expected);
  }
  // The second argument asks for the real instead of the integer. Expressions use the real too:
  // 3*[half] gives 7.5, not 6.
  EXPECT_EQ(in_.ExpandText("[half]", true), "2.5");
  EXPECT_EQ(in_.ExpandText("[half]", false), "2");
  // The inner expansion gives nothing for a name without a value and does not know obj:.
  EXPECT_EQ(in_.ExpandPlaceholders("obj:[unset]"), "obj:");
  EXPECT_EQ(in_.ExpandPlaceholders("[obj:gate]"), "");
}

TEST_F(ValuesTest, Expressions) {
  // "/" keeps the fraction, while ":" rounds its quotient at once, halves to even: 7:2*3 is 4*3 =
  // 12. A text that starts with an operator works on the current value, so "-5" with 10 gives 5.
  // The result is text rounded to an integer, and a comparison sign stays in front of it.
  const struct {
    const char* text;
    double current;
    const char* expected;  // nullptr: evaluation error
    // The result before it is rounded to an integer, kept to three decimals: 1/3 leaves 0.333
    // although the text is "0".
    double last;
  } cases[] = {
      {"10-2*3", 0, "4", 4},
      {"2*3-4*5", 0, "-14", -14},
      {"8/2/2", 0, "2", 2},
      {"5:2", 0, "2", 2},
      {"7:2", 0, "4", 4},
      {"7:2*3", 0, "12", 12},
      {"5*-3", 0, "-15", -15},
      {"5--3", 0, "8", 8},
      {"5+", 0, "5", 5},
      {"", 0, "0", 0},
      {"<5", 0, "<5", 5},
      {"> 3 + 4", 0, ">7", 7},
      {"<[limit]", 0, "<40", 40},
      {"2.5", 0, "2", 2.5},
      {"3.5", 0, "4", 3.5},
      {"1/3", 0, "0", 0.333},
      {"-5", 0, "-5", -5},
      {"-5", 10, "5", 5},
      {"+1", 9, "10", 10},
      {"*2", 2.5, "5", 5},
      {":2", 5, "2", 2},
      {"3*[half]", 0, "8", 7.5},
      {"[x]", 0, "-5", -5},
      {"[x]+2", 0, "-3", -3},
      {"[x]", 3, "-5", -5},  // a negative value is no relative form
      {"abc", 0, nullptr, 0},
      {"5/0", 0, nullptr, 0},
      {"5:0", 0, nullptr, 0},
      {"1--", 0, nullptr, 0},
      {"inf", 0, nullptr, 0},
      {"1e32:3", 0, nullptr, 0},  // a rounded quotient past the integers' range
      {"-1e32:3", 0, nullptr, 0},
      {"1e300:1e-300", 0, nullptr, 0},
      {"1e18:1", 0, "1000000000000000000", 1e18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    world_->script.CurrentValue = c.current;
    // Cleared for each case so that a value left by the one before cannot pass as this one's.
    world_->script.LastExpression = 0;
    const auto result = in_.EvalExpression(c.text);
    if (c.expected == nullptr) {
      EXPECT_FALSE(result.has_value());
      continue;
    }
    // ASSERT leaves the test here, because the next line must not dereference an empty result.
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, c.expected);
    EXPECT_DOUBLE_EQ(world_->script.LastExpression, c.last);
  }
}

TEST_F(ValuesTest, LanguageTexts) {
  World& w = *world_;
  // Language 0 is the current one after the reset. The ids count from 0, so |#00001#| is "Door".
  w.Languages[0].setstring = {"Hello", "Door"};
  w.Languages[2].setstring = {"Hallo", "Tuer"};
  EXPECT_EQ(in_.LanguageText("plain text", "setstring"), "plain text");
  EXPECT_EQ(in_.LanguageText("|#00001#|", "setstring"), "Door");
  EXPECT_EQ(in_.LanguageText("|#00001#| whatever follows", "setstring"), "Door");
  w.script.LanguageIndex = 2;
  EXPECT_EQ(in_.LanguageText("|#00000#|", "setstring"), "Hallo");
  // An id past the end of the list gives no value, and so does a table without entries, as speech
  // below. Callers have to handle the empty result.
  EXPECT_FALSE(in_.LanguageText("|#00005#|", "setstring").has_value());
  EXPECT_FALSE(in_.LanguageText("|#00000#|", "speech").has_value());
}

TEST_F(ValuesTest, CalendarAndClock) {
  // The dates sit on the edges of the day count: a leap day, the last day of a leap year, and the
  // day after 28 February in a common year. 2001-01-01 is still resolved, but the day before gives
  // 0 for all three parts.
  const struct {
    LocalTime now;
    int year, month, day;
  } dates[] = {
      {{2001, 1, 1, 0}, 2001, 1, 1},
      {{2004, 2, 29, 0}, 2004, 2, 29},
      {{2004, 12, 31, 0}, 2004, 12, 31},
      {{2023, 3, 1, 0}, 2023, 3, 1},
      {{2000, 12, 31, 0}, 0, 0, 0},
  };
  for (const auto& d : dates) {
    host_.now = d.now;
    EXPECT_EQ(in_.CalendarPart(1), d.year);
    EXPECT_EQ(in_.CalendarPart(2), d.month);
    EXPECT_EQ(in_.CalendarPart(3), d.day);
    EXPECT_EQ(in_.CalendarPart(4), 0);
  }
  // The seconds may carry a fraction. 58.5 goes to the even 58; rounding halves up would show 59.
  host_.now.secondsOfDay = 23 * 3600 + 59 * 60 + 58.5;  // rounds to the even second
  EXPECT_EQ(in_.ClockPart(1), 23);
  EXPECT_EQ(in_.ClockPart(2), 59);
  EXPECT_EQ(in_.ClockPart(3), 58);
  EXPECT_EQ(in_.ClockPart(0), 0);
}

TEST_F(ValuesTest, RecentVariablesKeepTheLastTwenty) {
  World& w = *world_;
  // One name more than the list holds: v21 ends up in slot 1, v2 in slot 20, and v1 has dropped
  // out.
  for (int i = 1; i <= 21; ++i) EXPECT_TRUE(RememberVariable(w, "v" + std::to_string(i), i));
  EXPECT_EQ(w.RecentVars[1].name, "v21");
  EXPECT_EQ(w.RecentVars[1].index, 21);
  EXPECT_EQ(w.RecentVars[20].name, "v2");
}

}  // namespace
}  // namespace quenplay::script
