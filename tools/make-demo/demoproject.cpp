/*
 * Fills a project in memory with a small complete game and enters the names of its parts in the
 * editor's trees and word lists. BuildDemoProject runs the steps: reset, settings, media, objects
 * and characters, rooms, scripts, languages. They share nothing but the Project and the PoolTrees
 * passed by reference. Records refer to each other by name, so a name in a script or a placement
 * must be spelt as in the table it points to. Languages has to run last, since it collects its
 * texts from the scripts written before it.
 */
#include "tools/make-demo/demoproject.h"

#include <string_view>

#include "editor/files/entityreader.h"
#include "editor/files/fxshapecenter.h"
#include "editor/languages/updatetexts.h"
#include "editor/model/allesneu.h"
#include "platform/fs/diskname.h"
#include "tools/make-demo/demotranslations.h"

namespace quendrel::demo {

namespace {

// The lines of a script written as one text, one line per "\n"; the first line break after the
// opening quote of a raw string is dropped.
Lines Script(std::string_view text) {
  // A line break at the very end adds no empty line, while a blank line in the middle is kept:
  // "a\nb\n" gives a and b, "a\n\nb" gives a, an empty line and b. An empty text gives no lines.
  Lines lines;
  if (text.starts_with('\n')) text.remove_prefix(1);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    // The last line has no break after it, and substr has already taken the whole rest. Without
    // this exit end + 1 would wrap round to 0, nothing would be removed and the loop would never
    // end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Editor colours hold red in the low byte.
int32_t EditorColour(Rgb c) { return c.r | c.g << 8 | c.b << 16; }

// A `list` of 0 means that the names go into no word list, as for the images. FirstFree is asked
// again for each file, so the entries follow the order of `files`; an empty list changes nothing.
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

// Several names set here point at things that later steps make: "intro" and "main" are written by
// Scripts, "taskbar" by Taskbar. Nothing checks them here, so renaming one means changing both
// places.
void Settings(Project& p) {
  GameSettings& g = p.gamesetup;
  g.projectname = kDemoName;
  g.startskript = "intro";
  g.mainscript = "main";
  g.makebackup = false;
  // The task bar holds the inventory; it slides up while the pointer is at the bottom edge and
  // leaves its handle in view when it is down.
  g.bedienfeld = true;
  g.bedienraum = "taskbar";
  g.Edit1 = "80";
  g.bedienpopup = 2;
  g.taskhide = false;
  g.textonoff = true;
  g.screenchange = 1;  // rooms change through black
  g.commandtext = true;
  g.infotextcolor = EditorColour({255, 255, 255});
  g.bordercolor = EditorColour({200, 170, 90});
  g.backgroundcolor = EditorColour({30, 30, 50});
  g.textcolor = EditorColour({240, 230, 200});
  g.fadebarmenu = 200;
  g.textscene_style = 0;
  g.textscene_border = 0;
  g.scenefadebar = 200;
  g.textscene_area = EditorColour(kPanelArea);
  g.textscene_selected = EditorColour({48, 88, 128});
  g.textscene_bcolor = EditorColour({200, 170, 90});
  g.Shape1 = EditorColour(kPanelText);
  *p.Fonts.Edit(1) = RFont{"DejaVu Sans", false, false, 16, 3, 1, 0, 500, 0};
  // Uses the same index and the same name as the font put in slot 1 just above; keep the two in
  // step.
  p.GameFontLines[1] = "DejaVu Sans";

  CommandSettings& c = p.commandlist;
  c.linktext = "with";
  c.givelink = "to";
  c.walktext = "Walk to";
  // First the event word, which the scripts answer with on (look), on (use) and so on, then the
  // text for the action line. The second one needs an entry in the German table, or it stays
  // English in the German game.
  const char* verbs[][2] = {{"look", "Look at"}, {"use", "Use"}, {"take", "Pick up"}, {"talk", "Talk to"}};
  // Grid rows count from 1 here and the array from 0, hence row - 1. The event word goes into two
  // lists, as a verb and as an event.
  for (int row = 1; row <= 4; ++row) {
    c.StringGrid1.Cells(0, row) = verbs[row - 1][0];
    c.StringGrid1.Cells(1, row) = verbs[row - 1][1];
    p.CompletionLists.AddSorted(kVerbWords, verbs[row - 1][0]);
    p.CompletionLists.AddSorted(kEventWords, verbs[row - 1][0]);
  }
  // The scripts read these flags by name: the door's replies and its way through depend on
  // doorOpen, the main script on lampLit.
  c.CheckListBox1.Add("doorOpen", false);
  c.CheckListBox1.Add("lampLit", true);
  p.CompletionLists.AddSorted(kBoolWords, "doorOpen");
  p.CompletionLists.AddSorted(kBoolWords, "lampLit");

  // Cursor 1 walks; cursors 2..5 are the verbs, chosen in turn with the right button or the
  // wheel; cursor 10 shows while the game loads.
  Rmouse& m = p.MouseCursors;
  const char* cursors[] = {"arrow", "cursorlook", "cursoruse", "cursortake", "cursortalk"};
  for (int s = 1; s <= 5; ++s) {
    m.frames[s][1] = cursors[s - 1];
    // Cursor 1 keeps command 1 and the others are shifted by one, so cursor 2 gives 3 and cursor 5
    // gives 6. A verb's command is therefore its row plus 2.
    m.command[s] = static_cast<uint8_t>(s == 1 ? 1 : s + 1);  // states 2..5: verb rows 1..4
    m.clickPoint[s] = s == 1 ? Point{0, 0} : Point{16, 16};
  }
  // Cursor 10 lies outside the loop and gets just a picture here, no command and no click point.
  m.frames[10][1] = "arrow";
  m.useWheel = true;
}

// Actions: 1..3 stand (front, back, right), 4..6 walk, 7..9 talk, 10..12 walk and talk, 13 and
// 14 bored, 15 and 16 take; left is drawn as right mirrored.
void HeroFrames(Rcharacter& c) {
  // Writes one action: its pictures as frames 1, 2, 3 and so on, then its speed. Footsteps sound
  // in actions 4..6 alone; the walk-and-talk actions 10..12 show the same pictures without them.
  const auto frames = [&](int action, std::initializer_list<const char*> images, int speed) {
    int f = 1;
    for (const char* image : images) {
      // The feet touch the floor on the walk frames 1 and 3.
      const bool footfall = action >= 4 && action <= 6 && (f == 1 || f == 3);
      *c.frames.Edit(action, f++) = Rframe{image, "", footfall ? "playsound(step; 30)" : "", 0, 0, 0, 0};
    }
    c.speed[action] = static_cast<uint8_t>(speed);
  };
  const char* views[] = {"hero", "heroback", "heroright"};
  // d stands for front, back and right and is added to the first action of each group, so walking
  // to the right is 4 + 2 = 6.
  for (int d = 0; d < 3; ++d) {
    const std::string v = views[d];
    // The picture names are put together from the view: d = 2 gives herorightwalk1, herorightwalk2
    // and herorighttalk. The back view has no talk picture and uses its standing one. The strings
    // need names of their own, because frames reads them through the c_str pointers.
    const std::string w1 = v + "walk1", w2 = v + "walk2", talk = d == 1 ? v : v + "talk";
    frames(1 + d, {views[d]}, 20);
    frames(4 + d, {w1.c_str(), views[d], w2.c_str(), views[d]}, 6);
    frames(7 + d, {talk.c_str(), views[d]}, 7);
    frames(10 + d, {w1.c_str(), views[d], w2.c_str(), views[d]}, 6);
  }
  frames(13, {"heroright", "hero", "heroright", "hero"}, 30);
  frames(14, {"herotake", "hero"}, 40);
  frames(15, {"herotake"}, 15);
  frames(16, {"herorighttake"}, 15);
}

// The guide has two views, so front and back show the same picture. Talking alternates two frames:
// action 9 gets guiderighttalk and then guideright, while action 3 gets guideright alone.
void GuideFrames(Rcharacter& c) {
  for (int a = 1; a <= 16; ++a) {
    const bool right = a % 3 == 0;  // 3, 6, 9, 12: facing right
    const bool talking = a >= 7 && a <= 12;
    const std::string still = right ? "guideright" : "guide";
    *c.frames.Edit(a, 1) = Rframe{talking ? still + "talk" : still, "", "", 0, 0, 0, 0};
    if (talking) *c.frames.Edit(a, 2) = Rframe{still, "", "", 0, 0, 0, 0};
    c.speed[a] = 8;
  }
}

// Makes the kinds of things the game has, not their places: rooms and positions come later, from
// PlaceObject and PlaceCharacter, which refer to these entries by name.
void Entities(Project& p, PoolTrees& trees) {
  const struct { const char* name; const char* image; int width, height; bool lighten; } objects[] = {
      {"door", "door", 80, 160, false},    {"lamp", "lamp", 32, 48, true},
      {"oilcan", "oil", 40, 40, false},    {"painting", "painting", 72, 60, false},
      {"rustykey", "key", 40, 40, false}};
  for (const auto& o : objects) {
    Robj& obj = *p.Objects.Edit(p.Objects.FirstFree());
    obj.name = o.name;
    obj.width = static_cast<uint16_t>(o.width);
    obj.height = static_cast<uint16_t>(o.height);
    obj.lighten = o.lighten;
    obj.speed.Fill(20);
    *obj.frames.Edit(1, 1) = Rframe{o.image, "", "", 0, 0, 0, 0};
    trees.game.Root(3)->AddChild(o.name, kObjectNode);
  }
  // Slot 1 is the door and slot 2 the lamp just because they come first in the table above and the
  // pool was empty before; new objects belong at its end. The first index of frames is the state,
  // the second the frame, so this gives the door a second state, the open one, which the scripts
  // reach with setobj(halldoor; 2).
  Robj& door = *p.Objects.Edit(1);
  *door.frames.Edit(2, 1) = Rframe{"dooropen", "", "", 0, 0, 0, 0};
  // The lamp gets a second frame in state 1 instead, so it flickers without any change of state.
  // Its speed of 9 replaces the 20 set for the other objects, and its second frame counts up the
  // number flicker.
  Robj& lamp = *p.Objects.Edit(2);
  lamp.speed.Fill(9);
  *lamp.frames.Edit(1, 2) = Rframe{"lamp2", "", "setnum(flicker; +1)", 0, 0, 0, 0};

  const struct { const char* name; int color; void (*frames)(Rcharacter&); } characters[] = {
      {"hero", EditorColour(kHeroSpeech), HeroFrames}, {"guide", EditorColour(kGuideSpeech), GuideFrames}};
  for (int i = 1; i <= 2; ++i) {
    Rcharacter& c = *p.Characters.Edit(i);
    c.name = characters[i - 1].name;
    c.textColor = characters[i - 1].color;
    c.walkSpeed = 5;
    c.startZoom = 100;
    // Each extra action gets a numbered name first, then the first one is named over: the result
    // is wave, Extra 2, Extra 3 and so on.
    for (int k = 1; k <= Rcharacter::ExtraActions; ++k) c.extraNames[k] = "Extra " + std::to_string(k);
    c.extraNames[1] = "wave";
    // These are starting values for the whole range of actions. The character's own frames
    // function runs after the loop and replaces the speeds of the actions it fills, so the two
    // must not change places.
    for (int a = 1; a <= Rcharacter::Actions; ++a) {
      c.speed[a] = 20;
      c.width[a] = 48;
      c.height[a] = 96;
      // Halfway across the 48 pixels of the frame and 2 above its lower edge. PlaceCharacter
      // subtracts the same 24 and 94, so a change here needs one there.
      c.footpoint[a] = {24, 94};
    }
    characters[i - 1].frames(c);
    trees.game.Root(0)->AddChild(c.name, kCharacterNode);
  }

  // The name serves three ends: it is the item, its picture, and the word the scripts use in
  // additem, delitem and if_link. Label and look text are two separate texts for the translation,
  // even where they differ by a full stop alone.
  const struct { const char* name; const char* label; const char* look; } items[] = {
      {"key", "Rusty key", "A rusty key."}, {"oil", "Lamp oil", "Lamp oil."}};
  for (int i = 1; i <= 2; ++i) {
    RItem& item = *p.Items.Edit(i);
    item.name = items[i - 1].name;
    item.speed.Fill(20);
    *item.frames.Edit(1, 1) = ItemFrame{items[i - 1].name, ""};
    // For the key this gives showinfo(Rusty key; false), speech(hero; "A rusty key.") and
    // link(key). The label stands there without quotes, so it must not hold a ";", which separates
    // the arguments.
    item.script = Script(std::string("on (mouse)\n{\n  showinfo(") + items[i - 1].label + "; false)\n}\n" +
                         "on (look)\n{\n  speech(hero; \"" + items[i - 1].look + "\")\n}\n" +
                         "on (use)\n{\n  link(" + items[i - 1].name + ")\n}");
    p.CompletionLists.AddSorted(kItemWords, item.name);
    trees.game.Root(2)->AddChild(item.name, kItemNode);
  }
}

// Makes a 640 by 480 room with a walkable floor and gives back a reference to the entry in the
// pool, so that the caller can add the script and objects. `fine` halves the cell size and so
// changes the cell numbers that the room's scripts must use.
Rroom& NewRoom(Project& p, PoolTrees& trees, const char* name, const char* background, bool fine) {
  Rroom& r = *p.Rooms.Edit(p.Rooms.FirstFree());
  r.name = name;
  r.width = 640;
  r.height = 480;
  r.depthLine1 = 15;
  r.depthLine2 = 23;
  r.zoomFactor = 2;
  r.background = background;
  r.doubleWalkmap = fine;
  r.invSpacingX = r.invSpacingY = 1;
  for (int k = 1; k <= Rroom::FxShapes; ++k) r.fxShapes[k] = DefaultFxShape(k);
  // The floor in front of the back wall is walkable: pixels 20..619 across, 320..469 down.
  const int cell = fine ? 10 : 20;
  // Blocks the whole map first, so that just the floor opened below is walkable; 1 is blocked and
  // 0 is free.
  r.walkmap.Fill(1);
  // Cells count from 1, hence the + 1. With cells of 20 pixels this opens columns 2..31 and rows
  // 17..24, with cells of 10 columns 3..62 and rows 33..47. The walkto and beamto targets in the
  // scripts are such cells and have to lie inside these ranges.
  for (int x = 20 / cell + 1; x <= 619 / cell + 1; ++x)
    for (int y = 320 / cell + 1; y <= 469 / cell + 1; ++y) r.walkmap.SetBlocked(x, y, 0);
  p.CompletionLists.AddSorted(kRoomWords, name);
  trees.game.Root(4)->AddChild(name, kRoomNode);
  return r;
}

// `name` is the placed thing, which scripts address with setobj, and `object` the entry in the
// object pool whose pictures it shows. Several placed things can share one object. The object is
// not looked up here, so a misspelt name goes unnoticed.
void PlaceObject(Project& p, Rroom& room, const char* name, const char* object, int x, int y, int state,
                 std::string_view script) {
  Rroomobj& o = *room.objects.Edit(room.objects.FirstFree());
  o.name = name;
  o.objName = object;
  o.x = x;
  o.y = y;
  o.state = static_cast<uint8_t>(state);
  o.layer = 0;
  o.baseline = 20;
  o.script = Script(script);
  p.CompletionLists.AddSorted(kRoomObjectWords, name);
}

// Takes the place of the feet in room pixels and stores the frame's corner: the guide at 120, 400
// is stored as 96, 306. The room is given by name and the character has the same name as its entry
// in the pool.
void PlaceCharacter(Project& p, const char* name, const char* room, int footX, int footY, int direction,
                    std::string_view script) {
  Rroomchar& c = *p.RoomChars.Edit(p.RoomChars.FirstFree());
  c.name = name;
  c.charName = name;
  c.room = room;
  c.x = footX - 24;  // the frame's top left; the feet are at (24, 94) in the frame
  c.y = footY - 94;
  c.direction = static_cast<uint8_t>(direction);
  c.movable = true;
  c.script = Script(script);
  p.CompletionLists.AddSorted(kCharInstanceWords, name);
}

// The key, the door and the flag doorOpen work together. Taking hallkey gives the hero the item
// key; using that item on the door sets halldoor to state 2 and doorOpen to true, and from then on
// "use" leads to the cellar. Picture and flag are separate, so a script that opens or shuts the
// door must change both.
void Hall(Project& p, PoolTrees& trees) {
  Rroom& hall = NewRoom(p, trees, "hall", "hall", true);
  hall.script = Script("on (enter)\n{\n  playmusic(tune)\n}");
  // Cell 52; 33 covers the pixels 510..519 across and 320..329 down, in the first walkable row in
  // front of the wall.
  PlaceObject(p, hall, "halldoor", "door", 480, 140, 1, R"(
on (mouse)
{
  showinfo(Door; false)
}
on (click)
{
  walkto(hero; 52; 33; 2)
}
on (look)
{
  if_bool(doorOpen; false)
  {
    speech(hero; "A heavy door. It is locked.")
  }
  if_bool(doorOpen; true)
  {
    speech(hero; "Stairs lead down into the cellar.")
  }
}
on (use)
{
  if_bool(doorOpen; false)
  {
    speech(hero; "It is locked.")
  }
  if_bool(doorOpen; true)
  {
    beamto(hero; cellar; 27; 17; 4)
  }
}
on (link)
{
  if_link(key)
  {
    speech(hero; "The key fits!")
    playsound(creak)
    setobj(halldoor; 2)
    setbool(doorOpen; true)
    delitem(hero; key)
  }
  ifnot_link(key)
  {
    speech(hero; "That does not fit.")
  }
})");
  PlaceObject(p, hall, "halllamp", "lamp", 300, 120, 1, R"(
on (mouse)
{
  showinfo(Lamp; false)
}
on (click)
{
  walkto(hero; 32; 34; 2)
}
on (look)
{
  speech(hero; "An oil lamp. It flickers.")
}
on (take)
{
  speech(hero; "It is fixed to the wall.")
})");
  // The thing on the floor and the item carried are two records. State 0 has no picture in
  // Entities, so setobj takes the key off the floor while additem puts the item into the
  // inventory; leaving out either one would lose or double the key.
  PlaceObject(p, hall, "hallkey", "rustykey", 416, 428, 1, R"(
on (mouse)
{
  showinfo(Key; false)
}
on (click)
{
  walkto(hero; 41; 46; 3)
}
on (look)
{
  speech(hero; "Something glitters on the floor.")
}
on (take)
{
  pickup(hero)
  setobj(hallkey; 0)
  additem(hero; key)
  speech(hero; "A rusty key.")
})");
  // Walking past the window is draughty.
  *hall.walkmap.EditScript(6, 34) = {"speech(hero; \"A draughty spot.\")"};
  // Must follow NewRoom, which overwrites every shape with its default.
  hall.fxShapes[1].active = true;
}

// This room has the coarse walkmap, so its cell numbers are about half those of the hall: pixel
// 530 lies in column 27 here, but would be column 54 there.
void Cellar(Project& p, PoolTrees& trees) {
  Rroom& cellar = NewRoom(p, trees, "cellar", "cellar", false);
  cellar.script = Script("on (enter)\n{\n  playmusic(theme)\n}");
  // The stairs are the door object again, placed in state 2 so that it shows open from the start.
  // The way back sets the hero down at 52; 34 in the hall, one row in front of the cell from which
  // the door is used.
  PlaceObject(p, cellar, "cellarstairs", "door", 530, 68, 2, R"(
on (mouse)
{
  showinfo(Stairs; false)
}
on (click)
{
  walkto(hero; 27; 17; 2)
}
on (look)
{
  speech(hero; "The stairs lead back up to the hall.")
}
on (use)
{
  beamto(hero; hall; 52; 34; 1)
})");
  // Shares its object with halllamp, so both have the same two frames and the same flicker count;
  // just the scripts differ.
  PlaceObject(p, cellar, "cellarlamp", "lamp", 100, 100, 1, R"(
on (mouse)
{
  showinfo(Lamp; false)
}
on (click)
{
  walkto(hero; 6; 17; 2)
}
on (look)
{
  speech(hero; "This lamp burns low.")
}
on (link)
{
  if_link(oil)
  {
    speech(hero; "Now it burns brightly.")
    delitem(hero; oil)
    setbool(lampLit; true)
  }
})");
  // The name painting is used for a picture, an object and a cutscene. They are kept in different
  // tables, and cutscene(painting) means the one that Scripts writes.
  PlaceObject(p, cellar, "cellarpainting", "painting", 240, 110, 1, R"(
on (mouse)
{
  showinfo(Painting; false)
}
on (click)
{
  walkto(hero; 14; 17; 2)
}
on (look)
{
  cutscene(painting)
})");
  // Three names belong together here: cellaroil is the thing in the room, oilcan its object and
  // oil the item that the hero gets.
  PlaceObject(p, cellar, "cellaroil", "oilcan", 380, 410, 1, R"(
on (mouse)
{
  showinfo(Oil can; false)
}
on (click)
{
  walkto(hero; 18; 22; 3)
}
on (look)
{
  speech(hero; "An old can of oil.")
}
on (take)
{
  pickup(hero)
  setobj(cellaroil; 0)
  additem(hero; oil)
})");
}

// The task bar's room: its background and the inventory's eight slots.
void Taskbar(Project& p, PoolTrees& trees) {
  // Does not go through NewRoom, which would open a floor made for a room 480 pixels high. Here
  // the walkmap stays blocked throughout.
  Rroom& bar = *p.Rooms.Edit(p.Rooms.FirstFree());
  bar.name = "taskbar";
  bar.width = 640;
  bar.height = 80;
  bar.depthLine1 = 1;
  bar.depthLine2 = 4;
  bar.zoomFactor = 1;
  bar.background = "taskbar";
  bar.walkmap.Fill(1);
  for (int k = 1; k <= Rroom::FxShapes; ++k) bar.fxShapes[k] = DefaultFxShape(k);
  bar.invField = true;
  bar.invX = 0;
  bar.invY = 20;
  bar.invCols = 8;
  bar.invRows = 1;
  bar.invSpacingX = bar.invSpacingY = 1;
  p.CompletionLists.AddSorted(kRoomWords, bar.name);
  trees.game.Root(4)->AddChild(bar.name, kRoomNode);
}

// The guide's feet are at 120, 400 and the hero is sent to cell 20; 40, pixels 190..199 across, so
// he stops beside him and not on top of him. Talking opens the text scene guidetalk, which Scripts
// writes.
void Characters(Project& p) {
  PlaceCharacter(p, "hero", "hall", kHeroStartX, kHeroStartY, 1, R"(
on (cantall)
{
  speech(self; "That does not work.")
}
on (canttake)
{
  speech(self; "I can't take that.")
}
on (canttalk)
{
  speech(self; "It does not answer.")
})");
  PlaceCharacter(p, "guide", "hall", 120, 400, 3, R"(
on (mouse)
{
  showinfo(Old man; false)
}
on (click)
{
  walkto(hero; 20; 40; 4)
}
on (look)
{
  speech(hero; "An old man in a red robe.")
}
on (talk)
{
  lookto(guide; hero)
  textscene(guidetalk)
})");
}

// The scripts go into fixed slots 1 to 4. Another one needs a free slot, a tree node and an entry
// in the word list, and its spoken texts need German entries.
void Scripts(Project& p, PoolTrees& trees) {
  *p.Cutscenes.Edit(1) = Rcutscene{"intro", Script(R"(
setfocus(hero)
loadroom(hall; fadeblack)
speech(hero; "Where am I?")
speech(guide; "Welcome to the demo.")
speech(guide; "Right-click to choose what to do, left-click to do it."))")};
  *p.Cutscenes.Edit(2) = Rcutscene{"main", Script("if_bool(lampLit; true)\n{\n  setnum(light; 1)\n}")};
  // The guide's text scene: level 1 offers rows 1, 2, 3 and 6 at first; row 1 adds row 4, row 3
  // switches the game to German and offers row 5 instead, row 2 goes on to level 2. Back from
  // German is the language "English", not the origin: only a translation brings the verbs of
  // the action line back into English.
  *p.Cutscenes.Edit(3) = Rcutscene{"guidetalk", Script(R"(
level (1)
{
  row (1; "Who are you?"; true)
  {
    speech(hero; "Who are you?")
    speech(guide; "I am the guide of this house.")
    activate(self; 1; 4)
  }
  row (2; "How do I get through the door?"; true)
  {
    speech(hero; "How do I get through the door?")
    speech(guide; "Ask me about the key.")
    gotolevel(2)
  }
  row (3; "Auf Deutsch, bitte."; true)
  {
    setlanguage(Deutsch)
    deactivate(self; 1; 3)
    activate(self; 1; 5)
  }
  row (4; "What do you guard?"; false)
  {
    speech(hero; "What do you guard?")
    speech(guide; "The cellar. There is music down there.")
  }
  row (5; "In English, please."; false)
  {
    setlanguage(English)
    deactivate(self; 1; 5)
    activate(self; 1; 3)
  }
  row (6; "Goodbye."; true)
  {
    speech(guide; "Good luck!")
    endscene()
  }
}
level (2)
{
  row (1; "Where is the key?"; true)
  {
    speech(hero; "Where is the key?")
    speech(guide; "Somewhere on the floor. Look around.")
  }
  row (2; "Let us talk about something else."; true)
  {
    gotolevel(1)
  }
})")};
  // Looking at the cellar's painting: the speeches hold the cutscene, so the video comes after
  // the first and the second after the video.
  *p.Cutscenes.Edit(4) = Rcutscene{"painting", Script(R"(
speech(hero; "A painting. It seems to move...")
playavi(intro; true)
speech(hero; "What was that?"))")};
  // The folder exists in the tree alone; the scripts themselves know nothing of it. A node carries
  // just a name, which must be that of a cutscene above.
  TreeNode* story = trees.game.Root(1)->AddChild("Story", kFolderNode);
  story->AddChild("intro", kScriptNode);
  story->AddChild("guidetalk", kScriptNode);
  story->AddChild("painting", kScriptNode);
  trees.game.Root(1)->AddChild("main", kScriptNode);
  for (const char* name : {"intro", "main", "guidetalk", "painting"}) p.CompletionLists.AddSorted(kScriptWords, name);
}

// The origin texts are collected from the scripts as the language tool collects them; English
// repeats them and German translates them.
void Languages(Project& p) {
  // Slot 0 is the origin, so the named languages start at 1. setlanguage in the guide's scene uses
  // these very names.
  const char* names[] = {"English", "Deutsch"};
  for (int s = 1; s <= 2; ++s) {
    p.Languages[s].name = names[s - 1];
    p.CompletionLists.AddSorted(kLanguageWords, names[s - 1]);
  }
  // Fills the origin lists that the loop below copies, so it must come before the loop and after
  // every step that writes a script or a verb.
  UpdateTexts(p);
  for (int list = 1; list <= RLang::ListCount; ++list) {
    Lines& origin = p.Languages[0].List(list);
    // Freshly collected texts can carry the mark *NEU*, five characters long. It has to go before
    // the copies are made: GermanText compares whole texts and would find nothing for "*NEU*Lamp".
    for (std::string& text : origin)
      if (text.starts_with("*NEU*")) text.erase(0, 5);
    p.Languages[1].List(list) = origin;
    Lines& german = p.Languages[2].List(list);
    // Starts as a copy, so the German list has as many lines as the origin, in the same order.
    // Each line is then replaced in place, and a text without a translation stays as it is.
    german = origin;
    if (list == 2 || list == 4) continue;  // speech files: none
    for (std::string& text : german) text = GermanText(text);
  }
}

}  // namespace

// Resets the project and trees before anything is added, because later steps count on empty
// tables. A media list may be empty: its table and branch then stay empty too, although the
// scripts still name the music or video.
void BuildDemoProject(const DemoMedia& media, Project& p, PoolTrees& trees) {
  allesneu(p, kDemoName, nullptr);
  ResetPoolTrees(trees);
  Settings(p);
  AddMedia(media.images, p.Images, p.CompletionLists, 0, trees.media.Root(0), kImageNode);
  AddMedia(media.music, p.Music, p.CompletionLists, kMusicWords, trees.media.Root(1), kMusicNode);
  AddMedia(media.sounds, p.Sounds, p.CompletionLists, kSoundWords, trees.media.Root(2), kSoundNode);
  // Videos can't go through AddMedia, since their word list is chosen for each file by its path
  // and not once for the whole kind.
  for (const MediaFile& f : media.movies) {
    MediaEntry& e = *p.Movies.Edit(p.Movies.FirstFree());
    e.name = f.name;
    e.path = platform::FromDiskName(f.path);
    p.CompletionLists.AddUnsorted(CompletionListSet::VideoListFor(e.path), f.name);
    trees.media.Root(3)->AddChild(f.name, kVideoNode);
  }
  Entities(p, trees);
  Hall(p, trees);
  Cellar(p, trees);
  Taskbar(p, trees);
  Characters(p);
  Scripts(p, trees);
  Languages(p);
}

}  // namespace quendrel::demo
