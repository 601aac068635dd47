// game.003 and game.004 through the whole loader.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/loader/loadfixture.h"

namespace {

using fixturegame::Game;
using fixturegame::Lines;
using quenplay::StringList;

// Builds small games, writes them out as archives, loads them through the whole loader and
// compares the world that comes back. One group checks that script blocks land on the cutscene,
// item, character, room, object or walkmap cell named in them; the other checks the language
// lists. ScriptedGame is the shared base of the script tests, which load it as it is, add blocks
// to it through WithScripts or change its menu settings.
const std::string kSix(6, ' ');

Game ScriptedGame() {
  Game g;
  g.mainScript = "Main";
  g.cutscenes = {{"Intro", {"say(1)(* c *)", "", "(* whole *)", "// a note stays"}},
                 {"Main", {"if_x {", " a()", " }"}}};
  g.items = {fixturegame::Item{"Key", {}, 20}};
  g.itemScripts["Key"] = {"on (look) {}"};
  g.characters = {fixturegame::Character{}};
  g.characters[0].name = "Hero";
  g.placed = {{"Bob", "Hero", "Hall", 0, 0, 1, true}};
  g.characterScripts["Bob"] = {"on (click) walk()"};
  fixturegame::Room hall;
  hall.name = "Hall";
  hall.script = {"on (enter) {}"};
  hall.objects = {{"DoorA", "Door", 0, 0, 1, 1, 0, {"on (click) open()"}}};
  // The two cells differ in their last flag as well as in their numbers; script(x, y) must find
  // both after loading.
  hall.cells = {{7, 45, {"cell(7;45)"}, false}, {12, 34, {"old(12;34)"}, true}};
  g.rooms = {hall};
  return g;
}

// Appends the extra lines after the game's own blocks, so a block with an unknown name has an
// earlier one of its kind to fall back on. The new text replaces the third member, which ties this
// to the order Files returns.
fixturegame::Members WithScripts(const Game& g, const Lines& extra) {
  auto members = fixturegame::Files(g);
  Lines scripts = fixturegame::Scripts(g);
  scripts.insert(scripts.end(), extra.begin(), extra.end());
  members[2].second = common::JoinLines(scripts);
  return members;
}

TEST(GameScripts, BlocksReachTheirEntries) {
  const auto loaded = fixturegame::Load(ScriptedGame());
  ASSERT_TRUE(loaded.ok) << loaded.error;
  const auto& w = loaded.w();
  EXPECT_EQ(w.CutsceneCount, 2);
  EXPECT_EQ(w.Cutscenes[1].name, "intro");
  // Comments stripped, empty lines dropped, a "//" line that is no block header stays.
  EXPECT_EQ(w.Cutscenes[1].script, (StringList{"say(1)", kSix, "// a note stays"}));
  EXPECT_EQ(w.Items[1].script, StringList{"on (look) {}"});
  EXPECT_EQ(w.RoomChars[1].script, StringList{"on (click) walk()"});
  EXPECT_EQ(w.Rooms[1].script, StringList{"on (enter) {}"});
  EXPECT_EQ(w.Rooms[1].objects[1].script, StringList{"on (click) open()"});
  EXPECT_EQ(w.Rooms[1].walkmap.script(7, 45), StringList{"cell(7;45)"});
  EXPECT_EQ(w.Rooms[1].walkmap.script(12, 34), StringList{"old(12;34)"});
  // The main script and its brace table.
  EXPECT_EQ(w.script.MainScript, 2);
  EXPECT_EQ(w.MainBraceTable[1].startLine, 0);
  EXPECT_EQ(w.MainBraceTable[1].startCol, 6);
  EXPECT_EQ(w.MainBraceTable[1].endLine, 2);
  EXPECT_EQ(w.MainBraceTable[1].endCol, 2);
}

TEST(GameScripts, UnknownNamesFallBackOnThePreviousBlockOfTheirKind) {
  const auto loaded = fixturegame::LoadMembers(WithScripts(
      ScriptedGame(), {"//Item Nope", "item()", "//Character Nobody", "char()",
                       "//Room Nowhere", "room()", "//Object Ghost;Nowhere", "object()",
                       "//Walkmap #001002Nowhere", "cell()"}));
  ASSERT_TRUE(loaded.ok) << loaded.error;
  const auto& w = loaded.w();
  // The stray text replaces what the entry had: "on (look) {}" is gone, not followed by "item()".
  EXPECT_EQ(w.Items[1].script, StringList{"item()"});
  EXPECT_EQ(w.RoomChars[1].script, StringList{"char()"});
  EXPECT_EQ(w.Rooms[1].script, StringList{"room()"});
  EXPECT_EQ(w.Rooms[1].objects[1].script, StringList{"object()"});
  // The header carries the cell as two three-digit numbers, 001 and 002, so only the room falls
  // back.
  EXPECT_EQ(w.Rooms[1].walkmap.script(1, 2), StringList{"cell()"});
  EXPECT_EQ(w.Rooms[2].script, StringList{});
}

// A menu room that matches no room turns the custom menu off but does not fail the load. The match
// ignores case, as HALL finds Hall.
TEST(GameScripts, MenuRoomMustExist) {
  Game g = ScriptedGame();
  g.customMenu = true;
  g.menuRoom = "Nowhere";
  auto loaded = fixturegame::Load(g);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  EXPECT_FALSE(loaded.w().game.CustomMenuOn);
  g.menuRoom = "HALL";
  loaded = fixturegame::Load(g);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  EXPECT_TRUE(loaded.w().game.CustomMenuOn);
}

// The lists of a language are told apart by position, so empty ones must keep their place: in
// Deutsch seven of them stand between the speech and "k", which still reaches kommandos. A
// language may also stop early, like Francais after its first list.
TEST(GameLanguages, ListsByPositionAndMarkersRemoved) {
  Game g;
  g.languages = fixturegame::Languages(
      {{"origin",
        {{"*NEU*Hello", "Bye"}, {"*NEU*hello.wav"}, {"Off"}, {}, {"*NEU*Info"}, {"Out"},
         {"Set"}, {"*NEU*Row"}, {"cmd1", "cmd2"}}},
       {"Deutsch", {{"*NEU*Hallo"}, {}, {}, {}, {}, {}, {}, {}, {"k"}}},
       {"Francais", {{"Salut"}}}});
  const auto loaded = fixturegame::Load(g);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  const auto& origin = loaded.w().Languages[0];
  EXPECT_EQ(origin.speech, (StringList{"Hello", "Bye"}));
  EXPECT_EQ(origin.voicespeech, StringList{"*NEU*hello.wav"});  // voice lists keep it
  EXPECT_EQ(origin.offspeech, StringList{"Off"});
  EXPECT_EQ(origin.showinfo, StringList{"Info"});
  EXPECT_EQ(origin.row, StringList{"Row"});
  EXPECT_EQ(origin.kommandos, (StringList{"cmd1", "cmd2"}));
  const auto& german = loaded.w().Languages[1];
  EXPECT_EQ(german.name, "Deutsch");
  EXPECT_EQ(german.speech, StringList{"Hallo"});
  EXPECT_EQ(german.kommandos, StringList{"k"});
  EXPECT_EQ(loaded.w().Languages[2].name, "Francais");
  EXPECT_EQ(loaded.w().Languages[2].speech, StringList{"Salut"});
  // Languages fill slots from 0, unlike items and rooms, which start at 1; slot 3 stays unnamed.
  EXPECT_EQ(loaded.w().Languages[3].name, "");
}

}  // namespace
