/*
 * Brings a World to its starting state in two stages around the loading of the game data, finds
 * slots by name and adds up memory use. ResetRunState must come after loading, because it copies
 * the text colour, start cutscene, game width and start zooms out of the loaded data. The lookups
 * share one search that reads through a const table, so searching creates no slots.
 */
#include "engine/world/world.h"

namespace quenplay {

namespace {

// Shared rule of the name lookups over a lazily grown table.
template <typename Table>
int FindByName(const Table& table, std::string_view name) {
  const int highest = table.HighestSlot();
  // An empty name can match an unused slot here first. With slots 1 to 4 all named, it falls
  // through and yields 5; when the highest slot is already kLast, the result is -1.
  for (int i = Table::kFirst; i <= highest; ++i) {
    if (table[i].name == name) return i;
  }
  // Slots above the highest created one are free.
  if (name.empty() && highest < Table::kLast) return highest + 1;
  return -1;
}

void ClearLanguage(RLang& language) { language = RLang{}; }

}  // namespace

std::size_t World::AllocatedBytes() const {
  std::size_t total = sizeof(World);
  total += Rooms.AllocatedBytes() + RoomChars.AllocatedBytes() + Characters.AllocatedBytes();
  total += Objects.AllocatedBytes() + Items.AllocatedBytes() + Cutscenes.AllocatedBytes();
  total += Images.AllocatedBytes() + Sounds.AllocatedBytes() + Music.AllocatedBytes() +
           Movies.AllocatedBytes();
  total += ImagePool.AllocatedBytes() + Fonts.AllocatedBytes();
  total += GameBools.AllocatedBytes() + GameVars.AllocatedBytes() +
           FunctionSlots.AllocatedBytes() + ScriptTimers.AllocatedBytes() +
           TextLines.AllocatedBytes() + TextMode.AllocatedBytes();
  total += Particles.AllocatedBytes();
  return total;
}

void ResetBeforeLoad(World& world) {
  world.view.DeferredCommand.clear();
  world.view.DeferredCountdown = 0;
  for (int i = 1; i <= 20; ++i) world.RecentVars[i].name = kNoRecentVar;
  world.Console = Rkonsole{};
  for (int i = 0; i <= 10; ++i) ClearLanguage(world.Languages[i]);
  world.EnterText.active = false;
  world.view.PanelClosing = false;
  world.step.StepRan = true;
  world.step.StepCounter = 0;
  world.UnsetWarnings.clear();
}

void ResetRunState(World& world) {
  for (int i = 1; i <= 25; ++i) world.Groups[i] = RGroup{};
  world.GameVars.Clear();
  for (int i = 1; i <= 1000; ++i) {
    world.TextLines[i] = RTextline{};
    // Set after the record is replaced, which would otherwise wipe the colour. The loop writes all
    // 1000 slots, so each of them exists afterwards.
    world.TextLines[i].color = world.game.InfotextColor;
  }
  // Characters is read through this const reference because non-const indexing would create the
  // slot.
  const World& read = world;
  for (int i = 1; i <= world.RoomCharCount; ++i) {
    Rroomchar& placed = world.RoomChars[i];
    // Zoom and target get the same value, so no character starts in the middle of a zoom change.
    placed.zoom = placed.zoomTarget = read.Characters[placed.charIndex].startZoom;
  }

  const int highestImage = world.ImagePool.HighestSlot();
  for (int i = -1; i <= highestImage; ++i) {
    // Only the name and use count are reset; the record's other fields keep their values.
    world.ImagePool[i].name.clear();
    world.ImagePool[i].useCount = 0;
  }
  for (int i = 0; i <= 11; ++i) world.sound.SpeechHistory[i].name.clear();
  world.sound.EffectSlot = 3;
  for (int i = 1; i <= kInventoriesPerOwner; ++i) world.Inventories[i] = Inventory{};
  world.script.HideInterface = true;
  world.view.FocusCharacter = kNoFocus;

  world.CutMode = Rcutmode{};
  world.CutMode.running = true;
  world.CutMode.name = world.game.StartCutscene;

  // Lines count from 0 and columns from 1, so this is the start of the first line for every
  // source. Function slot 100 reads at index 5 + 100 = 105, the last one.
  world.script.ReadLine.Fill(0);
  world.script.ReadColumn.Fill(1);
  world.script.MainScriptLine = 0;
  world.script.MainScriptColumn = 1;
  world.script.Loop2Ran = true;

  world.ScreenEffects = ScreenEffects{};
  // Must follow the assignment above, which replaces the whole struct. A width of 320 gives true,
  // 640 gives false.
  world.ScreenEffects.postProcessing = world.game.GameWidth == 320;

  world.LightningBolts.Fill(LightningBolt{});
  world.Particles.Clear();
  world.ParticleCursor = 1;
  world.ParticleSettings = ParticleEmitter{};

  world.FunctionSlots.Clear();
  world.KeyTable.Fill(KeyState{});
  world.TextMode.active = false;
  world.TextMode.rows.clear();
  world.TextMode.flags.Clear();
  // Input is accepted only in "voll", so it stays off until the fade state moves on.
  world.view.FadeState = "leer";
  world.MainQueue.clear();
  world.EnterExitQueue.clear();
  world.Loop1Queue.clear();
  world.Loop2Queue.clear();
  world.ScriptTimers.Clear();
  world.view.CharacterCache = CharacterCache{};

  world.view.ShakeX = 0;
  world.view.ShakeY = 0;
  world.view.ViewPush = IntPoint{};
}

int FindObjectIndex(const World& world, std::string_view name) {
  return FindByName(world.Objects, name);
}

int FindCharacterIndex(const World& world, std::string_view name) {
  return FindByName(world.Characters, name);
}

int FindRoomIndex(const World& world, std::string_view name) {
  return FindByName(world.Rooms, name);
}

}  // namespace quenplay
