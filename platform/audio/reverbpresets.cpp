/*
 * Maps an environment number to its EFX preset through a constant table. Position in the table is
 * the only link between the two, so an entry moved or inserted changes the sound of each
 * environment after it.
 */
#include "platform/audio/reverbpresets.h"

#include <array>

namespace platform {
namespace {

// In the order of the environment numbers 1..25.
const std::array<EFXEAXREVERBPROPERTIES, kReverbEnvironmentCount> kPresets = {{
    EFX_REVERB_PRESET_PADDEDCELL,
    EFX_REVERB_PRESET_ROOM,
    EFX_REVERB_PRESET_BATHROOM,
    EFX_REVERB_PRESET_LIVINGROOM,
    EFX_REVERB_PRESET_STONEROOM,
    EFX_REVERB_PRESET_AUDITORIUM,
    EFX_REVERB_PRESET_CONCERTHALL,
    EFX_REVERB_PRESET_CAVE,
    EFX_REVERB_PRESET_ARENA,
    EFX_REVERB_PRESET_HANGAR,
    EFX_REVERB_PRESET_CARPETEDHALLWAY,
    EFX_REVERB_PRESET_HALLWAY,
    EFX_REVERB_PRESET_STONECORRIDOR,
    EFX_REVERB_PRESET_ALLEY,
    EFX_REVERB_PRESET_FOREST,
    EFX_REVERB_PRESET_CITY,
    EFX_REVERB_PRESET_MOUNTAINS,
    EFX_REVERB_PRESET_QUARRY,
    EFX_REVERB_PRESET_PLAIN,
    EFX_REVERB_PRESET_PARKINGLOT,
    EFX_REVERB_PRESET_SEWERPIPE,
    EFX_REVERB_PRESET_UNDERWATER,
    EFX_REVERB_PRESET_DRUGGED,
    EFX_REVERB_PRESET_DIZZY,
    EFX_REVERB_PRESET_PSYCHOTIC,
}};

}  // namespace

const EFXEAXREVERBPROPERTIES* ReverbPreset(ReverbEnvironment environment) {
  const int n = static_cast<int>(environment);
  if (n < 1 || n > kReverbEnvironmentCount) return nullptr;
  // Numbers start at 1 and the table at 0: environment 1 gives entry 0, the padded cell. The
  // pointer refers to static storage, so callers don't free it.
  return &kPresets[static_cast<size_t>(n - 1)];
}

}  // namespace platform
