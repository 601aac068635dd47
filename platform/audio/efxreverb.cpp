/*
 * Runs the context's reverb through entry points looked up at run time. Create fetches the
 * functions, then makes the effect and the slot; Set and Destroy rely on the handles it leaves
 * behind. Set writes a preset's values into the effect object and then attaches it to the slot,
 * which is the step that makes the change audible. A null slot_ means there is no reverb, so Set
 * does nothing then.
 */
#include "platform/audio/efxreverb.h"

#include "platform/audio/reverbpresets.h"

namespace platform {
namespace {

// F is deduced from the member pointer passed in, so the cast yields that function's own type.
// False when the library doesn't know the name.
template <typename F>
bool Load(F& function, const char* name) {
  function = reinterpret_cast<F>(alGetProcAddress(name));
  return function != nullptr;
}

}  // namespace

bool EfxReverb::Create() {
  // The chain stops at the first missing function. The handles are still 0 then, so a later
  // Destroy calls none of these pointers.
  if (!Load(genEffects_, "alGenEffects") || !Load(deleteEffects_, "alDeleteEffects") ||
      !Load(effecti_, "alEffecti") || !Load(effectf_, "alEffectf") ||
      !Load(effectfv_, "alEffectfv") || !Load(genSlots_, "alGenAuxiliaryEffectSlots") ||
      !Load(deleteSlots_, "alDeleteAuxiliaryEffectSlots") ||
      !Load(sloti_, "alAuxiliaryEffectSloti")) {
    return false;
  }
  // OpenAL keeps an error until it is read. A stale one left here would be taken for a failure of
  // genEffects_.
  alGetError();
  genEffects_(1, &effect_);
  if (alGetError() != AL_NO_ERROR) return false;
  effecti_(effect_, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
  // Setting the type is also the test for EAX reverb: where it isn't supported the call raises an
  // error, and the effect is given back.
  if (alGetError() != AL_NO_ERROR) {
    deleteEffects_(1, &effect_);
    effect_ = 0;
    return false;
  }
  // A local holds the new name so that slot_, which Slot() hands out, stays null until everything
  // has succeeded.
  ALuint slot = 0;
  genSlots_(1, &slot);
  if (alGetError() != AL_NO_ERROR) {
    deleteEffects_(1, &effect_);
    effect_ = 0;
    return false;
  }
  slot_ = slot;
  return true;
}

void EfxReverb::Destroy() {
  if (slot_ != AL_EFFECTSLOT_NULL) {
    // The slot lets go of the effect before either is deleted. Sources that still send to the slot
    // must be gone by now, because OpenAL refuses to delete a slot in use.
    sloti_(slot_, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
    deleteSlots_(1, &slot_);
    slot_ = AL_EFFECTSLOT_NULL;
  }
  if (effect_ != 0) {
    deleteEffects_(1, &effect_);
    effect_ = 0;
  }
}

void EfxReverb::Set(ReverbEnvironment environment) {
  if (slot_ == AL_EFFECTSLOT_NULL) return;
  if (environment == ReverbEnvironment::Off) {
    sloti_(slot_, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
    return;
  }
  const EFXEAXREVERBPROPERTIES* p = ReverbPreset(environment);
  if (p == nullptr) return;
  effectf_(effect_, AL_EAXREVERB_DENSITY, p->flDensity);
  effectf_(effect_, AL_EAXREVERB_DIFFUSION, p->flDiffusion);
  effectf_(effect_, AL_EAXREVERB_GAIN, p->flGain);
  effectf_(effect_, AL_EAXREVERB_GAINHF, p->flGainHF);
  effectf_(effect_, AL_EAXREVERB_GAINLF, p->flGainLF);
  effectf_(effect_, AL_EAXREVERB_DECAY_TIME, p->flDecayTime);
  effectf_(effect_, AL_EAXREVERB_DECAY_HFRATIO, p->flDecayHFRatio);
  effectf_(effect_, AL_EAXREVERB_DECAY_LFRATIO, p->flDecayLFRatio);
  effectf_(effect_, AL_EAXREVERB_REFLECTIONS_GAIN, p->flReflectionsGain);
  effectf_(effect_, AL_EAXREVERB_REFLECTIONS_DELAY, p->flReflectionsDelay);
  effectfv_(effect_, AL_EAXREVERB_REFLECTIONS_PAN, p->flReflectionsPan);
  effectf_(effect_, AL_EAXREVERB_LATE_REVERB_GAIN, p->flLateReverbGain);
  effectf_(effect_, AL_EAXREVERB_LATE_REVERB_DELAY, p->flLateReverbDelay);
  effectfv_(effect_, AL_EAXREVERB_LATE_REVERB_PAN, p->flLateReverbPan);
  effectf_(effect_, AL_EAXREVERB_ECHO_TIME, p->flEchoTime);
  effectf_(effect_, AL_EAXREVERB_ECHO_DEPTH, p->flEchoDepth);
  effectf_(effect_, AL_EAXREVERB_MODULATION_TIME, p->flModulationTime);
  effectf_(effect_, AL_EAXREVERB_MODULATION_DEPTH, p->flModulationDepth);
  effectf_(effect_, AL_EAXREVERB_AIR_ABSORPTION_GAINHF, p->flAirAbsorptionGainHF);
  effectf_(effect_, AL_EAXREVERB_HFREFERENCE, p->flHFReference);
  effectf_(effect_, AL_EAXREVERB_LFREFERENCE, p->flLFReference);
  effectf_(effect_, AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, p->flRoomRolloffFactor);
  effecti_(effect_, AL_EAXREVERB_DECAY_HFLIMIT, p->iDecayHFLimit);
  // The slot takes a copy of the effect's settings when it is attached.
  sloti_(slot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect_));
}

}  // namespace platform
