#pragma once
// The one reverb of an OpenAL context: an EAX-reverb effect in an auxiliary effect slot that
// reverb channels send to. Needs the context current for every call.
#include <AL/al.h>
#include <AL/efx.h>

#include "platform/audio/audiodevice.h"

namespace platform {

class EfxReverb {
public:
  // Makes the effect and the slot (the slot starts silent); false when the context cannot.
  bool Create();
  void Destroy();
  // Loads the environment's preset into the slot; Off empties the slot; numbers outside the
  // 25 change nothing.
  void Set(ReverbEnvironment environment);
  // AL_EFFECTSLOT_NULL before Create succeeded.
  ALuint Slot() const { return slot_; }

private:
  LPALGENEFFECTS genEffects_ = nullptr;
  LPALDELETEEFFECTS deleteEffects_ = nullptr;
  LPALEFFECTI effecti_ = nullptr;
  LPALEFFECTF effectf_ = nullptr;
  LPALEFFECTFV effectfv_ = nullptr;
  LPALGENAUXILIARYEFFECTSLOTS genSlots_ = nullptr;
  LPALDELETEAUXILIARYEFFECTSLOTS deleteSlots_ = nullptr;
  LPALAUXILIARYEFFECTSLOTI sloti_ = nullptr;
  ALuint effect_ = 0;
  ALuint slot_ = AL_EFFECTSLOT_NULL;
};

}  // namespace platform
