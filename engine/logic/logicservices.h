#pragma once
// What the logic step needs from the rest of the engine, as small interfaces, so that the step
// runs headless (no window, GL or sound device) with stand-ins in tests and benchmarks.
//
//  StepScripts    the script interpreter: run one command line, expand a text, queue a block
//                 (the interpreter's own entry points, see interpreterscripts.h).
//  MediaHost      the media cache: load an image into ImagePool, find a pool slot, free one.
//  WalkService    path finding: the next walk step of a placed character, the mirror animation.
//  LogicApp       the application around the step: quitting, the video window, the input
//                 focus, the console log.
//  LaterStages    the stages of the step between the text slots and the characters: screen
//                 effects and sound timing (before the key table), script scheduling, room
//                 change and camera. Each is a hook with an empty default; the order is owned
//                 by LogicStep.
//
// The script calls work on the interpreter's World; every other call gets the World it works
// on. None of them may keep references into it across steps.
#include <string>
#include <string_view>

#include "engine/world/tables.h"

namespace platform {
class AudioDevice;
}

namespace quenplay {

struct World;
struct Rroom;
class StepRandom;

class StepScripts {
 public:
  virtual ~StepScripts() = default;
  // Runs one script command at once (unknown commands do nothing).
  virtual void ExecuteScriptCommand(std::string_view line) = 0;
  // The text with its placeholders expanded.
  virtual std::string ExpandText(std::string_view text) = 0;
  // Finds the block keyword(event ...) in script and queues its body (mode 0) or keeps it
  // (mode 1: PendingAction or PendingRowBlock).
  virtual void QueueScriptBlock(const StringList& script, std::string_view event, int mode,
                                std::string_view keyword) = 0;
  // Fills the brace cache of Loop1Queue (kind 1) or Loop2Queue (kind 2) from its block line
  // (the room change, when the room's loop blocks are queued). By default nothing.
  virtual void ScanLoopBlocks(int kind, std::string_view text) { (void)kind, (void)text; }
};

class MediaHost {
 public:
  virtual ~MediaHost() = default;
  // Makes sure the image is in ImagePool; a leading double quote asks for a permanent image.
  virtual void LoadImage(World& world, const std::string& name) = 0;
  // First pool slot 1..ImageCount holding the image (with or without the permanent mark);
  // -1 when none.
  virtual int FindImageSlot(const World& world, const std::string& name) = 0;
  // Frees the slot's textures and clears it (name empty, size 0); the use count is the
  // caller's.
  virtual void FreeImage(World& world, int slot) = 0;
};

class WalkService {
 public:
  virtual ~WalkService() = default;
  // The step (-2..2 on each axis) of placed character `roomChar` standing on cell
  // (cellX, cellY) of `room` (its room) toward its walk target; plans the path when needed and
  // may move the walk target (a blocked target, a plan that gave up).
  virtual IntPoint NextWalkStep(World& world, int roomChar, int cellX, int cellY,
                                const Rroom& room) = 0;
  // The animation a wall mirror shows of character definition `character` playing
  // `animation`.
  virtual int MirrorAnimIndex(const World& world, int animation, int character,
                              int talkTime) = 0;
};

class LogicApp {
 public:
  virtual ~LogicApp() = default;
  // Ends the program at once (no shutdown sequence, no saving); the step returns right after.
  virtual void QuitNow() {}
  // Keeps the video window at the game window's client origin plus `offset`.
  virtual void FollowVideoWindow(IntPoint offset) { (void)offset; }
  // Gives the hidden input control the keyboard focus when the game window may take it.
  virtual void KeepInputFocus() {}
  // Appends a line to the developer console's log (by default the world's console log).
  virtual void AddConsoleLine(World& world, const std::string& line);
};

// Services a later stage may use besides the World.
struct StageContext {
  StepScripts& script;
  StepRandom& random;
  MediaHost* media = nullptr;            // the step's media host (never null in a step)
  platform::AudioDevice* audio = nullptr;  // null: no sound output
};

class LaterStages {
 public:
  virtual ~LaterStages() = default;
  // Particles, screen effects, lightning, speed and pitch, tints, shake and speech ducking.
  virtual void EffectsAndSoundTiming(World& world, StageContext& context) {
    (void)world, (void)context;
  }
  // Text-scene rows, the script sources, the repeated click and the pending action.
  virtual void ScriptScheduling(World& world, StageContext& context) {
    (void)world, (void)context;
  }
  // Music cross-fade, moves, task bar, following the focus, room fades and change, scrolling.
  virtual void RoomAndCamera(World& world, StageContext& context) { (void)world, (void)context; }
};

}  // namespace quenplay
