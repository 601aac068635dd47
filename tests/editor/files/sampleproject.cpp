/*
 * Fills a project and its pool trees with fixed values, chosen so that a lost, swapped or
 * shortened field changes the written text or the project read back. FillSampleProject runs one
 * helper each for settings, trees, media, entities, and scripts with languages. The names are
 * shared between them: the room "hall" places the object "door", and placed characters refer to
 * "hero". The trees are reset first, but the project is not cleared, so callers pass a new one.
 */
#include "tests/editor/files/sampleproject.h"

#include "editor/files/fxshapecenter.h"
#include "editor/texts/uitexts.h"

namespace testsupport {

using namespace quendrel;

namespace {

void FillSettings(Project& p, const std::string& iconFile) {
  GameSettings& g = p.gamesetup;
  g.projectname = "Castle";
  g.gameres = 3;
  // Width and height have to match gameres 3, because the reader derives all three from a single
  // resolution line.
  p.GameWidth = 800;
  p.GameHeight = 600;
  g.noanti = g.textonoff = g.itemicon = g.groupitems = g.protect = g.oben = true;
  g.commandtext = g.bedienfeld = g.taskhide = g.unten = false;
  g.CheckBox4 = false;
  // This value exists both in gamesetup and in the project itself, as do CheckBox1 with
  // SilentDelete, infozeile with InfoLine and RadioGroup1 with MultipleChoice. Both sides are set
  // alike, so the written text does not depend on which one the writer takes.
  g.loadinggfx = p.LoadingImage = "loading";
  g.Edit3 = "12";
  g.CheckBox1 = p.SilentDelete = true;
  g.infozeile = p.InfoLine = false;
  g.startskript = "intro";
  g.mainscript = "main";
  // Kept to one digit, since the reader takes a single character here: "45" would come back as 4.
  g.screenchange = 3;
  // At most three characters are read back for this field.
  g.Edit1 = "60";
  g.bedienraum = "bar";
  g.bedienpopup = 2;
  g.anywhereobj = "any";
  g.transany = 40;
  g.bordercolor = 0x123456;
  g.backgroundcolor = 0x654321;
  g.textcolor = 0x0000FE;
  g.CheckBox2 = true;
  g.Edit2 = "menu";
  g.fadebarmenu = 300;
  g.offtextcolor = 0x111111;
  g.infotextcolor = 0x222222;
  g.targacolor = 0x333333;
  g.textscene_style = 2;
  g.textscene_border = 3;
  g.scenefadebar = 650;
  g.textscene_area = 0x444444;
  g.textscene_selected = 0x555555;
  g.textscene_bcolor = 0x666666;
  g.Shape1 = 0x777777;
  g.RadioGroup1 = 1;
  p.MultipleChoice = true;
  g.CheckBox3 = true;
  g.textscenebg = "scene";
  g.CheckBox5 = true;
  g.coinroom = "coin";
  g.CheckBox6 = false;
  g.coinfadebar = 1000;
  // A negative value, so that the sign has to survive as well.
  g.Image3Top = -11;
  g.Image3Left = 189;
  p.RightClickMode = 2;
  p.LastGameDir = "C:\\Games\\Castle";
  p.GameIconFile = iconFile;
  for (int i = 1; i <= 6; ++i) p.GameFontLines[i] = "font line " + std::to_string(i);
  for (int i = 1; i <= 2; ++i) {
    RFont& f = *p.Fonts.Edit(i);
    // The first font becomes "Arial", true, false, 11, 3, 2, 1, 1800, 1. The differing numbers
    // show up a pair of swapped fields.
    f = RFont{i == 1 ? "Arial" : "Times New Roman", true, i == 2, 10 + i, 3, 2, 1, 1800, uint16_t(i)};
  }
  CommandSettings& c = p.commandlist;
  c.linktext = "with";
  c.givelink = "to";
  c.walktext = "Walk to";
  c.CheckListBox1.Add("door0", false);  // names ending in 0 read back whole
  c.CheckListBox1.Add("lamp10", true);
  c.CheckListBox1.Add("Open", true);
  // Fills all 19 verb rows. Column 0 holds the name, column 1 the text, and row 0 is left alone.
  for (int row = 1; row <= 19; ++row) {
    c.StringGrid1.Cells(0, row) = "verb" + std::to_string(row);
    c.StringGrid1.Cells(1, row) = "Verb " + std::to_string(row);
  }
}

// The reset has to come first, as the lines after it hang their nodes under the roots it sets up.
void FillTrees(PoolTrees& trees) {
  ResetPoolTrees(trees);
  TreeNode* folder = trees.media.Root(0)->AddChild("backgrounds", kFolderNode);
  folder->AddChild("hall", kImageNode);
  // AddChild returns the new node, so the chained call puts "cellar" one level deeper, inside a
  // folder within a folder.
  folder->AddChild("deeper", kFolderNode)->AddChild("cellar", kImageNode);
  trees.media.Root(0)->AddChild("door", kImageNode);
  trees.media.Root(1)->AddChild("theme", kMusicNode);
  trees.media.Root(2)->AddChild("step", kSoundNode);
  trees.media.Root(3)->AddChild("intro", kVideoNode);
  trees.game.Root(0)->AddChild("hero", kCharacterNode);
  trees.game.Root(1)->AddChild("Intro", kFolderNode)->AddChild("start", kScriptNode);
  trees.game.Root(2)->AddChild("key", kItemNode);
  trees.game.Root(3)->AddChild("door", kObjectNode);
  trees.game.Root(4)->AddChild("hall", kRoomNode);
}

// Mixes drive paths with a home path using forward slashes. The second movie has its extension in
// capitals, to show that sorting it into the Flash words ignores case.
void FillMedia(Project& p) {
  *p.Images.Edit(1) = {"hall", "C:\\Games\\art\\hall.png"};
  *p.Images.Edit(2) = {"door", "/home/me/art/door.jpg"};
  *p.Sounds.Edit(1) = {"step", "C:\\Games\\sfx\\step.wav"};
  *p.Music.Edit(1) = {"theme", "C:\\Games\\music\\theme.ogg"};
  *p.Movies.Edit(1) = {"intro", "C:\\Games\\video\\intro.avi"};
  *p.Movies.Edit(2) = {"logo", "C:\\Games\\video\\logo.SWF"};
}

// Derives a frame's values from `seed`, so that frames in the wrong order are noticed. Seed 101
// gives img101, img102, x1 = 101, y1 = -101 and x2 = 202. The script contains a semicolon on
// purpose, and y2 is the same in each frame.
void FillFrame(Rframe& f, int seed) {
  f.image1 = "img" + std::to_string(seed);
  f.image2 = "img" + std::to_string(seed + 1);
  f.script = "playsound(step" + std::to_string(seed) + "; 50)";
  f.x1 = seed;
  f.y1 = -seed;
  f.x2 = seed * 2;
  f.y2 = 7;
}

void FillEntities(Project& p) {
  Rmouse& m = p.MouseCursors;
  // States and frames are counted from 1 here and in the loops below: 10 by 25 for cursors and
  // items, 10 by 30 for objects, 36 by 30 for characters.
  for (int s = 1; s <= 10; ++s) {
    for (int f = 1; f <= 25; ++f) m.frames[s][f] = "cur" + std::to_string(s) + "_" + std::to_string(f);
    m.command[s] = static_cast<uint8_t>(s + 2);
    m.speed[s] = static_cast<uint8_t>(s * 9);
    m.clickPoint[s] = {s, -s};
  }
  m.useWheel = true;

  RItem& item = *p.Items.Edit(1);
  item.name = "key";
  item.script = {"on (click)", "{", "  speech(hero; \"A key\")", "}"};
  for (int s = 1; s <= 10; ++s) {
    item.speed[s] = static_cast<uint8_t>(s + 30);
    // Two commands in one frame script; the semicolons between and inside them must come back
    // unchanged.
    for (int f = 1; f <= 25; ++f) *item.frames.Edit(s, f) = {"key" + std::to_string(f), "setnum(a; 1); setnum(b; 2)"};
  }

  Robj& obj = *p.Objects.Edit(1);
  obj.name = "door";
  obj.width = 120;
  obj.height = 240;
  obj.lighten = true;
  for (int s = 1; s <= 10; ++s) {
    obj.speed[s] = static_cast<uint8_t>(s + 1);
    // With f at most 30, s * 100 + f is different for each frame: 101 to 130 for the first state,
    // 1001 to 1030 for the last.
    for (int f = 1; f <= 30; ++f) FillFrame(*obj.frames.Edit(s, f), s * 100 + f);
  }
  // Only the name is set, so an object with otherwise default values is written too.
  p.Objects.Edit(2)->name = "lamp";

  Rcharacter& c = *p.Characters.Edit(1);
  c.name = "hero";
  c.textColor = 0xABCDEF;
  c.walkSpeed = 7;
  c.noZoom = c.realLeft = c.memResident = c.ghost = true;
  c.walkSound = "step";
  for (int k = 1; k <= 20; ++k) c.extraNames[k] = "wave" + std::to_string(k);
  c.font = 2;
  c.startZoom = 80;
  for (int a = 1; a <= 36; ++a) {
    c.width[a] = static_cast<uint16_t>(100 + a);
    c.height[a] = static_cast<uint16_t>(200 + a);
    c.footpoint[a] = {a, 190 + a};
    c.speed[a] = static_cast<uint8_t>(a);
    // The factor 1000 keeps the seeds of the 36 rows apart, from 1001 up to 36030.
    for (int f = 1; f <= 30; ++f) FillFrame(*c.frames.Edit(a, f), a * 1000 + f);
  }

  Rroomchar& rc = *p.RoomChars.Edit(1);
  rc = Rroomchar{"hero", "hero1", "hall", 310, 220, 3, true, true, {"on (click)", "  walkto(self; 1; 1)"}};
  Rroomchar& rc2 = *p.RoomChars.Edit(2);
  // A second placement of the same character, with a negative position, both flags off and no
  // script lines.
  rc2 = Rroomchar{"hero", "hero2", "cellar", -5, 0, 4, false, false, {}};

  Rroom& room = *p.Rooms.Edit(1);
  room.name = "hall";
  room.width = 1280;
  room.height = 960;
  room.scrollX = 320;
  room.scrollY = 240;
  room.depthLine1 = 10;
  room.depthLine2 = 40;
  room.zoomFactor = 5;
  room.background = "hall";
  room.parallax = "sky";
  room.doubleWalkmap = true;
  room.invField = true;
  room.invX = 20;
  room.invY = 400;
  room.invCols = 6;
  room.invRows = 2;
  // Fractions, so that reading them as integers would be noticed.
  room.invSpacingX = 0.66;
  room.invSpacingY = 1.25;
  // The last two lines start like headers of the script file but are none: "//Roomless" lacks the
  // space after "//Room".
  room.script = {"on (enter)", "// a comment stays in the script", "//Roomless too"};
  for (int k = 1; k <= 3; ++k) {
    Rfxshape& s = room.fxShapes[k];
    s.active = true;
    s.roomRelative = k == 2;
    s.style = k - 1;
    s.roomName = "hall";
    s.mirrorLine = 20 + k;
    s.offsetX = -k;
    s.offsetY = k;
    s.strength = 50 * k;
    // For k = 1 the first corner is (11, 19) and the mean of all four is (26, 49). The centre is
    // computed from the corners, so the call below has to follow this loop.
    for (int n = 1; n <= 4; ++n) s.corners[n] = {10 * n + k, 20 * n - k};
    calcziehpunkt(s);
  }
  room.walkmap.Fill(1);
  // Clears the cells whose coordinates add up to a multiple of 3: (1, 1) stays 1, while (1, 2)
  // becomes 0. The diagonal pattern would change if rows and columns were exchanged or shifted.
  for (int x = 1; x <= 192; ++x)
    for (int y = 1; y <= 96; ++y)
      if ((x + y) % 3 == 0) room.walkmap.SetBlocked(x, y, 0);
  *room.walkmap.EditScript(7, 45) = {"loadroom(cellar)"};
  *room.walkmap.EditScript(192, 96) = {"walkto(hero; 1; 1)", "speech(hero; hi)"};
  room.walkmap.SetHasScript(1, 1, 1);  // marked, empty script
  for (int o = 1; o <= 2; ++o) {
    Rroomobj& ro = *room.objects.Edit(o);
    // For o = 1 this yields 6, true, 1, then the script, "door", "door1", 40, 60 and 4.
    ro = Rroomobj{5 + o, o == 1, static_cast<uint8_t>(o), {"on (click)", "loadroom(cellar)"}, "door",
                  "door" + std::to_string(o), 40 * o, 60, static_cast<uint8_t>(o + 3)};
  }
  // Changes only the object that the instance refers to; its own name stays "door2".
  room.objects.Edit(2)->objName = "lamp";

  Rroom& cellar = *p.Rooms.Edit(2);
  cellar.name = "cellar";
  cellar.width = 640;
  cellar.height = 480;
  cellar.zoomFactor = 3;
  cellar.background = "cellar";
  cellar.walkmap.Fill(0);
  cellar.invSpacingX = cellar.invSpacingY = 1;
  // In contrast to the hall, these shapes are not switched on and only their first corner is set.
  for (int k = 1; k <= 3; ++k) cellar.fxShapes[k].corners[1] = {k, k};
}

void FillScriptsAndTexts(Project& p) {
  *p.Cutscenes.Edit(1) = Rcutscene{"intro", {"speech(hero; \"Hello\")", "", "loadroom(hall)"}};
  *p.Cutscenes.Edit(2) = Rcutscene{"main", {"if_bool(door0)", "  showinfo(Door; true)"}};
  *p.Cutscenes.Edit(3) = Rcutscene{"empty", {}};
  RLang& origin = p.Languages[0];
  // The lists of a language are counted from 1 to ListCount.
  for (int i = 1; i <= RLang::ListCount; ++i) origin.List(i) = {"origin text " + std::to_string(i), "second"};
  for (int s = 1; s <= 2; ++s) {
    RLang& lang = p.Languages[s];
    // The literal is split because the "a" would otherwise be read as a further digit of the hex
    // escape.
    lang.name = s == 1 ? "English" : "Fran\xE7" "ais";
    // Each list ends with an empty text, which must not be lost in front of the next header.
    for (int i = 1; i <= RLang::ListCount; ++i) lang.List(i) = {lang.name + " " + std::to_string(i), ""};
  }
}

}  // namespace

void FillSampleProject(Project& p, PoolTrees& trees, const std::string& iconFile) {
  FillSettings(p, iconFile);
  FillTrees(trees);
  FillMedia(p);
  FillEntities(p);
  FillScriptsAndTexts(p);
}

}  // namespace testsupport
