/*
 * Both classes keep no state: the queries answer with constants, so calls may come in any order
 * and no setter changes what a getter reports. None of the methods calls another, so overriding
 * one leaves the rest as they are. A fake that hands out its own handles or texture ids therefore
 * has to override the matching queries too.
 */
#pragma once
// Devices for tests that take every call and do nothing: no pixels, no sound. A fake derives
// from one and overrides only what it records or answers.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "platform/audio/audiodevice.h"
#include "platform/canvas/graphicsdevice.h"

namespace testsupport {

// Has output, no reverb; every stream it opens is 0.
class QuietAudio : public platform::AudioDevice {
 public:
  bool HasOutput() const override { return true; }
  bool ReverbAvailable() const override { return false; }
  // The four opening methods return the same value-initialised handle, so a fake that must tell
  // sounds apart has to override each one its test uses.
  platform::SoundHandle OpenStream(const std::filesystem::path&, platform::SoundOptions) override {
    return {};
  }
  platform::SoundHandle OpenStreamFromMemory(std::vector<std::uint8_t>,
                                             platform::SoundOptions) override {
    return {};
  }
  platform::SoundHandle OpenMusic(const std::filesystem::path&, platform::SoundOptions) override {
    return {};
  }
  platform::SoundHandle OpenMusicFromMemory(std::vector<std::uint8_t>,
                                            platform::SoundOptions) override {
    return {};
  }
  void Free(platform::SoundHandle) override {}
  void Play(platform::SoundHandle) override {}
  void Stop(platform::SoundHandle) override {}
  // False even straight after Play, so a loop that waits for a sound to end finishes at once.
  bool IsPlaying(platform::SoundHandle) override { return false; }
  void SetLooping(platform::SoundHandle, bool) override {}
  void SetVolume(platform::SoundHandle, float) override {}
  // Zero here and in LengthSeconds, so a fake must override them when the code under test divides
  // by or scales from either value.
  float SampleRate(platform::SoundHandle) override { return 0.0F; }
  void SetFrequency(platform::SoundHandle, float) override {}
  double LengthSeconds(platform::SoundHandle) override { return 0.0; }
  void SetMusicOrder(platform::SoundHandle, int) override {}
  void SetReverb(platform::ReverbEnvironment) override {}
  void PauseOutput() override {}
  void ResumeOutput() override {}
};

// Makes no texture (0) and no render target (-1), draws nothing, reports antialiasing on.
class QuietCanvas : public platform::GraphicsDevice {
 public:
  platform::TextureId CreateTexture(int, int, std::span<const std::uint8_t>) override { return 0; }
  void FreeTexture(platform::TextureId) override {}
  int MakeRenderTarget(int, int) override { return -1; }
  platform::TextureId RenderTargetTexture(int) const override { return 0; }
  // The drawing function passed in is not called, here or in Render, so its side effects don't
  // happen either. A fake that records the draw calls made inside it has to override the method
  // and run the function itself.
  void RenderInto(int, platform::Colour, bool, const std::function<void()>&) override {}
  void Render(platform::Colour, bool, const std::function<void()>&) override {}
  void Flip() override {}
  void DrawTexture(platform::TextureId, const platform::Quad&, const platform::QuadColours&,
                   platform::BlendCode, const platform::TexCoords&) override {}
  void FillQuad(const platform::Quad&, const platform::QuadColours&,
                platform::BlendCode) override {}
  void FillRect(float, float, float, float, platform::Colour, platform::BlendCode) override {}
  void FrameRect(float, float, float, float, platform::Colour, platform::BlendCode) override {}
  void Line(float, float, float, float, platform::Colour, platform::Colour,
            platform::BlendCode) override {}
  void PutPixel(int, int, platform::Colour, platform::BlendCode) override {}
  void SetClipRect(int, int, int, int) override {}
  void SetAntialias(bool) override {}
  // Stays true after SetAntialias(false), because the setter stores nothing.
  bool Antialias() const override { return true; }
};

}  // namespace testsupport
