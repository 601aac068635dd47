/*
 * Writes a parsed SaveGameData into the live World, one helper per group of sections, all called
 * from ApplySaveGame. ResetForLoad has to come first, because the helpers after it fill the
 * emptied tables from slot 1 or look for free slots in them. Most values are plain copies; walk
 * sounds and particles also go through the host as script commands, and sounds are stopped through
 * it. Live tables mostly count from 1 while the saved arrays count from 0, hence the many n - 1
 * indexes. Tables that overflow are reported in a shared list of notes, which ApplySaveGame
 * returns.
 */
#include "engine/saves/saveapply.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

// Slot limits for what a save may fill. The notes about dropped timers and variables spell out 100
// and 3000 as text, so a changed limit needs its message changed too.
constexpr int kVariables = 3000;
constexpr int kTimers = 100;
constexpr int kTextSlots = 1000;
constexpr int kGroups = 25;
constexpr int kSpeechStreams = 10;
constexpr int kEffectStreams = 5;

// Index of each name of a table (the first slot of a name wins, as the linear lookups find).
template <typename Table>
std::unordered_map<std::string_view, int> NameIndex(const Table& table) {
  // The keys are views of the names inside the table, so the index is usable only while those rows
  // keep their names.
  std::unordered_map<std::string_view, int> index;
  // A negative HighestSlot cast to size_t would become a huge reservation, so it is held at 0.
  index.reserve(static_cast<std::size_t>(table.HighestSlot() > 0 ? table.HighestSlot() : 0));
  for (int i = Table::kFirst; i <= table.HighestSlot(); ++i) {
    if (!table[i].name.empty()) index.emplace(table[i].name, i);
  }
  return index;
}

// A miss is -1 rather than 0, so that a table whose first slot is 0 can still report that slot.
int Find(const std::unordered_map<std::string_view, int>& index, const std::string& name) {
  const auto found = index.find(name);
  return found == index.end() ? -1 : found->second;
}

void ResetForLoad(World& world, SaveLoadHost& host) {
  const World& read = world;
  for (int i = 1; i <= read.RoomChars.HighestSlot(); ++i) {
    if (!read.RoomChars[i].name.empty()) world.RoomChars[i].talkTime = 0;
  }
  ScriptState& script = world.script;
  script.WaitMain = 0;
  // Only loop1 has its column put back here; the columns of function slots are set when
  // ApplyScriptTables fills them.
  script.ReadColumn[kSourceLoop1] = 1;
  script.WaitLoop1 = 0;
  script.WaitLoop2 = 0;
  script.PendingAction.clear();
  world.speech.NarratorTime = 0;
  for (int n = 1; n <= kEffectStreams; ++n) host.StopSound(read.sound.EffectChannels[n].stream);
  for (int n = 1; n <= kSpeechStreams; ++n) host.StopSound(read.sound.SpeechHistory[n].stream);
  for (int n = 1; n <= read.Particles.HighestSlot(); ++n) world.Particles[n].active = false;
  world.CutMode.skipping = false;
  world.CutMode.deferredMusic.clear();
  world.CutMode.deferredRoom.clear();
  // Slots are emptied in place: a load can run from inside a function slot or a timer, whose
  // records must stay where they are.
  for (int n = 1; n <= read.FunctionSlots.HighestSlot(); ++n) world.FunctionSlots[n] = Rfunction{};
  // Variables are refilled from slot 1 upwards, so without this a save with fewer of them would
  // leave old ones behind the last one loaded. The timers below depend on the same clearing.
  for (int n = 1; n <= read.GameVars.HighestSlot(); ++n) world.GameVars[n] = Rgameint{};
  for (int n = 1; n <= 20; ++n) world.RecentVars[n].name = kNoRecentVar;
  for (int n = 1; n <= kGroups; ++n) world.Groups[n] = RGroup{};
  for (int n = 1; n <= read.ScriptTimers.HighestSlot(); ++n) world.ScriptTimers[n] = ScriptTimer{};
}

// Both lists are replaced as a whole, never merged: an empty saved inventory empties the live one,
// and names and counts stay in step as they were saved.
void FillInventory(StringList& names, IntList& counts, const SavedInventory& saved) {
  names = saved.names;
  counts = saved.counts;
}

void ApplyHead(World& world, const SavedHead& head, std::vector<std::string>& notes) {
  ViewState& view = world.view;
  view.FocusCharacter = head.focus;
  view.PreviousFocus = head.previousFocus;
  view.CurrentRoom = head.currentRoom;
  // An absent optional value leaves the running game's setting as it is; the inventory number must
  // also lie within 1..kInventoriesPerOwner.
  if (head.musicVolumeTarget) world.sound.MusicVolumeTarget = *head.musicVolumeTarget;
  if (head.currentInventory && *head.currentInventory >= 1 &&
      *head.currentInventory <= kInventoriesPerOwner) {
    view.CurrentInventory = *head.currentInventory;
  }
  world.speech.NarratorFont = head.narratorFont;
  view.FadeStyle = head.fadeStyle;
  world.speech.TextOn = head.textOn;
  world.speech.TextSpeed = head.textSpeed;
  world.game.OfftextColor = head.offtextColor;
  world.game.TaskbarOn = head.taskbarOn;
  world.game.ActionTextShown = head.actionTextShown;
  int slot = 0;
  for (const ScriptTimer& timer : head.timers) {
    // The test comes before the increment, so slots 1 to 100 are filled; a 101st timer finds slot
    // at 100, adds one note and ends the loop.
    if (slot == kTimers) {
      notes.push_back("Save game: more than 100 timers; the rest were dropped.");
      break;
    }
    world.ScriptTimers[++slot] = timer;
  }
  world.TextMode.active = head.sceneActive;
  world.TextMode.level = head.sceneLevel;
  world.TextMode.scene = head.sceneName;
  world.TextMode.state = 1;
  for (int n = 1; n <= kInventoriesPerOwner; ++n) {
    // Inventory 1 comes from head.inventories[0]. The saved array has five entries, so
    // kInventoriesPerOwner must not grow past that without it.
    Inventory& inventory = world.Inventories[n];
    FillInventory(inventory.names, inventory.counts,
                  head.inventories[static_cast<std::size_t>(n - 1)]);
  }
}

void ApplyScriptTables(World& world, const SaveGameData& data, std::vector<std::string>& notes) {
  for (const SavedRowFlags& saved : data.rowFlags) {
    const int s = saved.script;
    // Every level and row of a named script is overwritten, with level 1, row 1 coming from
    // flags[0][0]. Scripts the save does not list keep their flags.
    for (int level = 1; level <= kSceneLevels; ++level) {
      for (int row = 1; row <= kSceneRows; ++row) {
        world.TextMode.flags.Set(
            s, level, row,
            saved.flags[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(row - 1)]);
      }
    }
  }
  for (const auto& [slot, value] : data.bools) world.GameBools[slot].value = value;
  int slot = 0;
  for (const Rgameint& variable : data.variables) {
    if (slot == kVariables) {
      notes.push_back("Save game: more than 3000 variables; the rest were dropped.");
      break;
    }
    world.GameVars[++slot] = variable;
  }
  // Built once, so each saved function costs one hash lookup instead of a scan of all scripts. The
  // loop below only reads Cutscenes, which keeps the index's views valid.
  const auto scripts = NameIndex(std::as_const(world).Cutscenes);
  for (const auto& [name, count] : data.functions) {
    const World& read = world;
    bool taken = false;
    int free = 0;
    // One scan looks for a slot already holding this name and remembers the first empty one. With
    // saved names a, b, a, the first two take slots 1 and 2 and the third is skipped, so the first
    // count wins. An empty name matches an empty slot and so also counts as taken. When no slot is
    // free the function is dropped without a note.
    for (int n = 1; n <= kFunctionSlots && !taken; ++n) {
      taken = read.FunctionSlots[n].name == name;
      if (free == 0 && read.FunctionSlots[n].name.empty()) free = n;
    }
    if (taken || free == 0) continue;
    // Looked up before the slot is touched, so a function whose script is unknown uses up no slot.
    const int s = Find(scripts, name);
    if (s < 0) continue;
    Rfunction& function = world.FunctionSlots[free];
    function = Rfunction{};
    function.name = name;
    function.count = count;
    function.lines = read.Cutscenes[s].script;
    world.script.ReadLine[kSourceFunctionBase + free] = 0;
    world.script.ReadColumn[kSourceFunctionBase + free] = 1;
  }
  for (const SavedTextSlot& saved : data.texts) {
    if (saved.slot < 1 || saved.slot > kTextSlots) continue;
    RTextline& t = world.TextLines[saved.slot];
    t.active = saved.active;
    t.source = saved.source;
    t.shown = saved.shown;
    t.x = static_cast<float>(saved.x);
    t.y = static_cast<float>(saved.y);
    t.font = saved.font;
    t.color = saved.colour;
    t.layer = saved.layer;
    t.room = saved.room;
    t.targetX = saved.targetX;
    t.targetY = saved.targetY;
    t.hiding = saved.hiding;
    t.align = saved.align;
    // A save without a move speed leaves the slot's present one, unlike the other fields, which
    // are overwritten.
    if (saved.moveSpeed) t.moveSpeed = *saved.moveSpeed;
  }
  for (const auto& [slot, state] : data.items) {
    world.Items[slot].state = state;
    // The save holds a single state per item, so states still queued in the running game are
    // cleared; otherwise they would remain queued behind the loaded state.
    world.Items[slot].nextStates.Fill(0);
  }
}

// Rows of "2" block the whole row; other rows give one cell a character, "1" blocked.
void ApplyWalkmap(Walkmap& map, const SavedWalkmap& saved) {
  // The older layout covers 48 rows of 72 cells; cells outside that corner are not written and
  // keep their present value.
  const int rows = saved.older ? 48 : Walkmap::kHeight;
  const int columns = saved.older ? 72 : Walkmap::kWidth;
  // Where each row's cells are in the line; a row of "2" reads from a row of blocked cells.
  // The reader has checked that the line is whole, so the grid is filled column by column, as
  // it is stored, without a test per cell.
  static const std::string kBlockedRow(Walkmap::kWidth, '1');
  const std::string_view line = saved.line;
  std::array<const char*, Walkmap::kHeight> rowCells{};
  std::size_t pos = 0;
  for (int y = 0; y < rows; ++y) {
    // Rows vary in length, so each start depends on the rows before it. In an older line beginning
    // with "2", row 0 points at kBlockedRow and uses one character; if row 1 is given by cells it
    // starts at 1, and row 2 then starts at 73.
    if (pos < line.size() && line[pos] == '2') {
      rowCells[static_cast<std::size_t>(y)] = kBlockedRow.data();
      ++pos;
    } else {
      rowCells[static_cast<std::size_t>(y)] = line.data() + pos;
      pos += static_cast<std::size_t>(columns);
    }
  }
  // A line shorter than its rows demand is rejected before any cell is read, which leaves the
  // whole map unchanged.
  if (pos > line.size()) return;
  for (int x = 0; x < columns; ++x) {
    // EditColumn counts columns from 1, while the returned cells and rowCells count from 0.
    WalkmapCell* column = map.EditColumn(x + 1);
    for (int y = 0; y < rows; ++y) {
      // Any character other than "1" makes the cell free.
      column[y].blocked = rowCells[static_cast<std::size_t>(y)][x] == '1';
    }
  }
}

// Reads three optionals from `values`, in the order red, green, blue; a channel that is not given
// keeps its value. Callers split an array of six by passing data() and data() + 3, so the pointer
// must have three entries after it.
template <typename Rgb>
void SetChannels(Rgb& colour, const std::optional<int>* values) {
  using Channel = decltype(colour.r);
  if (values[0]) colour.r = static_cast<Channel>(*values[0]);
  if (values[1]) colour.g = static_cast<Channel>(*values[1]);
  if (values[2]) colour.b = static_cast<Channel>(*values[2]);
}

void ApplyRooms(World& world, const SaveGameData& data) {
  for (const SavedRoom& saved : data.rooms) {
    Rroom& room = world.Rooms[saved.slot];
    room.scrollX = saved.scrollX;
    room.scrollY = saved.scrollY;
    room.targetScrollX = saved.targetScrollX;
    room.targetScrollY = saved.targetScrollY;
    // For rooms the target comes first in the six values and the current light second; for
    // characters it is the other way round, tint before tint target.
    SetChannels(room.lightTarget, saved.light.data());
    SetChannels(room.light, saved.light.data() + 3);
    ApplyWalkmap(room.walkmap, saved.walkmap);
  }
  for (const SavedObject& saved : data.objects) {
    // Room and slot are used as they stand; the names were resolved to slots while the save was
    // read.
    Rroomobj& o = world.Rooms[saved.room].objects[saved.slot];
    o.state = saved.state;
    o.pendingState = saved.pendingState;
    if (saved.Given(SavedObject::kTargetX)) o.targetX = saved.targetX;
    if (saved.Given(SavedObject::kTargetY)) o.targetY = saved.targetY;
    if (saved.Given(SavedObject::kX)) o.x = saved.x;
    if (saved.Given(SavedObject::kY)) o.y = saved.y;
    // The order must match SavedObject::tints, because k picks the channel, the saved value and
    // the bit together: k = 3 is the red of the tint target and tests bit kTints + 3, which is 7.
    int* const channels[6] = {&o.tint.r,       &o.tint.g,       &o.tint.b,
                              &o.tintTarget.r, &o.tintTarget.g, &o.tintTarget.b};
    for (int k = 0; k < 6; ++k) {
      if (saved.Given(SavedObject::kTints + k))
        *channels[k] = saved.tints[static_cast<std::size_t>(k)];
    }
    if (saved.Given(SavedObject::kSpeed)) o.speed = saved.speed;
    // Queued states have no bit in `given`, so they are replaced for each saved object, by zeros
    // if the save left them at their default.
    for (int q = 1; q <= 10; ++q)
      o.nextStates[q] = saved.nextStates[static_cast<std::size_t>(q - 1)];
  }
}

void ApplyGroupsAndCharacters(World& world, const SaveGameData& data, SaveLoadHost& host) {
  for (const SavedGroup& saved : data.groups) {
    if (saved.slot < 1 || saved.slot > kGroups) continue;
    RGroup& group = world.Groups[saved.slot];
    group.name = saved.name;
    for (int m = 1; m <= kGroupMembers; ++m) {
      group.members[m] = saved.members[static_cast<std::size_t>(m - 1)];
    }
  }
  for (const SavedCharacter& saved : data.characters) {
    const int i = saved.slot;
    Rroomchar& c = world.RoomChars[i];
    c.room = saved.room;
    c.x = saved.x;
    c.y = saved.y;
    c.walkTargetX = saved.walkTargetX;
    c.walkTargetY = saved.walkTargetY;
    c.pendingDirection = saved.pendingDirection;
    // A command waiting for the end of a walk from before the load must not be left attached to
    // the restored walk target.
    c.arriveCommand.clear();
    c.direction = static_cast<std::uint8_t>(saved.direction);
    c.animation = saved.animation;
    SetChannels(c.tint, saved.tints.data());
    SetChannels(c.tintTarget, saved.tints.data() + 3);
    if (saved.font) c.font = *saved.font;
    // Without a saved zoom target, the start zoom of the character's definition is used, found
    // through charIndex.
    c.zoomTarget = saved.zoomTarget ? *saved.zoomTarget
                                    : std::as_const(world).Characters[c.charIndex].startZoom;
    if (!saved.walkSound.empty()) {
      host.ExecuteScriptCommand("setwalksound (" + saved.name + " ; " + saved.walkSound + ")");
    }
    // The script command above runs against the same world, so the record is fetched again and `c`
    // is not used beyond this point.
    Rroomchar& after = world.RoomChars[i];
    // The zoom jumps straight to its target, so a loaded character does not visibly grow or shrink
    // into place.
    after.zoom = after.zoomTarget;
    after.walkedTarget = IntPoint{99, 99};
    for (int q = 1; q <= 10; ++q)
      after.nextAnims[q] = saved.nextAnims[static_cast<std::size_t>(q - 1)];
    // Only the first inventory's scroll position is saved; the others go back to their first
    // entry.
    after.invFirst.Fill(1);
    after.invFirst[1] = saved.firstShown;
    for (int n = 1; n <= kInventoriesPerOwner; ++n) {
      FillInventory(after.inventories[n], after.counts[n],
                    saved.inventories[static_cast<std::size_t>(n - 1)]);
    }
  }
}

void ApplyEmitter(World& world, const SavedEmitter& saved, SaveLoadHost& host) {
  ParticleEmitter& p = world.ParticleSettings;
  p.active = saved.active;
  p.rate = saved.rate;
  p.speed = saved.speed;
  p.direction = saved.direction;
  p.variance = saved.variance;
  p.object = saved.object;
  p.states = saved.states;
  p.spin = saved.spin;
  p.counter = saved.counter;
  p.windTargetX = saved.windTargetX;
  p.windTargetY = saved.windTargetY;
  p.windX = saved.windX;
  p.windY = saved.windY;
  const std::string& object = std::as_const(world).Objects[saved.object].name;
  // "nix" stands in the command for no object, both for a number below 1 and for an object slot
  // without a name.
  const std::string name = saved.object >= 1 && !object.empty() ? object : "nix";
  host.ExecuteScriptCommand("setparticles (" + name + ";" + std::to_string(saved.speed) + ";" +
                            std::to_string(151 - saved.rate) + ";" +
                            std::to_string(saved.direction) + ";" + std::to_string(saved.spin) +
                            ";" + std::to_string(saved.variance) + ")");
}

// Heat bands of 1 to 10 rows of kind 0..2, never 2 right after 0 nor 0 right after 2.
void BuildHeatBands(World& world, bool flat, SaveLoadHost& host) {
  ScreenEffects& e = world.ScreenEffects;
  // One row more than the game height, so a height of 200 gives 201 bands; a height of 0 or less
  // still gives one. heatRows has to stay equal to the vector's size.
  const int rows = world.game.GameHeight > 0 ? world.game.GameHeight + 1 : 1;
  e.heatRowBands.assign(static_cast<std::size_t>(rows), 0);
  e.heatRows = rows;
  if (flat) return;
  int kind = host.Random(3);
  int row = 0;
  while (row < rows) {
    const int run = 1 + host.Random(10);
    // The second condition cuts the last run short at the final row, so nothing is written past
    // the vector.
    for (int k = 0; k < run && row < rows; ++k, ++row) {
      e.heatRowBands[static_cast<std::size_t>(row)] = static_cast<std::uint8_t>(kind);
    }
    int next = host.Random(3);
    // Kinds 0 and 2 only meet through 1: a 2 drawn after a 0 becomes 1, as does a 0 drawn after a
    // 2. Repeating the same kind is allowed and makes a longer band.
    if ((kind == 0 && next == 2) || (kind == 2 && next == 0)) next = 1;
    kind = next;
  }
}

void ApplyEffects(World& world, const SaveGameData& data, SaveLoadHost& host) {
  ScreenEffects& e = world.ScreenEffects;
  const SavedEffects& s = data.effects;
  e.motionBlur = false;
  e.motionCapture = false;
  e.postProcessing = s.postProcessing;
  e.fog = s.fog;
  e.fogTarget = s.fogTarget;
  e.fogColour = s.fogColour;
  e.fogFade = s.fogFade;
  e.noise = s.noise;
  e.noiseTarget = s.noiseTarget;
  e.noiseCurrent = s.noiseCurrent;
  e.noiseFade = s.noiseFade;
  e.noiseFrame = s.noiseFrame;
  e.colourNoise = s.colourNoise;
  e.colourNoiseTarget = s.colourNoiseTarget;
  e.colourNoiseCurrent = s.colourNoiseCurrent;
  e.colourNoiseFade = s.colourNoiseFade;
  e.colourNoiseFrame = s.colourNoiseFrame;
  e.scanlines = s.scanlines;
  e.scanlinesStrength = s.scanlinesStrength;
  e.monitor = s.monitor;
  e.monitorStrength = s.monitorStrength;
  e.monitorOffset = s.monitorOffset;
  e.monitorFrame = s.monitorFrame;
  e.super8 = s.super8;
  e.super8Flicker = s.super8Flicker;
  e.slowMotion = s.slowMotion;
  e.slowMotionTarget = s.slowMotionTarget;
  e.slowMotionLevel = s.slowMotionLevel;
  e.slowMotionFade = s.slowMotionFade;
  e.lastTimerSpeed = s.lastTimerSpeed;
  e.flip = s.flip;
  e.mirror = s.mirror;
  e.pixelate = s.pixelate;
  e.pixelateLevel = s.pixelateLevel;
  e.bloom = s.bloom;
  e.bloomStrength = s.bloomStrength;
  e.bloomKind = s.bloomKind;
  e.bloomFade = s.bloomFade;
  e.bloomRising = s.bloomRising;
  e.bloomLevel = s.bloomLevel;
  e.heat = s.heat;
  e.heatFlatBand = s.heatFlatBand;
  e.motionBlur = s.motionBlur;
  e.motionAlpha = s.motionAlpha;
  e.drugged = s.drugged;
  e.druggedStrength = s.druggedStrength;
  e.underwater = s.underwater;

  // From here on, effects that are on get their working state restarted, since the save holds
  // their settings but not that state. This must follow the copying above, which sets the flags
  // tested here.
  if (e.postProcessing) {
    e.postReady = false;
    e.postWarmup = 0;
  }
  if (e.super8) {
    for (int n = 1; n <= 3; ++n) {
      // Random needs a range of at least 1, so a width that is not set falls back to 1.
      e.super8LineX[n] = host.Random(world.game.GameWidth > 0 ? world.game.GameWidth : 1);
      e.super8LineSpeed[n] = 0;
    }
    e.super8ScratchCountdown = 5;
    e.super8FlickerStep = 1;
    // Replaces the saved flicker value copied above, so it counts only when super8 is off.
    e.super8Flicker = 1;
  }
  if (e.heat) BuildHeatBands(world, e.heatFlatBand, host);
  if (e.motionBlur) {
    e.motionSlot = 1;
    e.motionCount = 0;
    e.motionCapture = false;
  }
  if (e.underwater) e.underwaterPhase = 1;
  // Cleared even when the drugged effect is off, so that no distortion from before the load is
  // left over.
  e.quadOffsets.Fill(IntPoint{});
  e.quadTargets.Fill(IntPoint{});
  if (e.drugged) e.quadSettled = false;
  world.step.TimerSpeed = s.timerSpeed;
  world.targets.CanvasAntialias = s.antialias;

  e.classicDark = data.zoom.classicDark;
  e.zoom = data.zoom.zoom;
  e.zoomX = data.zoom.zoomX;
  e.zoomY = data.zoom.zoomY;
  e.zoomTarget = data.zoom.zoomTarget;
  e.zoomPercent = data.zoom.zoomPercent;

  for (int n = 1; n <= kLightningBolts; ++n) {
    const SavedBolt& saved = data.bolts[static_cast<std::size_t>(n - 1)];
    LightningBolt& bolt = world.LightningBolts[n];
    bolt.active = saved.active;
    bolt.x1 = saved.x1;
    bolt.y1 = saved.y1;
    bolt.x2 = saved.x2;
    bolt.y2 = saved.y2;
    bolt.interval = saved.interval;
    bolt.spread = saved.spread;
    bolt.count = saved.count;
    bolt.colour = saved.colour;
  }
}

}  // namespace

void TranslateCommandTexts(World& world) {
  const int language = world.script.LanguageIndex;
  const StringList& origin = std::as_const(world).Languages[0].kommandos;
  const StringList& target = std::as_const(world).Languages[language].kommandos;
  // The first origin entry matching `written` decides, and its position selects the translation.
  // Language 0 shows the origin's own spelling. If the match is at position 3 and the target list
  // has only three entries, `shown` keeps its old text.
  const auto translate = [&](const std::string& written, std::string& shown) {
    for (std::size_t k = 0; k < origin.size(); ++k) {
      if (!common::SameText(origin[k], written)) continue;
      if (language == 0) {
        shown = origin[k];
      } else if (k < target.size()) {
        shown = target[k];
      }
      return;
    }
  };
  GameSettings& game = world.game;
  // The lookup uses the stored origin text, not the shown one; a text already translated would no
  // longer be found in the origin list at the next change of language.
  translate(game.WalkTextOrigin, game.WalkText);
  translate(game.LinkTextOrigin, game.LinkText);
  translate(game.GiveLinkTextOrigin, game.GiveLinkText);
  for (int n = 1; n <= 20; ++n) translate(world.Commands[n].text2, world.Commands[n].text);
}

// The walk maps in `data` are views into the bytes read, so those bytes must outlive this call.
std::vector<std::string> ApplySaveGame(World& world, const SaveGameData& data, SaveLoadHost& host) {
  std::vector<std::string> notes;
  ResetForLoad(world, host);
  ApplyHead(world, data.head, notes);
  ApplyScriptTables(world, data, notes);
  ApplyRooms(world, data);
  ApplyGroupsAndCharacters(world, data, host);
  ApplyEmitter(world, data.emitter, host);
  ApplyEffects(world, data, host);
  // The index must be stored before the texts are translated, as TranslateCommandTexts reads it
  // from the world. Outside 0..10, both the language and the shown texts stay as they are.
  if (data.languageIndex >= 0 && data.languageIndex <= 10) {
    world.script.LanguageIndex = data.languageIndex;
    TranslateCommandTexts(world);
  }
  world.view.RunningFactor = data.runningFactor;
  return notes;
}

}  // namespace quenplay
