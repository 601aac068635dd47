#pragma once
// The engine's world: every table of the running game and the engine's global state, as one
// object, so that a test can make a fresh one.
//
// Tables keep their names, index ranges and 1-based slots (Languages 0..10, ImagePool -1..15000,
// KeyTable 0..255). A slot is free when its name is empty. Capacities are limits, not
// preallocation: the big tables are SlotTables that create slot records when they are written
// and grow to the highest slot written, and the big parts of records (frame grids, walk grids,
// row flags) are allocated on first write, so a fresh World costs a few hundred kilobytes.
//
// Loops over the used part of a table run to its count where it has one (RoomCount,
// RoomCharCount, ItemCount, ObjectCount, CharacterCount, CutsceneCount, FontCount; ImageCount
// and SoundCount are 10 above the number of images and sounds, and every search of Images,
// Sounds and ImagePool runs over 1..ImageCount or 1..SoundCount) and otherwise to the table's
// HighestSlot(). Loops and lookups read through a const World (std::as_const), because a
// write access creates the slot.
//
// Scalar globals are grouped: game (settings from the game data), view (room shown, fades,
// camera, interface rooms), pointer, speech, menu, step, script (reader and scheduler), sound,
// targets (render-target indexes).
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/world/characters.h"
#include "engine/world/gamesettings.h"
#include "engine/world/input.h"
#include "engine/world/interpreter.h"
#include "engine/world/media.h"
#include "engine/world/objects.h"
#include "engine/world/rooms.h"
#include "engine/world/screeneffects.h"
#include "engine/world/sound.h"
#include "engine/world/tables.h"
#include "engine/world/worldstate.h"

namespace quenplay {

struct World {
  // Game definitions and placements (filled by the loader).
  // Notes the rooms written since the logic step last looked (RoomObjectWatch).
  JournaledSlotTable<Rroom, 1, 1000> Rooms;
  int RoomCount = 0;
  SlotTable<Rroomchar, 1, 300> RoomChars;
  int RoomCharCount = 0;
  SlotTable<Rcharacter, 1, 300> Characters;
  int CharacterCount = 0;
  SlotTable<Robj, 1, 2000> Objects;
  int ObjectCount = 0;
  SlotTable<RItem, 1, 1000> Items;
  int ItemCount = 0;
  SlotTable<Rcutscene, 1, kNamedScripts> Cutscenes;
  int CutsceneCount = 0;
  Rmouse MouseCursors;
  FixedArray<Rcommand, 1, 20> Commands;

  // Media.
  Rmediaspeicher Images;
  Rmediaspeicher Sounds;
  Rmediaspeicher Music;
  Rmediaspeicher Movies;
  int ImageCount = 10;
  int SoundCount = 10;
  int MusicCount = 0;
  SlotTable<Rimages, -1, kMediaEntries> ImagePool;
  SlotTable<BitmapFont, 1, kFontSlots> Fonts;
  int FontCount = 0;
  int BuiltInFontLineHeight = 0;  // cell height of the built-in font minus 2

  // The interpreter's tables.
  SlotTable<RGamebool, 1, 1000> GameBools;
  SlotTable<Rgameint, 1, 3000> GameVars;
  FixedArray<Rrecentnum, 1, 20> RecentVars;
  StringList UnsetWarnings;
  SlotTable<Rfunction, 1, kFunctionSlots> FunctionSlots;
  SlotTable<ScriptTimer, 1, 100> ScriptTimers;
  SlotTable<RTextline, 1, 1000> TextLines;
  Rtextmode TextMode;
  FixedArray<std::string, 1, kSceneRows> TextRows;  // the offered rows, each "row number + text"
  Rcutmode CutMode;
  Entertextstuff EnterText;
  StringList MainQueue;
  StringList Loop1Queue;
  StringList Loop2Queue;
  StringList EnterExitQueue;
  FixedArray<RGroup, 1, 25> Groups;
  FixedArray<RLang, 0, 10> Languages;
  FixedArray<Inventory, 1, kInventoriesPerOwner> Inventories;
  FixedArray<MainBrace, 1, 100> MainBraceTable;

  // Effects, particles and lightning.
  ::quenplay::ScreenEffects ScreenEffects;
  ParticleEmitter ParticleSettings;
  SlotTable<Particle, 1, kParticles> Particles;
  int ParticleCursor = 1;  // next slot to fill, cycling 1..500
  int ParticlePreRun = 0;  // extra passes of the particle stage
  FixedArray<LightningBolt, 1, kLightningBolts> LightningBolts;

  // Input and the built-in screens.
  FixedArray<KeyState, 0, 255> KeyTable;
  Rkonsole Console;
  FixedArray<std::string, 1, 10> SaveSlotNames;

  GameSettings game;
  ViewState view;
  PointerState pointer;
  SpeechState speech;
  MenuState menu;
  StepState step;
  ScriptState script;
  SoundState sound;
  RenderTargets targets;

  // Bytes held by the tables' records and lazily allocated parts (not counting the text held
  // by strings and lists): shows what the representation costs.
  std::size_t AllocatedBytes() const;
};

// Start-up's resets of the world before the game data is read: deferred command, RecentVars,
// the console, the language lists, the text entry, the panel flag and the step counters.
void ResetBeforeLoad(World& world);

// Start-up's run-time reset after the game data is read: groups, variables and text slots
// (colour InfotextColor), placed characters' zoom, then the image pool, speech history,
// inventories, focus, the start cutscene as the running cutscene, read positions, screen
// effects (post-processing only for 320-pixel-wide games), lightning, particles, function
// slots, key table, text scene and row flags, fade state, queues, timers, character cache and
// the screen offsets. The super-8 line positions are left for start-up to randomise.
void ResetRunState(World& world);

// Index of the first slot whose name equals name exactly (callers pass lower-case names), or
// -1 when none matches; an empty name matches the first free slot.
int FindObjectIndex(const World& world, std::string_view name);
int FindCharacterIndex(const World& world, std::string_view name);
int FindRoomIndex(const World& world, std::string_view name);

}  // namespace quenplay
