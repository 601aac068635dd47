/*
 * Plays sound through OpenAL contexts, each device owning a map from handle to channel. Public
 * calls that touch a channel or the reverb take the process-wide lock and make the device's
 * context current before passing the work on. Queues are refilled either by a thread, for the
 * system device, or inside Render, for the loopback device; both go through RefillAll. Create
 * expects its caller to hold the lock, while the destructor takes it itself.
 */
#include "platform/audio/openaldevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "common/text/lines.h"
#include "platform/audio/alchannel.h"
#include "platform/audio/efxreverb.h"
#include "platform/audio/nullaudiodevice.h"

namespace platform {
namespace {

// OpenAL's current context belongs to the whole process, so every device makes its own current
// under this one lock before it calls the library.
std::mutex& LibraryLock() {
  static std::mutex lock;
  return lock;
}

// How often the system device's thread refills the queues (each queue holds ~0.37 s at 44.1 kHz).
constexpr auto kRefillInterval = std::chrono::milliseconds(10);
// The loopback device refills between chunks of this many frames.
constexpr int kRenderChunk = 256;

class OpenAlDevice final : public LoopbackAudioDevice {
public:
  // Takes an opened device; nullptr (the device closed) when no usable context can be made on
  // it. The library lock must be held.
  static std::unique_ptr<OpenAlDevice> Create(ALCdevice* device, LPALCRENDERSAMPLESSOFT render,
                                              int loopbackRate, bool reverb);
  ~OpenAlDevice() override;

  // Starts the thread that refills the queues of a system device.
  void StartRefilling();

  bool HasOutput() const override { return true; }
  // Read without the lock: the slot is set in Create, before anyone else has the device, and
  // changes again only in the destructor.
  bool ReverbAvailable() const override { return reverb_.Slot() != AL_EFFECTSLOT_NULL; }
  int OutputRate() const override { return outputRate_; }

  SoundHandle OpenStream(const std::filesystem::path& file, SoundOptions options) override {
    return Add(OpenStreamDecoder(file), options);
  }
  SoundHandle OpenStreamFromMemory(std::vector<std::uint8_t> bytes, SoundOptions options) override {
    return Add(OpenStreamDecoder(std::move(bytes)), options);
  }
  SoundHandle OpenMusic(const std::filesystem::path& file, SoundOptions options) override {
    std::string bytes;
    if (!common::ReadFileBytes(file, bytes)) return {};
    return OpenMusicFromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), options);
  }
  SoundHandle OpenMusicFromMemory(std::vector<std::uint8_t> bytes, SoundOptions options) override {
    // Music is rendered at the output rate, so at its normal frequency it needs no resampling.
    // SampleRate then reports this rate too.
    return Add(OpenModuleDecoder(std::move(bytes), outputRate_), options);
  }

  void Free(SoundHandle sound) override {
    Locked lock(this);
    // Erasing destroys the channel, whose destructor needs the lock and the current context. An
    // unknown id erases nothing.
    channels_.erase(sound.id);
  }
  void Play(SoundHandle sound) override {
    Locked lock(this);
    // A channel started while output is paused is held at once and let go by ResumeOutput.
    if (AlChannel* c = Find(sound)) c->Play(paused_);
  }
  void Stop(SoundHandle sound) override {
    Locked lock(this);
    if (AlChannel* c = Find(sound)) c->Stop();
  }
  bool IsPlaying(SoundHandle sound) override {
    Locked lock(this);
    AlChannel* c = Find(sound);
    return c != nullptr && c->IsPlaying();
  }
  void SetLooping(SoundHandle sound, bool loop) override {
    Locked lock(this);
    if (AlChannel* c = Find(sound)) c->SetLooping(loop);
  }
  void SetVolume(SoundHandle sound, float volume) override {
    Locked lock(this);
    if (AlChannel* c = Find(sound)) c->SetVolume(volume);
  }
  float SampleRate(SoundHandle sound) override {
    Locked lock(this);
    AlChannel* c = Find(sound);
    return c != nullptr ? c->SampleRate() : 0.0f;
  }
  void SetFrequency(SoundHandle sound, float hz) override {
    Locked lock(this);
    if (AlChannel* c = Find(sound)) c->SetFrequency(hz);
  }
  double LengthSeconds(SoundHandle sound) override {
    Locked lock(this);
    AlChannel* c = Find(sound);
    return c != nullptr ? c->LengthSeconds() : 0.0;
  }
  void SetMusicOrder(SoundHandle sound, int order) override {
    Locked lock(this);
    if (AlChannel* c = Find(sound)) c->SetStartOrder(order);
  }

  void SetReverb(ReverbEnvironment environment) override {
    Locked lock(this);
    reverb_.Set(environment);
  }
  void PauseOutput() override {
    Locked lock(this);
    paused_ = true;
    for (auto& [id, channel] : channels_) channel->Pause();
  }
  void ResumeOutput() override {
    Locked lock(this);
    paused_ = false;
    for (auto& [id, channel] : channels_) channel->Resume();
  }

  std::vector<float> Render(int frames) override;

private:
  // Holds the library lock with this device's context current.
  class Locked {
  public:
    // The member lock is taken before the body runs, so the context switch is already protected.
    // The mutex isn't recursive: code holding a Locked must not call a public method that takes
    // one.
    explicit Locked(OpenAlDevice* device) : lock_(LibraryLock()) { device->MakeCurrent(); }

  private:
    std::lock_guard<std::mutex> lock_;
  };

  OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

  void MakeCurrent() {
    // Another device may have made its own context current since the last call.
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
  }
  AlChannel* Find(SoundHandle sound) {
    const auto it = channels_.find(sound.id);
    return it == channels_.end() ? nullptr : it->second.get();
  }
  SoundHandle Add(std::unique_ptr<SoundDecoder> decoder, SoundOptions options);
  // Needs the lock held and the context current; both callers see to that.
  void RefillAll() {
    for (auto& [id, channel] : channels_) channel->Update();
  }
  void RefillLoop();

  ALCdevice* device_;
  ALCcontext* context_;
  LPALCRENDERSAMPLESSOFT render_ = nullptr;  // loopback devices only
  int outputRate_ = 44100;
  AlFormats formats_;
  EfxReverb reverb_;
  bool paused_ = false;
  std::unordered_map<std::uint32_t, std::unique_ptr<AlChannel>> channels_;
  // Starts at 1 because 0 stands for no sound.
  std::uint32_t nextId_ = 1;
  // One decode buffer serves all channels since they only decode under the lock. Channels keep its
  // address, so the device must stay where it was allocated.
  std::vector<float> scratch_;

  std::thread refiller_;
  std::condition_variable wake_;
  // Guarded by the library lock, which wake_ waits on as well.
  bool stopping_ = false;
};

std::unique_ptr<OpenAlDevice> OpenAlDevice::Create(ALCdevice* device,
                                                   LPALCRENDERSAMPLESSOFT render,
                                                   int loopbackRate, bool reverb) {
  const bool efx = reverb && alcIsExtensionPresent(device, "ALC_EXT_EFX") == ALC_TRUE;
  std::vector<ALCint> attributes;
  // One send per source is enough, as there is a single reverb slot.
  if (efx) attributes.insert(attributes.end(), {ALC_MAX_AUXILIARY_SENDS, 1});
  if (render != nullptr) {
    // A loopback context must be told its exact output format: stereo floats at the requested
    // rate. HRTF is turned off so that the mix isn't filtered for headphones.
    attributes.insert(attributes.end(),
                      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                       ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate, ALC_HRTF_SOFT, ALC_FALSE});
  }
  // The list is key and value pairs closed by a 0; with no pairs it is just that 0.
  attributes.push_back(0);
  ALCcontext* context = alcCreateContext(device, attributes.data());
  // The float extension is asked of the current context, so this has to come before the check.
  if (context != nullptr) alcMakeContextCurrent(context);
  // Decoded samples are queued as floats.
  if (context == nullptr || alIsExtensionPresent("AL_EXT_FLOAT32") != AL_TRUE) {
    if (context != nullptr) {
      // A context must not be current when destroyed, and the device can close only after its
      // context is gone. Callers don't close the device on failure, since it happens here.
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    alcCloseDevice(device);
    return nullptr;
  }
  // From here on `self` owns device and context. It must not be destroyed inside this function:
  // its destructor would wait for the lock the caller already holds.
  std::unique_ptr<OpenAlDevice> self(new OpenAlDevice(device, context));
  self->render_ = render;
  self->formats_ = {AL_FORMAT_MONO_FLOAT32, AL_FORMAT_STEREO_FLOAT32};
  ALCint rate = 0;
  // The system may run at a rate of its own; the default stays if the query yields nothing.
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  if (rate > 0) self->outputRate_ = rate;
  // Failure here costs only the reverb: the slot stays null and the device plays dry.
  if (efx && !self->reverb_.Create()) self->reverb_.Destroy();
  return self;
}

OpenAlDevice::~OpenAlDevice() {
  if (refiller_.joinable()) {
    {
      // Setting the flag under the lock keeps the thread from missing it between its test and its
      // wait. The lock is released before the join because the thread needs it to wake and leave.
      std::lock_guard lock(LibraryLock());
      stopping_ = true;
    }
    wake_.notify_all();
    refiller_.join();
  }
  std::lock_guard lock(LibraryLock());
  MakeCurrent();
  // Channels go first: their sources may send to the reverb slot, which can't be deleted while in
  // use.
  channels_.clear();
  reverb_.Destroy();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void OpenAlDevice::StartRefilling() { refiller_ = std::thread([this] { RefillLoop(); }); }

void OpenAlDevice::RefillLoop() {
  std::unique_lock lock(LibraryLock());
  // The wait gives up the lock for up to 10 ms, letting other calls in, and ends the loop once
  // stopping_ is set.
  while (!wake_.wait_for(lock, kRefillInterval, [this] { return stopping_; })) {
    // Another device may have switched contexts during the wait.
    MakeCurrent();
    RefillAll();
  }
}

SoundHandle OpenAlDevice::Add(std::unique_ptr<SoundDecoder> decoder, SoundOptions options) {
  if (!decoder) return {};
  // The decoder was opened before this point, so slow file work doesn't hold up the refilling of
  // queues.
  Locked lock(this);
  const SoundHandle handle{nextId_++};
  channels_[handle.id] =
      std::make_unique<AlChannel>(std::move(decoder), options, reverb_.Slot(), formats_, &scratch_);
  return handle;
}

std::vector<float> OpenAlDevice::Render(int frames) {
  // A negative count gives an empty result. A device without the render function returns silence.
  std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * 2, 0.0f);
  if (render_ == nullptr) return out;
  Locked lock(this);
  for (int done = 0; done < frames;) {
    // Refilling before each chunk keeps queues from running dry in a long render. For 600 frames
    // the chunks are 256, 256 and 88, written at float offsets 0, 512 and 1024.
    RefillAll();
    const int chunk = std::min(kRenderChunk, frames - done);
    render_(device_, out.data() + static_cast<size_t>(done) * 2, chunk);
    done += chunk;
  }
  return out;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioDeviceOptions& options) {
  std::unique_ptr<OpenAlDevice> device;
  {
    // The lock covers only opening and creation. `device` is declared outside this block, so it is
    // never destroyed while the lock is held.
    std::lock_guard lock(LibraryLock());
    ALCdevice* output =
        alcOpenDevice(options.deviceName.empty() ? nullptr : options.deviceName.c_str());
    if (output != nullptr) device = OpenAlDevice::Create(output, nullptr, 0, options.reverb);
  }
  if (!device) return std::make_unique<NullAudioDevice>();
  device->StartRefilling();
  return device;
}

std::unique_ptr<LoopbackAudioDevice> OpenLoopbackAudioDevice(int outputRate, bool reverb) {
  std::lock_guard lock(LibraryLock());
  // A null device asks about the library itself, before any device is opened.
  if (outputRate <= 0 || alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
    return nullptr;
  }
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
      alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (open == nullptr || supported == nullptr || render == nullptr) return nullptr;
  ALCdevice* device = open(nullptr);
  if (device == nullptr) return nullptr;
  // Checked before a context is made, while the device is still this function's to close. After
  // the call to Create, closing it is no longer done here.
  if (supported(device, outputRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) != ALC_TRUE) {
    alcCloseDevice(device);
    return nullptr;
  }
  return OpenAlDevice::Create(device, render, outputRate, reverb);
}

}  // namespace platform
