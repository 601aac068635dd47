#pragma once
// Sound channel groups and the music mixer. Handles are those of the sound device; 0 = none.
#include <string>

#include "engine/world/tables.h"

namespace quenplay {

// A stream of one of the channel groups with the sample rate it was opened with.
struct SoundChannel {
  std::string name;  // empty for the effect channels, which keep no name
  SoundHandle stream;
  float rate = 0.0F;
};

// One of the two music players between which music cross-fades.
struct MusicSlot {
  SoundHandle stream;  // streamed music
  SoundHandle module;  // tracker music
  float streamFrequency = 0.0F;
  float moduleFrequency = 0.0F;
};

struct SoundState {
  // Speech sounds, newest in slot 1 (a new one shifts slots 0..10 up by one); slots 1..10 are
  // the speech streams stopped together.
  FixedArray<SoundChannel, 0, 11> SpeechHistory;
  FixedArray<SoundChannel, 1, 5> EffectChannels;
  int EffectSlot = 3;  // effect channel used last (1..5, cyclic)
  FixedArray<SoundChannel, 1, 5> LoopChannels;
  int LoopSlot = 1;  // loop channel filled last (1..5, cyclic)

  FixedArray<MusicSlot, 1, 2> MusicSlots;
  int MusicVolume = 1000;        // music volume now, 0..1000
  int MusicVolumeTarget = 1000;  // music volume asked for
  int MusicFadeSpeed = 40;       // units per step of the volume and the cross-fade
  int MusicMix = -100;           // cross-fade now: +1000 slot 1 alone, -1000 slot 2 alone
  int MusicMixTarget = -100;
  FixedArray<int, 1, 2> MusicSlotVolume;   // 0..100
  FixedArray<int, 1, 2> MusicSlotApplied;  // what the channels were last set to, 0..100
  double MusicDuck = 1.0;  // factor on the music volume while speech plays, 0.28..1.0
  std::string CurrentMusic;  // lower-case name of the music last asked for
  int SpeechVolume = 100;    // 0..100
  bool Sound3D = false;      // music is made as 3D channels so the reverb applies to it
  bool EaxAvailable = true;  // the device was opened with 3D support
  bool NoEax = false;        // sound without 3D (switch or configuration)
};

}  // namespace quenplay
