#pragma once
// Game speed and what follows it in the sound, and the ducking of music under speech.
//
// The timer speed (logic steps a second) is 50 times the developer speed factor, lowered by
// slow motion to 50 / 255 x level x factor and raised to 10,000 while a cutscene is skipped.
// Whenever it changes, every playing channel (speech history, effect and loop channels, the
// walk sounds of the placed characters, both music slots) plays at its base rate / 50 x speed,
// so sound keeps pace with the game.
namespace platform {
class AudioDevice;
}

namespace quenplay {

struct World;

// Slow motion's level toward its target (or back to 255), then the timer speed, then 10,000
// while a cutscene is being skipped.
void UpdateTimerSpeed(World& world);

// Sets every channel in use to its base rate scaled to the timer speed when the speed differs
// from the one they were last set for. A null device plays nothing.
void FollowTimerSpeed(World& world, platform::AudioDevice* audio);

// Talking ends when nobody speaks; with speech ducking the music factor falls 0.07 a step to
// 0.28 while someone talks and climbs back 0.004 a step to 1.0 afterwards.
void DuckMusicUnderSpeech(World& world);

}  // namespace quenplay
