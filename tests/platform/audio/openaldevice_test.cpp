// The OpenAL device, heard through its loopback rendering: what a channel sounds like after each
// call. Lengths are counted in rendered frames, never in wall-clock time.
#include "platform/audio/openaldevice.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "tests/platform/audio/audiofixtures.h"
#include "tests/support/tempdir.h"

namespace {

using audiotest::AudibleEnd;
using audiotest::Peak;
using audiotest::Tone;
using audiotest::ZeroCrossings;
using platform::LoopbackAudioDevice;
using platform::ReverbEnvironment;
using platform::SoundHandle;
using platform::SoundOptions;

// One second of output is 44100 frames, so the frame numbers below are times: 4410 is 0.1 s.
constexpr int kRate = 44100;
constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
// The loopback device refills its queues between chunks of 256 frames; a sound's end is seen
// within one chunk.
constexpr int kSlack = 300;

// Gives each test its own loopback device and directory. Time passes in the device when frames are
// rendered, so a test opens a sound, calls Play, asks for some seconds of output and measures
// them; calls made between two renderings take effect at that point of the sound.
class LoopbackTest : public ::testing::Test {
protected:
  void SetUp() override {
    device_ = platform::OpenLoopbackAudioDevice(kRate);
    ASSERT_NE(device_, nullptr);
  }

  // A tone written as WAV and opened as a stream.
  SoundHandle OpenTone(const Tone& tone, SoundOptions options = {}) {
    // The counter gives each tone a file of its own, so a second tone cannot overwrite one that an
    // open stream may still be reading.
    const auto file = dir_ / ("tone" + std::to_string(count_++) + ".wav");
    EXPECT_TRUE(audiotest::WriteTone(file, tone));
    return device_->OpenStream(file, options);
  }

  // Renders the next stretch of output, following on from the last call; some tests drop the
  // result, just to let time pass. Rounding keeps a product with a fraction such as 0.3 from
  // falling a frame short.
  std::vector<float> Seconds(double seconds) {
    return device_->Render(static_cast<int>(std::lround(seconds * kRate)));
  }

  testsupport::TempDir dir_;
  // Declared after dir_ and so destroyed before it: the device goes before the directory its
  // streams read from.
  std::unique_ptr<LoopbackAudioDevice> device_;
  int count_ = 0;
};

// Every stream format, from a file and from memory: opened at its own rate and length, heard
// at the pitch it was written with.
struct FormatCase {
  const char* name;
  const char* extension;
  int format;
};

class StreamFormatTest : public LoopbackTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(StreamFormatTest, PlaysToneAtItsPitch) {
  const FormatCase& c = GetParam();
  const auto file = dir_ / (std::string("tone.") + c.extension);
  const Tone tone{.format = c.format, .rate = 44100, .channels = 2, .seconds = 0.5};
  // What can be written depends on the libsndfile build, so a missing encoder skips the case
  // instead of failing it.
  if (!audiotest::WriteTone(file, tone)) GTEST_SKIP() << c.name << " cannot be written here";

  for (const bool fromMemory : {false, true}) {
    SCOPED_TRACE(fromMemory ? "from memory" : "from file");
    const SoundHandle sound = fromMemory
                                  ? device_->OpenStreamFromMemory(audiotest::FileBytes(file), {})
                                  : device_->OpenStream(file, {});
    ASSERT_TRUE(sound);
    EXPECT_EQ(device_->SampleRate(sound), 44100.0f);
    EXPECT_NEAR(device_->LengthSeconds(sound), 0.5, 0.06);
    device_->Play(sound);
    EXPECT_TRUE(device_->IsPlaying(sound));
    const auto out = Seconds(0.4);
    EXPECT_GT(Peak(out, 4410, 17640), 0.3f);
    // 441 Hz: 2 x 441 x 0.3 s sign changes between 0.1 s and 0.4 s.
    EXPECT_NEAR(ZeroCrossings(out, 4410, 17640), 265, 6);
    device_->Free(sound);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, StreamFormatTest,
    ::testing::Values(FormatCase{"wav", "wav", kWav16},
                      FormatCase{"ogg", "ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                      FormatCase{"flac", "flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                      FormatCase{"mp3", "mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoopbackTest, StreamKeepsItsOwnRateAndLastsItsLength) {
  const SoundHandle sound = OpenTone({.format = kWav16, .rate = 22050, .seconds = 0.2});
  ASSERT_TRUE(sound);
  EXPECT_EQ(device_->SampleRate(sound), 22050.0f);
  EXPECT_NEAR(device_->LengthSeconds(sound), 0.2, 1e-6);
  device_->Play(sound);
  const auto out = Seconds(0.5);
  // The file has 4410 frames at 22050 Hz, which last 0.2 s and so fill 8820 frames of output at
  // 44100 Hz; 2 x 441 x 0.2 gives the 176 sign changes.
  EXPECT_NEAR(AudibleEnd(out), 8820, kSlack);
  EXPECT_NEAR(ZeroCrossings(out, 0, 8820), 176, 4);
  EXPECT_FALSE(device_->IsPlaying(sound));
}

TEST_F(LoopbackTest, FrequencyChangesSpeedAndPitch) {
  // Playing at factor f takes 8820 / f frames: 4410 at 2.0, 17640 at 0.5, 44 at 200. The pitch
  // follows, so 0.05 s at 2.0 holds 2 x 882 x 0.05 = 88 sign changes. At 200 the tone is too short
  // to count.
  struct Case {
    double factor;
    int end;        // frames until the 0.2 s tone has been played out
    int crossings;  // sign changes in its first 0.05 s of output (-1: not counted)
  };
  // 200 times the rate is what a skipped cutscene asks for: the sound is over at once.
  for (const Case c : {Case{1.0, 8820, 44}, Case{2.0, 4410, 88}, Case{0.5, 17640, 22},
                       Case{200.0, 44, -1}}) {
    SCOPED_TRACE(c.factor);
    const SoundHandle sound = OpenTone({.format = kWav16, .rate = 44100, .seconds = 0.2});
    device_->SetFrequency(sound, static_cast<float>(44100 * c.factor));
    EXPECT_EQ(device_->SampleRate(sound), 44100.0f) << "the rate as opened stays";
    device_->Play(sound);
    const auto out = Seconds(0.6);
    EXPECT_NEAR(AudibleEnd(out), c.end, kSlack);
    if (c.crossings >= 0) {
      EXPECT_NEAR(ZeroCrossings(out, 0, 2205), c.crossings, 3);
    }
    EXPECT_FALSE(device_->IsPlaying(sound));
    device_->Free(sound);
  }
}

TEST_F(LoopbackTest, FrequencyChangeWhilePlayingTakesEffect) {
  const SoundHandle sound = OpenTone({.format = kWav16, .seconds = 1.0}, {.loop = true});
  device_->Play(sound);
  const int before = ZeroCrossings(Seconds(0.1), 0, 4410);
  device_->SetFrequency(sound, 88200.0f);
  device_->SetFrequency(sound, 0.0f);  // ignored
  // Double the rate doubles the pitch to 882 Hz: 2 x 882 x 0.1 = 176. The count also shows that
  // the 0 changed nothing.
  const int after = ZeroCrossings(Seconds(0.1), 0, 4410);
  EXPECT_NEAR(before, 88, 3);
  EXPECT_NEAR(after, 176, 6);
}

TEST_F(LoopbackTest, VolumeScalesOutput) {
  const SoundHandle sound = OpenTone({.format = kWav16, .seconds = 1.0});
  device_->Play(sound);
  const float full = Peak(Seconds(0.1), 0, 4410);
  // Without a clearly heard tone the ratios below would hold for silence as well.
  ASSERT_GT(full, 0.2f);
  struct Case {
    float volume;
    float ratio;
  };
  // Volume is held between 0 and 1: -1 is silent and 2 is no louder than full.
  for (const Case c : {Case{0.5f, 0.5f}, Case{0.0f, 0.0f}, Case{-1.0f, 0.0f}, Case{2.0f, 1.0f}}) {
    SCOPED_TRACE(c.volume);
    device_->SetVolume(sound, c.volume);
    Seconds(0.02);  // the library glides to a new gain
    EXPECT_NEAR(Peak(Seconds(0.05), 0, 2205), full * c.ratio, 0.01f);
  }
}

TEST_F(LoopbackTest, StopAndFreeSilenceAndPlayRestarts) {
  const SoundHandle a = OpenTone({.format = kWav16, .seconds = 1.0});
  const SoundHandle b = OpenTone({.format = kWav16, .seconds = 1.0});
  device_->Play(a);
  device_->Play(b);
  Seconds(0.1);
  device_->Stop(a);
  device_->Free(b);
  EXPECT_FALSE(device_->IsPlaying(a));
  EXPECT_FALSE(device_->IsPlaying(b));
  // Listening starts at frame 256, one refill chunk in, as the first chunk may still carry the end
  // of the sounds.
  EXPECT_EQ(Peak(Seconds(0.1), 256, 4410), 0.0f);

  // Play restarts from the beginning: the whole second is heard again.
  device_->Play(a);
  Seconds(0.5);
  // Half the second is already gone here. If Play went on instead of starting over, the sound
  // would end near frame 22050 and not 44100.
  device_->Play(a);
  const auto out = Seconds(1.5);
  EXPECT_NEAR(AudibleEnd(out), 44100, kSlack);
  EXPECT_FALSE(device_->IsPlaying(a));
}

TEST_F(LoopbackTest, LoopingWrapsUntilSwitchedOff) {
  const SoundHandle sound = OpenTone({.format = kWav16, .seconds = 0.05}, {.loop = true});
  device_->Play(sound);
  const auto looped = Seconds(0.5);
  // One round is 2205 frames, so nine rounds end at 19845 and the window is the tenth.
  EXPECT_GT(Peak(looped, 19845, 22050), 0.2f) << "still sounding after nine rounds";
  // The tone is 22.05 cycles long; wrapping keeps its rate: 441 Hz throughout.
  EXPECT_NEAR(ZeroCrossings(looped, 0, 22050), 441, 8);
  EXPECT_TRUE(device_->IsPlaying(sound));

  device_->SetLooping(sound, false);
  const auto tail = Seconds(0.5);
  // The limit allows one round plus 16384 frames for what was queued before looping was switched
  // off. It is 18589, below the 22050 rendered, so a loop that never ended would fail.
  EXPECT_LT(AudibleEnd(tail), 2205 + 16384) << "runs out after the queued rounds";
  EXPECT_FALSE(device_->IsPlaying(sound));
}

TEST_F(LoopbackTest, LoopSwitchedOnBeforePlay) {
  const SoundHandle sound = OpenTone({.format = kWav16, .seconds = 0.05});
  device_->SetLooping(sound, true);
  device_->Play(sound);
  // The tone alone ends at frame 2205; the window begins five rounds in, where something is heard
  // only if it loops.
  EXPECT_GT(Peak(Seconds(0.3), 11025, 13230), 0.2f);
}

TEST_F(LoopbackTest, PausedOutputHoldsChannelsWhereTheyAre) {
  const SoundHandle sound = OpenTone({.format = kWav16, .seconds = 0.2});
  const SoundHandle later = OpenTone({.format = kWav16, .seconds = 0.2});
  device_->Play(sound);
  auto heard = AudibleEnd(Seconds(0.1));
  device_->PauseOutput();
  device_->Play(later);  // started while paused: held too
  EXPECT_EQ(Peak(Seconds(0.3), 256, 13230), 0.0f);
  EXPECT_TRUE(device_->IsPlaying(sound));
  EXPECT_TRUE(device_->IsPlaying(later));
  device_->ResumeOutput();
  // The sound in later has its whole 0.2 s still to play and would hide where the first one ends,
  // so it is stopped before the measuring.
  device_->Stop(later);
  // The rest of the first sound: 0.1 s more.
  EXPECT_NEAR(heard + AudibleEnd(Seconds(0.5)), 8820, kSlack);
}

TEST_F(LoopbackTest, ReverbTailFollowsOnlyReverbChannels) {
  const auto file = dir_ / "burst.wav";
  ASSERT_TRUE(audiotest::WriteTone(file, {.format = kWav16, .seconds = 0.1}));
  using E = ReverbEnvironment;
  // The first setting shows what is carried over: 26 is refused and Hangar stays, so a tail is
  // heard, while -1 leaves Off in place. A tail needs both an environment and a stream opened with
  // reverb.
  struct Case {
    const char* name;
    E before;  // set first
    E environment;
    bool reverbChannel;
    bool tail;
  };
  for (const Case c : {Case{"hangar", E::Off, E::Hangar, true, true},
                       Case{"concert hall", E::Off, E::ConcertHall, true, true},
                       Case{"padded cell", E::Off, E::PaddedCell, true, true},
                       Case{"dry channel", E::Off, E::Hangar, false, false},
                       Case{"off", E::Hangar, E::Off, true, false},
                       Case{"outside the 25 keeps the last", E::Hangar, static_cast<E>(26), true,
                            true},
                       Case{"none at first", E::Off, static_cast<E>(-1), true, false}}) {
    SCOPED_TRACE(c.name);
    // A new device for each case, so that no environment or dying tail from the case before is
    // heard.
    const auto device = platform::OpenLoopbackAudioDevice(kRate);
    ASSERT_TRUE(device->ReverbAvailable());
    device->SetReverb(c.before);
    device->SetReverb(c.environment);
    const SoundHandle sound = device->OpenStream(file, {.reverb = c.reverbChannel});
    device->Play(sound);
    const auto out = device->Render(kRate / 2);
    // The burst is 4410 frames long; 441 more are 10 ms, after which a dry channel must be exactly
    // silent.
    const float tail = Peak(out, 4410 + 441, 22050);  // from 10 ms after the burst's end
    if (c.tail) {
      EXPECT_GT(tail, 0.001f);
    } else {
      EXPECT_EQ(tail, 0.0f);
    }
  }
}

TEST_F(LoopbackTest, WithoutReverbEnvironmentsChangeNothing) {
  const auto dry = platform::OpenLoopbackAudioDevice(kRate, /*reverb=*/false);
  ASSERT_NE(dry, nullptr);
  EXPECT_FALSE(dry->ReverbAvailable());
  const auto file = dir_ / "burst.wav";
  ASSERT_TRUE(audiotest::WriteTone(file, {.format = kWav16, .seconds = 0.1}));
  // The call must be accepted on a device without reverb, and a stream that asks for reverb plays
  // dry: the burst ends near 4410 with no tail in the second rendered.
  dry->SetReverb(ReverbEnvironment::Hangar);
  const SoundHandle sound = dry->OpenStream(file, {.reverb = true});
  dry->Play(sound);
  EXPECT_NEAR(AudibleEnd(dry->Render(kRate)), 4410, kSlack);
}

TEST_F(LoopbackTest, TrackerMusicStartsAtItsOrder) {
  const auto file = dir_ / "tiny.mod";
  ASSERT_TRUE(testsupport::WriteFileBytes(file, [] {
    const auto m = audiotest::TinyModule();
    return std::string(m.begin(), m.end());
  }()));
  for (const bool fromMemory : {false, true}) {
    SCOPED_TRACE(fromMemory ? "from memory" : "from file");
    const SoundHandle music =
        fromMemory ? device_->OpenMusicFromMemory(audiotest::TinyModule(), {.loop = true})
                   : device_->OpenMusic(file, {.loop = true});
    ASSERT_TRUE(music);
    EXPECT_EQ(device_->SampleRate(music), static_cast<float>(kRate));
    EXPECT_NEAR(device_->LengthSeconds(music), 15.36, 0.05);

    device_->Play(music);  // order 0: the empty pattern
    EXPECT_LT(Peak(Seconds(0.3), 0, 13230), 0.001f);
    // The order is picked first and Play then starts there. Without it 7.68 s of silent rows would
    // come first, far longer than the 0.3 s rendered.
    device_->SetMusicOrder(music, 1);
    device_->Play(music);
    const auto out = Seconds(0.3);
    EXPECT_GT(Peak(out, 2205, 13230), 0.05f);
    // The square wave: 32 samples at period 428 (about 8287 Hz), about 259 Hz.
    EXPECT_NEAR(ZeroCrossings(out, 2205, 13230), 130, 8);

    device_->SetFrequency(music, 2.0f * kRate);
    // Twice the rate raises the wave to about 518 Hz, so 0.25 s now has 259 sign changes, with the
    // music still running.
    EXPECT_NEAR(ZeroCrossings(Seconds(0.25), 0, 11025), 259, 12);
    device_->Free(music);
  }
}

TEST_F(LoopbackTest, WhatCannotBeOpenedGivesNoHandle) {
  const std::vector<std::uint8_t> junk(4000, 0x5A);
  EXPECT_FALSE(device_->OpenStream(dir_ / "missing.wav", {}));
  EXPECT_FALSE(device_->OpenStreamFromMemory(junk, {}));
  EXPECT_FALSE(device_->OpenStreamFromMemory({}, {}));
  EXPECT_FALSE(device_->OpenMusic(dir_ / "missing.mod", {}));
  EXPECT_FALSE(device_->OpenMusicFromMemory(junk, {}));
  EXPECT_FALSE(device_->OpenMusicFromMemory({}, {}));
}

TEST_F(LoopbackTest, DeadHandlesAreIgnored) {
  const SoundHandle freed = OpenTone({.format = kWav16});
  device_->Free(freed);
  // An empty handle, one that has been freed and one that was never given out must be treated
  // alike, with 0 for rate and length.
  for (const SoundHandle h : {SoundHandle{}, freed, SoundHandle{999}}) {
    device_->Play(h);
    device_->SetVolume(h, 1.0f);
    device_->SetFrequency(h, 1000.0f);
    device_->SetLooping(h, true);
    device_->SetMusicOrder(h, 3);
    device_->Stop(h);
    device_->Free(h);
    EXPECT_FALSE(device_->IsPlaying(h));
    EXPECT_EQ(device_->SampleRate(h), 0.0f);
    EXPECT_EQ(device_->LengthSeconds(h), 0.0);
  }
  EXPECT_EQ(Peak(Seconds(0.1), 0, 4410), 0.0f);
}

}  // namespace

namespace {

// The system device, as the programs open it. Under ALSOFT_DRIVERS=null (the headless test
// environment) the library has an output that plays in real time and is heard by no one.
TEST(SystemAudioDeviceTest, OpensAndPlaysBesideALoopbackDevice) {
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  if (drivers == nullptr || std::string(drivers) != "null") {
    GTEST_SKIP() << "needs ALSOFT_DRIVERS=null (tools/headless-env.sh)";
  }
  testsupport::TempDir dir;
  const auto file = dir / "tone.wav";
  ASSERT_TRUE(audiotest::WriteTone(file, {.format = kWav16, .seconds = 0.2}));

  const auto device = platform::OpenAudioDevice();
  ASSERT_TRUE(device->HasOutput());
  EXPECT_TRUE(device->ReverbAvailable());
  EXPECT_FALSE(platform::OpenAudioDevice({.reverb = false, .deviceName = ""})->ReverbAvailable());

  // Playback runs in real time here, so the 0.2 s tone is looped: otherwise it could end before
  // the later IsPlaying checks.
  const SoundHandle sound = device->OpenStream(file, {.loop = true, .reverb = true});
  ASSERT_TRUE(sound);
  device->SetReverb(ReverbEnvironment::Hallway);
  device->Play(sound);
  EXPECT_TRUE(device->IsPlaying(sound));

  // Both devices make their own context current for each call.
  const auto loopback = platform::OpenLoopbackAudioDevice(kRate);
  const SoundHandle other = loopback->OpenStream(file, {});
  loopback->Play(other);
  // This call falls between the loopback device's Play and Render, so Render must bring its own
  // context back before it can find the tone's end at 8820.
  device->SetFrequency(sound, 30000.0f);
  EXPECT_NEAR(AudibleEnd(loopback->Render(kRate)), 8820, kSlack);
  EXPECT_TRUE(device->IsPlaying(sound));

  device->PauseOutput();
  EXPECT_TRUE(device->IsPlaying(sound));
  device->ResumeOutput();
  device->Stop(sound);
  EXPECT_FALSE(device->IsPlaying(sound));
}

TEST(SystemAudioDeviceTest, FallsBackToTheNullDevice) {
  // A name that no device has must not give a null pointer: the caller gets a device without
  // output, and opening and playing music on it must go through.
  const auto device = platform::OpenAudioDevice({.deviceName = "no such output device"});
  ASSERT_NE(device, nullptr);
  EXPECT_FALSE(device->HasOutput());
  EXPECT_FALSE(device->ReverbAvailable());
  device->Play(device->OpenMusicFromMemory(audiotest::TinyModule(), {}));
}

}  // namespace
