/*
 * Turns names from script arguments into slots and definitions, and applies the state changes that
 * several character commands have in common. Lookups report a miss as -1 and leave the reaction to
 * the caller. The cell size is shared state in the world: each call replaces it, so a command that
 * deals with two rooms leaves behind the size it set last.
 */
#include "engine/script/characters/characterhelpers.h"

#include <algorithm>

#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {

double SetCellSizeFor(World& world, int room) {
  const World& read = world;
  const bool fine = read.Rooms[room].doubleWalkmap;
  world.game.CurrentCellSize = fine ? read.game.FineCellSize : read.game.CellSize;
  return world.game.CurrentCellSize;
}

double SetCellSizeFor(World& world, std::string_view roomName) {
  return SetCellSizeFor(world, FindRoomInCount(world, roomName));
}

// An empty name comes back as an empty string, not as nothing, so callers test for both.
std::optional<std::string> CharacterName(Interpreter& interpreter, const CommandCall& call,
                                         int n) {
  const World& w = interpreter.world();
  std::string name = NameArgument(interpreter, call, n);
  if (name == "self") {
    const int self = w.script.SelfChar;
    name = self != -1 ? w.RoomChars[self].name : w.view.FocusCharacter;
  }
  if (name == kNoFocus) return std::nullopt;
  return name;
}

namespace {

// Slot 0 is never searched, and an empty name gives -1 at once because a slot without a name would
// otherwise match it. The smaller of count and highest slot ends the search: count 5 with highest
// slot 3 stops at 3.
template <typename Table>
int FindInCount(const Table& table, int count, std::string_view name) {
  if (name.empty()) return -1;
  const int last = std::min(count, table.HighestSlot());
  for (int i = 1; i <= last; ++i) {
    if (table[i].name == name) return i;
  }
  return -1;
}

}  // namespace

int FindRoomInCount(const World& world, std::string_view name) {
  return FindInCount(world.Rooms, world.RoomCount, name);
}

int FindCharacterInCount(const World& world, std::string_view name) {
  return FindInCount(world.RoomChars, world.RoomCharCount, name);
}

const Rcharacter& DefinitionOf(const World& world, int v) {
  return world.Characters[world.RoomChars[v].charIndex];
}

bool AnimationExists(const Rcharacter& definition, int animation) {
  if (animation < 1 || animation > kAnimations) return false;
  const Rframe& first = definition.frames[animation][1];
  return !first.image1.empty() || !first.image2.empty();
}

void DropQueuedAnimations(Rroomchar& c) {
  c.nextAnims.Fill(0);
  if (c.resumeAnimation > 0) c.resumeAnimation = 0;
}

void WalkWait(Interpreter& interpreter, int v) {
  World& w = interpreter.world();
  ScriptState& s = w.script;
  Rroomchar& c = w.RoomChars[v];
  // A text scene holds the main wait whatever else is running, while a cutscene does so only when
  // the command comes from no function, loop or main script.
  if ((w.CutMode.running && !s.InFunction && !s.InLoop1 && !s.InLoop2 && !s.InMainScript) ||
      w.TextMode.active) {
    s.WaitMain = -1;
    c.waitRelease[kReleaseMain] = 1;
  }
  // A function holds only its own slot here and returns, even if loop flags are set too.
  if (s.InFunction) {
    if (w.FunctionSlots.InRange(s.FunctionSlot)) {
      w.FunctionSlots[s.FunctionSlot].wait = -1;
      c.waitRelease[kReleaseFunctionBase + s.FunctionSlot] = 1;
    }
    return;
  }
  // The tests from here on are independent, so one walk can hold several sources.
  if (s.InLoop1) {
    s.WaitLoop1 = -1;
    c.waitRelease[kReleaseLoop1] = 1;
  }
  if (s.InLoop2) {
    s.WaitLoop2 = -1;
    c.waitRelease[kReleaseLoop2] = 1;
  }
  if (s.InMainScript) {
    s.WaitMainScript = -1;
    c.waitRelease[kReleaseMainScript] = 1;
  }
}

}  // namespace quenplay::script
