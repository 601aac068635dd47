/*
 * Streams decoded sound through an OpenAL source with a small ring of buffers. Play takes a
 * source, fills the buffers from the decoder and starts it; Update, which IsPlaying also runs,
 * must then be called often enough to refill the buffers already heard. Once the decoder has ended
 * and the queue is empty, the source is released again. Volume and frequency are kept in the
 * channel, so they can be set without a source and take effect at the next Play.
 */
#include "platform/audio/alchannel.h"

#include <AL/efx.h>

#include <algorithm>

namespace platform {

// The sample rate is read through decoder_, since the parameter has been moved from; decoder_ must
// therefore be declared before frequency_, and the decoder must not be null.
AlChannel::AlChannel(std::unique_ptr<SoundDecoder> decoder, SoundOptions options,
                     ALuint reverbSlot, AlFormats formats, std::vector<float>* scratch)
    : decoder_(std::move(decoder)),
      reverb_(options.reverb),
      reverbSlot_(reverbSlot),
      formats_(formats),
      scratch_(scratch),
      frequency_(static_cast<float>(decoder_->SampleRate())) {
  decoder_->SetLooping(options.loop);
}

AlChannel::~AlChannel() { ReleaseSource(); }

bool AlChannel::AcquireSource() {
  if (source_ != 0) return true;
  // Clears an older error, so that the check below sees only that of alGenSources.
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) {
    source_ = 0;
    return false;
  }
  alGenBuffers(kBufferCount, buffers_.data());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteSources(1, &source_);
    source_ = 0;
    buffers_.fill(0);
    return false;
  }
  // Heard as it was recorded: no distance, no direction; looping is the decoder's.
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
  alSourcei(source_, AL_LOOPING, AL_FALSE);
  const ALint slot = reverb_ ? static_cast<ALint>(reverbSlot_) : AL_EFFECTSLOT_NULL;
  if (reverbSlot_ != 0) alSource3i(source_, AL_AUXILIARY_SEND_FILTER, slot, 0, AL_FILTER_NULL);
  return true;
}

// A channel holds a source only while it plays, so that many opened channels (a footstep loop
// per character) do not use up the library's sources.
void AlChannel::ReleaseSource() {
  if (source_ == 0) return;
  alSourceStop(source_);
  // Detaches the buffers first: OpenAL refuses to delete a buffer still attached to a source.
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  alDeleteBuffers(kBufferCount, buffers_.data());
  source_ = 0;
  buffers_.fill(0);
}

void AlChannel::ApplyAttributes() {
  alSourcef(source_, AL_GAIN, volume_);
  const float rate = SampleRate();
  // Pitch is a ratio: 22050 Hz set on a 44100 Hz sound gives 0.5, half speed and an octave lower.
  if (rate > 0.0f) alSourcef(source_, AL_PITCH, frequency_ / rate);
}

int AlChannel::Fill(ALuint buffer) {
  const int channels = decoder_->Channels();
  // Room for two channels whatever the sound has. alBufferData copies the samples, so the scratch
  // space is free again after it.
  scratch_->resize(static_cast<size_t>(kBufferFrames) * 2);
  const int frames = decoder_->Read(scratch_->data(), kBufferFrames);
  if (frames <= 0) return 0;
  alBufferData(buffer, channels == 1 ? formats_.mono : formats_.stereo, scratch_->data(),
               static_cast<ALsizei>(static_cast<size_t>(frames) * channels * sizeof(float)),
               decoder_->SampleRate());
  return frames;
}

void AlChannel::QueueMore(ALuint buffer) {
  if (drained_) return;
  const int frames = Fill(buffer);
  if (frames > 0) alSourceQueueBuffers(source_, 1, &buffer);
  // The decoder gives fewer frames than asked only at its end.
  if (frames < kBufferFrames) drained_ = true;
}

void AlChannel::Play(bool paused) {
  if (!AcquireSource()) {
    playing_ = false;
    return;
  }
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  decoder_->Rewind();
  drained_ = false;
  ApplyAttributes();
  for (ALuint buffer : buffers_) QueueMore(buffer);
  ALint queued = 0;
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
  // The decoder gave no frames at all, so there is nothing to play.
  if (queued == 0) {
    ReleaseSource();
    playing_ = false;
    return;
  }
  alSourcePlay(source_);
  // Started first because Resume acts only on a source in the paused state.
  if (paused) alSourcePause(source_);
  playing_ = true;
}

void AlChannel::Stop() {
  ReleaseSource();
  playing_ = false;
}

void AlChannel::Update() {
  if (!playing_ || source_ == 0) return;
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    QueueMore(buffer);
  }
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // Playing and paused sources need no more than the refill above.
  if (state != AL_STOPPED) return;
  ALint queued = 0;
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
  if (queued > 0) {
    alSourcePlay(source_);  // it ran dry before the refill: go on with what is queued now
  } else {
    Stop();
  }
}

// Stays true while paused, and may itself release the source when the sound has ended.
bool AlChannel::IsPlaying() {
  Update();
  return playing_;
}

void AlChannel::Pause() {
  if (source_ != 0 && playing_) alSourcePause(source_);
}

void AlChannel::Resume() {
  if (source_ == 0 || !playing_) return;
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state == AL_PAUSED) alSourcePlay(source_);
}

void AlChannel::SetLooping(bool loop) {
  decoder_->SetLooping(loop);
  // A stream whose last buffer is queued can still go on when looping is switched on.
  if (loop) drained_ = false;
}

void AlChannel::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (source_ != 0) alSourcef(source_, AL_GAIN, volume_);
}

void AlChannel::SetFrequency(float hz) {
  // Written as a negation so that NaN is refused along with zero and negative values.
  if (!(hz > 0.0f)) return;
  frequency_ = hz;
  if (source_ != 0) ApplyAttributes();
}

}  // namespace platform
