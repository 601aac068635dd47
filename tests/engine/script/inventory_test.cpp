// Inventory commands: items given and taken (grouped or not) with if_hasitem reading them, the
// global inventories without a focus character, the shown inventory and its scrolling, item
// states, exchanges, the take animation and the two-object commands.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/script/harness/scenario.h"

namespace quenplay::script::testing {
namespace {

// The click block writes has = 0 before it tests for the rope, so 0 means the block ran and found
// none, not that it never ran. Hero is the focus character, which is what self stands for in the
// rows below. The order of the items matters: rope is item 1 and lamp item 2, which ite1, ite2 and
// Items[1] rely on. This string must stay above the table, since globals of one source file are
// initialised in order of definition.
const std::string kHero =
    "room hall\nobject chest in hall at 0,0\n| on (click) { setnum(has;0) if_hasitem(hero;rope) { setnum(has;1) } }\n"
    "char hero in hall at 10,10 focus\nchar guide in hall at 50,10\n"
    "item rope\nitem lamp\nverb use Use\nenter hall\n";

class InventoryCommands : public ::testing::TestWithParam<Scenario> {};
// Each row gets a new Game, so nothing carries over between rows. Play splits an expected line at
// the first " = " and compares the rest exactly, so an empty value still needs the blank after the
// equals sign.
TEST_P(InventoryCommands, Scenario) { Play(GetParam()); }

// Rows with one step are those whose click block has to run; the others read the state straight
// after the actions. A new item goes before the first entry shown: a, b and c added with first at
// 1 give c, b, a, and with first at 3 coin lands before a. Scrolling down by 2 over five entries
// goes from 3 to 5, but from 4 it would need a sixth entry, so it stays. Removing a from b, a with
// first at 2 leaves one entry, so first drops to 1.
const Scenario kInventoryScenarios[] = {
    {"grouped: twice is one entry of two", kHero,
     "set GroupItems 1\nexec additem(self;rope)\nexec additem(self;rope)\nclick chest", 1,
     "inv:hero:1 = rope*2\nnum:has = 1"},
    {"grouped: delitem lowers the count first", kHero,
     "set GroupItems 1\nexec additem(self;rope)\nexec additem(self;rope)\nexec delitem(self;rope)\nclick chest",
     1, "inv:hero:1 = rope*1\nnum:has = 1"},
    {"grouped: a second delitem empties it", kHero,
     "set GroupItems 1\nexec additem(self;rope)\nexec additem(self;rope)\nexec delitem(self;rope)\n"
     "exec delitem(self;rope)\nclick chest",
     1, "inv:hero:1 = \nnum:has = 0"},
    {"not grouped: two entries", kHero, "exec additem(hero;rope)\nexec additem(hero;rope)", 0,
     "inv:hero:1 = rope*1 | rope*1"},
    {"a new item goes before the first entry shown", kHero,
     "exec additem(off;a)\nexec additem(off;b)\nexec additem(off;c)\nset first off 1 3\nexec additem(off;coin)",
     0, "inv:off:1 = c*1 | b*1 | coin*1 | a*1"},
    {"an inventory number outside 1..5 is 1", kHero, "exec additem(hero;coin;7)\nexec additem(hero;coin;x)", 0,
     "inv:hero:1 = coin*1 | coin*1"},
    {"another inventory", kHero, "exec additem(hero;coin;2+1)", 0, "inv:hero:3 = coin*1\ninv:hero:1 = "},
    {"no focus character: self is the global inventory", kHero,
     "set FocusCharacter \"none\"\nexec additem(self;coin)", 0, "inv:off:1 = coin*1\ninv:hero:1 = "},
    {"an unknown owner changes nothing", kHero, "exec additem(nobody;coin)", 0,
     "inv:off:1 = \ninv:hero:1 = "},
    {"an unknown item is added by its name", kHero, "exec additem(hero;ghost)", 0, "inv:hero:1 = ghost*1"},
    {"givelink stands for the item being given", kHero,
     "set ClickedItem lamp\nexec givelink()\nexec additem(guide;givelink)", 0, "inv:guide:1 = lamp*1"},
    {"removing an absent item changes nothing", kHero, "exec additem(hero;rope)\nexec delitem(hero;lamp)", 0,
     "inv:hero:1 = rope*1"},
    {"a removal keeps the view within the entries", kHero,
     "exec additem(off;a)\nexec additem(off;b)\nset first off 1 2\nexec delitem(off;a)", 0,
     "first:off:1 = 1\ninv:off:1 = b*1"},
    {"inv_up stops at the first entry", kHero,
     "set FocusCharacter \"none\"\nset first off 1 2\nexec inv_up(2)", 0, "first:off:1 = 1"},
    {"inv_down moves when an entry is there", kHero,
     "exec additem(hero;a)\nexec additem(hero;b)\nexec additem(hero;c)\nexec additem(hero;d)\n"
     "exec additem(hero;e)\nset first hero 1 3\nexec inv_down(2)",
     0, "first:hero:1 = 5"},
    {"inv_down stays when none is", kHero,
     "exec additem(hero;a)\nexec additem(hero;b)\nexec additem(hero;c)\nexec additem(hero;d)\n"
     "exec additem(hero;e)\nset first hero 1 4\nexec inv_down(2)",
     0, "first:hero:1 = 4"},
    {"inv_down in the inventory shown", kHero,
     "exec additem(hero;a;2)\nexec additem(hero;b;2)\nset CurrentInventory 2\nexec inv_down(1)", 0,
     "first:hero:2 = 2\nfirst:hero:1 = 1"},
    {"showinv selects an inventory", kHero, "exec showinv(2)", 0, "view:CurrentInventory = 2"},
    {"showinventory(6) is ignored", kHero, "exec showinventory(6)", 0, "view:CurrentInventory = 1"},
    {"setitem shows a state and queues the rest", kHero, "exec setitem(lamp;2;3)", 0, "item:lamp = 2 then 3"},
    {"setitem 0 restarts the state", kHero, "exec setitem(lamp;2)\nexec setitem(lamp;0)", 0, "item:lamp = 2"},
    {"setitem while skipping shows the last at once", kHero + "script s\n| wait(1)\n",
     "set cutscene s\nset skipping 1\nexec setitem(lamp;2;3)", 0, "item:lamp = 3"},
    {"setitem of an unknown item", kHero, "exec setitem(nothing;2)", 0, "item:lamp = 1"},
    {"exchange swaps the item lists", kHero,
     "exec additem(hero;rope)\nexec additem(guide;lamp;2)\nexec exchange(self;guide)", 0,
     "inv:hero:1 = \ninv:hero:2 = lamp*1\ninv:guide:1 = rope*1"},
    {"pickup facing front", kHero, "set take hero\nset direction hero 1\nexec pickup(hero)", 0, "anim:hero = 15/0"},
    {"pickup facing left takes the right animation", kHero,
     "set take hero\nset direction hero 4\nexec pickup(self)", 0, "anim:hero = 16/0"},
    {"pickup facing back does nothing", kHero, "set take hero\nset direction hero 2\nexec pickup(hero)", 0,
     "anim:hero = 0/0"},
    {"pickup without a take animation does nothing", kHero, "set direction hero 1\nexec pickup(hero)", 0,
     "anim:hero = 0/0"},
    {"link from a clicked item", kHero,
     "set ClickedHotspot ite2\nset LastCommand use\nset LastActionLabel 1rope\nset LinkText with\n"
     "exec link(Rope)",
     0, "command = link\nview:LinkItem = rope\nview:LinkCursorItem = 2\nview:LinkItemText = Use rope with "},
    {"givelink from a clicked item", kHero,
     "set ClickedHotspot ite1\nset ClickedItem rope\nset GiveLinkText to\nexec givelink()", 0,
     "command = givelink\nview:LinkItem = give\nview:GiveItem = rope\nview:LinkCursorItem = 1"},
    {"the coin's item wins over the click", kHero,
     "set ClickedHotspot ite1\nset CoinOpen 1\nset CoinHotspot ite2\nexec link(rope)", 0,
     "view:LinkCursorItem = 2"},
};
// The row index in front keeps the test names unique, and ScenarioName turns characters that
// GoogleTest does not accept in names into underscores: the first row becomes
// 0_grouped__twice_is_one_entry_of_two. Inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Inventory, InventoryCommands, ::testing::ValuesIn(kInventoryScenarios),
                         ScenarioName);

// Items given are loaded for good: the inventory shows them in every room.
TEST(ItemPictures, LoadedPermanentlyWhenGiven) {
  // Built directly instead of through Play, because the pictures are written into the world's item
  // before the action runs.
  Game game(kHero);
  RItem& rope = game.world().Items[1];
  // The two pictures sit apart with empty entries between them, so both load only if the search
  // goes on past the gaps.
  rope.frames[1][1].image = "rope1";
  rope.frames[3][2].image = "rope32";
  game.Act("exec additem(hero;rope)");
  // The probe lists the recorded calls in order, joined by bars; the empty entries add none.
  EXPECT_EQ(game.Probe("calls"), "LoadImage \"rope1 | LoadImage \"rope32");
}

}  // namespace
}  // namespace quenplay::script::testing
