#pragma once
// The music mixer of the logic step: the music volume toward its target, the cross-fade between
// the two music slots (each with a stream and a tracker channel) toward the slot playmusic
// filled last, and the ducking factor on both. The slot fading out is stopped when the mix
// reaches its end; ducking never takes a fading slot below 25 %.
namespace platform {
class AudioDevice;
}

namespace quenplay {

struct World;

// One step of the mixer, after dropping the item drawn at the cursor when no two-object command
// is under way. A null device plays nothing; the world's mixer state still moves.
void MixMusic(World& world, platform::AudioDevice* audio);

}  // namespace quenplay
