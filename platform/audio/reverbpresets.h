#pragma once
// The reverb settings of the 25 standard environments, as EFX EAX-reverb properties.
#include <AL/al.h>
#include <AL/efx-presets.h>

#include "platform/audio/audiodevice.h"

namespace platform {

// nullptr for Off and for numbers outside 1..25.
const EFXEAXREVERBPROPERTIES* ReverbPreset(ReverbEnvironment environment);

}  // namespace platform
