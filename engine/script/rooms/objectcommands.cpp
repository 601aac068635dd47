// setobj, instobj, moveobj, group and setobjlight: states, state queues, moves, groups and
// tints of room objects. An argument that names a group stands for its members.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "engine/script/rooms/roomcommands.h"
#include "engine/script/rooms/roomhelpers.h"

namespace quenplay::script {

namespace {

constexpr int kFirstQueuedArgument = 3;
constexpr int kLastQueuedArgument = 12;
constexpr double kJump = 9999.0;  // pixels per step: the object is on its target in one step

bool IsState(int state) { return state >= 0 && state <= kObjectStates; }

Rroomobj& ObjectFor(World& world, const RoomObjectRef& ref) {
  return world.Rooms[ref.room].objects[ref.slot];
}

// Arguments 3 to 12 that are not empty: queued after the state, or while a cutscene is being
// skipped the state at once (the last wins). Values that are no state are left out. False when
// an argument is no number: the command stops there.
bool QueueStates(Interpreter& interpreter, const CommandCall& call, Rroomobj& object) {
  const bool skipping = Skipping(interpreter.world());
  for (int n = kFirstQueuedArgument; n <= kLastQueuedArgument; ++n) {
    const std::string text = call.Arg(n);
    if (text.empty()) continue;
    const auto value = NumberArgument(interpreter, text);
    if (!value) return false;
    if (!IsState(*value)) continue;
    if (skipping) {
      object.state = *value;
    } else {
      object.nextStates[n - 2] = static_cast<std::uint8_t>(*value);
    }
  }
  return true;
}

// The speed of a move code 1..9 in pixels per step; every other code jumps.
double SpeedOfCode(int code) {
  static constexpr double kSpeeds[] = {25, 21, 18, 15, 13, 9, 6, 3, 1};
  return code >= 1 && code <= 9 ? kSpeeds[code - 1] : kJump;
}

// The longer axis moves at the full speed, the other at its share of it.
void SetFactors(Rroomobj& o, double dx, double dy) {
  if (dy > dx) {
    o.moveFactorY = 1.0F;
    o.moveFactorX = static_cast<float>(dx / dy);
  } else {
    o.moveFactorX = 1.0F;
    o.moveFactorY = dx > 0.0 ? static_cast<float>(dy / dx) : 0.0F;
  }
}

bool IsMilliseconds(const std::string& text) {
  return text.size() >= 2 && common::LowerCase(text.substr(text.size() - 2)) == "ms";
}

}  // namespace

CommandResult SetObjCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const ObjectTargets targets = InstanceOrGroup(w, NameArgument(interpreter, call, 1));
  // "-1" as written removes the object: it is no relative form (which would lower the state).
  const std::string given = call.Arg(2);
  const bool remove = given == "-1";
  for (const ObjectTarget& target : targets.objects) {
    Rroomobj& object = ObjectFor(w, target.object);
    w.script.CurrentValue = object.state;
    const auto state = remove ? std::optional<int>(-1) : NumberArgument(interpreter, given);
    if (!state || *state > kObjectStates) return CommandResult::Continue;
    if (*state == -1) {
      // The slot becomes free: the object is gone from its room.
      object.name.clear();
      continue;
    }
    if (*state < 0) continue;
    object.baseState = -1;
    object.nextStates.Fill(255);
    object.delayCount.Fill(1);
    object.frame.Fill(1);
    object.frameChanged = true;
    object.state = *state;
    if (!QueueStates(interpreter, call, object)) return CommandResult::Continue;
  }
  return CommandResult::Continue;
}

CommandResult InstObjCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const RoomObjectRef ref = FindRoomObject(w, NameArgument(interpreter, call, 1));
  if (!ref.found()) return CommandResult::Continue;
  Rroomobj& object = ObjectFor(w, ref);
  w.script.CurrentValue = object.state;
  const auto state = NumberArgument(interpreter, call.Arg(2));
  if (!state || !IsState(*state)) return CommandResult::Continue;
  if (object.baseState == -1) object.baseState = object.state;
  object.state = *state;
  object.nextStates.Fill(255);
  QueueStates(interpreter, call, object);
  return CommandResult::Continue;
}

CommandResult MoveObjCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const bool skipping = Skipping(w);
  const ObjectTargets targets = InstanceOrGroup(w, NameArgument(interpreter, call, 1));
  const std::string ax = call.Arg(2);
  const std::string ay = call.Arg(3);
  // An absolute target places the group's top-left corner there; a relative one moves every
  // member by the same amount.
  const auto absolute = [&](const std::string& text) {
    return targets.group && (text.empty() || (text[0] != '+' && text[0] != '-'));
  };
  const bool wait = common::LowerCase(call.Arg(5)) == "wait" && !skipping;
  for (const ObjectTarget& target : targets.objects) {
    Rroomobj& o = ObjectFor(w, target.object);
    w.script.CurrentValue = o.targetX;
    const auto x = NumberArgument(interpreter, ax);
    if (!x) return CommandResult::Continue;
    o.targetX = *x + (absolute(ax) ? target.offset.x : 0);
    w.script.CurrentValue = o.targetY;
    const auto y = NumberArgument(interpreter, ay);
    if (!y) return CommandResult::Continue;
    o.targetY = *y + (absolute(ay) ? target.offset.y : 0);

    const double dx = std::abs(o.targetX - static_cast<double>(o.x));
    const double dy = std::abs(o.targetY - static_cast<double>(o.y));
    const double d = std::max(dx, dy);
    const std::string t = interpreter.ExpandText(call.Arg(4), false);
    int steps = 1;
    if (IsMilliseconds(t)) {
      const auto ms = common::StrToInt(std::string_view(t).substr(0, t.size() - 2));
      if (!ms) return CommandResult::Continue;
      o.moveTime = skipping ? 0 : *ms;
      o.speed = o.moveTime < 1 ? kJump : d / (o.moveTime / 20.0);
      steps = (o.moveTime < 0 ? 0 : o.moveTime / 20) + 1;
    } else {
      const auto code = common::StrToInt(t);
      if (!code) return CommandResult::Continue;
      o.speed = skipping ? kJump : SpeedOfCode(*code);
      steps = static_cast<int>(common::Round(d) / static_cast<std::int64_t>(o.speed)) + 1;
    }
    SetFactors(o, dx, dy);
    if (wait) SetTimedWait(interpreter, steps);
  }
  return CommandResult::Continue;
}

CommandResult GroupCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  const std::string name = NameArgument(interpreter, call, 1);
  if (name.empty()) return CommandResult::Continue;
  int slot = FindGroup(read, name);
  for (int g = 1; slot < 1 && g <= 25; ++g) {
    if (read.Groups[g].name.empty()) slot = g;
  }
  if (slot < 1) slot = 1;
  RGroup& group = w.Groups[slot];
  group = RGroup{};
  group.name = name;
  group.offsets.Fill(IntPoint{9999, 9999});
  IntPoint corner{9999, 9999};
  for (int k = 1; k <= kGroupMembers; ++k) {
    std::string member = NameArgument(interpreter, call, k + 1);
    if (member.empty()) break;
    const RoomObjectRef ref = FindRoomObject(read, member);
    group.members[k] = std::move(member);
    if (!ref.found()) continue;
    const Rroomobj& o = read.Rooms[ref.room].objects[ref.slot];
    group.offsets[k] = IntPoint{static_cast<int>(common::Round(o.x)),
                                static_cast<int>(common::Round(o.y))};
    corner.x = std::min(corner.x, group.offsets[k].x);
    corner.y = std::min(corner.y, group.offsets[k].y);
  }
  for (int k = 1; k <= kGroupMembers; ++k) {
    group.offsets[k].x -= corner.x;
    group.offsets[k].y -= corner.y;
  }
  return CommandResult::Continue;
}

CommandResult SetObjLightCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const ObjectTargets targets = InstanceOrGroup(w, NameArgument(interpreter, call, 1));
  const std::string mode = common::LowerCase(call.Arg(5));
  for (const ObjectTarget& target : targets.objects) {
    Rroomobj& o = ObjectFor(w, target.object);
    int* components[3] = {&o.tintTarget.r, &o.tintTarget.g, &o.tintTarget.b};
    for (int k = 0; k < 3; ++k) {
      w.script.CurrentValue = *components[k];
      const auto value = NumberArgument(interpreter, call.Arg(k + 2));
      if (!value) return CommandResult::Continue;
      *components[k] = *value;
    }
    // Otherwise the logic step moves the tint 7 a step.
    if (mode != "fade" && mode != "true") o.tint = o.tintTarget;
  }
  return CommandResult::Continue;
}

}  // namespace quenplay::script
