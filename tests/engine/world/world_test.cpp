/*
 * Exercises a World through its start values, on-demand storage, index limits, name lookup, resets
 * and copying. Each test builds its own world, writes through a non-const reference and mostly
 * checks through a const one. That split matters: indexing a non-const table creates the slot and
 * those below it, while const indexing only reads and answers with start values for slots that do
 * not exist. The reset tests first dirty the world, then call the reset and compare with the
 * values a run or a load begins with.
 */
#include "engine/world/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using quenplay::World;

// Gives the caller sole ownership of a new world, so slots created by one test can't show up in
// another.
std::unique_ptr<World> FreshWorld() { return std::make_unique<World>(); }

// Widens numbers and flags to double so that one text format serves fields of different types:
// true, 1 and 1.0 all become "1.000000". Only six decimals are kept, so smaller differences go
// unnoticed. 32-bit values such as 0xFF000000 fit a double exactly.
std::string Str(double v) { return std::to_string(v); }

// Table of start values, one row per field. Many rows index deep into tables nobody has written
// to, such as Rooms[7] or TextLines[1000], which works because a const read answers with a start
// record.
TEST(World, StartValues) {
  const auto world = FreshWorld();
  const World& w = *world;
  // Records read from slots that were never written carry their start values too.
  const struct {
    const char* what;
    // Takes a const World so that indexing inside the lambda picks the reading overload. With a
    // non-const World the getter would create the slot it is meant to find untouched.
    std::function<std::string(const World&)> get;
    // Compared as text. Numeric rows must build it with Str as the getter does: a plain "1" would
    // not equal "1.000000".
    std::string expected;
  } cases[] = {
      {"FadeState", [](const World& w) { return w.view.FadeState; }, "leer"},
      {"FocusCharacter", [](const World& w) { return w.view.FocusCharacter; }, "\"none\""},
      {"SavedFadeStyle", [](const World& w) { return Str(w.view.SavedFadeStyle); }, Str(-1)},
      {"ImageCount", [](const World& w) { return Str(w.ImageCount); }, Str(10)},
      {"SoundCount", [](const World& w) { return Str(w.SoundCount); }, Str(10)},
      {"cursor", [](const World& w) { return Str(w.MouseCursors.current); }, Str(1)},
      {"cursor frame", [](const World& w) { return Str(w.MouseCursors.frame[10]); }, Str(1)},
      {"MenuEnabled", [](const World& w) { return Str(w.menu.MenuEnabled); }, Str(1)},
      {"PointerShown", [](const World& w) { return Str(w.pointer.PointerShown); }, Str(1)},
      {"TextSpeed", [](const World& w) { return Str(w.speech.TextSpeed); }, Str(3)},
      {"DefaultFont", [](const World& w) { return Str(w.speech.DefaultFont); }, Str(1)},
      {"RunningFactor", [](const World& w) { return Str(w.view.RunningFactor); }, Str(1.0)},
      {"CurrentInventory", [](const World& w) { return Str(w.view.CurrentInventory); }, Str(1)},
      {"EnableFxShape", [](const World& w) { return Str(w.view.EnableFxShape); }, Str(1)},
      {"TaskbarAlpha", [](const World& w) { return Str(w.view.TaskbarAlpha); }, Str(0xFF000000)},
      {"MusicVolume", [](const World& w) { return Str(w.sound.MusicVolumeTarget); }, Str(1000)},
      {"MusicMix", [](const World& w) { return Str(w.sound.MusicMixTarget); }, Str(-100)},
      {"MusicFadeSpeed", [](const World& w) { return Str(w.sound.MusicFadeSpeed); }, Str(40)},
      {"EffectSlot", [](const World& w) { return Str(w.sound.EffectSlot); }, Str(3)},
      {"LoopSlot", [](const World& w) { return Str(w.sound.LoopSlot); }, Str(1)},
      {"SpeechVolume", [](const World& w) { return Str(w.sound.SpeechVolume); }, Str(100)},
      {"EaxAvailable", [](const World& w) { return Str(w.sound.EaxAvailable); }, Str(1)},
      {"MusicDuck", [](const World& w) { return Str(w.sound.MusicDuck); }, Str(1.0)},
      {"MainScript", [](const World& w) { return Str(w.script.MainScript); }, Str(-1)},
      {"SelfChar", [](const World& w) { return Str(w.script.SelfChar); }, Str(-1)},
      {"PendingTarget", [](const World& w) { return Str(w.script.PendingTarget.x); }, Str(-1)},
      {"ReadColumn obo", [](const World& w) { return Str(w.script.ReadColumn[5]); }, Str(1)},
      {"ReadColumn fn 100", [](const World& w) { return Str(w.script.ReadColumn[105]); }, Str(1)},
      {"MainScriptColumn", [](const World& w) { return Str(w.script.MainScriptColumn); }, Str(1)},
      {"Loop2Ran", [](const World& w) { return Str(w.script.Loop2Ran); }, Str(1)},
      {"HideInterface", [](const World& w) { return Str(w.script.HideInterface); }, Str(1)},
      {"CutMode column", [](const World& w) { return Str(w.CutMode.column); }, Str(1)},
      {"hoverRow", [](const World& w) { return Str(w.TextMode.hoverRow); }, Str(-1)},
      {"row flag", [](const World& w) { return Str(w.TextMode.flags.Get(5000, 9, 9)); }, Str(-1)},
      {"zoomPercent", [](const World& w) { return Str(w.ScreenEffects.zoomPercent); }, Str(100)},
      {"quadSettled", [](const World& w) { return Str(w.ScreenEffects.quadSettled); }, Str(1)},
      {"lastTimerSpeed", [](const World& w) { return Str(w.ScreenEffects.lastTimerSpeed); },
       Str(50.0)},
      {"particle layer", [](const World& w) { return Str(w.ParticleSettings.layer); }, Str(1)},
      {"particle speed", [](const World& w) { return Str(w.ParticleSettings.speed); }, Str(-1)},
      {"ParticleCursor", [](const World& w) { return Str(w.ParticleCursor); }, Str(1)},
      {"bolt x2", [](const World& w) { return Str(w.LightningBolts[10].x2); }, Str(200.0)},
      {"bolt colour", [](const World& w) { return Str(w.LightningBolts[1].colour); },
       Str(0xFFFFFF)},
      {"bolt point", [](const World& w) { return Str(w.LightningBolts[1].points[20].y); },
       Str(1.0)},
      {"bolt count/interval", [](const World& w) {
         // Packs three fields into one number: count 5, interval 2 and countdown 1 give 500 + 20 +
         // 1 = 521. The digits stay separate only while interval and countdown are below ten.
         return Str(w.LightningBolts[1].count * 100 + w.LightningBolts[1].interval * 10 +
                    w.LightningBolts[1].countdown);
       }, Str(521)},
      {"key count", [](const World& w) { return Str(w.KeyTable[255].count); }, Str(-1)},
      {"scene target", [](const World& w) { return Str(w.targets.PixelateTargets[3]); },
       Str(-1)},
      {"room zoomFactor", [](const World& w) { return Str(w.Rooms[7].zoomFactor); }, Str(3)},
      {"room light", [](const World& w) { return Str(w.Rooms[7].lightTarget.b); }, Str(255)},
      {"room invSpacingX", [](const World& w) { return Str(w.Rooms[7].invSpacingX); }, Str(1.0)},
      {"walkmap blocked", [](const World& w) { return Str(w.Rooms[7].walkmap.cell(1, 1).blocked); },
       Str(1)},
      {"obj nextStates", [](const World& w) { return Str(w.Rooms[1].objects[1].nextStates[10]); },
       Str(255)},
      {"obj frame", [](const World& w) { return Str(w.Rooms[1].objects[1].frame[10]); }, Str(1)},
      {"obj tint", [](const World& w) { return Str(w.Rooms[1].objects[1].tint.g); }, Str(255)},
      {"obj pendingState", [](const World& w) { return Str(w.Rooms[1].objects[1].pendingState); },
       Str(-1)},
      {"obj objIndex", [](const World& w) { return Str(w.Rooms[1].objects[1].objIndex); },
       Str(-1)},
      {"char pendingDirection", [](const World& w) { return Str(w.RoomChars[1].pendingDirection); },
       Str(999)},
      {"char walkedTarget", [](const World& w) { return Str(w.RoomChars[1].walkedTarget.y); },
       Str(-1)},
      {"char idleCount", [](const World& w) { return Str(w.RoomChars[1].idleCount); }, Str(1000)},
      {"char idleNumber", [](const World& w) { return Str(w.RoomChars[1].idleNumber); }, Str(1)},
      {"char font", [](const World& w) { return Str(w.RoomChars[1].font); }, Str(-1)},
      {"char invFirst", [](const World& w) { return Str(w.RoomChars[1].invFirst[5]); }, Str(1)},
      {"char frame", [](const World& w) { return Str(w.RoomChars[1].frame[36]); }, Str(1)},
      {"char depthScale", [](const World& w) { return Str(w.RoomChars[1].depthScale); }, Str(1.0)},
      {"char charIndex", [](const World& w) { return Str(w.RoomChars[1].charIndex); }, Str(-1)},
      {"extra 1", [](const World& w) { return w.Characters[1].extraNames[1]; }, "extra 1"},
      {"extra 20", [](const World& w) { return w.Characters[1].extraNames[20]; }, "extra 20"},
      {"startZoom", [](const World& w) { return Str(w.Characters[1].startZoom); }, Str(100)},
      {"frame slot", [](const World& w) { return Str(w.Objects[1].frames[10][30].imageSlot2); },
       Str(-99)},
      {"item speed", [](const World& w) { return Str(w.Items[1].speed[10]); }, Str(20)},
      {"item state", [](const World& w) { return Str(w.Items[1].state); }, Str(1)},
      {"item frameChanged", [](const World& w) { return Str(w.Items[1].frameChanged); }, Str(1)},
      {"text slot", [](const World& w) {
         // Same packing for the last text line: font, x and targetY of 1 each give 100 + 10 + 1 =
         // 111.
         return Str(w.TextLines[1000].font * 100 + w.TextLines[1000].x * 10 +
                    w.TextLines[1000].targetY);
       }, Str(111)},
      {"inventory first", [](const World& w) { return Str(w.Inventories[5].first); }, Str(1)},
  };
  // EXPECT rather than ASSERT, so one wrong start value doesn't hide the rows after it; the row's
  // label tells which field failed.
  for (const auto& c : cases) EXPECT_EQ(c.get(w), c.expected) << c.what;
}

// Storage grows in two stages. Writing to a slot creates the records up to that slot, and the
// large grids inside a record follow only when one of their own elements is written.
TEST(World, FreshWorldIsSmallAndBigPartsAllocateOnFirstWrite) {
  auto world = FreshWorld();
  // The limit is 1,048,576 bytes for a world with nothing in it.
  EXPECT_LT(world->AllocatedBytes(), 1u << 20);

  // Filling the last slot of the big tables creates slot records, not frame or walk grids.
  world->Rooms[1000].name = "last";
  // Naming the last object makes 2000 records exist. If each brought its frame grid along, the
  // size limit checked below would be at risk.
  world->Objects[2000].name = "last";
  world->Characters[300].name = "last";
  world->Items[1000].name = "last";
  world->Images.names[15000] = "last";
  world->ImagePool[15000].name = "last";
  world->Cutscenes[5000].name = "last";
  const World& w = *world;
  // Asked through the const world. The record itself exists by now, since its name was written,
  // but its frame grid must not.
  EXPECT_FALSE(w.Objects[2000].frames.Allocated());
  EXPECT_FALSE(w.Characters[300].frames.Allocated());
  EXPECT_LT(w.AllocatedBytes(), 16u << 20);

  // Taken after the slot records exist, so the difference measured below comes from the grids
  // alone and not from creating 300 characters or 1000 rooms.
  const std::size_t before = w.AllocatedBytes();
  // One frame in the far corner is enough to bring in the character's whole frame grid.
  world->Characters[300].frames[36][30].image1 = "walk";
  // Cells start out blocked, so 0 is the value that proves the write was kept; writing 1 would
  // look the same as no write.
  world->Rooms[1000].walkmap.cell(192, 96).blocked = 0;
  world->Rooms[1000].walkmap.script(192, 96).push_back("x()");
  world->TextMode.flags.Set(5000, 9, 9, 1);
  const std::size_t grown = w.AllocatedBytes() - before;
  // 36 times 30 is 1080 frames, so the growth must exceed one full grid of Rframe records. The
  // upper limit, 2,097,152 bytes, covers all four writes together and would catch grids being
  // created for neighbouring slots as well.
  EXPECT_GT(grown, 36u * 30u * sizeof(quenplay::Rframe));
  EXPECT_LT(grown, 2u << 20);
  EXPECT_EQ(w.Characters[300].frames[36][30].image1, "walk");
  EXPECT_EQ(w.Rooms[1000].walkmap.cell(192, 96).blocked, 0);
  // The neighbouring cell was allocated along with the written one and has to carry the start
  // value 1, not zeroed memory.
  EXPECT_EQ(w.Rooms[1000].walkmap.cell(191, 96).blocked, 1);
  EXPECT_EQ(w.Rooms[1000].walkmap.script(192, 96).size(), 1u);
  EXPECT_TRUE(w.Rooms[1000].walkmap.script(1, 1).empty());
  EXPECT_EQ(w.TextMode.flags.Get(5000, 9, 9), 1);
  // The row before the written one still reads -1, so setting one flag leaves the start value of
  // the others in place.
  EXPECT_EQ(w.TextMode.flags.Get(4999, 9, 9), -1);
}

// Guards the const path: neither a direct read, a nested read through a missing room nor a failed
// lookup may make a table grow.
TEST(World, ReadingNeverCreatesSlots) {
  auto world = FreshWorld();
  const World& w = *world;
  EXPECT_TRUE(w.Rooms[500].name.empty());
  EXPECT_TRUE(w.Rooms[500].objects[200].name.empty());
  EXPECT_EQ(quenplay::FindObjectIndex(w, "door"), -1);
  EXPECT_EQ(w.Rooms.HighestSlot(), 0);
  EXPECT_EQ(w.Objects.HighestSlot(), 0);
  // An empty table reports one less than its lowest index. ImagePool begins at -1 and so gives -2,
  // where Rooms and Objects begin at 1 and give 0.
  EXPECT_EQ(w.ImagePool.HighestSlot(), -2);
}

// Writing past either end must be harmless: the statement runs, but a later read at that index
// still gives the start value and the table doesn't grow.
TEST(World, IndexesOutOfRangeChangeNothing) {
  auto world = FreshWorld();
  World& w = *world;
  w.Rooms[0].name = "zero";
  w.Rooms[1001].name = "beyond";
  w.ImagePool[-2].name = "below";
  w.Languages[11].name = "eleven";
  w.KeyTable[256].count = 5;
  // Rooms[1] is a valid index, so this line does create room 1 even though the object write inside
  // it is dropped. That is why the highest room below is 1 and not 0.
  w.Rooms[1].objects[201].name = "extra";
  w.Rooms[1].walkmap.cell(0, 1).blocked = 0;
  w.Rooms[1].walkmap.cell(193, 96).blocked = 0;
  w.Rooms[1].walkmap.script(1, 97).push_back("x()");
  w.RoomChars[1].waypoints[256] = {3, 4};
  // Here the second index is one too high; in the next call it is the first index, past row 5000.
  w.TextMode.flags.Set(1, 10, 1, 1);
  w.TextMode.flags.Set(5001, 1, 1, 1);

  const World& r = w;
  EXPECT_TRUE(r.Rooms[0].name.empty());
  EXPECT_TRUE(r.Rooms[1001].name.empty());
  EXPECT_TRUE(r.ImagePool[-2].name.empty());
  EXPECT_TRUE(r.Languages[11].name.empty());
  // Reads outside the range give the start value -1, neither the 5 written above nor a zero.
  EXPECT_EQ(r.KeyTable[256].count, -1);
  EXPECT_TRUE(r.Rooms[1].objects[201].name.empty());
  // The dropped write to object 201 must not create objects 1 to 200 on the way.
  EXPECT_EQ(r.Rooms[1].objects.HighestSlot(), 0);
  // A position outside the walk grid reads as blocked, the same as an unwritten cell inside it,
  // although 0 was written there.
  EXPECT_EQ(r.Rooms[1].walkmap.cell(0, 1).blocked, 1);
  EXPECT_EQ(r.Rooms[1].walkmap.cell(193, 96).blocked, 1);
  EXPECT_TRUE(r.Rooms[1].walkmap.script(1, 97).empty());
  EXPECT_EQ(r.RoomChars[1].waypoints[256], quenplay::IntPoint{});
  EXPECT_EQ(r.TextMode.flags.Get(1, 10, 1), -1);
  EXPECT_EQ(r.Rooms.HighestSlot(), 1);  // only the in-range slot 1 was created

  // The ends of the ranges are real slots.
  w.Languages[0].name = "origin";
  // The lowest index differs from table to table: -1 here, 0 for Languages, KeyTable and
  // waypoints. Treating 0 or -1 as invalid everywhere would lose these records.
  w.ImagePool[-1].name = "empty";
  w.KeyTable[0].count = 7;
  w.RoomChars[1].waypoints[0] = {1, 2};
  EXPECT_EQ(r.Languages[0].name, "origin");
  EXPECT_EQ(r.ImagePool[-1].name, "empty");
  EXPECT_EQ(r.KeyTable[0].count, 7);
  EXPECT_EQ(r.RoomChars[1].waypoints[0], (quenplay::IntPoint{1, 2}));
}

// The three lookups share their rules: exact comparison, the lowest matching slot wins, and -1
// means not found. An empty name therefore finds the first slot without a name.
TEST(World, FindByName) {
  auto world = FreshWorld();
  World& w = *world;
  w.Rooms[1].name = "hall";
  w.Rooms[2].name = "attic";
  w.Rooms[3].name = "hall";  // duplicates: the first wins
  w.Objects[1].name = "door";
  w.Characters[1].name = "hero";

  const struct {
    const char* name;
    // Expected slot for each kind of lookup; -1 where that table holds no such name, which also
    // shows that the tables are searched separately.
    int room;
    int object;
    int character;
  } cases[] = {
      {"hall", 1, -1, -1},
      {"attic", 2, -1, -1},
      {"Hall", -1, -1, -1},  // exact: callers pass lower-case names
      {"door", -1, 1, -1},
      {"hero", -1, -1, 1},
      {"", 4, 2, 2},         // the first free slot
      {"cellar", -1, -1, -1},
  };
  // For the empty name, rooms 1 to 3 are taken, so the answer is 4, a slot that was never created.
  // Objects and characters have only slot 1 in use and answer 2. Free slots thus include those
  // beyond the highest existing one.
  for (const auto& c : cases) {
    EXPECT_EQ(quenplay::FindRoomIndex(w, c.name), c.room) << c.name;
    EXPECT_EQ(quenplay::FindObjectIndex(w, c.name), c.object) << c.name;
    EXPECT_EQ(quenplay::FindCharacterIndex(w, c.name), c.character) << c.name;
  }

  // A cleared name frees its slot again, and the gap at 2 now comes before the unused slot 4.
  w.Rooms[2].name.clear();
  EXPECT_EQ(quenplay::FindRoomIndex(w, ""), 2);
  // Fills the character table to its last slot, overwriting "hero" in slot 1 on the way, so that
  // an empty name has nothing left to match.
  for (int i = 1; i <= 300; ++i) w.Characters[i].name = std::string("c").append(std::to_string(i));
  EXPECT_EQ(quenplay::FindCharacterIndex(w, ""), -1);  // no free slot
  EXPECT_EQ(quenplay::FindCharacterIndex(w, "c300"), 300);
}

// The reset wipes what a run has changed but draws some new values from the game settings and
// character definitions, so those are set first and must be in place before the call.
TEST(World, ResetRunStateGivesStartUpValues) {
  auto world = FreshWorld();
  World& w = *world;
  w.game.GameWidth = 320;
  w.game.InfotextColor = 0x00FF00;
  w.game.StartCutscene = "intro";
  w.Characters[1].name = "hero";
  // The definition's zoom, which room character 1 takes over through its charIndex.
  w.Characters[1].startZoom = 80;
  w.RoomChars[1].name = "hero";
  w.RoomChars[1].charIndex = 1;
  w.RoomChars[2].name = "ghost";
  // Without a definition there is no startZoom to copy, so the zoom of 50 set next must fall back
  // to 100.
  w.RoomChars[2].charIndex = -1;  // no definition
  w.RoomChars[2].zoom = 50;
  w.RoomCharCount = 2;
  // State a previous run left behind.
  w.GameVars[7].name = "score";
  w.Groups[3].name = "g";
  w.TextLines[5].source = "hi";
  w.ImagePool[4].name = "wall";
  w.ImagePool[4].useCount = 2;
  w.sound.SpeechHistory[1].name = "line1";
  w.sound.EffectSlot = 5;
  w.Inventories[2].names.push_back("key");
  w.view.FocusCharacter = "hero";
  w.script.ReadLine[3] = 4;
  w.script.ReadColumn[3] = 9;
  w.script.Loop2Ran = false;
  w.ScreenEffects.fog = true;
  w.LightningBolts[2].active = true;
  w.Particles[9].active = true;
  w.ParticleSettings.active = true;
  w.FunctionSlots[4].name = "f";
  w.KeyTable[65].count = 3;
  w.TextMode.active = true;
  w.TextMode.flags.Set(1, 1, 1, 1);
  w.view.FadeState = "voll";
  w.MainQueue.push_back("x()");
  w.ScriptTimers[1].steps = 5;
  w.view.ShakeX = 3;
  w.view.ViewPush = {240, 0};

  // Runs on a world whose tables already hold records, so old contents have to be replaced and not
  // merely left unread.
  quenplay::ResetRunState(w);
  const World& r = w;
  EXPECT_TRUE(r.GameVars[7].name.empty());
  EXPECT_TRUE(r.Groups[3].name.empty());
  EXPECT_TRUE(r.TextLines[5].source.empty());
  EXPECT_EQ(r.TextLines[1].color, 0x00FF00u);
  EXPECT_EQ(r.TextLines[1000].color, 0x00FF00u);
  // Zoom and its target both become 80. If they differed, the character would not begin at rest.
  EXPECT_EQ(r.RoomChars[1].zoom, 80);
  EXPECT_EQ(r.RoomChars[1].zoomTarget, 80);
  EXPECT_EQ(r.RoomChars[2].zoom, 100);
  EXPECT_TRUE(r.ImagePool[4].name.empty());
  EXPECT_EQ(r.ImagePool[4].useCount, 0);
  EXPECT_TRUE(r.sound.SpeechHistory[1].name.empty());
  EXPECT_EQ(r.sound.EffectSlot, 3);
  EXPECT_TRUE(r.Inventories[2].names.empty());
  EXPECT_EQ(r.view.FocusCharacter, "\"none\"");
  EXPECT_TRUE(r.CutMode.running);
  EXPECT_FALSE(r.CutMode.skipping);
  EXPECT_EQ(r.CutMode.name, "intro");
  EXPECT_EQ(r.CutMode.line, 0);
  EXPECT_EQ(r.CutMode.column, 1);
  EXPECT_EQ(r.script.ReadLine[3], 0);
  // Lines restart at 0 but columns at 1, so a reset that zeroed both would fail here.
  EXPECT_EQ(r.script.ReadColumn[3], 1);
  EXPECT_TRUE(r.script.Loop2Ran);
  EXPECT_TRUE(r.ScreenEffects.postProcessing);  // 320-pixel-wide game
  EXPECT_FALSE(r.ScreenEffects.fog);
  EXPECT_FALSE(r.LightningBolts[2].active);
  EXPECT_FALSE(r.Particles[9].active);
  EXPECT_FALSE(r.ParticleSettings.active);
  EXPECT_TRUE(r.FunctionSlots[4].name.empty());
  EXPECT_EQ(r.KeyTable[65].count, -1);
  EXPECT_FALSE(r.TextMode.active);
  EXPECT_EQ(r.TextMode.flags.Get(1, 1, 1), -1);
  EXPECT_EQ(r.view.FadeState, "leer");
  EXPECT_TRUE(r.MainQueue.empty());
  EXPECT_EQ(r.ScriptTimers[1].steps, 0);
  EXPECT_EQ(r.view.ShakeX, 0);
  EXPECT_EQ(r.view.ViewPush, quenplay::IntPoint{});

  // Resetting the same world again shows that the flag is worked out anew from the current width:
  // on at 320, off at 640, with nothing carried over from the first reset.
  w.game.GameWidth = 640;
  quenplay::ResetRunState(w);
  EXPECT_FALSE(r.ScreenEffects.postProcessing);
}

// Covers state that must not survive into newly loaded data: a pending command, the console,
// languages, text entry and the step counters.
TEST(World, ResetBeforeLoad) {
  auto world = FreshWorld();
  World& w = *world;
  w.view.DeferredCommand = "loadroom (x)";
  w.view.DeferredCountdown = 3;
  w.Console.open = true;
  w.Console.log.push_back("old");
  w.Languages[3].name = "deutsch";
  w.Languages[0].speech.push_back("hello");
  w.EnterText.active = true;
  w.view.PanelClosing = true;
  w.step.StepRan = false;
  w.step.StepCounter = 17;

  quenplay::ResetBeforeLoad(w);
  EXPECT_TRUE(w.view.DeferredCommand.empty());
  EXPECT_EQ(w.view.DeferredCountdown, 0);
  // The 20 recent entries are not emptied but filled with a placeholder of 25 dashes.
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(w.RecentVars[i].name, std::string(25, '-'));
  EXPECT_FALSE(w.Console.open);
  EXPECT_TRUE(w.Console.log.empty());
  EXPECT_TRUE(w.Languages[3].name.empty());
  // Language 0 counts as a real slot, so its speech has to go too; a loop starting at 1 would
  // leave it behind.
  EXPECT_TRUE(w.Languages[0].speech.empty());
  EXPECT_FALSE(w.EnterText.active);
  EXPECT_FALSE(w.view.PanelClosing);
  // Goes back to true, not to false like the other flags here.
  EXPECT_TRUE(w.step.StepRan);
  EXPECT_EQ(w.step.StepCounter, 0);
}

// Frame grids and walk maps are allocated on first write, so both are filled before copying. A
// copy that shared those blocks would let edits reach the original.
TEST(World, CopiesAreDeep) {
  auto world = FreshWorld();
  world->Objects[1].frames[1][1].image1 = "a";
  world->Rooms[1].walkmap.cell(5, 5).blocked = 0;
  world->Rooms[1].walkmap.script(5, 5).push_back("x()");
  auto copy = std::make_unique<World>(*world);
  // Changes go to the copy and the checks read the original. Clearing the script list also shows
  // that the lists inside the cells are separate.
  copy->Objects[1].frames[1][1].image1 = "b";
  copy->Rooms[1].walkmap.cell(5, 5).blocked = 1;
  copy->Rooms[1].walkmap.script(5, 5).clear();
  const World& w = *world;
  EXPECT_EQ(w.Objects[1].frames[1][1].image1, "a");
  EXPECT_EQ(w.Rooms[1].walkmap.cell(5, 5).blocked, 0);
  EXPECT_EQ(w.Rooms[1].walkmap.script(5, 5).size(), 1u);
}

}  // namespace
