/*
 * Pins down what allesneu does to a filled Project: which values return to their start state,
 * which survive, which windows it closes and that the tables give their storage back. MakeDirty
 * first moves the values away from their start state, since a value already at its default would
 * pass without being reset. Recorder takes the place of the editor's windows: it answers IsOpen
 * from a set and logs the calls that change something, so their order can be checked. The
 * project's Reopen flags tell which windows were closed.
 */
#include "editor/model/allesneu.h"
#include "editor/texts/uitexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using quendrel::Project;
using quendrel::ProjectWindow;

// Turns values into text so that one table can hold them all. The size() results are cast to int
// by the callers, because std::size_t converts to bool and to int equally well and the call would
// be ambiguous.
std::string S(bool v) { return v ? "true" : "false"; }
std::string S(int v) { return std::to_string(v); }
// Joins the words with commas and puts none in front of the first; an empty list gives "", the
// value expected for lists the reset clears.
std::string Words(const quendrel::CompletionList& list) {
  std::string out;
  for (const std::string& w : list.Items()) out += (out.empty() ? "" : ",") + w;
  return out;
}

// A project in which every value the reset touches, and every value it must keep, differs from
// its start value.
void MakeDirty(Project& p) {
  p.GameBuiltBefore = true;
  p.PreviewRequest = "door";
  p.ItemRequest = "key";
  p.ObjectRequest = "door";
  p.CharacterRequest = "hero";
  p.ScriptRequest = "0intro";
  p.RoomRequest = "hall";
  p.ActionNameReply = "wave";
  // The three fields are checked as one joined string, which is empty only if all of them are.
  p.RecentScripts[1] = {"0intro", "intro", "3"};

  p.commandlist.linktext = "with";
  p.commandlist.givelink = "to";
  p.commandlist.walktext = "Walk to";
  p.commandlist.CheckListBox1.Add("doorOpen", true);
  p.commandlist.StringGrid1.Cells(0, 0) = "Commandname";
  p.commandlist.StringGrid1.Cells(0, 1) = "look";
  p.commandlist.StringGrid1.Cells(1, 19) = "Use";

  p.LoadingImage = "loading";
  p.CompletionLists.FillCommandWords(std::vector<std::string>{"walkto", "speech"});
  // Lists 1, 17 and 18 get no such word: the reset must leave them alone, and list 17 shows it by
  // still holding the two command words filled in above. In lists 5, 14 and 15 the added word has
  // to go while "origin", "self" and "last" are there again.
  for (int n = 2; n <= 16; ++n) p.CompletionLists[n].Add("word" + std::to_string(n));
  p.Languages[0].speech = {"Hallo"};
  p.Languages[0].kommandos = {"Schau"};
  p.Languages[1].name = "English";
  p.Languages[1].speech = {"Hello"};

  p.ProjectDir = "/games/castle";
  p.LastGameDir = "/games/built";
  p.GameFontLines[1] = "GameFont line";
  p.GameFontLines[6] = "GameFont6 line";
  p.Fonts.Edit(1)->name = "Arial";
  p.Fonts.Edit(2)->name = "Times";

  quendrel::GameSettings& g = p.gamesetup;
  g.projectname = "Castle";
  g.gameres = 1;
  g.noanti = true;
  g.CheckBox4 = false;
  g.loadinggfx = "loading";
  g.textonoff = true;
  g.itemicon = true;
  g.groupitems = true;
  g.commandtext = false;
  g.Edit3 = "12";
  g.CheckBox1 = true;
  g.infozeile = false;
  g.fitimage = false;
  g.makebackup = false;
  g.protect = true;
  g.startskript = "intro";
  g.mainscript = "main";
  g.screenchange = 3;
  g.bedienfeld = false;
  g.Edit1 = "60";
  g.bedienraum = "bar";
  g.bedienpopup = 2;
  g.taskhide = false;
  g.oben = true;
  g.unten = false;
  g.anywhereobj = "any";
  g.transany = 40;
  g.bordercolor = g.backgroundcolor = g.textcolor = 1;
  g.CheckBox2 = true;
  g.Edit2 = "menu";
  g.fadebarmenu = 300;
  g.offtextcolor = g.infotextcolor = g.targacolor = 2;
  g.textscene_style = 2;
  g.textscene_border = 3;
  g.scenefadebar = 650;
  g.textscene_area = g.textscene_selected = g.textscene_bcolor = g.Shape1 = 3;
  g.RadioGroup1 = 1;
  g.CheckBox3 = true;
  g.textscenebg = "scene";
  g.CheckBox5 = true;
  g.coinroom = "coin";
  g.CheckBox6 = false;
  g.coinfadebar = 1000;
  g.Image3Top = -11;
  g.Image3Left = 189;

  // A width other than 640 also decides the fate of an open room window, which is why the first
  // test expects "close room".
  p.GameWidth = 320;
  p.GameHeight = 200;
  p.GameRows = 20;
  p.SilentDelete = true;
  p.InfoLine = false;
  p.MultipleChoice = true;
  p.RightClickMode = 2;
  p.GameIconFile = "/games/castle.ico";
  p.ImagesChanged = false;
  p.ProjectModified = true;
  p.RoomCounter = 7;

  p.Cutscenes.Edit(3)->name = "intro";
  p.Cutscenes.Edit(3)->script = {"speech(hero;Hi)"};
  p.Items.Edit(1)->name = "key";
  p.Items.Edit(1)->script = {"on(click)"};
  p.Items.Edit(1)->frames.Edit(1, 1)->image = "keypic";
  // Slot 2000, state 10 and frame 30 are the last ones of their tables, so a reset that stops
  // short of the end would be noticed.
  p.Objects.Edit(2000)->name = "door";
  p.Objects.Edit(2000)->frames.Edit(10, 30)->image1 = "doorpic";
  p.Characters.Edit(250)->name = "hero";
  p.Characters.Edit(250)->frames.Edit(36, 30)->script = "playsound(step)";
  p.RoomChars.Edit(1)->name = "hero1";
  p.RoomChars.Edit(1)->script = {"on(click)"};
  quendrel::Rroom& room = *p.Rooms.Edit(1);
  room.name = "hall";
  room.script = {"on(enter)"};
  room.walkmap.Fill(1);
  // One cell that differs from the filled value makes the walkmap store its cells one by one;
  // without it the storage test would have no dense walkmap to see released.
  room.walkmap.SetBlocked(7, 45, 0);
  *room.walkmap.EditScript(7, 45) = {"loadroom(cellar)"};
  room.objects.Edit(200)->name = "door1";
  room.objects.Edit(200)->script = {"on(click)"};

  p.MouseCursors.frames[3][2] = "cursor";
  p.MouseCursors.command[3] = 5;
  // 1 is the start command of the states 1 to 9 but not of state 10, which starts with 2, so this
  // value does differ.
  p.MouseCursors.command[10] = 1;
  p.MouseCursors.speed[3] = 50;
  p.MouseCursors.clickPoint[3] = {4, 4};
  p.MouseCursors.useWheel = true;

  p.Images.Edit(1)->name = "door";
  p.Sounds.Edit(15000)->name = "step";
  p.Music.Edit(2)->name = "theme";
  p.Movies.Edit(1)->name = "intro";
}

// Keeps the set of open windows up to date as allesneu closes them; the reset, rebuild and refresh
// callbacks only leave a line in calls.
struct Recorder : quendrel::ResetListener {
  std::set<ProjectWindow> open;
  std::vector<std::string> calls;
  bool IsOpen(ProjectWindow w) const override { return open.count(w) > 0; }
  void Close(ProjectWindow w) override {
    open.erase(w);
    calls.push_back(w == ProjectWindow::Cursor ? "close cursor" : w == ProjectWindow::Room ? "close room" : "close script");
  }
  void ResetLanguageTool() override { calls.push_back("language tool"); }
  void ResetFontWindow() override { calls.push_back("font window"); }
  void RebuildTrees() override { calls.push_back("trees"); }
  void RefreshStatusBar() override { calls.push_back("status bar"); }
};

TEST(Allesneu, GivesTheResetTableAndKeepsTheRest) {
  Project p;
  MakeDirty(p);
  Recorder windows;
  windows.open = {ProjectWindow::Room};
  quendrel::allesneu(p, "New Project", &windows);
  const quendrel::GameSettings& g = p.gamesetup;
  const auto& cl = p.commandlist;
  const auto& m = p.MouseCursors;

  // cursorDefaults counts a state only if command, speed and click point are all right, so the
  // table can expect the single number 10.
  int usedCursorStates = 0, cursorDefaults = 0;
  for (int s = 1; s <= 10; ++s) {
    for (int f = 1; f <= 25; ++f) usedCursorStates += m.frames[s][f].empty() ? 0 : 1;
    // The comparisons and && bind tighter than +=, so a state adds 1 or 0. State 10 is the odd one
    // with command 2.
    cursorDefaults += m.command[s] == (s == 10 ? 2 : 1) && m.speed[s] == 20 && m.clickPoint[s] == quendrel::Point{1, 1};
  }
  // Counts the filled cells of the 2 by 20 grid; MakeDirty filled three, at both ends of it.
  int verbCells = 0;
  for (int r = 0; r < 20; ++r)
    for (int c = 0; c < 2; ++c) verbCells += cl.StringGrid1.Cells(c, r).empty() ? 0 : 1;

  // Each got is worked out while this array is built, so it has to stand after allesneu and after
  // the counts above. The rows come in two groups, since a reset that clears too much is as wrong
  // as one that clears too little.
  const struct { const char* what; std::string got, want; } rows[] = {
      // What the reset sets.
      {"GameBuiltBefore", S(p.GameBuiltBefore), "false"},
      {"PreviewRequest", p.PreviewRequest.text(), "free"},
      {"ItemRequest", p.ItemRequest.text(), "free"},
      {"ObjectRequest", p.ObjectRequest.text(), "free"},
      {"CharacterRequest", p.CharacterRequest.text(), "free"},
      {"ScriptRequest", p.ScriptRequest.text(), "free"},
      {"RoomRequest", p.RoomRequest.text(), "free"},
      {"RecentScripts[1]", p.RecentScripts[1].id + p.RecentScripts[1].title + p.RecentScripts[1].topLine, ""},
      {"linktext", cl.linktext, "mit"},
      {"flag list", S(cl.CheckListBox1.Count()), "0"},
      {"verb grid cells", S(verbCells), "0"},
      {"LoadingImage", p.LoadingImage, ""},
      {"loadinggfx", g.loadinggfx, ""},
      {"list 2", Words(p.CompletionLists[2]), ""},
      {"list 5", Words(p.CompletionLists[5]), "origin"},
      {"list 6", Words(p.CompletionLists[6]),
       "cantall,click,doubleclick,enter,exit,givelink,link,loop1,loop2,mouse,mouseout,release,rightclick"},
      {"list 7", Words(p.CompletionLists[7]), ""},
      {"list 8", Words(p.CompletionLists[8]), ""},
      {"list 9", Words(p.CompletionLists[9]), ""},
      {"list 10", Words(p.CompletionLists[10]), ""},
      {"list 11", Words(p.CompletionLists[11]), ""},
      {"list 12", Words(p.CompletionLists[12]), ""},
      {"list 13", Words(p.CompletionLists[13]), ""},
      {"list 14", Words(p.CompletionLists[14]), "self"},
      {"list 15", Words(p.CompletionLists[15]), "last"},
      {"list 16", Words(p.CompletionLists[16]), ""},
      {"origin speech", S(static_cast<int>(p.Languages[0].speech.size())), "0"},
      {"origin kommandos", S(static_cast<int>(p.Languages[0].kommandos.size())), "0"},
      {"language 1 name", p.Languages[1].name, ""},
      {"language 1 speech", S(static_cast<int>(p.Languages[1].speech.size())), "0"},
      {"projectname", g.projectname, "New Project"},
      {"ProjectDir", p.ProjectDir, ""},
      {"GameFontLines 1", p.GameFontLines[1], ""},
      {"GameFontLines 6", p.GameFontLines[6], ""},
      {"fonts used", S(p.Fonts.UsedCount()), "0"},
      {"gameres", S(g.gameres), "0"},
      {"startskript", g.startskript, ""},
      {"mainscript", g.mainscript, ""},
      {"anywhereobj", g.anywhereobj, ""},
      {"bedienraum", g.bedienraum, ""},
      {"coinroom", g.coinroom, ""},
      {"textscenebg", g.textscenebg, ""},
      {"screenchange", S(g.screenchange), "0"},
      {"bedienpopup", S(g.bedienpopup), "0"},
      {"textscene_style", S(g.textscene_style), "0"},
      {"textscene_border", S(g.textscene_border), "0"},
      {"textonoff", S(g.textonoff), "false"},
      {"itemicon", S(g.itemicon), "false"},
      {"noanti", S(g.noanti), "false"},
      {"CheckBox1", S(g.CheckBox1), "false"},
      {"CheckBox3", S(g.CheckBox3), "false"},
      {"CheckBox5", S(g.CheckBox5), "false"},
      {"oben", S(g.oben), "false"},
      {"commandtext", S(g.commandtext), "true"},
      {"bedienfeld", S(g.bedienfeld), "true"},
      {"CheckBox4", S(g.CheckBox4), "true"},
      {"infozeile", S(g.infozeile), "true"},
      {"CheckBox6", S(g.CheckBox6), "true"},
      {"unten", S(g.unten), "true"},
      {"taskhide", S(g.taskhide), "true"},
      {"Edit1", g.Edit1, "140"},
      {"Edit3", g.Edit3, "0"},
      {"fadebarmenu", S(g.fadebarmenu), "0"},
      {"scenefadebar", S(g.scenefadebar), "0"},
      {"coinfadebar", S(g.coinfadebar), "0"},
      {"transany", S(g.transany), "0"},
      {"targacolor", S(g.targacolor), S(0xFF00FF)},
      {"bordercolor", S(g.bordercolor), S(0x808000)},
      {"backgroundcolor", S(g.backgroundcolor), S(0x008000)},
      {"textcolor", S(g.textcolor), S(0x00FF00)},
      {"offtextcolor", S(g.offtextcolor), S(0xFFFFFF)},
      {"infotextcolor", S(g.infotextcolor), S(0xFFFFFF)},
      {"textscene_bcolor", S(g.textscene_bcolor), S(0x000000)},
      {"textscene_area", S(g.textscene_area), S(0x808080)},
      {"textscene_selected", S(g.textscene_selected), S(0xC0C0C0)},
      {"Shape1", S(g.Shape1), S(0xF0FBFF)},
      {"Image3 top", S(g.Image3Top), "65"},
      {"Image3 left", S(g.Image3Left), "90"},
      {"GameWidth", S(p.GameWidth), "640"},
      {"GameHeight", S(p.GameHeight), "480"},
      {"GameRows", S(p.GameRows), "24"},
      {"SilentDelete", S(p.SilentDelete), "false"},
      {"InfoLine", S(p.InfoLine), "true"},
      {"scripts used", S(p.Cutscenes.UsedCount()), "0"},
      {"character instances used", S(p.RoomChars.UsedCount()), "0"},
      {"rooms used", S(p.Rooms.UsedCount()), "0"},
      {"items used", S(p.Items.UsedCount()), "0"},
      {"characters used", S(p.Characters.UsedCount()), "0"},
      {"objects used", S(p.Objects.UsedCount()), "0"},
      {"room 1 objects, script, cell scripts",
       S(p.Rooms[1].objects.UsedCount() + static_cast<int>(p.Rooms[1].script.size()) + p.Rooms[1].walkmap.ScriptCount()), "0"},
      {"cursor frame names", S(usedCursorStates), "0"},
      {"cursor states with command, speed 20, click (1,1)", S(cursorDefaults), "10"},
      {"useWheel", S(m.useWheel), "false"},
      {"media used", S(p.Images.UsedCount() + p.Sounds.UsedCount() + p.Music.UsedCount() + p.Movies.UsedCount()), "0"},
      // What the reset keeps.
      {"ActionNameReply kept", p.ActionNameReply.text(), "wave"},
      {"givelink kept", cl.givelink, "to"},
      {"walktext kept", cl.walktext, "Walk to"},
      {"list 1 kept", Words(p.CompletionLists[1]), "blend,blendslow,circle,clock,direct,fadeblack,rectangle,shutters"},
      {"list 17 kept", Words(p.CompletionLists[17]), "speech,walkto"},
      {"list 18 kept", Words(p.CompletionLists[18]), "front,behindfront,behindmiddle,back"},
      {"fitimage kept", S(g.fitimage), "false"},
      {"makebackup kept", S(g.makebackup), "false"},
      {"protect kept", S(g.protect), "true"},
      {"groupitems kept", S(g.groupitems), "true"},
      {"CheckBox2 kept", S(g.CheckBox2), "true"},
      {"Edit2 kept", g.Edit2, "menu"},
      {"RadioGroup1 kept", S(g.RadioGroup1), "1"},
      {"MultipleChoice kept", S(p.MultipleChoice), "true"},
      {"RightClickMode kept", S(p.RightClickMode), "2"},
      {"GameIconFile kept", p.GameIconFile, "/games/castle.ico"},
      {"LastGameDir kept", p.LastGameDir, "/games/built"},
      {"ImagesChanged kept", S(p.ImagesChanged), "false"},
      {"ProjectModified kept", S(p.ProjectModified), "true"},
      {"RoomCounter kept", S(p.RoomCounter), "7"},
  };
  // EXPECT goes on after a failure, so one run names every value that is wrong.
  for (const auto& row : rows) EXPECT_EQ(row.got, row.want) << row.what;

  // The order counts: first the window closes, then the language tool and the font window are
  // reset, and the trees and the status bar come last.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"close room", "language tool", "font window", "trees", "status bar"}));
}

TEST(Allesneu, ClosesTheWindowsThatDependOnTheProject) {
  using W = ProjectWindow;
  // In these rows the cursor and script windows close whenever they are open. The room window
  // stays open only for a game 640 wide; at 320 and 1024 it closes and is marked for reopening.
  // allesneu has to judge this by the old width, as the reset itself sets GameWidth to 640.
  const struct {
    int gameWidth;
    std::set<W> open;
    std::set<W> stillOpen;
    bool reopenCursor, reopenRoom, reopenScript;
  } cases[] = {
      {640, {}, {}, false, false, false},
      {640, {W::Cursor, W::Room, W::Script}, {W::Room}, true, false, true},
      {320, {W::Room}, {}, false, true, false},
      {1024, {W::Room, W::Script}, {}, false, true, true},
  };
  for (const auto& c : cases) {
    // A new project and recorder for each row, so that no Reopen flag or open window carries over.
    Project p;
    p.GameWidth = c.gameWidth;
    Recorder windows;
    windows.open = c.open;
    quendrel::allesneu(p, "New Project", &windows);
    EXPECT_EQ(windows.open, c.stillOpen) << c.gameWidth;
    // A flag is set only for a window that was open and got closed: in the second row Room stays
    // open and its flag stays false.
    EXPECT_EQ(p.ReopenCursorWindow, c.reopenCursor) << c.gameWidth;
    EXPECT_EQ(p.ReopenRoomWindow, c.reopenRoom) << c.gameWidth;
    EXPECT_EQ(p.ReopenScriptWindow, c.reopenScript) << c.gameWidth;
  }
}

TEST(Allesneu, ReleasesTheStorageOfTheTables) {
  Project p;
  MakeDirty(p);
  // Makes sure there is something to release; otherwise the zero for frame grids below would prove
  // nothing.
  ASSERT_GT(p.Storage().frameGrids, 0);
  // No name is passed to allesneu, so it takes the default name from the UI texts; German makes
  // the source visible.
  quendrel::AppUiTexts().SetLanguage(quendrel::kUiLanguageGerman);
  quendrel::allesneu(p);
  // Put back because the UI texts belong to no Project and German would stay in force after this
  // test. The name was stored during the reset and remains German.
  quendrel::AppUiTexts().SetLanguage(quendrel::kUiLanguageEnglish);
  const quendrel::StorageReport r = p.Storage();
  // Zero stored slots is more than zero used ones: the table of objects had grown to slot 2000 and
  // has to shrink, not just lose its names.
  EXPECT_EQ(r.storedSlots, 0);
  EXPECT_EQ(r.frameGrids, 0);
  EXPECT_EQ(r.denseWalkmaps, 0);
  EXPECT_EQ(r.cellScripts, 0);
  EXPECT_EQ(p.gamesetup.projectname, "Neues Projekt");  // UI text 100 of the editor's language
}

}  // namespace
