// Sounds of sfx.dat through the sound cache and its three channel groups.
#include "engine/media/soundcache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/media/mediafixture.h"
#include "tests/support/tempdir.h"

namespace {

using quenplay::World;

// Seven sounds are both registered and stored in sfx.dat. "lost" is registered only, for the case
// of a known name without a file.
struct Sounds {
  Sounds() {
    const std::vector<std::string> names = {"s1", "s2", "s3", "s4", "s5", "s6", "voice"};
    std::vector<std::pair<std::string, std::string>> members;
    int slot = 0;
    for (const auto& name : names) {
      mediafixture::AddMedia(world->Sounds, world->SoundCount, ++slot, name, "wav");
      // The bytes are no playable sound. That is enough here, because FakeAudio records the path
      // and does not open the file.
      members.push_back({name + ".wav", "RIFF " + name});
    }
    mediafixture::AddMedia(world->Sounds, world->SoundCount, ++slot, "lost", "wav");
    EXPECT_TRUE(mediafixture::WriteMediaArchive(dir / "data", "sfx.dat", members));
    archives = std::make_unique<quenplay::MediaArchives>(dir / "data", "");
    cache = std::make_unique<quenplay::SoundCache>(*world, *archives, audio);
  }

  const quenplay::SoundState& sound() const { return world->sound; }

  testsupport::TempDir dir;
  std::unique_ptr<World> world = std::make_unique<World>();
  mediafixture::FakeAudio audio;
  std::unique_ptr<quenplay::MediaArchives> archives;
  std::unique_ptr<quenplay::SoundCache> cache;
};

// Effects share a ring of five slots. The current slot starts at 3 and moves on before each load,
// so the first sound takes 4, the third wraps round to 1, and the sixth is back at 4, where it
// frees the first stream.
TEST(SoundCache, EffectRingReusesTheFirstSlotOnTheSixthSound) {
  Sounds s;
  std::vector<std::uint32_t> streams;
  std::vector<int> slots;
  for (int i = 1; i <= 6; ++i) {
    // The names are asked for with a capital S but registered in lower case; the file opened is
    // still s1.wav.
    streams.push_back(s.cache->loadsound(std::string("S").append(std::to_string(i)), 0).id);
    slots.push_back(s.sound().EffectSlot);
  }
  EXPECT_EQ(slots, (std::vector<int>{4, 5, 1, 2, 3, 4}));
  EXPECT_EQ(s.audio.freed, std::vector<std::uint32_t>{streams[0]});
  EXPECT_EQ(s.sound().EffectChannels[4].stream.id, streams[5]);
  EXPECT_EQ(s.sound().EffectChannels[1].stream.id, streams[2]);
  EXPECT_FLOAT_EQ(s.sound().EffectChannels[4].rate, 22050.0F);
  ASSERT_EQ(s.audio.opened.size(), 6U);
  EXPECT_EQ(s.audio.opened[0].file, "s1.wav");
  EXPECT_TRUE(s.audio.opened[0].reverb);
}

// Numbers such as 11 to 16 send a sound to the loop ring, which also has five slots. Its current
// slot starts at 1, so s1 goes to 2, s4 to 5, s5 to 1, and s6 replaces s1 in 2. The names stay
// with the channels so that a running loop can be told apart.
TEST(SoundCache, LoopRingKeepsNames) {
  Sounds s;
  for (int i = 1; i <= 6; ++i) s.cache->loadsound(std::string("s").append(std::to_string(i)), 10 + i);
  EXPECT_EQ(s.sound().LoopSlot, 2);
  EXPECT_EQ(s.sound().LoopChannels[2].name, "s6");
  EXPECT_EQ(s.sound().LoopChannels[1].name, "s5");
  EXPECT_EQ(s.sound().LoopChannels[3].name, "s2");
  EXPECT_EQ(s.audio.freed.size(), 1U) << "the sixth replaces the first";
}

// The newest speech is at index 1 and each load pushes the others up by one. Index 11 is the last,
// so after twelve loads it holds the second stream and the first has been freed.
TEST(SoundCache, SpeechHistoryShiftsAndDropsTheEleventh) {
  Sounds s;
  std::vector<std::uint32_t> streams;
  for (int i = 1; i <= 12; ++i) {
    streams.push_back(s.cache->loadsound(i % 2 ? "voice" : "s1", quenplay::kSpeechSound).id);
  }
  const auto& history = s.sound().SpeechHistory;
  EXPECT_EQ(history[1].stream.id, streams[11]);
  EXPECT_EQ(history[1].name, "s1");
  EXPECT_EQ(history[2].stream.id, streams[10]);
  EXPECT_EQ(history[2].name, "voice");
  EXPECT_EQ(history[11].stream.id, streams[1]);
  EXPECT_EQ(s.audio.freed, std::vector<std::uint32_t>{streams[0]})
      << "the stream moved out of the history is freed, no other";
  // Still the starting value: speech does not move the effect ring.
  EXPECT_EQ(s.sound().EffectSlot, 3);
}

TEST(SoundCache, UnpackOnlyUnknownAndMissing) {
  Sounds s;
  // An empty handle is the normal result here, not a failure; the unpacked file in the temp folder
  // is what counts.
  EXPECT_FALSE(s.cache->loadsound("s3", quenplay::kUnpackOnly));
  EXPECT_TRUE(std::filesystem::exists(s.dir / "data/temp/s3.wav"));
  EXPECT_TRUE(s.audio.opened.empty());

  EXPECT_FALSE(s.cache->loadsound("nothing", 0));  // not in Sounds
  EXPECT_FALSE(s.cache->loadsound("lost", 0));     // in Sounds, not in sfx.dat
  EXPECT_TRUE(s.audio.opened.empty());
  // The slot moves on only for a sound that opens, so a failed load does not cost a running effect
  // its channel.
  EXPECT_EQ(s.sound().EffectSlot, 3);
}

TEST(SoundCache, FileInTempIsUsedAndStaysUnpacked) {
  Sounds s;
  std::filesystem::create_directories(s.dir / "data/temp");
  // The name differs in letter case from the registered s2 and the content from the archive's. The
  // checks below therefore show that this file was opened and was not overwritten by unpacking.
  ASSERT_TRUE(testsupport::WriteFileBytes(s.dir / "data/temp/S2.WAV", "already here"));
  s.cache->loadsound("s2", 0);
  ASSERT_EQ(s.audio.opened.size(), 1U);
  EXPECT_EQ(s.audio.opened[0].file, "S2.WAV");
  EXPECT_EQ(testsupport::ReadFileBytes(s.dir / "data/temp/S2.WAV"), "already here");
}

// A timer speed of 100 doubles the playing frequency, 22050 to 44100, while the channel keeps the
// stream's own rate. Scaling the stored rate as well would apply the factor twice when the
// frequency is set again.
TEST(SoundCache, OpensWithoutReverbWhenThatFailsAndFollowsTheTimerSpeed) {
  Sounds s;
  s.audio.failReverb = true;
  s.world->step.TimerSpeed = 100.0;
  const auto stream = s.cache->loadsound("s1", 0);
  ASSERT_TRUE(stream);
  ASSERT_EQ(s.audio.opened.size(), 2U);
  EXPECT_TRUE(s.audio.opened[0].reverb);
  EXPECT_FALSE(s.audio.opened[1].reverb);
  // If SetFrequency had not been called for this stream, the map would insert 0 here and the check
  // would fail.
  EXPECT_FLOAT_EQ(s.audio.frequencies[stream.id], 44100.0F);
  EXPECT_FLOAT_EQ(s.sound().EffectChannels[4].rate, 22050.0F);
}

}  // namespace
