// The device without output takes every call, plays nothing, and still knows what it opened.
#include "platform/audio/nullaudiodevice.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include "tests/platform/audio/audiofixtures.h"
#include "tests/support/tempdir.h"

namespace {

using platform::ReverbEnvironment;
using platform::SoundHandle;

TEST(NullAudioDeviceTest, TakesEveryCallAndPlaysNothing) {
  testsupport::TempDir dir;
  const auto file = dir / "tone.wav";
  ASSERT_TRUE(audiotest::WriteTone(
      file, {.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16, .rate = 22050, .seconds = 2.5}));
  // Opening still reads the files: without output the device must know rate and length and reject
  // what is no sound.
  platform::NullAudioDevice device;
  EXPECT_FALSE(device.HasOutput());
  EXPECT_FALSE(device.ReverbAvailable());

  const SoundHandle stream = device.OpenStream(file, {.loop = true, .reverb = true});
  const SoundHandle memory = device.OpenStreamFromMemory(audiotest::FileBytes(file), {});
  const SoundHandle music = device.OpenMusicFromMemory(audiotest::TinyModule(), {.loop = true});
  ASSERT_TRUE(stream);
  ASSERT_TRUE(memory);
  ASSERT_TRUE(music);
  EXPECT_NE(stream, memory);
  // Voices are timed by their length, so it is known without a sound card.
  EXPECT_EQ(device.SampleRate(stream), 22050.0f);
  EXPECT_NEAR(device.LengthSeconds(memory), 2.5, 1e-6);
  // A module has no overall sample rate of its own, so a fixed 44100 is expected. Its two orders
  // of 64 rows at 0.12 s a row last 128 * 0.12 = 15.36 s.
  EXPECT_EQ(device.SampleRate(music), 44100.0f);
  EXPECT_NEAR(device.LengthSeconds(music), 15.36, 0.05);

  device.SetReverb(ReverbEnvironment::Cave);
  device.PauseOutput();
  device.ResumeOutput();
  // Two live handles, the empty one and a number that was never given out: the calls must be
  // accepted for all four, and Play must not make even a looping sound count as playing.
  for (const SoundHandle h : {stream, music, SoundHandle{}, SoundHandle{77}}) {
    device.SetVolume(h, 0.5f);
    device.SetFrequency(h, 11025.0f);
    device.SetLooping(h, true);
    device.SetMusicOrder(h, 1);
    device.Play(h);
    EXPECT_FALSE(device.IsPlaying(h));
    device.Stop(h);
  }
  // Once freed, a handle answers like an unknown one: rate and length fall to 0.
  device.Free(stream);
  EXPECT_EQ(device.SampleRate(stream), 0.0f);
  EXPECT_EQ(device.LengthSeconds(stream), 0.0);

  EXPECT_FALSE(device.OpenStream(dir / "missing.ogg", {}));
  // A hundred bytes of 7 hold no sound header, so undecodable data must lead to an empty handle
  // just as a missing file does.
  EXPECT_FALSE(device.OpenStreamFromMemory(std::vector<std::uint8_t>(100, 7), {}));
  EXPECT_FALSE(device.OpenMusic(dir / "missing.xm", {}));
}

}  // namespace
