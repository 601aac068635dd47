/*
 * Carries each placed character through one logic step. A walk step moves x and y to the next cell
 * at once, while subX and subY hold the distance still to glide, so x - subX is the point reached
 * so far. UpdateCharacter glides first, then sets the facing, queues cell scripts, asks for the
 * next walk step and picks an animation from the result; idling, arrival, turns and wait release
 * build on that animation. Script commands can change the world's tables, so records are fetched
 * again after them. The frame counters run once all characters are done.
 */
#include "engine/logic/characterstage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

#include "common/text/numbers.h"
#include "engine/logic/framecounters.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

constexpr int kIdleSteps = 1000;
constexpr int kIdleSpread = 250;
constexpr int kTurnSteps = 3;

// Cells count from 1: position 25 with cell size 10 gives 2 + 1 = 3. The size must not be zero,
// which callers ensure through hasCells.
int CellOf(double position, double cellSize) {
  return static_cast<int>(std::trunc(position / cellSize)) + 1;
}

// Arrival commands, pending turns and wait release happen only in these animations: the stands 1
// to 3 and 33, and their talk forms 7 to 9 and 35.
bool IsStandOrTalk(int animation) {
  switch (animation) {
    case 1: case 2: case 3: case 7: case 8: case 9: case 33: case 35:
      return true;
    default:
      return false;
  }
}

int StandAnimation(int direction, bool realLeft) {
  // Without left pictures of its own, direction 4 shares animation 3 with direction 3.
  if (direction == 4) return realLeft ? 33 : 3;
  return direction;
}

int WalkAnimation(int direction, bool realLeft) {
  // The other directions lie three above their stands, so 1 becomes 4; direction 4 gets 34, or
  // shares 6 with direction 3.
  if (direction == 4) return realLeft ? 34 : 6;
  return direction + 3;
}

bool FrameHasImage(const Rcharacter& definition, int animation) {
  if (animation < 1 || animation > kAnimations) return false;
  const Rframe& first = definition.frames[animation][1];
  return !first.image1.empty() || !first.image2.empty();
}

// A sub offset glides toward 0 by s; what would pass 0 goes to the carry.
void Glide(float& sub, float& carry, double s) {
  if (sub < 0.0F) {
    const auto next = static_cast<float>(sub + s);
    if (next >= 0.0F) {
      // The overshoot is kept for the next step so that speed stays even: -2 with s = 3 gives a
      // carry of 1, and a following step of -10 then starts its glide at -9.
      carry = next;
      sub = 0.0F;
    } else {
      sub = next;
    }
  } else if (sub > 0.0F) {
    const auto next = static_cast<float>(sub - s);
    if (next <= 0.0F) {
      carry = next;
      sub = 0.0F;
    } else {
      sub = next;
    }
  }
}

// Facing from the last step; a reversal turns through a side first.
void FaceStep(Rroomchar& c) {
  // Facing 4 and stepping toward positive x first shows 1; a later call, once turnDelay is back at
  // 0, sets 3. A step of 0, 0 leaves the direction alone.
  if (c.stepX > 0) {
    if (c.direction == 4) {
      c.direction = 1;
      c.turnDelay = kTurnSteps;
    } else {
      c.direction = 3;
    }
  }
  if (c.stepX < 0) {
    if (c.direction == 3) {
      c.direction = 2;
      c.turnDelay = kTurnSteps;
    } else {
      c.direction = 4;
    }
  }
  // Comes after the sideways tests and can override them: a character facing 3 with step (1, 1)
  // ends up facing 1.
  if (c.stepX <= c.stepY && c.stepY > 0) {
    if (c.direction == 2) {
      c.direction = 4;
      c.turnDelay = kTurnSteps;
    } else {
      c.direction = 1;
    }
  }
  if (c.stepY <= c.stepX && c.stepY < 0) {
    if (c.direction == 1) {
      c.direction = 3;
      c.turnDelay = kTurnSteps;
    } else {
      c.direction = 2;
    }
  }
}

// The turn toward pendingDirection; a half-turn goes through a side.
void TurnToPending(Rroomchar& c) {
  const int want = c.pendingDirection;
  const int now = c.direction;
  int via = 0;
  if (want == 1 && now == 2) via = 4;
  if (want == 2 && now == 1) via = 3;
  if (want == 3 && now == 4) via = 2;
  if (want == 4 && now == 3) via = 1;
  // The pending direction is kept here, so a later call finishes the turn: from 1 to 2 the first
  // call sets 3, the second sets 2 and clears the request.
  if (via != 0) {
    c.direction = static_cast<std::uint8_t>(via);
    c.turnDelay = kTurnSteps;
    return;
  }
  // A request outside 1 to 4 changes no direction but is still cleared, so it can't hold back the
  // wait release.
  if (want >= 1 && want <= 4) c.direction = static_cast<std::uint8_t>(want);
  c.pendingDirection = kNoPendingDirection;
}

int* WaitCounter(World& world, int flag) {
  ScriptState& script = world.script;
  switch (flag) {
    case kReleaseMain: return &script.WaitMain;
    case kReleaseLoop1: return &script.WaitLoop1;
    case kReleaseLoop2: return &script.WaitLoop2;
    case kReleaseMainScript: return &script.WaitMainScript;
    default: break;
  }
  const int slot = flag - kReleaseFunctionBase;
  // Tested through the const view first, so that a flag for a function slot that doesn't exist
  // gives null and creates nothing.
  if (!std::as_const(world).FunctionSlots.Created(slot)) return nullptr;
  return &world.FunctionSlots[slot].wait;
}

void ReleaseWaits(World& world, Rroomchar& c) {
  // Most characters carry no flag: test the whole (contiguous) flag array eight bytes at a
  // time before looking at single flags.
  constexpr int kFlags = kReleaseFunctionBase + kFunctionSlots;
  // The loop below reads whole blocks of eight and would run past the flags if their number were
  // not a multiple of eight.
  static_assert(kFlags % 8 == 0);
  const auto* flags = &c.waitRelease[1];
  std::uint64_t any = 0;
  for (int i = 0; i < kFlags; i += 8) {
    std::uint64_t word;
    // memcpy allows the read whatever the alignment of the flags.
    std::memcpy(&word, flags + i, sizeof word);
    any |= word;
  }
  if (any == 0) return;
  for (int flag = 1; flag <= kReleaseFunctionBase + kFunctionSlots; ++flag) {
    if (c.waitRelease[flag] == 0) continue;
    int* counter = WaitCounter(world, flag);
    // Only a counter at -1 is released. Otherwise the flag stays set and is tried again in a later
    // step.
    if (counter == nullptr || *counter != -1) continue;
    *counter = 0;
    c.waitRelease[flag] = 0;
  }
}

void CountDownTalk(int& time, int& fade, int frames) {
  if (time <= 0) return;
  --time;
  // With 5 fade frames the fade climbs by one a step up to 5, holds when the time is exactly 5,
  // then falls 4, 3, 2, 1, 0 along with the time, so both reach 0 together.
  if (time > frames && fade < frames) ++fade;
  if (time < frames && fade > 0) --fade;
}

}  // namespace

void CountDownSpeech(World& world) {
  const World& read = world;
  // Staying within the highest slot keeps the writing access below from creating records.
  const int used = std::min(read.RoomCharCount, read.RoomChars.HighestSlot());
  for (int v = 1; v <= used; ++v) {
    Rroomchar& c = world.RoomChars[v];
    if (c.talkTime <= 0) continue;
    CountDownTalk(c.talkTime, c.speechFade, read.Fonts[c.speechFont].fadeFrames);
  }
  SpeechState& speech = world.speech;
  CountDownTalk(speech.NarratorTime, speech.NarratorFade,
                read.Fonts[speech.NarratorFont].fadeFrames);
}

// Must run before RoomOf and LinkedObject, which index these vectors without checking their size.
void CharacterStage::Hint(int v) {
  const auto size = static_cast<std::size_t>(v) + 1;
  if (roomHint_.size() < size) {
    roomHint_.resize(size, -1);
    linkHint_.resize(size, IntPoint{-1, -1});
  }
}

int CharacterStage::RoomOf(const World& world, int v, const std::string& room) {
  int& hint = roomHint_[static_cast<std::size_t>(v)];
  // The hint counts only while the room there still has this name; otherwise the rooms are
  // searched again.
  if (hint > 0 && world.Rooms[hint].name == room && !room.empty()) return hint;
  hint = room.empty() ? -1 : FindRoomIndex(world, room);
  return hint;
}

const Rroomobj* CharacterStage::LinkedObject(const World& world, int v,
                                             const std::string& name) {
  if (name.empty()) return nullptr;
  IntPoint& hint = linkHint_[static_cast<std::size_t>(v)];
  if (world.Rooms.Created(hint.x) && world.Rooms[hint.x].objects.Created(hint.y) &&
      world.Rooms[hint.x].objects[hint.y].name == name) {
    return &world.Rooms[hint.x].objects[hint.y];
  }
  for (int r = 1; r <= world.Rooms.HighestSlot(); ++r) {
    const Rroom& room = world.Rooms[r];
    for (int o = 1; o <= room.objects.HighestSlot(); ++o) {
      if (room.objects[o].name != name) continue;
      hint = IntPoint{r, o};
      return &room.objects[o];
    }
  }
  // A miss isn't remembered, so a name with no object costs a full search on each call.
  hint = IntPoint{-1, -1};
  return nullptr;
}

void CharacterStage::RefreshIdleHold(const World& world) {
  idleHeld_ = world.CutMode.running || world.TextMode.active || world.view.FadeState != "voll";
}

void CharacterStage::Run(World& world, StepServices& services) {
  cache_.Update(world, services.media);
  CountDownSpeech(world);
  const World& read = world;
  RefreshIdleHold(read);
  const int used = std::min(read.RoomCharCount, read.RoomChars.HighestSlot());
  for (int v = 1; v <= used; ++v) {
    Rroomchar& c = world.RoomChars[v];
    if (c.name.empty()) continue;
    Hint(v);
    UpdateCharacter(world, services, v, c);
  }
  // Runs after the loop so that the counters work on the animations chosen in this step.
  AdvanceCharacterFrames(world, services);
  AdvanceItemFrames(world, services.script);
  AdvanceParticleFrames(world);
  AdvanceRoomObjectFrames(world, services.script);
}

void CharacterStage::UpdateCharacter(World& world, StepServices& services, int v,
                                     Rroomchar& c) {
  const World& read = world;
  const Rcharacter& definition = read.Characters[c.charIndex];
  const int roomIndex = RoomOf(read, v, c.room);
  const Rroom& room = read.Rooms[roomIndex];
  const bool fine = room.doubleWalkmap;
  const double cs = fine ? read.game.FineCellSize : read.game.CellSize;
  world.game.CurrentCellSize = cs;
  const bool hasCells = cs > 0.0;

  if (c.linked) {
    if (const Rroomobj* object = LinkedObject(read, v, c.linkedObject)) {
      // Waypoint 0 holds the object's last rounded position while linked. If the object goes from
      // 100 to 103, the character moves by 3 and keeps its offset.
      IntPoint& last = c.waypoints[0];
      const auto ox = static_cast<int>(common::Round(object->x));
      const auto oy = static_cast<int>(common::Round(object->y));
      if (ox != last.x) {
        c.x += static_cast<float>(ox - last.x);
        last.x = ox;
      }
      if (oy != last.y) {
        c.y += static_cast<float>(oy - last.y);
        last.y = oy;
      }
    }
  }

  if (c.zoom < c.zoomTarget) ++c.zoom;
  else if (c.zoom > c.zoomTarget) --c.zoom;

  if (hasCells && (c.subX != 0.0F || c.subY != 0.0F)) {
    // A walk speed below 1 frame per cell would divide by zero: it glides a cell a step.
    const int walkSpeed = definition.walkSpeed < 1 ? 1 : definition.walkSpeed;
    // Pixels per step: cell size 20, walk speed 10 and depth scale 0.5 give 20 / 20 = 1.
    double s = cs / (walkSpeed / c.depthScale);
    // Makes up for smaller cells: where a fine cell is half as wide, the speed in pixels stays the
    // same.
    if (fine) s *= 2.0;
    if (c.running) s *= read.view.RunningFactor;
    Glide(c.subX, c.carryX, s);
    Glide(c.subY, c.carryY, s);
  }

  // The delay is tested before it is counted down, so a value of 3 set here lets FaceStep run
  // again three steps later.
  if (c.turnDelay == 0) FaceStep(c);
  if (c.turnDelay > 0) --c.turnDelay;

  if (hasCells) {
    // Taken from the glide point, not from x, so a cell's script is queued when the figure gets
    // there and not when the step begins.
    const int cellX = CellOf(c.x - c.subX, cs);
    const int cellY = CellOf(c.y - c.subY, cs);
    if (cellX != c.lastCellX || cellY != c.lastCellY) {
      if (Walkmap::InRange(cellX, cellY) && room.walkmap.cell(cellX, cellY).hasScript != 0) {
        const std::string index = common::IntToStr(v);
        // The lines are only queued, between two entries with the character's number: c1(3), the
        // script, c2(3).
        world.EnterExitQueue.push_back("c1(" + index + ")");
        const StringList& script = room.walkmap.script(cellX, cellY);
        world.EnterExitQueue.insert(world.EnterExitQueue.end(), script.begin(), script.end());
        world.EnterExitQueue.push_back("c2(" + index + ")");
      }
      // Stored for cells without a script too, so a script is queued once per entry and again only
      // after the cell was left.
      c.lastCellX = cellX;
      c.lastCellY = cellY;
    }
  }

  // A new step is asked for only when both axes have finished gliding, which keeps the character
  // on whole cells.
  if (hasCells && c.movable && !c.linked && c.subX == 0.0F && c.subY == 0.0F) {
    const IntPoint step =
        services.walk.NextWalkStep(world, v, CellOf(c.x, cs), CellOf(c.y, cs), room);
    c.stepX = step.x;
    c.stepY = step.y;
    const auto move = [&](float& position, float& sub, float& carry, int k) {
      if (k == 0) {
        carry = 0.0F;
        return;
      }
      const double distance = k * cs;
      position = static_cast<float>(position + distance);
      // With cell size 20, one step and a carry of -0.5, the position moves by 20 and 19.5 is left
      // to glide.
      sub = static_cast<float>(distance + carry);
      carry = 0.0F;
      // A real move ends an extra animation, so the walk can show at once.
      c.resumeAnimation = 0;
    };
    move(c.x, c.subX, c.carryX, step.x);
    move(c.y, c.subY, c.carryY, step.y);
    if (step.x == 0 && step.y == 0) c.running = false;
  }

  // Without a cell size (no game read) nobody walks.
  const bool onTarget = !hasCells || (CellOf(c.x, cs) == c.walkTargetX &&
                                      CellOf(c.y, cs) == c.walkTargetY);
  // A movable character short of its target isn't standing even when the step was 0, 0, so it
  // keeps its walk animation. Linked and immovable ones count as standing.
  const bool standing =
      (c.subX == 0.0F && c.subY == 0.0F && onTarget) || !c.movable || c.linked;
  // Animations 13 and 14 are left out so that walking interrupts them; while standing they play on
  // as long as resumeAnimation is set.
  const bool extraPlaying =
      c.resumeAnimation > 0 && c.animation != 13 && c.animation != 14;
  bool chosen = false;
  if (!extraPlaying) {
    if (standing) {
      const bool bored = (c.animation == 13 || c.animation == 14) && c.resumeAnimation > 0;
      if (!bored) {
        c.animation = StandAnimation(c.direction, definition.realLeft);
        chosen = true;
      }
    } else {
      c.animation = WalkAnimation(c.direction, definition.realLeft);
      chosen = true;
    }
  }

  if (c.hasWalkSound && c.movable) {
    // The flag makes the sound start and stop only on a change, and is kept up even without audio.
    if (standing && c.walkSoundPlaying) {
      if (services.audio != nullptr) services.audio->Stop(c.walkChannel);
      c.walkSoundPlaying = false;
    } else if (!standing && !c.walkSoundPlaying) {
      if (services.audio != nullptr) {
        services.audio->SetLooping(c.walkChannel, true);
        services.audio->Play(c.walkChannel);
      }
      c.walkSoundPlaying = true;
    }
  }

  // Talking shows the talk form of the stand or walk animation chosen above; an extra or bored
  // animation keeps playing (it is not chosen anew each step, so it must not be shifted again).
  if (chosen && c.talkTime > 0) {
    // Stand 1 becomes 7 and walk 4 becomes 10, but the separate left forms 33 and 34 become 35 and
    // 36. Without a picture in the talk form's first frame, the chosen animation stays.
    int talk = c.animation + 6;
    if (definition.realLeft && c.direction == 4) talk = c.animation == 33 ? 35 : 36;
    if (FrameHasImage(definition, talk)) c.animation = talk;
  }

  if (idleHeld_) c.idleCount = kIdleSteps;
  if (c.animation < 4) --c.idleCount;
  // Asks for the front one count early. The idle command below waits until this turn is done, as
  // it needs an empty pendingDirection.
  if (c.turnFrontBeforeIdle && c.idleCount == 1) c.pendingDirection = 1;
  bool bored = false;
  if (c.idleCount <= 0 && c.pendingDirection == kNoPendingDirection) {
    // Idle numbers 0, 5, 10 and so on send -2, the others -3.
    const char* number = c.idleNumber % 5 == 0 ? " ; -2)" : " ; -3)";
    const std::string command = "setchar(\"" + c.name + "\"" + number;
    ++c.idleNumber;
    bored = true;
    services.script.ExecuteScriptCommand(command);
  }
  // A command may have changed the tables: then the record is looked up again.
  if (bored) RefreshIdleHold(read);
  Rroomchar& after = bored ? world.RoomChars[v] : c;
  // Besides a fresh idle command, any animation above 3 starts the wait again, so only unbroken
  // standing in 1 to 3 counts down.
  if (bored || after.animation > 3) {
    after.idleCount = kIdleSteps + services.random.Next(kIdleSpread);
  }

  bool arrived = false;
  if (after.turnDelay == 0 && IsStandOrTalk(after.animation) && !after.arriveCommand.empty()) {
    // Taken out and cleared before it runs, so the command can set a new arrival command without
    // losing it.
    const std::string command = std::move(after.arriveCommand);
    after.arriveCommand.clear();
    arrived = true;
    services.script.ExecuteScriptCommand(command);
  }
  if (arrived) RefreshIdleHold(read);
  Rroomchar& last = arrived ? world.RoomChars[v] : after;
  if (last.turnDelay == 0 && IsStandOrTalk(last.animation) &&
      last.pendingDirection != kNoPendingDirection) {
    TurnToPending(last);
  }
  // Comes after TurnToPending, so a turn that ends in this step releases its waits now, while a
  // half-turn under way still holds them.
  if (IsStandOrTalk(last.animation) && last.pendingDirection == kNoPendingDirection) {
    ReleaseWaits(world, last);
  }
}

}  // namespace quenplay
