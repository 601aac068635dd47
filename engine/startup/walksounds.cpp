/*
 * Gives each placed character with a known walk sound its own open stream. The name leads to a
 * Sounds slot, the slot gives the file extension, and the unpacked file becomes the walk channel.
 */
#include "engine/startup/walksounds.h"

#include <string>
#include <utility>

#include "common/text/lowercase.h"
#include "engine/media/mediaarchives.h"
#include "engine/world/world.h"
#include "platform/audio/audiodevice.h"

namespace quenplay {

namespace {

// The Sounds slot of a lower-case name over all slots; -1 when none.
int FindSound(const World& world, const std::string& name) {
  const int highest = world.Sounds.names.HighestSlot();
  for (int i = 1; i <= highest; ++i) {
    if (world.Sounds.names[i] == name) return i;
  }
  return -1;
}

}  // namespace

void OpenWalkSounds(World& world, MediaArchives& archives, platform::AudioDevice& audio) {
  const World& read = world;
  for (int v = 1; v <= world.RoomCharCount; ++v) {
    if (read.RoomChars[v].walkSound.empty()) continue;
    Rroomchar& placed = world.RoomChars[v];
    placed.hasWalkSound = true;
    // FindSound compares exactly and expects lower case, so the name is lowered first.
    const std::string name = common::LowerCase(placed.walkSound);
    const int slot = FindSound(read, name);
    if (slot < 0) {
      placed.hasWalkSound = false;
      continue;
    }
    const auto file = archives.Unpacked("sfx.dat", name + "." + read.Sounds.exts[slot]);
    // The sound is known but its file could not be had: hasWalkSound stays true and the old
    // channel is kept.
    if (!file) continue;
    // Frees the previous channel before its handle is overwritten below.
    audio.Free(placed.walkChannel);
    platform::SoundHandle stream = audio.OpenStream(*file, {.loop = false, .reverb = true});
    if (!stream) stream = audio.OpenStream(*file, {});
    placed.walkChannel = stream;
    placed.walkFreq = audio.SampleRate(stream);
  }
}

}  // namespace quenplay
