// walkto and runto, stepto, beamto and follow: the commands that send a character to a cell.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/characters/charactercommands.h"
#include "engine/script/characters/characterhelpers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {

namespace {

// One extra cell on each side of the walk map makes the border, so map cells keep their own
// numbers, 1..192 by 1..96.
constexpr int kGridWidth = Walkmap::kWidth + 2;  // columns 0..193
constexpr int kGridHeight = Walkmap::kHeight + 2;  // rows 0..97

// The grid follow looks for a free cell in: the room's walk map with a blocked border.
class FollowGrid {
 public:
  // Outside the grid counts as blocked, which lets follow test candidates past the map edge
  // without checking them first.
  bool Blocked(int x, int y) const {
    if (x < 0 || x >= kGridWidth || y < 0 || y >= kGridHeight) return true;
    return cells_[Index(x, y)] != 0;
  }
  // Cells outside are ignored, since the area around a character at the edge can reach past it.
  void Block(int x, int y) {
    if (x < 0 || x >= kGridWidth || y < 0 || y >= kGridHeight) return;
    cells_[Index(x, y)] = 1;
  }
  void Fill(const Walkmap& walkmap) {
    for (int x = 0; x < kGridWidth; ++x) {
      for (int y = 0; y < kGridHeight; ++y) {
        // The border is decided first, so the walk map is asked only for cells inside it.
        const bool border = x == 0 || y == 0 || x == kGridWidth - 1 || y == kGridHeight - 1;
        cells_[Index(x, y)] = border ? 1 : (walkmap.cell(x, y).blocked != 0 ? 1 : 0);
      }
    }
  }

 private:
  // Stored column by column: (2, 5) is 2 * 98 + 5 = 201.
  static std::size_t Index(int x, int y) { return static_cast<std::size_t>(x * kGridHeight + y); }
  std::array<std::uint8_t, static_cast<std::size_t>(kGridWidth * kGridHeight)> cells_{};
};

}  // namespace

// Sets the walk target and, unless told not to wait, holds the calling script until the character
// stands. A character that is linked or not movable is refused. Every path ends the chain.
CommandResult WalkToCommand(Interpreter& interpreter, const CommandCall& call) {
  const CharacterArg who = CharacterArgument(interpreter, call, 1);
  if (who.stop || who.index < 1) return CommandResult::EndChain;
  World& w = interpreter.world();
  const World& read = w;
  if (!read.RoomChars[who.index].movable || read.RoomChars[who.index].linked) {
    return CommandResult::EndChain;
  }
  const double size = SetCellSizeFor(w, read.RoomChars[who.index].room);
  // A signed argument counts from CurrentValue, so it holds the present column for x and is
  // replaced by the present row before y is read: +1 in column 10 means 11. stepto depends on
  // this.
  w.script.CurrentValue = CellOfPosition(read.RoomChars[who.index].x, size);
  const auto x = NumberArgument(interpreter, call.Arg(2));
  if (!x) return CommandResult::EndChain;
  // Only the upper end is limited: 500 becomes 192.
  w.RoomChars[who.index].walkTargetX = std::min(*x, Walkmap::kWidth);
  w.script.CurrentValue = CellOfPosition(read.RoomChars[who.index].y, size);
  const auto y = NumberArgument(interpreter, call.Arg(3));
  if (!y) return CommandResult::EndChain;

  Rroomchar& c = w.RoomChars[who.index];
  c.walkTargetY = std::min(*y, Walkmap::kHeight);
  c.carryX = c.carryY = 0.0F;
  c.running = call.match.starts_with("runto");
  // The walk discards the animations setchar queued and the one it would have returned to.
  DropQueuedAnimations(c);
  const std::string facing = interpreter.ExpandText(call.Arg(4));
  // The facing goes to pendingDirection, so direction itself does not change here. Other text
  // keeps the earlier pendingDirection.
  if (facing == "1" || facing == "2" || facing == "3" || facing == "4") {
    c.pendingDirection = facing[0] - '0';
  }
  // The word dontwait may stand in place of the facing or after it.
  if (call.Arg(4) != "dontwait" && call.Arg(5) != "dontwait") WalkWait(interpreter, who.index);
  return CommandResult::EndChain;
}

// Builds a walkto line and runs it: right for bob becomes walkto (bob;+1;+0;3), a relative step of
// one cell with the matching facing at the end. No dontwait is passed, so the walk wait applies.
// An unknown word does nothing.
CommandResult StepToCommand(Interpreter& interpreter, const CommandCall& call) {
  const CharacterArg who = CharacterArgument(interpreter, call, 1);
  if (who.stop || who.index < 1) return CommandResult::EndChain;
  const Rroomchar& c = std::as_const(interpreter.world()).RoomChars[who.index];
  if (!c.movable || c.linked) return CommandResult::EndChain;
  const std::string word = common::LowerCase(call.Arg(2));
  const char* step = word == "right"  ? ";+1;+0;3)"
                     : word == "left" ? ";-1;+0;4)"
                     : word == "down" ? ";+0;+1;1)"
                     : word == "up"   ? ";+0;-1;2)"
                                      : nullptr;
  if (step != nullptr) interpreter.ExecuteScriptCommand("walkto (" + c.name + step);
  return CommandResult::Continue;
}

// Moves a character at once to a cell of a room. The character stays untouched until the cell has
// passed the range, occupancy and walk map tests.
CommandResult BeamToCommand(Interpreter& interpreter, const CommandCall& call) {
  const CharacterArg who = CharacterArgument(interpreter, call, 1);
  if (who.stop) return CommandResult::EndChain;
  if (who.index < 1) return CommandResult::Continue;
  World& w = interpreter.world();
  const World& read = w;
  const int room = FindRoomInCount(read, NameArgument(interpreter, call, 2));
  if (room < 1) return CommandResult::Continue;

  // Signed coordinates count from where the character is now, so the cell size of its present room
  // is needed first. The target room's size replaces it below for the occupancy test and the new
  // position.
  const double here = SetCellSizeFor(w, read.RoomChars[who.index].room);
  w.script.CurrentValue = CellOfPosition(read.RoomChars[who.index].x, here);
  const auto x = NumberArgument(interpreter, call.Arg(3));
  if (!x) return CommandResult::EndChain;
  w.script.CurrentValue = CellOfPosition(read.RoomChars[who.index].y, here);
  const auto y = NumberArgument(interpreter, call.Arg(4));
  if (!y) return CommandResult::EndChain;
  // Must come before the walk map is read at this cell.
  if (!Walkmap::InRange(*x, *y)) return CommandResult::Continue;

  // Someone standing on the cell or beside it in its row, or a blocked cell: nothing happens.
  const Rroom& target = read.Rooms[room];
  const double size = SetCellSizeFor(w, room);
  const int last = std::min(read.RoomCharCount, read.RoomChars.HighestSlot());
  // Characters whose definition is a ghost do not count. For column 20, someone in columns 19 to
  // 21 of the same row stops the move.
  for (int i = 1; i <= last; ++i) {
    const Rroomchar& other = read.RoomChars[i];
    if (other.name.empty() || other.room != target.name || DefinitionOf(read, i).ghost) continue;
    const int ox = CellOfPosition(other.x, size);
    if (CellOfPosition(other.y, size) == *y && ox >= *x - 1 && ox <= *x + 1) {
      return CommandResult::EndChain;
    }
  }
  if (target.walkmap.cell(*x, *y).blocked != 0) return CommandResult::EndChain;

  Rroomchar& c = w.RoomChars[who.index];
  c.room = target.name;
  c.x = static_cast<float>(CellMiddle(*x, size));
  c.y = static_cast<float>(CellMiddle(*y, size));
  // The walk target equals the new cell, so an older target does not draw the character away from
  // it.
  c.walkTargetX = *x;
  c.walkTargetY = *y;
  c.nextAnims.Fill(0);
  // Ends a setchar animation early: the stored return animation takes over now. Without one, the
  // current animation is kept.
  if (c.resumeAnimation > 0) {
    c.animation = c.resumeAnimation;
    c.resumeAnimation = 0;
  }
  c.lastCellX = *x;
  c.lastCellY = *y;
  c.subX = c.subY = 0.0F;
  c.stepX = c.stepY = 0;
  if (const std::string facing = call.Arg(5); !facing.empty()) {
    const auto direction = common::StrToInt(facing);
    // The move is done by this point, so text that is no number only ends the chain before
    // WaitMain is set. A number outside 1 to 4 keeps the facing but still clears pendingDirection.
    if (!direction) return CommandResult::EndChain;
    if (*direction >= 1 && *direction <= 4) c.direction = static_cast<std::uint8_t>(*direction);
    c.pendingDirection = kNoPendingDirection;
  }
  w.script.WaitMain = 1;
  return CommandResult::Continue;
}

// Sends the follower to a free cell near the target. The target's room is turned into a grid,
// other characters are marked as blocked, and cells on four sides are tried at growing distance.
// Both must be in the same room.
CommandResult FollowCommand(Interpreter& interpreter, const CommandCall& call) {
  const CharacterArg follower = CharacterArgument(interpreter, call, 1);
  if (follower.stop) return CommandResult::EndChain;
  const CharacterArg target = CharacterArgument(interpreter, call, 2);
  if (target.stop) return CommandResult::EndChain;
  if (target.index < 1) return CommandResult::Continue;
  World& w = interpreter.world();
  const World& read = w;
  const Rroomchar& goal = read.RoomChars[target.index];
  const int room = FindRoomInCount(read, goal.room);
  FollowGrid grid;
  grid.Fill(read.Rooms[room].walkmap);
  if (follower.index < 1) return CommandResult::Continue;
  const Rroomchar& walker = read.RoomChars[follower.index];
  if (!walker.movable || walker.linked) return CommandResult::EndChain;

  const bool fine = read.Rooms[room].doubleWalkmap;
  const double size = SetCellSizeFor(w, room);
  const int last = std::min(read.RoomCharCount, read.RoomChars.HighestSlot());
  for (int i = 1; i <= last; ++i) {
    const Rroomchar& other = read.RoomChars[i];
    if (i == follower.index || i == target.index || other.name.empty()) continue;
    if (room < 1 || other.room != read.Rooms[room].name) continue;
    const int cx = CellOfPosition(other.x, size);
    const int cy = CellOfPosition(other.y, size);
    // On the normal map a character blocks three cells of its row. On the double one, a character
    // at column 10 blocks 7 to 13 in its row and 8 to 12 in the rows above and below.
    if (!fine) {
      for (int x = cx - 1; x <= cx + 1; ++x) grid.Block(x, cy);
      continue;
    }
    for (int x = cx - 3; x <= cx + 3; ++x) grid.Block(x, cy);
    for (int x = cx - 2; x <= cx + 2; ++x) {
      grid.Block(x, cy - 1);
      grid.Block(x, cy + 1);
    }
  }
  if (room < 1 || walker.room != read.Rooms[room].name) return CommandResult::EndChain;

  const int gx = CellOfPosition(goal.x, size);
  const int gy = CellOfPosition(goal.y, size);
  const int d = fine ? 6 : 3;
  // Decides which side is tried first: a target to the right is approached from its left, the near
  // side. The size test guards the division.
  const bool targetRight = size > 0.0 && gx > walker.x / size + 1.0;
  bool found = false;
  IntPoint destination;
  // Seven rounds, nearest first. For a target at (50, 40) to the right on the normal map, round 1
  // tries (46, 40), (50, 38), (54, 40) and (50, 42), and round 7 reaches columns 40 and 60.
  for (int k = 1; k <= 7 && !found; ++k) {
    const IntPoint left{gx - d - k, gy};
    const IntPoint above{gx, gy - k - 1};
    const IntPoint right{gx + d + k, gy};
    const IntPoint below{gx, gy + k + 1};
    const std::array<IntPoint, 4> order = targetRight
                                              ? std::array<IntPoint, 4>{left, above, right, below}
                                              : std::array<IntPoint, 4>{right, below, left, above};
    for (const IntPoint& candidate : order) {
      if (grid.Blocked(candidate.x, candidate.y)) continue;
      destination = candidate;
      found = true;
      break;
    }
  }
  if (found) {
    Rroomchar& c = w.RoomChars[follower.index];
    c.walkTargetX = destination.x;
    c.walkTargetY = destination.y;
    c.carryX = c.carryY = 0.0F;
    c.running = false;
    DropQueuedAnimations(c);
    // Kept as text with names, so lookto works out the facing from the positions at the time it
    // runs.
    c.arriveCommand = "lookto (" + c.name + " ;" + goal.name + ")";
  }
  if (call.Arg(3) != "dontwait") WalkWait(interpreter, follower.index);
  return CommandResult::Continue;
}

}  // namespace quenplay::script
