// The sound and music commands against the recording sound device: the ten places of
// playsound, the loop ring, the music slots with the cross-fade the logic step runs, the fade
// speeds and volumes, the reverb environments, and what a skipped cutscene keeps back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/text/lines.h"
#include "engine/logic/musicfade.h"
#include "engine/media/mediaarchives.h"
#include "engine/media/soundcache.h"
#include "platform/archive/archivewriter.h"
#include "platform/audio/recordingaudiodevice.h"
#include "tests/engine/script/harness/game.h"
#include "tests/support/quietdevices.h"
#include "tests/support/tempdir.h"

namespace quenplay::script {
namespace {

using testing::Game;

// Opens every file but those named "broken...": streams at 22050 Hz, tracker music at
// 44100 Hz. Each open is also written into `log` when given, beside the console lines.
class ToyAudio final : public testsupport::QuietAudio {
 public:
  bool ReverbAvailable() const override { return true; }
  platform::SoundHandle OpenStream(const std::filesystem::path& file,
                                   platform::SoundOptions) override {
    return Open(file, 22050.0F);
  }
  platform::SoundHandle OpenMusic(const std::filesystem::path& file,
                                  platform::SoundOptions) override {
    return Open(file, 44100.0F);
  }
  float SampleRate(platform::SoundHandle sound) override {
    return sound.id < rates_.size() ? rates_[sound.id] : 0.0F;
  }

  std::vector<std::string>* log = nullptr;

 private:
  platform::SoundHandle Open(const std::filesystem::path& file, float rate) {
    if (file.filename().string().rfind("broken", 0) == 0) return {};
    if (log != nullptr) log->push_back("open " + file.filename().string());
    rates_.resize(rates_.size() < 1 ? 1 : rates_.size());
    rates_.push_back(rate);
    return platform::SoundHandle{static_cast<std::uint32_t>(rates_.size() - 1)};
  }
  std::vector<float> rates_;
};

// A game with the sounds door, bell, rain, wind and s1..s10 (all in sfx.dat), the music theme
// (a wav stream), tune (tracker music) and odd (an unknown kind), a reverb-capable device.
struct SoundGame {
  explicit SoundGame(const std::string& more = "") : game("room hall\n" + more) {
    World& w = game.world();
    std::vector<std::string> names = {"door", "bell", "rain", "wind", "broken"};
    for (int k = 1; k <= 10; ++k) names.push_back("s" + std::to_string(k));
    std::filesystem::create_directories(dir / "data");
    platform::ArchiveWriter sfx(dir / "data" / "sfx.dat", platform::Compression::Store);
    for (std::size_t i = 0; i < names.size(); ++i) {
      w.Sounds.names[static_cast<int>(i) + 1] = names[i];
      w.Sounds.exts[static_cast<int>(i) + 1] = "wav";
      sfx.AddMemory(names[i] + ".wav", "RIFF");
    }
    EXPECT_TRUE(sfx.Commit());
    w.SoundCount = 10 + static_cast<int>(names.size());
    const char* music[][2] = {{"theme", "wav"}, {"tune", ".mod"}, {"odd", "mid"}, {"brokentune", "it"}};
    for (int i = 0; i < 4; ++i) {
      w.Music.names[i + 1] = music[i][0];
      w.Music.exts[i + 1] = music[i][1];
    }
    w.MusicCount = 4;
    w.sound.EaxAvailable = true;
    archives = std::make_unique<MediaArchives>(dir / "data", "");
    sounds = std::make_unique<SoundCache>(w, *archives, audio);
    game.host().audio = &audio;
    game.host().musicFolder = dir / "data" / "temp";
    game.host().loadSound = [this](const std::string& name, int mode) {
      sounds->loadsound(name, mode);
    };
  }

  World& world() { return game.world(); }
  void Exec(const std::string& lines) {
    for (const std::string& line : common::SplitLines(lines)) game.Act("exec " + line);
  }
  // The calls made since the last look.
  std::vector<std::string> Calls() {
    std::vector<std::string> lines = audio.Lines();
    audio.Clear();
    return lines;
  }
  // `steps` steps of the music mixer.
  void Mix(int steps = 1) {
    for (int k = 0; k < steps; ++k) MixMusic(world(), &audio);
  }

  testsupport::TempDir dir;
  Game game;
  ToyAudio toy;
  platform::RecordingAudioDevice audio{toy};
  std::unique_ptr<MediaArchives> archives;
  std::unique_ptr<SoundCache> sounds;
};

using Lines = std::vector<std::string>;

TEST(SoundCommands, EachCommandAsksTheDeviceForItsCalls) {
  struct Case {
    const char* before;  // run first, its calls not looked at
    const char* line;
    Lines calls;
  };
  const Case cases[] = {
      {"", "playsound(door)",
       {"open 1 door.wav loop=0 reverb=1", "frequency 1 22050", "volume 1 1", "play 1"}},
      {"", "playsound(Door;50)",
       {"open 1 door.wav loop=0 reverb=1", "frequency 1 22050", "volume 1 0.5", "play 1"}},
      // A volume that is no integer stops the command after the stream was made.
      {"", "playsound(door;1/0)", {"open 1 door.wav loop=0 reverb=1", "frequency 1 22050"}},
      {"", "playsound(nothing)", {}},
      {"", "playsound(broken)", {"open 0 broken.wav loop=0 reverb=1", "open 0 broken.wav loop=0 reverb=0"}},
      // Played again: the same stream from its start, at the volume asked now.
      {"playsound(door;50)", "playsound(door)", {"volume 1 1", "play 1"}},
      {"playsound(door)\nplaysound(bell)", "stopsound(anything)", {"stop 2", "stop 1"}},
      {"", "loopsound(rain;30)",
       {"open 1 rain.wav loop=0 reverb=1", "frequency 1 22050", "volume 1 0.3", "loop 1 1", "play 1"}},
      // A sound looping already changes nothing, not even its volume.
      {"loopsound(rain)", "loopsound(rain;10)", {}},
      {"loopsound(rain)\nplaysound(door)", "loopstop(Rain)", {"stop 1"}},
      // The quotes stay part of the name compared.
      {"loopsound(rain)", "loopstop(\"rain\")", {}},
      {"loopsound(rain)", "stopsound()", {}},
      {"", "playmusic(theme)",
       {"open 1 theme.wav loop=0 reverb=0", "frequency 1 22050", "volume 1 0", "loop 1 1", "play 1"}},
      {"", "playmusic(tune)",
       {"openmusic 1 tune.mod loop=1 reverb=0", "frequency 1 44100", "volume 1 0", "loop 1 1",
        "order 1 0", "play 1"}},
      {"", "playmusic(tune;3)",
       {"openmusic 1 tune.mod loop=1 reverb=0", "frequency 1 44100", "volume 1 0", "loop 1 1",
        "order 1 3", "play 1"}},
      {"", "playmusic(tune;x)",
       {"openmusic 1 tune.mod loop=1 reverb=0", "frequency 1 44100", "volume 1 0", "loop 1 1"}},
      {"", "playmusic(brokentune)", {"openmusic 0 brokentune.it loop=1 reverb=0"}},
      {"", "playmusic(odd)", {}},
      {"playmusic(tune)", "playmusic(tune)", {}},
      {"playmusic(tune)", "playmusic(tune;true)", {}},
      // The silent slot is emptied and becomes the one heard: the music fades out.
      {"playmusic(theme)\nplaymusic(tune)", "stopmusic()", {"free 1"}},
      {"", "stopmusic()", {}},
      {"", "seteax(cave)", {"reverb 8"}},
      {"", "seteax(Psychotic)", {"reverb 25"}},
      {"seteax(cave)", "seteax(off)", {"reverb 0"}},
      {"", "seteax(none)", {"reverb 0"}},
      {"", "seteax(foo)", {}},
      // Music made while the reverb is on goes through it.
      {"seteax(foo)", "playmusic(theme)",
       {"open 1 theme.wav loop=0 reverb=1", "frequency 1 22050", "volume 1 0", "loop 1 1", "play 1"}},
  };
  for (const Case& c : cases) {
    SoundGame game;
    game.Exec(c.before);
    game.Calls();
    game.Exec(c.line);
    EXPECT_EQ(game.Calls(), c.calls) << c.line << " after " << c.before;
  }
}

TEST(SoundCommands, ChannelsPlayAtTheTimerSpeed) {
  SoundGame game;
  game.world().step.TimerSpeed = 25.0;
  game.Exec("playsound(door)\nplaymusic(tune)");
  const Lines calls = game.Calls();
  EXPECT_EQ(calls[1], "frequency 1 11025");
  EXPECT_EQ(calls[5], "frequency 2 22050");
  EXPECT_EQ(game.world().sound.MusicSlots[2].moduleFrequency, 44100.0F);
}

TEST(SoundCommands, PlaysoundKeepsTheTenSoundsPlayedLast) {
  SoundGame game;
  game.Exec("playsound(door)");
  for (int k = 1; k <= 9; ++k) game.Exec("playsound(s" + std::to_string(k) + ")");
  game.Calls();
  // Still one of the ten: moved to the front without a new stream.
  game.Exec("playsound(door)");
  EXPECT_EQ(game.Calls(), (Lines{"volume 1 1", "play 1"}));
  const World& w = game.world();
  EXPECT_EQ(w.sound.SpeechHistory[1].name, "door");
  EXPECT_EQ(w.sound.SpeechHistory[2].name, "s9");
  EXPECT_EQ(w.sound.SpeechHistory[10].name, "s1");
  // The eleventh sound pushes the one played longest ago out; its stream is freed on the next
  // load.
  game.Exec("playsound(s10)\nplaysound(s1)");
  const Lines calls = game.Calls();
  EXPECT_EQ(calls[4], "free 2");  // s1's first stream
  EXPECT_EQ(calls[5], "open 12 s1.wav loop=0 reverb=1");
}

TEST(SoundCommands, LoopRingReplacesTheSoundLoadedFiveLoadsEarlier) {
  SoundGame game;
  for (const char* name : {"rain", "wind", "door", "bell", "s1"}) {
    game.Exec(std::string("loopsound(") + name + ")");
  }
  EXPECT_EQ(game.world().sound.LoopSlot, 1);
  EXPECT_EQ(game.world().sound.LoopChannels[2].name, "rain");
  game.Calls();
  // The ring does not look for free slots: the sixth loop takes rain's slot, rain falls silent.
  game.Exec("loopstop(bell)\nloopsound(s2)");
  EXPECT_EQ(game.Calls(), (Lines{"stop 4", "open 6 s2.wav loop=0 reverb=1", "frequency 6 22050",
                                 "free 1", "volume 6 1", "loop 6 1", "play 6"}));
  const World& w = game.world();
  EXPECT_EQ(w.sound.LoopSlot, 2);
  EXPECT_EQ(w.sound.LoopChannels[2].name, "s2");
  EXPECT_EQ(w.sound.LoopChannels[5].name, "");  // bell's slot, emptied by loopstop
  // A stopped loop can be looped again; it takes the next slot of the ring.
  game.Exec("loopsound(bell)");
  EXPECT_EQ(w.sound.LoopChannels[3].name, "bell");
}

TEST(SoundCommands, CrossFadeVolumesPerStep) {
  SoundGame game;
  const World& w = game.world();
  game.Exec("playmusic(theme)");
  // The first music goes into slot 2, which the mix (starting at -100) moves to.
  EXPECT_EQ(w.sound.MusicMixTarget, -1000);
  game.Calls();
  game.Mix();
  EXPECT_EQ(game.Calls(), (Lines{"volume 1 0.57"}));
  game.Mix(21);
  EXPECT_EQ(w.sound.MusicMix, -980);
  game.Calls();
  game.Mix();
  // At the end of the mix the other slot (empty) is stopped and slot 2 is heard fully.
  EXPECT_EQ(w.sound.MusicMix, -1000);
  EXPECT_EQ(game.Calls(), (Lines{"volume 1 1"}));

  // The next music goes into slot 1; 50 steps at 40 units cross from one end to the other.
  game.Exec("playmusic(tune)");
  EXPECT_EQ(w.sound.MusicMixTarget, 1000);
  game.Calls();
  struct Row {
    int steps;  // mixer steps before the look
    Lines calls;
  };
  const Row rows[] = {
      {1, {"volume 2 0.02", "volume 1 0.98"}},
      {24, {"volume 2 0.5", "volume 1 0.5"}},
      {24, {"volume 2 0.98", "volume 1 0.02"}},
      {1, {"stop 1", "volume 2 1", "volume 1 0"}},
      {1, {}},
  };
  for (const Row& r : rows) {
    game.Mix(r.steps - 1);
    game.Calls();
    game.Mix();
    EXPECT_EQ(game.Calls(), r.calls) << "mix " << w.sound.MusicMix;
  }
}

TEST(SoundCommands, MusicStateFollowsTheCommands) {
  struct Case {
    const char* lines;
    const char* current;
    int target;       // MusicMixTarget
    int fadeSpeed;    // MusicFadeSpeed
    int volume;       // MusicVolumeTarget
    int speechVolume;
  };
  const Case cases[] = {
      {"playmusic(none_such)", "none_such", -1000, 40, 1000, 100},
      {"playmusic(theme)\nplaymusic(none_such)", "none_such", 1000, 40, 1000, 100},
      {"stopmusic()", "", -100, 40, 1000, 100},
      {"playmusic(theme)\nstopmusic()", "", 1000, 40, 1000, 100},
      {"playmusic(tune;x)", "", -1000, 40, 1000, 100},
      {"fadespeed(1000ms)", "", -100, 40, 1000, 100},
      {"fadespeed(0ms)", "", -100, 2000, 1000, 100},
      {"fadespeed(90000ms)", "", -100, 1, 1000, 100},
      {"fadespeed(1)", "", -100, 1, 1000, 100},
      {"fadespeed(9)", "", -100, 10, 1000, 100},
      {"fadespeed(13)", "", -100, 40, 1000, 100},
      {"fadespeed(15)\nfadespeed(16)\nfadespeed(0)", "", -100, 200, 1000, 100},
      {"fadespeed(fast)", "", -100, 40, 1000, 100},
      {"musicvolume(1/0)", "", -100, 40, 1000, 100},
      {"musicvolume(50)", "", -100, 40, 500, 100},
      {"musicvolume(50)\nmusicvolume(101)\nmusicvolume(-1)", "", -100, 40, 500, 100},
      {"speechvolume(30)\nspeechvolume(101)", "", -100, 40, 1000, 30},
  };
  for (const Case& c : cases) {
    SoundGame game;
    game.Exec(c.lines);
    const SoundState& s = game.world().sound;
    EXPECT_EQ(s.CurrentMusic, c.current) << c.lines;
    EXPECT_EQ(s.MusicMixTarget, c.target) << c.lines;
    EXPECT_EQ(s.MusicFadeSpeed, c.fadeSpeed) << c.lines;
    EXPECT_EQ(s.MusicVolumeTarget, c.volume) << c.lines;
    EXPECT_EQ(s.SpeechVolume, c.speechVolume) << c.lines;
  }
}

TEST(SoundCommands, ReverbNeedsTheDeviceOpenedWithIt) {
  SoundGame game;
  game.world().sound.EaxAvailable = false;  // "-noeax", or no reverb on the device
  game.Exec("seteax(cave)\nplaymusic(theme)");
  EXPECT_FALSE(game.world().sound.Sound3D);
  EXPECT_EQ(game.Calls().at(0), "open 1 theme.wav loop=0 reverb=0");
}

TEST(SoundCommands, SkippedCutsceneKeepsTheLastMusicAndTheRoomInTheirOrder) {
  SoundGame game("script intro\n| playsound(door)\n| playmusic(theme)\n| playmusic(tune)\n"
                 "| loopsound(rain)\nrecord loadroom\ncutscene intro\n");
  game.toy.log = &game.game.host().console;
  game.game.Act("set skipping 1\nset deferred room loadroom(hall)");
  const World& w = game.world();
  // While skipping, only loop sounds start; playmusic waits for the end of the skip.
  game.game.Act("exec playsound(door)\nexec playmusic(theme)\nexec playmusic(Tune;3)");
  EXPECT_EQ(w.CutMode.deferredMusic, "playmusic(tune;3)");
  EXPECT_TRUE(game.Calls().empty());
  game.game.Step(3);
  EXPECT_FALSE(w.CutMode.running);
  // The held music runs before the held room change, as the skip ends.
  EXPECT_EQ(game.game.Probe("console"),
            "open rain.wav | open tune.mod | ran loadroom(hall)");
  EXPECT_EQ(w.sound.CurrentMusic, "tune");
  EXPECT_EQ(w.CutMode.deferredMusic, "");
}

TEST(SoundCommands, StopmusicWhileSkippingCutsBothSlotsAndDropsTheHeldMusic) {
  SoundGame game("script intro\n| wait(1)\ncutscene intro\n");
  game.Exec("playmusic(theme)\nplaymusic(tune)");
  game.game.Act("set skipping 1\nexec playmusic(theme)");
  game.Calls();
  game.Exec("stopmusic()");
  EXPECT_EQ(game.Calls(), (Lines{"free 2", "free 1"}));
  const World& w = game.world();
  EXPECT_EQ(w.CutMode.deferredMusic, "");
  EXPECT_EQ(w.sound.MusicMixTarget, 1000);
}

}  // namespace
}  // namespace quenplay::script
