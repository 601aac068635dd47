#include "tools/make-demo/demoproject.h"

#include "editor/files/entityreader.h"
#include "editor/files/fxshapecenter.h"
#include "editor/model/allesneu.h"
#include "platform/fs/diskname.h"

namespace quendrel::demo {

namespace {

void AddMedia(const std::vector<MediaFile>& files, mediaspeicher& table, CompletionListSet& lists, int list,
              TreeNode* root, int kind) {
  for (const MediaFile& f : files) {
    MediaEntry& e = *table.Edit(table.FirstFree());
    e.name = f.name;
    e.path = platform::FromDiskName(f.path);
    if (list) lists.AddSorted(list, f.name);
    root->AddChild(f.name, kind);
  }
}

void Settings(Project& p) {
  GameSettings& g = p.gamesetup;
  g.projectname = kDemoName;
  g.startskript = "intro";
  g.mainscript = "main";
  g.makebackup = false;
  g.bedienfeld = false;  // no task bar room: the demo plays without a task bar
  *p.Fonts.Edit(1) = RFont{"DejaVu Sans", false, false, 16, 3, 1, 0, 500, 0};
  p.GameFontLines[1] = "DejaVu Sans";

  CommandSettings& c = p.commandlist;
  c.linktext = "with";
  c.givelink = "to";
  c.walktext = "Walk to";
  const char* verbs[][2] = {{"look", "Look at"}, {"use", "Use"}, {"take", "Pick up"}, {"talk", "Talk to"}};
  for (int row = 1; row <= 4; ++row) {
    c.StringGrid1.Cells(0, row) = verbs[row - 1][0];
    c.StringGrid1.Cells(1, row) = verbs[row - 1][1];
    p.CompletionLists.AddSorted(kVerbWords, verbs[row - 1][0]);
    p.CompletionLists.AddSorted(kEventWords, verbs[row - 1][0]);
  }
  c.CheckListBox1.Add("doorOpen", false);
  c.CheckListBox1.Add("lampLit", true);
  p.CompletionLists.AddSorted(kBoolWords, "doorOpen");
  p.CompletionLists.AddSorted(kBoolWords, "lampLit");

  Rmouse& m = p.MouseCursors;
  for (int s = 1; s <= 5; ++s) {
    m.frames[s][1] = "arrow";
    m.command[s] = static_cast<uint8_t>(s == 1 ? 1 : s + 1);  // states 2..5: verb rows 1..4
    m.clickPoint[s] = {0, 0};
  }
  m.frames[10][1] = "arrow";
}

void Entities(Project& p, PoolTrees& trees) {
  Robj& door = *p.Objects.Edit(1);
  door.name = "door";
  door.width = 80;
  door.height = 160;
  door.speed.Fill(20);
  *door.frames.Edit(1, 1) = Rframe{"door", "", "", 0, 0, 0, 0};
  *door.frames.Edit(2, 1) = Rframe{"door", "", "playsound(creak; 80); setbool(doorOpen; true)", 10, 0, 0, 0};
  Robj& lamp = *p.Objects.Edit(2);
  lamp.name = "lamp";
  lamp.width = 32;
  lamp.height = 48;
  lamp.lighten = true;
  lamp.speed.Fill(10);
  for (int f = 1; f <= 2; ++f)
    *lamp.frames.Edit(1, f) = Rframe{"lamp", "", f == 2 ? "setnum(flicker; 1); playsound(step; 5)" : "", 0, f - 1, 0, 0};

  const struct { const char* name; int color; } characters[] = {{"hero", 0xFFC080}, {"guide", 0x80FFFF}};
  for (int i = 1; i <= 2; ++i) {
    Rcharacter& c = *p.Characters.Edit(i);
    c.name = characters[i - 1].name;
    c.textColor = characters[i - 1].color;
    c.walkSpeed = 5;
    c.startZoom = 100;
    c.walkSound = "step";
    for (int k = 1; k <= Rcharacter::ExtraActions; ++k) c.extraNames[k] = "Extra " + std::to_string(k);
    c.extraNames[1] = "wave";
    for (int a = 1; a <= Rcharacter::Actions; ++a) {
      c.speed[a] = 20;
      c.width[a] = 48;
      c.height[a] = 96;
      c.footpoint[a] = {24, 94};
    }
    for (int a = 1; a <= 16; ++a) {
      const bool walking = a >= 4 && a <= 6;
      *c.frames.Edit(a, 1) = Rframe{c.name, "", walking ? "playsound(step; 40); setnum(steps; 1)" : "", 0, 0, 0, 0};
    }
    trees.game.Root(0)->AddChild(c.name, kCharacterNode);
  }

  const struct { const char* name; const char* image; const char* look; } items[] = {
      {"key", "key", "speech(hero; \"A rusty key.\")"}, {"oil", "lamp", "speech(hero; \"Lamp oil.\")"}};
  for (int i = 1; i <= 2; ++i) {
    RItem& item = *p.Items.Edit(i);
    item.name = items[i - 1].name;
    item.speed.Fill(20);
    *item.frames.Edit(1, 1) = ItemFrame{items[i - 1].image, i == 1 ? "playsound(step; 20); setnum(k; 1)" : ""};
    item.script = {"on (look)", "{", std::string("  ") + items[i - 1].look, "}"};
    p.CompletionLists.AddSorted(kItemWords, item.name);
    trees.game.Root(2)->AddChild(item.name, kItemNode);
  }
  trees.game.Root(3)->AddChild("door", kObjectNode);
  trees.game.Root(3)->AddChild("lamp", kObjectNode);
}

Rroom& NewRoom(Project& p, PoolTrees& trees, const char* name, const char* background, bool fine) {
  Rroom& r = *p.Rooms.Edit(p.Rooms.FirstFree());
  r.name = name;
  r.width = 640;
  r.height = 480;
  r.depthLine1 = 10;
  r.depthLine2 = 22;
  r.zoomFactor = 3;
  r.background = background;
  r.doubleWalkmap = fine;
  r.invSpacingX = r.invSpacingY = 1;
  for (int k = 1; k <= Rroom::FxShapes; ++k) r.fxShapes[k] = DefaultFxShape(k);
  // A walkable floor over the lower third of the room.
  const int cols = fine ? 192 : 96, rows = fine ? 96 : 48;
  r.walkmap.Fill(1);
  for (int x = 2; x < cols; ++x)
    for (int y = rows * 2 / 3; y < rows; ++y) r.walkmap.SetBlocked(x, y, 0);
  r.script = {"on (enter)", "{", "  playmusic(theme)", "}"};
  p.CompletionLists.AddSorted(kRoomWords, name);
  trees.game.Root(4)->AddChild(name, kRoomNode);
  return r;
}

void PlaceObject(Project& p, Rroom& room, const char* name, const char* object, int x, int y, int layer) {
  Rroomobj& o = *room.objects.Edit(room.objects.FirstFree());
  o.name = name;
  o.objName = object;
  o.x = x;
  o.y = y;
  o.state = 1;
  o.layer = static_cast<uint8_t>(layer);
  o.baseline = 20;
  o.script = {"on (click)", "{", std::string("  speech(self; \"It is a ") + object + ".\")", "}"};
  p.CompletionLists.AddSorted(kRoomObjectWords, name);
}

void PlaceCharacter(Project& p, const char* name, const char* character, const char* room, int x) {
  Rroomchar& c = *p.RoomChars.Edit(p.RoomChars.FirstFree());
  c.name = name;
  c.charName = character;
  c.room = room;
  c.x = x;
  c.y = 330;
  c.direction = 1;
  c.movable = true;
  c.script = {"on (talk)", "{", "  speech(self; \"Hello there.\")", "}"};
  p.CompletionLists.AddSorted(kCharInstanceWords, name);
}

void Rooms(Project& p, PoolTrees& trees) {
  Rroom& hall = NewRoom(p, trees, "hall", "hall", true);
  PlaceObject(p, hall, "halldoor", "door", 500, 200, 1);
  PlaceObject(p, hall, "halllamp", "lamp", 300, 120, 2);
  *hall.walkmap.EditScript(20, 80) = {"speech(hero; \"A draughty spot.\")", "setbool(doorOpen; false)"};
  hall.fxShapes[1].active = true;
  Rroom& cellar = NewRoom(p, trees, "cellar", "cellar", false);
  PlaceObject(p, cellar, "cellarlamp", "lamp", 100, 100, 0);
  cellar.invField = true;
  cellar.invX = 20;
  cellar.invY = 400;
  cellar.invCols = 6;
  cellar.invRows = 1;
  cellar.invSpacingX = 1.25;
  NewRoom(p, trees, "garden", "garden", false);
  PlaceCharacter(p, "hero", "hero", "hall", 200);
  PlaceCharacter(p, "herocellar", "hero", "cellar", 300);
  PlaceCharacter(p, "guide", "guide", "garden", 400);
}

void ScriptsAndTexts(Project& p, PoolTrees& trees) {
  *p.Cutscenes.Edit(1) = Rcutscene{"intro", {"loadroom(hall; fadeblack)", "speech(hero; \"Where am I?\")",
                                             "speech(guide; \"Welcome to the demo.\")"}};
  *p.Cutscenes.Edit(2) = Rcutscene{"main", {"if_bool(lampLit; true)", "{", "  setnum(light; 1)", "}"}};
  TreeNode* story = trees.game.Root(1)->AddChild("Story", kFolderNode);
  story->AddChild("intro", kScriptNode);
  trees.game.Root(1)->AddChild("main", kScriptNode);
  p.CompletionLists.AddSorted(kScriptWords, "intro");
  p.CompletionLists.AddSorted(kScriptWords, "main");

  RLang& origin = p.Languages[0];
  // Every speech text of the scripts, so the language tool finds each one translated. A speech
  // without a speech file stores " ", as the language file does.
  origin.speech = {"Where am I?", "Welcome to the demo.", "A rusty key.", "Lamp oil.", "Hello there.", "A draughty spot.",
                   "It is a door.", "It is a lamp."};
  origin.voicespeech = Lines(origin.speech.size(), " ");
  const struct { const char* name; std::vector<std::string> speech; } languages[] = {
      {"English", origin.speech},
      {"Deutsch", {"Wo bin ich?", "Willkommen in der Demo.", "Ein rostiger Schl\xFCssel.", "Lampen\xF6l.", "Hallo.",
                   "Hier zieht es.", "Das ist eine T\xFCr.", "Das ist eine Lampe."}},
  };
  for (int s = 1; s <= 2; ++s) {
    RLang& lang = p.Languages[s];
    lang.name = languages[s - 1].name;
    lang.speech = languages[s - 1].speech;
    lang.voicespeech = Lines(lang.speech.size(), " ");
    p.CompletionLists.AddSorted(kLanguageWords, lang.name);
  }
}

}  // namespace

void BuildDemoProject(const DemoMedia& media, Project& p, PoolTrees& trees) {
  allesneu(p, kDemoName, nullptr);
  ResetPoolTrees(trees);
  Settings(p);
  AddMedia(media.images, p.Images, p.CompletionLists, 0, trees.media.Root(0), kImageNode);
  AddMedia(media.music, p.Music, p.CompletionLists, kMusicWords, trees.media.Root(1), kMusicNode);
  AddMedia(media.sounds, p.Sounds, p.CompletionLists, kSoundWords, trees.media.Root(2), kSoundNode);
  for (const MediaFile& f : media.movies) {
    MediaEntry& e = *p.Movies.Edit(p.Movies.FirstFree());
    e.name = f.name;
    e.path = platform::FromDiskName(f.path);
    p.CompletionLists.AddUnsorted(CompletionListSet::VideoListFor(e.path), f.name);
    trees.media.Root(3)->AddChild(f.name, kVideoNode);
  }
  Entities(p, trees);
  Rooms(p, trees);
  ScriptsAndTexts(p, trees);
}

}  // namespace quendrel::demo
