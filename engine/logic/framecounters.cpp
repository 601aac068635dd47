/*
 * Advances the animation counters of characters, items, particles and room objects by one step,
 * all through Advance. When an animation ends, it restarts or gives way to the next entry of a
 * queue. Except for particles, a new frame sets frameChanged, and the frame's script runs from
 * that flag, which stays set while a script has to wait for its owner to be shown. Commands can
 * change the tables, so script texts are copied before the call and records still needed are
 * fetched again.
 */
#include "engine/logic/framecounters.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/text/numbers.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

enum class FrameStep { kWaiting, kNextFrame, kEnded };

// One step of a frame counter pair: the delay counts up to `delay`, then the frame advances up
// to `frameCount`; past the last frame the animation has ended (the caller resets it).
template <typename Count>
FrameStep Advance(Count& delayCount, Count& frame, int delay, int frameCount) {
  // With delay 3 and two frames, counting from 1, two calls wait and the third moves to frame 2,
  // so each frame lasts three calls. A delay of 0 or 1 changes the frame on every call.
  if (delayCount < delay) {
    ++delayCount;
    return FrameStep::kWaiting;
  }
  if (frame < frameCount) {
    ++frame;
    delayCount = 1;
    return FrameStep::kNextFrame;
  }
  // Both counters are left as they are, so without a restart each further call would report the
  // end again.
  return FrameStep::kEnded;
}

template <typename Count>
void Restart(Count& delayCount, Count& frame) {
  delayCount = 1;
  frame = 1;
}

template <typename Count>
void AdvanceWrapping(Count& delayCount, Count& frame, int delay, int frameCount) {
  if (Advance(delayCount, frame, delay, frameCount) == FrameStep::kEnded) {
    Restart(delayCount, frame);
  }
}

// Guards the per-animation arrays, since numbers from queues and other services may lie outside
// them.
bool IsAnimation(int animation) { return animation >= 1 && animation <= kAnimations; }

// Frame delay of a running character: shorter by the running factor (kept within a byte
// counter's reach).
int RunningDelay(int delay, double factor) {
  // A factor of zero or less leaves the delay as it is and avoids the division. Delay 10 at factor
  // 2 becomes 5.
  if (factor <= 0.0) return delay;
  return static_cast<int>(std::clamp<std::int64_t>(common::Round(delay / factor), 0, 255));
}

// Takes the first of ten entries, numbered from 1, and moves the rest down, filling the end with
// the owner's empty mark: 3, 5, 0 returns 3 and leaves 5, 0, 0.
template <typename Queue>
int PopQueue(Queue& queue, int empty) {
  const int first = queue[1];
  for (int i = 1; i < 10; ++i) queue[i] = queue[i + 1];
  queue[10] = static_cast<std::uint8_t>(empty);
  return first;
}

// Slots 1..count that exist: a loop over them may use the writing access without creating
// slots.
template <typename Table>
int UsedSlots(const Table& table, int count) {
  return std::min(count, table.HighestSlot());
}

const std::string& CurrentRoomName(const World& world) {
  return world.Rooms[world.view.CurrentRoom].name;
}

// The item names of the inventory on show: the focus character's CurrentInventory, or the
// global one without a focus character.
const StringList& ShownInventory(const World& world) {
  const int inventory = world.view.CurrentInventory;
  // A focus name that matches no placed character also ends at the global inventory.
  if (world.view.FocusCharacter != kNoFocus) {
    for (int v = 1; v <= world.RoomCharCount; ++v) {
      if (world.RoomChars[v].name == world.view.FocusCharacter) {
        return world.RoomChars[v].inventories[inventory];
      }
    }
  }
  return world.Inventories[inventory].names;
}

}  // namespace

void AdvanceCharacterFrames(World& world, StepServices& services) {
  const World& read = world;
  const int used = UsedSlots(read.RoomChars, read.RoomCharCount);
  for (int v = 1; v <= used; ++v) {
    Rroomchar& c = world.RoomChars[v];
    if (c.name.empty()) continue;
    const Rcharacter& definition = read.Characters[c.charIndex];
    const double factor = read.view.RunningFactor;
    // Kept because c.animation may change below, while the mirror look-up needs the animation the
    // step began with.
    const int start = c.animation;
    if (IsAnimation(start)) {
      const int delay = c.running ? RunningDelay(definition.speed[start], factor)
                                  : definition.speed[start];
      switch (Advance(c.delayCount[start], c.frame[start], delay,
                      definition.frameCount[start])) {
        case FrameStep::kWaiting:
          break;
        case FrameStep::kNextFrame:
          c.frameChanged = true;
          break;
        case FrameStep::kEnded:
          // Restarted before the queue is read, so the ended animation begins at frame 1 when it
          // next plays.
          Restart(c.delayCount[start], c.frame[start]);
          // Queued animations go first; resumeAnimation is used only once the queue is empty. A
          // queued number out of range is dropped and the ended animation plays again.
          if (c.nextAnims[1] != 0) {
            const int next = PopQueue(c.nextAnims, 0);
            if (IsAnimation(next)) {
              c.animation = next;
              Restart(c.delayCount[next], c.frame[next]);
            }
          } else if (c.resumeAnimation > 0) {
            // The resumed animation isn't restarted: it goes on from the counters it had. Clearing
            // resumeAnimation also lets the character stage choose the animation again.
            if (IsAnimation(c.resumeAnimation)) c.animation = c.resumeAnimation;
            c.resumeAnimation = 0;
          }
          c.frameChanged = true;
          break;
      }
    }
    const std::string& currentRoom = CurrentRoomName(read);
    bool ran = false;
    // Outside the current room the flag stays set, so the script of the frame then showing runs
    // once the character is in that room.
    if (c.frameChanged && !currentRoom.empty() && c.room == currentRoom) {
      c.frameChanged = false;
      if (IsAnimation(c.animation)) {
        const std::string& script =
            definition.frames[c.animation][c.frame[c.animation]].script;
        if (!script.empty()) {
          // The copy keeps the text alive if the command replaces the definition that holds it.
          services.script.ExecuteScriptCommand(std::string(script));
          ran = true;
        }
      }
    }
    // A command may have changed the tables: then the records are looked up again.
    Rroomchar& shown = ran ? world.RoomChars[v] : c;
    const Rcharacter& shownDefinition = ran ? read.Characters[shown.charIndex] : definition;
    const int mirror = services.walk.MirrorAnimIndex(read, start, shown.charIndex, shown.talkTime);
    // The mirror animation has counters of its own. If it is the one already showing, it was
    // advanced above and must not move twice.
    if (mirror != shown.animation && IsAnimation(mirror)) {
      const int delay = shownDefinition.speed[mirror];
      AdvanceWrapping(shown.delayCount[mirror], shown.frame[mirror],
                      shown.running ? RunningDelay(delay, factor) : delay,
                      shownDefinition.frameCount[mirror]);
    }
  }
}

void AdvanceItemFrames(World& world, StepScripts& script) {
  const World& read = world;
  const int used = UsedSlots(read.Items, read.ItemCount);
  for (int i = 1; i <= used; ++i) {
    RItem& item = world.Items[i];
    if (item.name.empty()) continue;
    const int state = item.state;
    if (state >= 1 && state <= kItemStates) {
      switch (Advance(item.delayCount[state], item.frame[state], item.speed[state],
                      item.frameCount[state])) {
        case FrameStep::kWaiting:
          break;
        case FrameStep::kNextFrame:
          item.frameChanged = true;
          break;
        case FrameStep::kEnded:
          Restart(item.delayCount[state], item.frame[state]);
          // A 0 means that nothing is queued, so the state repeats from its first frame.
          if (item.nextStates[1] != 0) {
            const int next = PopQueue(item.nextStates, 0);
            if (next >= 1 && next <= kItemStates) {
              item.state = next;
              Restart(item.delayCount[next], item.frame[next]);
            }
          }
          item.frameChanged = true;
          break;
      }
    }
    if (!item.frameChanged) continue;
    const int shown = item.state;
    const std::string& text = std::as_const(item).frames[shown][item.frame[shown]].script;
    // A frame without a script has nothing to wait for, so its flag is dropped even if the item
    // isn't on show.
    if (text.empty()) {
      item.frameChanged = false;
      continue;
    }
    // Fetched anew for each item, as the command of an earlier one may have changed the focus or
    // the inventory.
    const StringList& inventory = ShownInventory(read);
    // The flag is still set here, so the script runs when the item comes into the shown inventory.
    if (std::find(inventory.begin(), inventory.end(), item.name) == inventory.end()) continue;
    item.frameChanged = false;
    script.ExecuteScriptCommand(std::string(text));
  }
}

void AdvanceParticleFrames(World& world) {
  const World& read = world;
  const int used = read.Particles.HighestSlot();
  for (int p = 1; p <= used; ++p) {
    Particle& particle = world.Particles[p];
    if (!particle.active) continue;
    const int state = particle.state;
    if (state < 1 || state > kObjectStates) continue;
    // Speed and frame count come from the shared object definition, while each particle keeps its
    // own counters.
    const Robj& object = read.Objects[particle.object];
    AdvanceWrapping(particle.delayCount[state], particle.frame[state], object.speed[state],
                    object.frameCount[state]);
  }
}

void AdvanceRoomObjectFrames(World& world, StepScripts& script) {
  const World& read = world;
  const ViewState& view = read.view;
  const bool hidingCutscene = read.CutMode.running && read.script.HideInterface;
  const bool menuOpen = read.menu.BuiltInMenuOpen || view.MenuRoomShown;
  // Where scripts is false the room's frames still advance, but their scripts are held back.
  const struct {
    int room;
    bool scripts;
  } shownRooms[] = {
      {view.CurrentRoom, true},
      {view.TaskbarRoom,
       !hidingCutscene && !read.TextMode.active && read.game.TaskbarOn && !menuOpen},
      {view.SubRoom, view.SubroomShown},
      {view.AnywhereRoom, !hidingCutscene && !read.TextMode.active && !view.MenuRoomShown},
      {view.CoinSubRoom > 0 ? view.CoinSubRoom : view.CoinRoom, view.CoinShown},
  };
  int done[std::size(shownRooms)] = {};
  int doneCount = 0;
  for (const auto& shown : shownRooms) {
    const int r = shown.room;
    if (!read.Rooms.Created(r) || read.Rooms[r].name.empty()) continue;
    // A room that fills two roles is advanced once, under the first row that names it. If the
    // subroom is also the current room, its scripts run even with SubroomShown off.
    if (std::find(done, done + doneCount, r) != done + doneCount) continue;
    done[doneCount++] = r;
    // Frame counters start no move or tint: written without a note for the room watch.
    Rroom* room = &world.Rooms.Quiet(r);
    for (int o = 1; o <= room->objects.HighestSlot(); ++o) {
      Rroomobj& object = room->objects[o];
      if (object.name.empty() || object.state <= 0) continue;
      const Robj& definition = read.Objects[object.objIndex];
      const int state = object.state;
      if (state > kObjectStates) continue;
      switch (Advance(object.delayCount[state], object.frame[state], definition.speed[state],
                      definition.frameCount[state])) {
        case FrameStep::kWaiting:
          break;
        case FrameStep::kNextFrame:
          object.frameChanged = true;
          break;
        case FrameStep::kEnded: {
          Restart(object.delayCount[state], object.frame[state]);
          const int next = object.nextStates[1];
          // The empty mark is 255 here because 0 is a state that can be queued: it stops the
          // object's animation, and it has no counters to restart.
          if (next != 255 && next < 11) {
            PopQueue(object.nextStates, 255);
            object.state = next;
            if (next > 0) Restart(object.delayCount[next], object.frame[next]);
          }
          object.frameChanged = true;
          break;
        }
      }
      // With scripts held back the flag stays set, and the script of the frame then showing runs
      // once they are allowed.
      if (!object.frameChanged || !shown.scripts) continue;
      object.frameChanged = false;
      // A change to state 0 uses up the flag without a script, as that state has no frames to look
      // up.
      if (object.state <= 0) continue;
      const std::string& text =
          definition.frames[object.state][object.frame[object.state]].script;
      if (text.empty()) continue;
      script.ExecuteScriptCommand(std::string(text));
      // The command may have changed the tables.
      if (!read.Rooms.Created(r)) break;
      // The loop goes on with the fresh record and reads its highest slot again, so objects added
      // or removed by the command are taken into account.
      room = &world.Rooms.Quiet(r);
    }
  }
}

}  // namespace quenplay
