// The walk sounds of the placed characters at start-up.
#include "engine/startup/walksounds.h"

#include <gtest/gtest.h>

#include "engine/media/mediaarchives.h"
#include "engine/world/world.h"
#include "tests/engine/media/mediafixture.h"
#include "tests/support/tempdir.h"

namespace {

TEST(WalkSounds, KnownSoundsOpenWithReverbFirst) {
  testsupport::TempDir dir;
  ASSERT_TRUE(mediafixture::WriteMediaArchive(dir / "data", "sfx.dat",
                                              {{"steps.wav", "RIFF"}, {"gravel.ogg", "OggS"}}));
  auto world = std::make_unique<quenplay::World>();
  quenplay::World& w = *world;
  int count = 0;
  mediafixture::AddMedia(w.Sounds, count, 1, "steps", "wav");
  mediafixture::AddMedia(w.Sounds, count, 2, "gravel", "ogg");
  mediafixture::AddMedia(w.Sounds, count, 3, "lost", "wav");  // not in sfx.dat
  w.SoundCount = count;
  // Character 1 asks for "Steps" while the list holds "steps", so the lookup has to ignore case.
  // The others cover an empty name, a name not in the list, a plain match and a listed sound that
  // the archive lacks.
  const char* sounds[] = {"Steps", "", "nowhere", "gravel", "lost"};
  w.RoomCharCount = 5;
  // Characters count from 1 and the array from 0, so character 4 gets sounds[3], "gravel".
  for (int v = 1; v <= 5; ++v) w.RoomChars[v].walkSound = sounds[v - 1];
  w.RoomChars[1].walkChannel.id = 77;  // an old stream is freed first

  quenplay::MediaArchives archives(dir / "data", "");
  mediafixture::FakeAudio audio;
  audio.failReverb = true;  // the second try opens without reverb
  quenplay::OpenWalkSounds(w, archives, audio);

  const quenplay::World& r = w;
  EXPECT_TRUE(r.RoomChars[1].hasWalkSound);
  EXPECT_TRUE(r.RoomChars[1].walkChannel);
  EXPECT_FLOAT_EQ(r.RoomChars[1].walkFreq, 22050.0F);
  EXPECT_FALSE(r.RoomChars[2].hasWalkSound);
  EXPECT_FALSE(r.RoomChars[3].hasWalkSound);  // unknown name
  EXPECT_TRUE(r.RoomChars[4].hasWalkSound);
  EXPECT_TRUE(r.RoomChars[4].walkChannel);
  // Known but not packed: nothing opened, the sound stays known.
  EXPECT_TRUE(r.RoomChars[5].hasWalkSound);
  EXPECT_FALSE(r.RoomChars[5].walkChannel);

  // The two packed sounds are each tried twice, first with reverb and then without, so entries 0
  // and 1 belong to steps.wav and 2 and 3 to gravel.ogg. The lost sound must add no entry.
  ASSERT_EQ(audio.opened.size(), 4u);
  EXPECT_EQ(audio.opened[0].file, "steps.wav");
  EXPECT_TRUE(audio.opened[0].reverb);
  EXPECT_FALSE(audio.opened[1].reverb);
  EXPECT_EQ(audio.opened[2].file, "gravel.ogg");
  // Exactly one free is expected: characters without an earlier stream must not cause one.
  EXPECT_EQ(audio.freed, std::vector<std::uint32_t>{77});
  EXPECT_TRUE(std::filesystem::exists(dir / "data/temp/steps.wav"));
}

}  // namespace
