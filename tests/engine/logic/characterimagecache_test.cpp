/*
 * Checks through whole logic steps when the images of placed characters are loaded, kept and
 * freed, and when a walk sound starts and stops. The cache is a set of lists in the view, matched
 * by index. A character in the shown room is cached with state "0"; when it has gone elsewhere the
 * state becomes "1" and its images stay. State "2", which the tests write by hand, lets the next
 * step release the entry.
 */
#include "engine/logic/characterimagecache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/logic/logicfixture.h"
#include "tests/support/quietdevices.h"

namespace {

using namespace logictest;

struct CacheGame {
  CacheGame() {
    World& w = *h.world;
    w.Rooms[2].name = "cellar";
    const int definition = AddDefinition(w, "bob");
    Rcharacter& d = w.Characters[definition];
    d.frames[1][1].image1 = "bob1";
    d.frames[1][1].image2 = "bob1a";
    d.frames[4][2].image1 = "bob4";
    // A slot number set before any load does not keep bob4 from being loaded; the later release
    // puts -99 here.
    d.frames[4][2].imageSlot1 = 3;
    bob = Place(w, "bob", definition, 2, 2);
  }
  const CharacterCache& cache() const { return h.read().view.CharacterCache; }
  Harness h;
  int bob = 0;
};

TEST(CharacterImageCache, LoadsKeepsAndReleases) {
  CacheGame g;
  World& w = *g.h.world;
  g.h.Run();
  // One load for each image name the definition holds, recorded with a leading quote mark.
  EXPECT_EQ(g.h.media.loaded, (std::vector<std::string>{"\"bob1", "\"bob1a", "\"bob4"}));
  EXPECT_EQ(g.cache().names, StringList{"bob"});
  EXPECT_EQ(g.cache().states, StringList{"0"});
  EXPECT_EQ(g.cache().charNames, StringList{"bob"});
  g.h.Run(3);
  EXPECT_EQ(g.h.media.loaded.size(), 3U) << "loaded once";

  w.RoomChars[g.bob].room = "cellar";
  g.h.Run();
  EXPECT_EQ(g.cache().states, StringList{"1"});
  EXPECT_TRUE(g.h.media.freed.empty());

  w.view.CharacterCache.states[0] = "2";  // the next loadroom
  g.h.Run();
  EXPECT_TRUE(g.cache().names.empty());
  EXPECT_EQ(g.h.media.freed.size(), 3U);
  EXPECT_EQ(g.h.read().Characters[1].frames[4][2].imageSlot1, -99);
  EXPECT_EQ(g.h.media.FindImageSlot(w, "bob1"), -1);

  // Back in the current room: loaded again.
  w.RoomChars[g.bob].room = "hall";
  g.h.Run();
  // Three loads from the first visit and three from this one; the record is not cleared by a
  // release.
  EXPECT_EQ(g.h.media.loaded.size(), 6U);
  EXPECT_EQ(g.cache().states, StringList{"0"});
}

TEST(CharacterImageCache, WhatIsKept) {
  // Memory-resident characters are never released; a definition another cached instance
  // still uses keeps its images; nothing is cached while no room is shown.
  CacheGame resident;
  resident.h.world->Characters[1].memResident = true;
  resident.h.Run();
  resident.h.world->RoomChars[resident.bob].room = "cellar";
  // This state would release an ordinary character in the next step; memResident overrides it.
  resident.h.world->view.CharacterCache.states[0] = "2";
  resident.h.Run();
  EXPECT_EQ(resident.cache().names, StringList{"bob"});
  EXPECT_TRUE(resident.h.media.freed.empty());

  CacheGame twins;
  World& w = *twins.h.world;
  // Shares definition 1 with bob, so the same three images are asked for twice: six loads, and a
  // use count of 2 on the pool entry checked below.
  const int twin = Place(w, "bob2", 1, 5, 5);
  twins.h.Run();
  EXPECT_EQ(twins.h.media.loaded.size(), 6U);
  EXPECT_EQ(w.ImagePool[2].useCount, 2);
  w.RoomChars[twin].room = "cellar";
  twins.h.Run();
  // Index 1 is the twin's entry. Its release drops the name but frees nothing and leaves the use
  // count at 2, because bob still needs the definition.
  w.view.CharacterCache.states[1] = "2";
  twins.h.Run();
  EXPECT_EQ(twins.cache().names, StringList{"bob"});
  EXPECT_TRUE(twins.h.media.freed.empty());
  EXPECT_EQ(w.ImagePool[2].useCount, 2);

  CacheGame dark;
  dark.h.world->view.FadeState = "leer";
  dark.h.Run();
  EXPECT_TRUE(dark.cache().names.empty());
}

// Plays nothing; records the walk-sound calls.
class WalkSoundProbe final : public testsupport::QuietAudio {
 public:
  void Play(platform::SoundHandle s) override { calls.push_back("play " + std::to_string(s.id)); }
  void Stop(platform::SoundHandle s) override { calls.push_back("stop " + std::to_string(s.id)); }
  void SetLooping(platform::SoundHandle s, bool loop) override {
    calls.push_back("loop " + std::to_string(s.id) + (loop ? " on" : " off"));
  }
  std::vector<std::string> calls;
};

TEST(CharacterWalkSound, LoopsWhileWalking) {
  auto world = MakeWorld();
  World& w = *world;
  PathWalk walk;
  RecordingStepScripts script;
  WalkSoundProbe audio;
  FakeClock clock;
  LogicServices services;
  services.script = &script;
  services.walk = &walk;
  services.audio = &audio;
  services.clock = &clock;
  // The services are pointers to the locals above, which are declared first so that they outlive
  // the step.
  LogicStep step(w, services);
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 1, 1);
  w.RoomChars[bob].hasWalkSound = true;
  w.RoomChars[bob].walkChannel = platform::SoundHandle{7};
  // The walk goes from x 1 to 2, short enough to end within the eight steps of 0.02 s, so the stop
  // is recorded too.
  w.RoomChars[bob].walkTargetX = 2;
  for (int i = 0; i < 8; ++i) {
    clock.seconds += 0.02;
    step.ProcessFrame();
  }
  // Looping is switched on before the sound plays, and neither call is repeated while the walk
  // goes on.
  EXPECT_EQ(audio.calls, (std::vector<std::string>{"loop 7 on", "play 7", "stop 7"}));
  EXPECT_FALSE(w.RoomChars[bob].walkSoundPlaying);
}

}  // namespace
