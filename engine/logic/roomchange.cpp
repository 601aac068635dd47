#include "engine/logic/roomchange.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/text/lowercase.h"
#include "engine/world/world.h"
#include "platform/audio/audiodevice.h"

namespace quenplay {

namespace {

constexpr int kFullLevel = 255;
constexpr int kRoomLeft = 1000;
const std::string kLoadGameCommand = "\"loadgame\"";

// Fade-in steps per style 0..7 (style 0 shows the room at once).
constexpr int kFadeInStep[8] = {0, 11, 11, 7, 3, 7, 8, 3};

// The level a fade-in starts at: loadroom sets it from the style as stored.
int FadeInStart(int style) {
  if (style > 5) return -10;
  if (style == 4) return 90;
  return -130;
}

// The first step of a fade-in, also for a style outside 0..7, which fades as fadeblack from the
// level loadroom gave it.
bool FirstFadeInStep(int level, int style) {
  return level == FadeInStart(style) || level == FadeInStart(EffectiveFadeStyle(style));
}

// The room's enter block, and its loop blocks as the loop queues' only lines, read from their
// start.
void QueueRoomBlocks(World& world, StepScripts& script) {
  const World& read = world;
  const StringList roomScript = read.Rooms[read.view.CurrentRoom].script;
  script.QueueScriptBlock(roomScript, "enter", 0, "on");
  ScriptState& s = world.script;
  const struct {
    StringList& queue;
    std::string& text;
    int kind;
    const char* event;
  } loops[] = {{world.Loop1Queue, world.view.Loop1Text, 1, "loop1"},
               {world.Loop2Queue, world.view.Loop2Text, 2, "loop2"}};
  for (const auto& loop : loops) {
    loop.queue.clear();
    script.QueueScriptBlock(roomScript, loop.event, 0, "on");
    loop.text = loop.queue.empty() ? std::string() : loop.queue.front();
    script.ScanLoopBlocks(loop.kind, std::string(loop.text));
  }
  s.ReadColumn[kSourceLoop1] = 1;
  s.ReadColumn[kSourceLoop2] = 1;
  s.ReadLine[kSourceLoop1] = 0;
  s.ReadLine[kSourceLoop2] = 0;
}

void FadeIn(World& world, StepScripts& script) {
  ViewState& view = world.view;
  if (FirstFadeInStep(view.FadeLevel, view.FadeStyle)) QueueRoomBlocks(world, script);
  const int style = EffectiveFadeStyle(view.FadeStyle);
  if (style == 0 || view.FadeLevel >= kFullLevel) {
    view.FadeState = "voll";
  } else {
    view.FadeLevel = std::min(kFullLevel, view.FadeLevel + kFadeInStep[style]);
  }
  if (view.FadeState == "voll" && view.SavedFadeStyle != -1) {
    view.FadeStyle = view.SavedFadeStyle;
    view.SavedFadeStyle = -1;
  }
}

// One step of the fade-out; true when the screen has become empty. Per style: the level falls
// by a step (not below 0), and a step that starts at or below the style's last level empties
// the screen.
bool FadeOut(World& world) {
  ViewState& view = world.view;
  const int style = EffectiveFadeStyle(view.FadeStyle);
  int last = 1;
  int step = 11;
  if (style == 3 || style == 5) step = 7;
  if (style == 4) {
    last = 90;
    step = 3;
  }
  if (style > 5) {
    // The blends run faster toward a room that is loaded next.
    last = 0;
    step = common::LowerCase(view.DeferredCommand).rfind("loadroom", 0) == 0 ? 50 : 5;
  }
  if (style != 0 && view.FadeLevel > last) {
    view.FadeLevel = std::max(0, view.FadeLevel - step);
    return false;
  }
  view.FadeState = "leer";
  return true;
}

void ReleaseRoomImages(World& world, MediaHost& media) {
  const World& read = world;
  const int last = std::min(read.ImageCount, read.ImagePool.HighestSlot());
  for (int slot = 1; slot <= last; ++slot) {
    const std::string& name = read.ImagePool[slot].name;
    if (name.empty() || name.front() == '"') continue;
    media.FreeImage(world, slot);
    world.ImagePool[slot].useCount = 0;
  }
}

// The cached pool slots of every frame of the left room's object definitions are forgotten,
// so they are looked up again when drawn.
void ForgetFrameImages(World& world, int left) {
  const World& read = world;
  const Rroom& room = read.Rooms[left];
  for (int o = 1; o <= room.objects.HighestSlot(); ++o) {
    const Rroomobj& object = room.objects[o];
    if (object.name.empty()) continue;
    const bool indexed = read.Objects.Created(object.objIndex) &&
                         read.Objects[object.objIndex].name == object.objName;
    const int definition = indexed ? object.objIndex : FindObjectIndex(read, object.objName);
    if (definition < 1 || !read.Objects[definition].frames.Allocated()) continue;
    auto& frames = world.Objects[definition].frames;
    for (int s = 1; s <= kObjectStates; ++s) {
      for (int f = 1; f <= kObjectFrames; ++f) {
        frames[s][f].imageSlot1 = -99;
        frames[s][f].imageSlot2 = -99;
      }
    }
  }
}

// Objects that were given a state to take once the room is left take it now, in every room.
void TakePendingStates(World& world) {
  const World& read = world;
  const int rooms = std::min(read.RoomCount, read.Rooms.HighestSlot());
  for (int r = 1; r <= rooms; ++r) {
    const Rroom& room = read.Rooms[r];
    if (room.name.empty()) continue;
    for (int o = 1; o <= room.objects.HighestSlot(); ++o) {
      const Rroomobj& object = room.objects[o];
      if (object.name.empty() || object.pendingState == -1) continue;
      Rroomobj& changed = world.Rooms.Quiet(r).objects[o];
      changed.state = changed.pendingState;
      changed.pendingState = -1;
    }
  }
}

void LeaveRoom(World& world, RoomChangeServices& services) {
  const World& read = world;
  const int left = read.view.CurrentRoom;
  const StringList roomScript = read.Rooms[left].script;
  services.script.QueueScriptBlock(roomScript, "exit", 0, "on");

  const int placed = std::min(read.RoomCharCount, read.RoomChars.HighestSlot());
  for (int v = 1; v <= placed; ++v) {
    if (read.RoomChars[v].talkTime <= 0) continue;
    Rroomchar& c = world.RoomChars[v];
    c.talkTime = 0;
    c.speech.clear();
  }
  if (services.audio != nullptr) {
    for (int i = 1; i <= 5; ++i) {
      const SoundHandle stream = read.sound.EffectChannels[i].stream;
      if (stream) services.audio->Stop(stream);
    }
  }
  world.script.WaitLoop1 = 0;
  world.script.WaitLoop2 = 0;
  ReleaseRoomImages(world, services.media);
  ForgetFrameImages(world, left);

  PointerState& pointer = world.pointer;
  pointer.LastHoverName = "none";
  pointer.HotspotName = "jaaaaaaa";
  pointer.HoverLabel.clear();
  world.view.CurrentRoom = kRoomLeft;
  TakePendingStates(world);

  ViewState& view = world.view;
  if (view.DeferredCommand.empty()) return;
  if (view.DeferredCommand != kLoadGameCommand) {
    // The deferred command runs four steps later (the deferred countdown of the step).
    view.DeferredCountdown = 5;
    return;
  }
  if (services.loadGame) services.loadGame(-1);
  world.view.DeferredCommand.clear();
}

}  // namespace

int EffectiveFadeStyle(int style) { return style >= 0 && style <= 7 ? style : 1; }

const Rroomchar* FindPlayerCharacter(const World& world) {
  if (world.view.FocusCharacter == kNoFocus) return nullptr;
  for (int v = 1; v <= world.RoomChars.HighestSlot(); ++v) {
    if (world.RoomChars[v].name == world.view.FocusCharacter) return &world.RoomChars[v];
  }
  return nullptr;
}

void FollowPlayerIntoRoom(World& world, StepScripts& script) {
  const World& read = world;
  if (read.CutMode.running) return;
  if (read.view.FadeState != "voll" && read.view.FadeState != "leer") return;
  const Rroomchar* player = FindPlayerCharacter(read);
  if (player == nullptr) return;
  const std::string room = player->room;
  if (room == read.Rooms[read.view.CurrentRoom].name) return;
  if (room.empty() || FindRoomIndex(read, room) < 1) return;
  script.ExecuteScriptCommand("loadroom (\"" + room + "\")");
}

void RunRoomTransition(World& world, RoomChangeServices& services) {
  if (world.view.FadeState == "fadein") FadeIn(world, services.script);
  if (world.view.FadeState == "fadeout" && FadeOut(world)) LeaveRoom(world, services);
}

}  // namespace quenplay
