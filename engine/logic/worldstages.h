#pragma once
// The later stages of the logic step that move the world by themselves, in their order:
//
//  EffectsAndSoundTiming  particles, the screen-effect counters, slow motion and the timer
//                         speed with the sound pitch, lightning, tints, shake and jiggle, the
//                         ducking of music under speech.
//  RoomAndCamera          the music mixer, the moves of text slots and room objects, the task
//                         bar slide, following the player character into its room, the room
//                         fade-in, fade-out and leaving, scrolling and the camera.
//
// Script scheduling, the stage between them, is the interpreter's: a subclass gives it.
// Everything runs headless on the World with the step's services (StageContext): its scripts,
// random generator, media host and sound device.
#include <functional>

#include "engine/logic/logicservices.h"
#include "engine/logic/roomobjectwatch.h"

namespace quenplay {

class WorldStages : public LaterStages {
 public:
  // `loadGame` loads a save game when a fade-out that a load started has ended (slot -1: the
  // slot the load kept); empty: nothing is loaded.
  explicit WorldStages(std::function<void(int slot)> loadGame = {});

  void EffectsAndSoundTiming(World& world, StageContext& context) override;
  void RoomAndCamera(World& world, StageContext& context) override;

  const RoomObjectWatch& rooms() const { return rooms_; }

 private:
  std::function<void(int slot)> loadGame_;
  RoomObjectWatch rooms_;
};

}  // namespace quenplay
