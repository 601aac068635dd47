#pragma once
// The walk sounds of the placed characters, opened once at start-up.
namespace platform {
class AudioDevice;
}

namespace quenplay {

struct World;
class MediaArchives;

// For every placed character with a walk sound: the sound is looked up in Sounds; when it is
// there, its file is unpacked from sfx.dat and opened as the character's walk channel (with
// reverb, without when that fails) and its sample rate kept. hasWalkSound tells whether the
// sound is known.
void OpenWalkSounds(World& world, MediaArchives& archives, platform::AudioDevice& audio);

}  // namespace quenplay
