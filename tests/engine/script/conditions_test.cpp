// The conditions with their side effects.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {
namespace {

using Outcome = ConditionOutcome;
// Short names keep each row of the table below on one line. N is an outcome of its own and not a
// kind of false: the rows for setnum and if_nosuch expect it because neither text is a condition
// the interpreter knows.
constexpr Outcome T = Outcome::True;
constexpr Outcome F = Outcome::False;
constexpr Outcome N = Outcome::NotCondition;

// Two rooms with objects, two placed characters with the hero in focus, an item, a variable
// or two, and a text scene with row flags.
std::unique_ptr<World> MakeWorld() {
  auto world = std::make_unique<World>();
  World& w = *world;
  // The reset comes before the fixture's values, so that nothing it clears can wipe them. Slots in
  // use count from 1: with RoomCount at 2 the rooms are entries 1 and 2.
  ResetBeforeLoad(w);
  w.RoomCount = 2;
  w.Rooms[1].name = "hall";
  w.Rooms[1].objectCount = 1;
  w.Rooms[1].objects[1].name = "door";
  w.Rooms[1].objects[1].x = 100.0F;
  w.Rooms[1].objects[1].y = 50.0F;
  w.Rooms[1].objects[1].state = 2;
  w.Rooms[2].name = "yard";
  w.Rooms[2].objectCount = 1;
  w.Rooms[2].objects[1].name = "gate";
  // Half a unit above 100 on purpose: the gate must fail an equality test with 100 and still pass
  // >100, which a position cut to a whole number would get wrong.
  w.Rooms[2].objects[1].x = 100.5F;
  w.view.CurrentRoom = 1;
  w.RoomCharCount = 2;
  w.RoomChars[1].name = "hero";
  w.RoomChars[1].room = "hall";
  // The capital letter matters. Evaluate lowers the whole condition, so if_hasitem(hero;lamp)
  // finds this entry only if names are compared without regard to case. GiveItem "Key" and the
  // text "Bob" below test the same thing.
  w.RoomChars[1].inventories[2] = {"Lamp"};
  w.RoomChars[2].name = "guard";
  w.RoomChars[2].room = "yard";
  w.view.FocusCharacter = "hero";
  w.ItemCount = 1;
  w.Items[1].name = "key";
  w.Items[1].state = 3;
  // This list belongs to no placed character. The rows reach its rope with off, or with self while
  // no character has the focus, but not with hero.
  w.Inventories[1].names = {"rope"};
  // Score is 11 so that it sits on the edge of both tests: >10 holds and <11 does not. The
  // variable limit has the same value, which lets if_num(score;[limit]) compare two variables for
  // equality.
  w.GameVars[1] = Rgameint{"score", false, "", 11, 11.0};
  w.GameVars[2] = Rgameint{"name", true, "Bob", 0, 0.0};
  w.GameVars[3] = Rgameint{"limit", false, "", 11, 11.0};
  w.GameBools[1] = RGamebool{"lit", true};
  w.Cutscenes[1].name = "talk";
  w.TextMode.scene = "talk";
  w.TextMode.flags.Set(1, 1, 3, 1);
  // Storing 0 is not the same as storing nothing. Row 4 answers true to a test for false, while
  // row 5, which is never set, fails the test for true and the test for false alike.
  w.TextMode.flags.Set(1, 1, 4, 0);
  w.pointer.CurrentCommand = "look";
  w.pointer.GiveItem = "Key";
  w.pointer.MouseX = 50;
  return world;
}

// The condition as the reader hands it over: lower-case, with its trimmed argument text.
Outcome Evaluate(Interpreter& in, const std::string& written) {
  const std::string lower = common::LowerCase(written);
  std::string args = common::TextInParens(lower);
  // The two erase calls also cope with empty or blank arguments, as in if_link(). With nothing but
  // blanks the first search gives npos and everything is erased; the second then gives npos, which
  // plus one wraps to 0, so erasing from there is harmless.
  args.erase(0, args.find_first_not_of(' '));
  args.erase(args.find_last_not_of(' ') + 1);
  return in.TestCondition(lower, args);
}

using Prepare = std::function<void(World&)>;
using Check = std::function<bool(const World&, const RecordingScriptHost&)>;

// Each row pairs a condition with the outcome and, where it matters, with what it leaves behind in
// the world or on the console. Conditions are not pure queries here: some clear input latches,
// some write warnings, and if_bool creates a flag it does not find.
TEST(Conditions, EveryConditionWithItsSideEffects) {
  const auto none = [](World&) {};
  const struct {
    const char* condition;
    Prepare setup;
    Outcome expected;
    // Sees the world after the condition has run. A null check means that only the outcome is
    // compared. The wheel rows show its use: up takes wheelUp from 4 to 0, whereas down must leave
    // the 4 for a later test.
    Check check;
  } cases[] = {
      {"if_room(hall)", none, T, nullptr},
      {"if_room(yard)", none, F, nullptr},
      {"if_roomx(hall)", none, T, nullptr},  // the first condition that is a prefix decides
      {"if_ischar(hero)", [](World& w) { w.script.SelfChar = 1; }, T, nullptr},
      {"if_ischar(hero)", none, F, nullptr},
      {"if_mousewheel(up)", [](World& w) { w.MouseCursors.wheelUp = 4; }, T,
       [](const World& w, auto&) { return w.MouseCursors.wheelUp == 0; }},
      {"if_mousewheel(down)", [](World& w) { w.MouseCursors.wheelUp = 4; }, F,
       [](const World& w, auto&) { return w.MouseCursors.wheelUp == 4; }},
      {"if_keypressed(SPACE)", [](World& w) { w.KeyTable[32].down = 1; }, T,
       [](const World& w, auto&) { return w.KeyTable[32].down == 1; }},
      {"if_keypressed(space)", none, F, nullptr},
      {"if_keydown(A)", [](World& w) { w.KeyTable['A'] = KeyState{1, 1, 7}; }, T,
       [](const World& w, auto&) { return w.KeyTable['A'].pressed == 0 && w.KeyTable['A'].count == -1; }},
      {"if_keydown(F3)", [](World& w) { w.KeyTable[114].pressed = 1; }, T, nullptr},
      {"if_keydown(enter)", [](World& w) { w.KeyTable[13].down = 1; }, F, nullptr},
      {"if_keydown(nokey)", none, F, nullptr},
      {"if_hasitem(hero;lamp)", none, T, nullptr},
      {"if_hasitem(self;lamp)", none, T, nullptr},
      {"if_hasitem(off;rope)", none, T, nullptr},
      {"if_hasitem(hero;rope)", none, F, nullptr},
      {"if_hasitem(self;rope)", [](World& w) { w.view.FocusCharacter = kNoFocus; }, T, nullptr},
      {"if_hasitem(nobody;lamp)", none, F, nullptr},
      {"if_xobj(door;100)", none, T, nullptr},
      {"if_xobj(gate;100)", none, F, nullptr},  // a fractional position is not 100
      {"if_xobj(gate;>100)", none, T, nullptr},
      {"if_yobj(door;<60)", none, T, nullptr},
      {"if_string(name;bob)", none, T, nullptr},
      {"if_string(name;Bob)", none, T, nullptr},
      {"if_string(nothing;)", none, T, nullptr},
      {"if_string([currentroom];hall)", none, T, nullptr},
      {"if_num(score;>10)", none, T, nullptr},
      {"if_num(score;<11)", none, F, nullptr},
      {"if_num(score;[limit])", none, T, nullptr},
      {"if_num(lives;>10)", none, F,
       [](const World& w, const RecordingScriptHost& h) {
         // The name must also be remembered in UnsetWarnings, because that list silences the next
         // warning. The following row puts lives there beforehand and expects an empty console; it
         // also shows that an unset variable counts as 0.
         return h.console.size() == 1 &&
                h.console[0] == "Warning : Variable lives was used with if_num before being set with setnum!" &&
                w.UnsetWarnings.size() == 1;
       }},
      {"if_num(lives;0)", [](World& w) { w.UnsetWarnings.push_back("lives"); }, T,
       [](const World&, const RecordingScriptHost& h) { return h.console.empty(); }},
      {"if_num([mousex];<100)", none, T, nullptr},
      {"if_num(recent;5)",
       [](World& w) {
         // The 3 is a slot of GameVars and not a value. Slot 3 holds limit, which is 11, so recent
         // fails against 5 here and equals 11 in the next row.
         w.RecentVars[1] = Rrecentnum{"recent", 3};
       },
       F, nullptr},
      {"if_num(recent;11)", [](World& w) { w.RecentVars[1] = Rrecentnum{"recent", 3}; }, T, nullptr},
      {"if_charin(hero;hall)", none, T, nullptr},
      {"if_charin(self;hall)", none, T, nullptr},
      {"if_charin(guard;hall)", none, F, nullptr},
      {"if_charin(nobody;hall)", none, F, nullptr},
      {"if_focus(hero)", none, T, nullptr},
      {"if_focus(none)", [](World& w) { w.view.FocusCharacter = kNoFocus; }, T, nullptr},
      {"if_textscene(self;1;3;true)", none, T, nullptr},
      {"if_textscene(self;1;3;1)", none, T, nullptr},
      {"if_textscene(talk;1;4;false)", none, T, nullptr},
      {"if_textscene(self;1;5;true)", none, F, nullptr},
      {"if_textscene(self;1;5;false)", none, F, nullptr},  // never activated
      {"if_textscene(self;0;3;true)", none, F, nullptr},
      {"if_textscene(nosuch;1;3;true)", none, F, nullptr},
      {"if_givelink(key)", none, T, nullptr},
      {"if_link([empty])", none, T, nullptr},
      {"if_link(any)", none, F, nullptr},
      {"if_link()", none, T, nullptr},
      {"if_link()", [](World& w) { w.pointer.LinkItem = "rope"; }, F, nullptr},
      {"if_link(any)", [](World& w) { w.pointer.LinkItem = "rope"; }, T, nullptr},
      {"if_link([any])", [](World& w) { w.pointer.LinkItem = "rope"; }, T, nullptr},
      {"if_link(rope)", [](World& w) { w.pointer.LinkItem = "rope"; }, T, nullptr},
      {"if_link(lamp)", [](World& w) { w.pointer.LinkItem = "rope"; }, F, nullptr},
      {"if_bool(lit;true)", none, T, nullptr},
      {"if_bool(lit;1)", none, T, nullptr},
      {"if_bool(lit;false)", none, F, nullptr},
      {"if_bool(newflag;false)", none, T,
       [](const World& w, auto&) { return w.GameBools[2].name == "newflag" && !w.GameBools[2].value; }},
      {"if_bool(newflag;true)", none, F,
       [](const World& w, auto&) { return w.GameBools[2].name == "newflag"; }},
      {"if_obj(door;2)", none, T, nullptr},
      {"if_obj(door;>1)", none, T, nullptr},
      {"if_obj(nothing;0)", none, F, nullptr},
      {"if_item(key;3)", none, T, nullptr},
      {"if_item(key;<3)", none, F, nullptr},
      {"if_command(look)", none, T, nullptr},
      {"if_command(use)", none, F, nullptr},
      {"setnum(a;1)", none, N, nullptr},
      {"if_nosuch(1)", none, N, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.condition);
    // A new world for each row, since a condition may use up a latch or add a flag that would
    // change the result of the rows after it.
    auto world = MakeWorld();
    RecordingScriptHost host;
    Interpreter in(*world, host);
    // The interpreter already exists at this point but works on the same world, so it sees what
    // the setup changes. The setup has to run before Evaluate.
    c.setup(*world);
    EXPECT_EQ(Evaluate(in, c.condition), c.expected);
    if (c.check) {
      EXPECT_TRUE(c.check(*world, host));
    }
  }
}

TEST(Conditions, LatchesAreConsumedOnce) {
  auto world = MakeWorld();
  RecordingScriptHost host;
  Interpreter in(*world, host);
  // Key A is both held and freshly pressed. The first if_keydown uses up the press, so the second
  // one is false, but it leaves the held state alone, which is what if_keypressed reads.
  world->KeyTable['A'] = KeyState{1, 1, 10};
  world->MouseCursors.wheelUp = 10;
  EXPECT_EQ(Evaluate(in, "if_keydown(a)"), T);
  EXPECT_EQ(Evaluate(in, "if_keydown(a)"), F);
  EXPECT_EQ(Evaluate(in, "if_keypressed(a)"), T);  // still held
  EXPECT_EQ(Evaluate(in, "if_mousewheel(UP)"), T);
  EXPECT_EQ(Evaluate(in, "if_mousewheel(up)"), F);
  // The warning of an unset variable is written once per name.
  Evaluate(in, "if_num(lives;1)");
  Evaluate(in, "if_num(lives;1)");
  EXPECT_EQ(host.console.size(), 1u);
}

}  // namespace
}  // namespace quenplay::script
