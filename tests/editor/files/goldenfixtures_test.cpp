// Project files of older versions, written by hand from the format's line tables, read with the
// defaults of every line their version lacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <type_traits>

#include "editor/files/projecttexts.h"
#include "editor/texts/uitexts.h"
#include "tests/support/tempdir.h"

namespace {

using namespace quendrel;

struct Loaded {
  Project p;
  PoolTrees trees;
  ReadReport report;
};

// Reads the fixture set kept in the directory named after `version` and hands on the reader's
// result. Only out.p is reset here. The trees and the report go to the reader as the caller left
// them, so pass a new Loaded for each version.
bool Load(const std::string& version, Loaded& out) {
  const std::filesystem::path dir = testsupport::FixturesDir("editor/files") / version;
  ProjectTexts t;
  // Each text file is a name paired with its bytes. The settings, entities and scripts files are
  // read without an existence check, so every version's directory needs them. Only the fourth file
  // may be absent, and then t.languages stays unset.
  t.settings = {"Old.001", testsupport::ReadFileBytes(dir / "Old.001")};
  t.entities = {"Old.002", testsupport::ReadFileBytes(dir / "Old.002")};
  t.scripts = {"Old.003", testsupport::ReadFileBytes(dir / "Old.003")};
  if (std::filesystem::exists(dir / "Old.004"))
    t.languages = ProjectTextFile{"Old.004", testsupport::ReadFileBytes(dir / "Old.004")};
  // This has to come before the read, because ReadProjectTexts works on out.p in place. Assigning
  // a fresh project afterwards would throw away what was read.
  out.p = FreshProject(Project{}, "Old");
  return ReadProjectTexts(t, dir, out.p, out.trees, out.report);
}

// Letters keep booleans apart from numbers in facts that are joined without separators: "TTFFT1"
// in the setup row is five booleans followed by a number. Code that wants 1 or 0 instead casts to
// int64_t first, as the walkmap fact does.
std::string S(bool v) { return v ? "T" : "F"; }
// Takes integers only. A floating-point argument would still compile, but it would convert to bool
// and print T or F, which is why the inventory spacings go through std::to_string and appear with
// six decimals, such as 0.750000.
template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
std::string S(T v) {
  // Widening first leaves a single to_string overload for integers of every size. 32-bit unsigned
  // values keep their value, while a 64-bit unsigned value above the int64_t maximum would print
  // as negative.
  return std::to_string(static_cast<int64_t>(v));
}
// Lets string fields go through the same call as the others. Pass a std::string and not a literal:
// a char pointer converts to bool more readily than to std::string, so a literal would print as T.
std::string S(const std::string& v) { return v; }
// Joins script lines and word lists into one string with "|" between them, so that a whole list
// fits in one expected value. An empty list gives an empty string.
std::string S(const Lines& lines) {
  std::string out;
  // The separator depends on whether any text has been gathered yet, not on the position in the
  // list. Empty lines at the start therefore leave no trace, while later ones do: "", "a" gives
  // "a", but "a", "", "b" gives "a||b".
  for (const std::string& l : lines) out += (out.empty() ? "" : "|") + l;
  return out;
}
std::string S(const CompletionList& list) { return S(list.Items()); }

// Flattens a loaded project into named strings that the test looks up by name. The keys must match
// the `what` column of the test's table exactly and must be unique, since a map built from a list
// keeps only one entry for a repeated key.
std::map<std::string, std::string> Facts(const Loaded& l) {
  const Project& p = l.p;
  const GameSettings& g = p.gamesetup;
  // These references point into `l`, while the returned map holds its own strings and does not
  // depend on it. The facts read characters, rooms, items and objects from slot 1, but languages
  // from slot 0.
  const Rcharacter& hero = p.Characters[1];
  const Rroom& hall = p.Rooms[1];
  const Rfxshape& shape = hall.fxShapes[1];
  std::string flags;
  // Each flag is followed by a space, the last one too, so the expected value ends in a space:
  // "door=T lamp=F switch10=F ". The order of the list counts as well.
  for (const BoolFlag& f : p.commandlist.CheckListBox1.Items()) flags += f.name + "=" + S(f.checked) + " ";
  std::string mediaRoots, gameRoots;
  // Every root is followed by "|", which makes the comparison cover the number and order of the
  // roots as well as their texts.
  for (int i = 0; i < l.trees.media.RootCount(); ++i) mediaRoots += l.trees.media.Root(i)->text + "|";
  for (int i = 0; i < l.trees.game.RootCount(); ++i) gameRoots += l.trees.game.Root(i)->text + "|";
  // Many values are joined with nothing between them, so read an expected string against the field
  // order here. For the inventory, "T10,20,5,2" is invField true, then invX 10, invY 20, 5 columns
  // and 2 rows. The tree nodes are followed without a check, so each fixture needs a child under
  // the first media root and a grandchild under the second game root.
  return {
      {"LastGameDir", p.LastGameDir},
      {"resolution", S(p.GameWidth) + "x" + S(p.GameHeight) + " rows " + S(p.GameRows) + " index " + S(g.gameres)},
      {"fonts", S(UsedFontCount(p.Fonts))},
      {"font 1", p.Fonts[1].name + S(p.Fonts[1].bold) + S(p.Fonts[1].italic) + S(p.Fonts[1].size) +
                     S(p.Fonts[1].outline) + S(p.Fonts[1].charset) + S(p.Fonts[1].shadow) + S(p.Fonts[1].fill) +
                     S(p.Fonts[1].fadeTime)},
      {"font 2 charset", S(p.Fonts[2].charset)},
      {"GameFont 1..3", p.GameFontLines[1] + p.GameFontLines[2] + p.GameFontLines[3]},
      {"GameFont 4..6", p.GameFontLines[4] + p.GameFontLines[5] + p.GameFontLines[6]},
      {"icon of a missing file", p.GameIconFile},
      {"loading image", p.LoadingImage + "/" + g.loadinggfx},
      {"text scene image", S(g.CheckBox3) + g.textscenebg},
      {"scripts", g.startskript + "/" + g.mainscript + "/" + g.anywhereobj},
      {"screenchange", S(g.screenchange)},
      {"checks", S(g.textonoff) + S(g.itemicon) + S(g.commandtext) + S(g.bedienfeld) + S(g.noanti) + S(g.oben) +
                     S(g.groupitems) + S(g.protect) + S(g.unten)},
      {"Edit3", g.Edit3},
      {"own menu", S(g.CheckBox2) + g.Edit2},
      {"task bar", g.Edit1 + "/" + g.bedienraum + "/" + S(g.bedienpopup)},
      {"setup", S(g.CheckBox1) + S(p.SilentDelete) + S(g.infozeile) + S(p.InfoLine) + S(g.taskhide) +
                    S(p.RightClickMode)},
      {"wheel and fades", S(p.MouseCursors.useWheel) + S(g.fadebarmenu) + "/" + S(g.scenefadebar) + "/" + S(g.transany)},
      {"colours", S(g.targacolor) + "/" + S(g.bordercolor) + S(g.backgroundcolor) + S(g.textcolor) +
                      S(g.offtextcolor) + S(g.infotextcolor)},
      {"text scene", S(g.textscene_style) + S(g.textscene_border) + "/" + S(g.textscene_bcolor) + "/" +
                         S(g.textscene_area) + "/" + S(g.textscene_selected)},
      {"Shape1", S(g.Shape1)},
      {"multiple choice", S(p.MultipleChoice) + S(g.RadioGroup1)},
      {"mute music", S(g.CheckBox4)},
      {"coin", S(g.CheckBox5) + S(g.CheckBox6) + g.coinroom + "/" + S(g.coinfadebar) + "/" + S(g.Image3Top) + "/" +
                   S(g.Image3Left)},
      {"texts", p.commandlist.linktext + "/" + p.commandlist.givelink + "/" + p.commandlist.walktext},
      {"flags", flags},
      {"verbs", p.commandlist.StringGrid1.Cells(0, 1) + "=" + p.commandlist.StringGrid1.Cells(1, 1) + " " +
                    p.commandlist.StringGrid1.Cells(0, 2) + "=" + p.commandlist.StringGrid1.Cells(1, 2)},
      {"media roots", mediaRoots},
      {"game roots", gameRoots},
      {"tree nodes", S(l.trees.media.Root(0)->Child(0)->text) + "/" + l.trees.game.Root(1)->Child(0)->Child(0)->text},
      {"media", S(p.Images.UsedCount()) + S(p.Sounds.UsedCount()) + S(p.Music.UsedCount()) + S(p.Movies.UsedCount())},
      {"word lists 8 9 10 11", S(p.CompletionLists[8]) + "/" + S(p.CompletionLists[9]) + "/" +
                                   S(p.CompletionLists[10]) + "/" + S(p.CompletionLists[11])},
      {"cursor 1 and 10", p.MouseCursors.frames[1][1] + S(p.MouseCursors.command[1]) + S(p.MouseCursors.speed[1]) +
                              S(p.MouseCursors.clickPoint[1].y) + "/" + S(p.MouseCursors.command[10]) +
                              S(p.MouseCursors.speed[10])},
      {"item states 1 and 2", p.Items[1].frames(1, 25).image + p.Items[1].frames(1, 25).script + S(p.Items[1].speed[1]) +
                                  "/" + p.Items[1].frames(2, 1).image + S(p.Items[1].speed[2])},
      {"object", S(p.Objects[1].width) + "x" + S(p.Objects[1].height) + S(p.Objects[1].lighten) +
                     p.Objects[1].frames(10, 30).image1 + S(p.Objects[1].frames(10, 30).y2) +
                     p.Objects[1].frames(10, 30).script + S(p.Objects[1].speed[10])},
      {"character", S(hero.textColor) + "/" + S(hero.walkSpeed) + S(hero.noZoom) + S(hero.realLeft) +
                        S(hero.memResident) + S(hero.ghost) + hero.walkSound + "/" + S(hero.font) + "/" +
                        S(hero.startZoom)},
      {"extra names 1 2 3 17 20", hero.extraNames[1] + "|" + hero.extraNames[2] + "|" + hero.extraNames[3] + "|" +
                                      hero.extraNames[17] + "|" + hero.extraNames[20]},
      {"action 36", S(hero.width[36]) + "x" + S(hero.height[36]) + " " + S(hero.footpoint[36].x) + "," +
                        S(hero.footpoint[36].y) + " " + hero.frames(36, 30).image1 + S(hero.speed[36])},
      {"placed characters", S(p.RoomChars.UsedCount()) + p.RoomChars[1].name + S(p.RoomChars[1].x) +
                                S(p.RoomChars[1].direction) + S(p.RoomChars[1].movable) + S(p.RoomChars[1].locked)},
      {"room", S(hall.zoomFactor) + hall.background + hall.parallax + S(hall.doubleWalkmap)},
      {"shape 1", S(shape.active) + S(shape.style) + shape.roomName + S(shape.mirrorLine) + S(shape.offsetX) +
                      S(shape.offsetY) + S(shape.strength) + " " + S(shape.corners[2].x) + "," +
                      S(shape.corners[3].y) + " centre " + S(shape.centerX) + "," + S(shape.centerY)},
      {"shape 3 style", S(hall.fxShapes[3].style) + " " + S(hall.fxShapes[3].corners[1].x)},
      {"inventory", S(hall.invField) + S(hall.invX) + "," + S(hall.invY) + "," + S(hall.invCols) + "," +
                        S(hall.invRows) + " " + std::to_string(hall.invSpacingX) + " " + std::to_string(hall.invSpacingY)},
      {"walkmap", S(int64_t(hall.walkmap.blocked(1, 1))) + S(int64_t(hall.walkmap.blocked(10, 10))) +
                      S(int64_t(hall.walkmap.blocked(11, 1))) + S(int64_t(hall.walkmap.blocked(96, 48))) +
                      S(int64_t(hall.walkmap.blocked(100, 50))) + S(int64_t(hall.walkmap.blocked(192, 96))) +
                      " cell " + S(int64_t(hall.walkmap.hasScript(7, 45))) + S(hall.walkmap.script(7, 45))},
      {"room objects", S(hall.objects.UsedCount()) + hall.objects[1].name + S(hall.objects[1].x) +
                           S(hall.objects[1].y) + S(hall.objects[1].state) + S(hall.objects[1].layer) +
                           S(hall.objects[1].baseline) + S(hall.objects[1].locked)},
      {"scripts of cutscene item character room object",
       S(p.Cutscenes[1].script) + "/" + S(p.Items[1].script) + "/" + S(p.RoomChars[1].script) + "/" + S(hall.script) +
           "/" + S(hall.objects[1].script)},
      {"languages", S(p.Languages[0].speech) + "/" + p.Languages[1].name + "/" + S(p.Languages[1].kommandos) + "/" +
                        S(p.CompletionLists[kLanguageWords])},
      {"notes", S(int64_t(l.report.notes.size()))},
  };
}

TEST(GoldenFixtures, OlderVersionsReadWithTheDefaultsOfMissingLines) {
  // Expected names for slots 17 and 20 wherever the row does not want "Extra 17" and "Extra 20".
  // Taking them from the text table keeps the test in step with its wording.
  const std::string e1 = GetLangText(410), e4 = GetLangText(413);
  // Built like the strings in Facts, with a "|" after each root including the last.
  const std::string roots = GetLangText(6) + "|" + GetLangText(7) + "|" + GetLangText(8) + "|" + GetLangText(9) + "|";
  const std::string groots = GetLangText(1) + "|" + GetLangText(2) + "|" + GetLangText(3) + "|" + GetLangText(4) +
                             "|" + GetLangText(5) + "|";
  // Rows append shadow, fill and fade time to this: "000" for v20 and "21400" for v32. Where no
  // font is used, the row wants an empty name, two F and six zeros.
  const std::string fontA = "ArialTF1210";  // name, bold, italic, size, outline, charset
  // The six digits are the blocked state of (1,1), (10,10), (11,1), (96,48), (100,50) and
  // (192,96). The last two cells lie outside a 96 x 48 map. The 1 after "cell" is hasScript(7,45),
  // followed by that cell's script.
  const std::string walk = "001111 cell 1loadroom(cellar)";  // 96 x 48 files leave the rest blocked
  // Wanted for v12 and v20: inactive, style 0 and no room name, with corner 2 at x 205, corner 3
  // at y 200 and the centre at 155,150.
  const std::string defaultShape = "F015-10-7125 205,200 centre 155,150";
  // Wanted for v32 and v99: active, style 0, room "hall", with corner 2 at x 3, corner 3 at y 1
  // and the centre at 2,0.
  const std::string fileShape = "T0hall12-3-4200 3,1 centre 2,0";
  // Five scripts separated by "/", in the order cutscene, item, placed character, room, room
  // object. The first has two lines joined by "|", and the "//" opening its second line is script
  // text, not a pair of separators.
  const std::string scripts = "speech(hero; hi)|// a comment stays/on (click)/on (click)/on (enter)/on (click)";
  // The speech of language 0, the name and kommandos of language 1, then the language word list
  // with its two entries. With the first three empty this becomes "///origin", as v12 expects.
  const std::string langs = "origin speech/English/English kommandos/English|origin";

  // Directory names of the fixtures. Position matters: versions[i] is compared with want[i], so a
  // new version also needs a larger `want`, a value in every row and a higher loop bound. A value
  // left out of a row compiles and stands for an empty string.
  const char* versions[] = {"v12", "v20", "v32", "v99"};
  // One row per fact, one column per version. Values do not simply build up from left to right:
  // v99 agrees with v12 and not v32 on fonts, Edit3 and wheel, but with v32 and not v12 on the
  // coin and shape rows.
  const struct { const char* what; std::string want[4]; } rows[] = {
      {"LastGameDir", {"", "C:\\Games\\Built", "C:\\Games\\Built", ""}},
      {"resolution", {"320x240 rows 24 index 2", "320x200 rows 20 index 1", "1024x768 rows 24 index 4",
                      "800x600 rows 24 index 3"}},
      {"fonts", {"0", "2", "2", "0"}},
      {"font 1", {"FF000000", fontA + "000", fontA + "21400", "FF000000"}},
      {"font 2 charset", {"0", "3", "3", "0"}},
      {"GameFont 1..3", {"gf1gf2gf3", "gf1gf2gf3", "gf1gf2gf3", "gf1gf2gf3"}},
      {"GameFont 4..6", {"", "gf4gf5gf6", "gf4gf5gf6", ""}},
      {"icon of a missing file", {"", "", "", ""}},
      {"loading image", {"/", "loading/loading", "loading/loading", "/"}},
      {"text scene image", {"F", "Tscenebg", "Tscenebg", "F"}},
      {"scripts", {"intro//", "intro/main/anywhere", "intro/main/anywhere", "intro/main/anywhere"}},
      {"screenchange", {"2", "2", "2", "2"}},
      {"checks", {"TFTFTFTFT", "TFTFTFTFT", "TFTFTFTFT", "TFTFTFTFT"}},
      {"Edit3", {"0", "0", "33", "0"}},
      {"own menu", {"Tmenuroom", "Tmenuroom", "Tmenuroom", "Tmenuroom"}},
      {"task bar", {"90/bar/1", "90/bar/1", "90/bar/1", "90/bar/1"}},
      {"setup", {"TTFFT1", "TTFFT1", "TTFFT1", "TTFFT1"}},
      {"wheel and fades", {"F0/0/0", "F0/0/0", "T500/700/30", "F0/0/0"}},
      {"colours", {"16711935/12345", "16711935/12345", "16711935/12345", "16711935/12345"}},
      {"text scene", {"00/0/8421504/12632256", "12/6/7/8", "12/6/7/8", "12/6/7/8"}},
      {"Shape1", {"15793151", "15793151", "9", "15793151"}},
      {"multiple choice", {"F0", "T1", "T1", "T1"}},
      {"mute music", {"T", "T", "F", "F"}},
      {"coin", {"FT/0/65/90", "FT/0/65/90", "TFcoinroom/250/40/50", "TFcoinroom/250/40/50"}},
      {"texts", {"with/to/Go to", "with/to/Go to", "with/to/Go to", "with/to/Go to"}},
      {"flags", {"door=T lamp=F switch10=F ", "door=T lamp=F switch10=F ", "door=T lamp=F switch10=F ",
                 "door=T lamp=F switch10=F "}},
      {"verbs", {"look=Look at use=Use", "look=Look at use=Use", "look=Look at use=Use", "look=Look at use=Use"}},
      {"media roots", {roots, roots, roots, roots}},
      {"game roots", {groots, groots, groots, groots}},
      {"tree nodes", {"hall/intro", "hall/intro", "hall/intro", "hall/intro"}},
      {"media", {"1130", "1112", "1112", "1112"}},
      {"word lists 8 9 10 11", {"/step//", "theme/step/logo/intro", "theme/step/logo/intro", "theme/step/logo/intro"}},
      {"cursor 1 and 10", {"arrow11212/230", "arrow11212/230", "arrow11212/230", "arrow11212/230"}},
      {"item states 1 and 2", {"keypicsetnum(a;1)16/20", "keypicsetnum(a;1)16/20", "keypicsetnum(a;1)16/keypic17",
                               "keypicsetnum(a;1)16/20"}},
      {"object", {"100x200Tdoorimg4playsound(knock;50)10", "100x200Tdoorimg4playsound(knock;50)10",
                  "100x200Tdoorimg4playsound(knock;50)10", "100x200Tdoorimg4playsound(knock;50)10"}},
      {"character", {"255/5FFFF/0/100", "255/5TFFFstep/1/90", "255/5TFTTstep/1/90", "255/5FFFF/0/100"}},
      {"extra names 1 2 3 17 20", {"Extra 1|Extra 2|Extra 3|" + e1 + "|" + e4, "Extra 1|Extra 2|Extra 3|" + e1 + "|" + e4,
                                   "jump|Extra 2|dance|Extra 17|Extra 20", "Extra 1|Extra 2|Extra 3|" + e1 + "|" + e4}},
      {"action 36", {"50x100 25,95 heroimg10", "50x100 25,95 heroimg10", "50x100 25,95 heroimg10",
                     "50x100 25,95 heroimg10"}},
      {"placed characters", {"1hero11003TF", "1hero11003TF", "1hero11003TF", "1hero11003TF"}},
      {"room", {"3hallbgskyF", "4hallbgskyF", "4hallbgskyT", "4hallbgskyT"}},
      {"shape 1", {defaultShape, defaultShape, fileShape, fileShape}},
      {"shape 3 style", {"0 315", "0 315", "2 0", "2 0"}},
      {"inventory", {"T10,20,5,2 0.750000 1.000000", "T10,20,5,2 0.750000 1.000000", "T10,20,5,2 0.750000 1.000000",
                     "T10,20,5,2 0.750000 1.000000"}},
      {"walkmap", {walk, walk, walk, walk}},
      {"room objects", {"1door130401212T", "1door130401212T", "1door130401212T", "1door130401212T"}},
      {"scripts of cutscene item character room object", {scripts, scripts, scripts, scripts}},
      {"languages", {"///origin", langs, langs, langs}},
      {"notes", {"1", "1", "1", "1"}},  // the script of the dropped placed character
  };
  for (int i = 0; i < 4; ++i) {
    // Declared inside the loop so that each version starts with empty trees and an empty report,
    // which Load does not clear itself.
    Loaded loaded;
    // A failed load ends the whole test, leaving later versions unread, because Facts follows tree
    // nodes that a partly read project may not have.
    ASSERT_TRUE(Load(versions[i], loaded)) << versions[i] << ": " << loaded.report.error;
    const auto facts = Facts(loaded);
    // The rows drive the comparison, so a fact added to Facts without a row here is never checked.
    for (const auto& row : rows) {
      auto it = facts.find(row.what);
      // Stops on a row name that Facts does not know, since the next line reads through the
      // iterator.
      ASSERT_NE(it, facts.end()) << row.what;
      // A mismatch does not stop the loop, so one run lists every differing fact with its version
      // and name.
      EXPECT_EQ(it->second, row.want[i]) << versions[i] << " " << row.what;
    }
  }
}

}  // namespace
