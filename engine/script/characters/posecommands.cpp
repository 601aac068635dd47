// lookto, setchar, setfocus, runspeed, loadchar and switchchar: facing, animations, the
// player's character, the running speed, picture preloading and swapping two characters.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/characters/charactercommands.h"
#include "engine/script/characters/characterhelpers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "engine/script/values/lookups.h"

namespace quenplay::script {

namespace {

// Both flags count: with skipping set but no cutscene running the answer is false.
bool Skipping(const World& w) { return w.CutMode.running && w.CutMode.skipping; }

// An action word: an extra animation's name becomes its number (1..20, the first match).
std::string ActionNumber(const Rcharacter& definition, std::string word) {
  // A word that names no extra animation comes back unchanged, so a plain number passes straight
  // through.
  for (int k = 1; k <= kExtraAnimations; ++k) {
    if (definition.extraNames[k] == word) return std::to_string(k);
  }
  return word;
}

// Facing 1..4 of a character at (x, y) pixels looking at cell (tx, ty).
int FacingTowards(double x, double y, int tx, int ty, double size) {
  // Pixels become a fractional cell position that counts from 1, and the axis with the larger
  // distance decides; a tie goes to the horizontal. With size 10, (50, 50) is (6, 6), so cell (9,
  // 8) lies 3 right and 2 down and gives 3. Facings are 1 down, 2 up, 3 right, 4 left.
  const double fx = x / size + 1.0;
  const double fy = y / size + 1.0;
  if (std::abs(tx - fx) >= std::abs(ty - fy)) return tx >= fx ? 3 : 4;
  return ty >= fy ? 1 : 2;
}

}  // namespace

// Sets a facing given as a digit 1 to 4 or as the character to look at. Everything that can fail
// runs before direction is written, so a failed call leaves both direction and resumeAnimation
// alone.
CommandResult LookToCommand(Interpreter& interpreter, const CommandCall& call) {
  const CharacterArg who = CharacterArgument(interpreter, call, 1);
  if (who.stop) return CommandResult::EndChain;
  if (who.index < 1) return CommandResult::Continue;
  World& w = interpreter.world();
  const World& read = w;
  std::string look = NameArgument(interpreter, call, 2);
  // Here self as the thing to look at means the player's character, and with no focus the chain
  // ends.
  if (look == "self") {
    look = read.view.FocusCharacter;
    if (look == kNoFocus) return CommandResult::EndChain;
  }
  int facing = 0;
  if (look.size() == 1 && look[0] >= '1' && look[0] <= '4') {
    facing = look[0] - '0';
  } else {
    const int other = FindRoomCharAnySlot(read, look);
    if (other < 1) return CommandResult::Continue;
    const Rroomchar& target = read.RoomChars[other];
    const double size = SetCellSizeFor(w, target.room);
    const Rroomchar& c = read.RoomChars[who.index];
    // Positions can be compared only within one room. The cell size has already been set for the
    // target's room, even when this ends the chain.
    if (target.room != c.room) return CommandResult::EndChain;
    if (size <= 0.0) return CommandResult::Continue;
    facing = FacingTowards(c.x, c.y, CellOfPosition(target.x, size),
                           CellOfPosition(target.y, size), size);
  }
  Rroomchar& c = w.RoomChars[who.index];
  c.direction = static_cast<std::uint8_t>(facing);
  if (c.resumeAnimation != 0) {
    // The animation to return to turns along: a stand or walk animation of the new facing.
    const int f = facing == 4 ? 3 : facing;
    // Facing 4 shares the animations of facing 3, so stands are 1 to 3 and walks 4 to 6: a stored
    // 6 becomes 4 for facing 1 and stays 6 for facing 4. 33 and 34 are replaced by a plain stand
    // or walk too, and other values are kept.
    switch (c.resumeAnimation) {
      case 1: case 2: case 3: case 33: c.resumeAnimation = f; break;
      case 4: case 5: case 6: case 34: c.resumeAnimation = f + 3; break;
      default: break;
    }
  }
  return CommandResult::Continue;
}

// Starts an extra animation and queues up to ten more. Action numbers 1 to 20 stand for animations
// 17 to 36, hence the + 16 throughout.
CommandResult SetCharCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  if (Skipping(read)) return CommandResult::EndChain;
  const CharacterArg who = CharacterArgument(interpreter, call, 1);
  if (who.stop) return CommandResult::EndChain;
  if (who.index < 1) return CommandResult::Continue;
  const Rcharacter& definition = DefinitionOf(read, who.index);
  const std::string action = ActionNumber(definition, NameArgument(interpreter, call, 2));
  // Length tells numbers from words: fewer than three characters is taken as a number. A longer
  // word that names no extra animation leaves the animation number alone, and the current
  // animation restarts at frame 1.
  const bool numbered = action.size() < 3;
  if (numbered) {
    const auto number = common::StrToInt(action);
    if (!number || !AnimationExists(definition, *number + 16)) return CommandResult::EndChain;
  }
  // Saved only when nothing is stored yet, so a second setchar in a row still returns to the
  // animation from before the first.
  if (read.RoomChars[who.index].resumeAnimation == 0) {
    w.RoomChars[who.index].resumeAnimation = read.RoomChars[who.index].animation;
  }
  // Signed numbers count from 0 here, not from a value left by an earlier command.
  w.script.CurrentValue = 0.0;
  if (numbered) {
    const auto number = NumberArgument(interpreter, action);
    if (!number || *number + 16 < 1 || *number + 16 > kAnimations) return CommandResult::EndChain;
    w.RoomChars[who.index].animation = *number + 16;
  }
  Rroomchar& c = w.RoomChars[who.index];
  // Both arrays are indexed by animation, so the new number must be in place by now.
  c.delayCount[c.animation] = 1;
  c.frame[c.animation] = 1;
  c.frameChanged = true;
  // Arguments 3 to 12 fill queue slots 1 to 10: argument 3 with number 5 puts 21 in slot 1. A
  // skipped argument leaves its slot as it was.
  for (int n = 3; n <= 12; ++n) {
    const std::string word = call.Arg(n);
    if (word.empty()) continue;
    const std::string queued = ActionNumber(definition, common::LowerCase(word));
    if (queued.size() >= 3) continue;
    const auto number = NumberArgument(interpreter, queued);
    if (!number) return CommandResult::EndChain;
    // Only animations that exist as numbers (1..36) are queued.
    if (*number + 16 < 1 || *number + 16 > kAnimations) continue;
    w.RoomChars[who.index].nextAnims[n - 2] = static_cast<std::uint8_t>(*number + 16);
  }
  return CommandResult::Continue;
}

// Chooses the player's character. The words none and last need no lookup; another name must belong
// to a placed character or nothing changes.
CommandResult SetFocusCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  const std::string name = NameArgument(interpreter, call, 1);
  if (name.empty()) return CommandResult::Continue;
  if (name != "none" && name != "last" && FindRoomCharAnySlot(read, name) < 1) {
    return CommandResult::Continue;
  }
  // Copied before the focus is overwritten, so that it can become PreviousFocus afterwards. With
  // focus A and previous B, last gives focus B and previous A, and using it twice returns to A.
  std::string old = read.view.FocusCharacter;
  if (name == "none") {
    w.view.FocusCharacter = kNoFocus;
  } else if (name == "last") {
    w.view.FocusCharacter = read.view.PreviousFocus;
  } else {
    w.view.FocusCharacter = name;
  }
  w.view.PreviousFocus = std::move(old);
  // Runs even when the new focus equals the old one, so a setfocus that gets this far cancels the
  // pending action in any case.
  w.script.PendingAction.clear();
  w.script.PendingTarget = IntPoint{-1, -1};
  return CommandResult::Continue;
}

CommandResult RunSpeedCommand(Interpreter& interpreter, const CommandCall& call) {
  const auto percent = common::StrToInt(interpreter.ExpandText(call.args));
  if (!percent) return CommandResult::Continue;
  // Percent becomes a factor held between 0.5 and 3.0: 20 gives 0.5, 150 gives 1.5 and 999 gives
  // 3.0.
  interpreter.world().view.RunningFactor = std::clamp(*percent, 50, 300) / 100.0;
  return CommandResult::Continue;
}

// Loads the pictures of a character's frames ahead of use and records the character in the cache.
// A name already recorded only gets its state set back to 0, and no image is requested again.
CommandResult LoadCharCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  const int v = FindRoomCharAnySlot(read, NameArgument(interpreter, call, 1));
  if (v < 1) return CommandResult::Continue;
  const Rroomchar& c = read.RoomChars[v];
  CharacterCache& cache = w.view.CharacterCache;
  for (std::size_t k = 0; k < cache.names.size(); ++k) {
    if (cache.names[k] != c.name) continue;
    if (k < cache.states.size()) cache.states[k].assign(1, '0');
    return CommandResult::Continue;
  }
  const Rcharacter& definition = DefinitionOf(read, v);
  if (definition.frames.Allocated()) {
    for (int a = 1; a <= kAnimations; ++a) {
      for (int f = 1; f <= kAnimationFrames; ++f) {
        const Rframe& frame = definition.frames[a][f];
        if (!frame.image1.empty()) interpreter.host().LoadImage("\"" + frame.image1);
        if (!frame.image2.empty()) interpreter.host().LoadImage("\"" + frame.image2);
      }
    }
  }
  // The three lists are parallel by index, so they grow together.
  cache.names.push_back(c.name);
  cache.states.push_back("0");
  cache.charNames.push_back(c.charName);
  return CommandResult::Continue;
}

// Lets two characters trade room, position, size, tint, animation and inventories, while name and
// definition stay in their slots. Naming the same character twice changes nothing.
CommandResult SwitchCharCommand(Interpreter& interpreter, const CommandCall& call) {
  const CharacterArg first = CharacterArgument(interpreter, call, 1);
  if (first.stop) return CommandResult::EndChain;
  World& w = interpreter.world();
  const int second = FindCharacterInCount(w, NameArgument(interpreter, call, 2));
  // Both must be placed characters; with either unknown nothing changes.
  if (first.index < 1 || second < 1) return CommandResult::Continue;
  Rroomchar& a = w.RoomChars[first.index];
  Rroomchar& b = w.RoomChars[second];
  using std::swap;
  swap(a.inventories, b.inventories);
  swap(a.counts, b.counts);
  swap(a.room, b.room);
  swap(a.zoom, b.zoom);
  swap(a.zoomTarget, b.zoomTarget);
  swap(a.animation, b.animation);
  swap(a.direction, b.direction);
  swap(a.depthScale, b.depthScale);
  swap(a.x, b.x);
  swap(a.y, b.y);
  swap(a.tint, b.tint);
  swap(a.tintTarget, b.tintTarget);
  swap(a.lastCellX, b.lastCellX);
  swap(a.lastCellY, b.lastCellY);
  swap(a.walkTargetX, b.walkTargetX);
  swap(a.walkTargetY, b.walkTargetY);
  std::string& focus = w.view.FocusCharacter;
  // The focus goes to the character that now holds the old place and inventories, so the player
  // stays at the same spot with the same things.
  if (focus == a.name) {
    focus = b.name;
  } else if (focus == b.name) {
    focus = a.name;
  }
  return CommandResult::Continue;
}

}  // namespace quenplay::script
