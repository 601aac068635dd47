// The speech commands: texts and display times, voices through the sound cache, which sources a
// text holds, and, through whole logic steps, a walk, a speech and the command after it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/mediaarchives.h"
#include "engine/media/soundcache.h"
#include "platform/archive/archivewriter.h"
#include "tests/engine/script/harness/game.h"
#include "tests/engine/script/harness/steppedgame.h"
#include "tests/support/quietdevices.h"
#include "tests/support/tempdir.h"

namespace quenplay::script {
namespace {

using testing::Game;
using testing::SteppedGame;

// Opens a stream per file with the length its name is given, and records what it is asked.
class VoiceAudio final : public testsupport::QuietAudio {
 public:
  // Looks the length up by the file name without its extension. Handles count up from 1 in the
  // order of opening, so "play 3" in an expected call list means the third file opened. A name
  // without an entry in `seconds` makes `at` throw, so a sound that is not in the table must not
  // get as far as the device.
  platform::SoundHandle OpenStream(const std::filesystem::path& file,
                                   platform::SoundOptions) override {
    const platform::SoundHandle handle{++next_};
    lengths_[handle.id] = seconds.at(file.stem().string());
    calls.push_back("open " + file.filename().string());
    return handle;
  }
  // Freeing an empty handle is left out of the record, so the call lists hold just the streams
  // that were really opened.
  void Free(platform::SoundHandle sound) override {
    if (sound) calls.push_back("free " + std::to_string(sound.id));
  }
  void Play(platform::SoundHandle sound) override { calls.push_back("play " + std::to_string(sound.id)); }
  void Stop(platform::SoundHandle sound) override { calls.push_back("stop " + std::to_string(sound.id)); }
  void SetVolume(platform::SoundHandle sound, float volume) override {
    // Volume is recorded as a whole percentage. The added half rounds to the nearest one, so a
    // float just under 0.8 still reads as 80 and does not get cut down to 79.
    calls.push_back("volume " + std::to_string(sound.id) + " " +
                    std::to_string(static_cast<int>(volume * 100.0F + 0.5F)));
  }
  // A handle that was never opened has length 0, because the map creates the missing entry.
  double LengthSeconds(platform::SoundHandle sound) override { return lengths_[sound.id]; }

  // Keys are file stems in lower case. A new voice needs an entry here as well as a file in the
  // archive that SpeechGame writes.
  std::map<std::string, double> seconds = {{"hello01", 2.5}, {"bye01", 1.0}};
  std::vector<std::string> calls;

 private:
  std::uint32_t next_ = 0;
  std::map<std::uint32_t, double> lengths_;
};

// hero (focus) in the hall and bob, with the sounds hello01 (2.5 s), bye01 (1 s) and missing
// (known, but not in the sound archive); font 1 fades over 10 steps, font 2 over 5.
struct SpeechGame {
  explicit SpeechGame(const std::string& more = "")
      : game("room hall\nroom attic double\nchar hero in hall at 90,90 focus\n"
             "char bob in hall at 190,90\n" + more) {
    World& w = game.world();
    const char* names[] = {"hello01", "bye01", "missing"};
    for (int i = 1; i <= 3; ++i) {
      w.Sounds.names[i] = names[i - 1];
      w.Sounds.exts[i] = "wav";
    }
    // Ten above the three names filled in, the same offset the sound tests' game uses. A further
    // name has to raise it too.
    w.SoundCount = 13;
    // A text's display time includes the fade of its font twice, in and out: 20 steps for font 1
    // and 10 for font 2.
    w.Fonts[1].fadeFrames = 10;
    w.Fonts[2].fadeFrames = 5;
    w.FontCount = 2;
    w.sound.SpeechVolume = 80;
    std::filesystem::create_directories(dir / "data");
    // "missing" is left out on purpose: it has a name in the world's table but no file, which is a
    // different case from a name that is not in the table at all.
    platform::ArchiveWriter sfx(dir / "data" / "sfx.dat", platform::Compression::Store);
    sfx.AddMemory("hello01.wav", "RIFF hello");
    sfx.AddMemory("bye01.wav", "RIFF bye");
    EXPECT_TRUE(sfx.Commit());
    archives = std::make_unique<MediaArchives>(dir / "data", "");
    sounds = std::make_unique<SoundCache>(w, *archives, audio);
    game.host().audio = &audio;
    // The script commands reach the sound cache through this hook. It captures `this`, so the game
    // must stay where it was constructed.
    game.host().loadSound = [this](const std::string& name, int mode) {
      sounds->loadsound(name, mode);
    };
  }

  World& world() { return game.world(); }
  Rroomchar& hero() { return game.world().RoomChars[1]; }
  void Exec(const std::string& line) { game.Act("exec " + line); }

  // The order matters, since members are destroyed in reverse: the cache goes before the archives,
  // device and world it was built on, and the folder that holds the archive goes last.
  testsupport::TempDir dir;
  Game game;
  VoiceAudio audio;
  std::unique_ptr<MediaArchives> archives;
  std::unique_ptr<SoundCache> sounds;
};

// Without a voice the time is characters * text speed + both fades + 50, so "Hello" at speed 3 in
// font 1 gives 15 + 20 + 50 = 85. With a voice the text speed drops out: 2.5 s at 50 steps a
// second is 125, plus the fades and 15, gives 160. Folders and case in a voice name are ignored,
// and a voice that cannot be loaded falls back to the time of the text.
TEST(Speech, TimeFollowsTheTextSpeedOrTheVoice) {
  struct Case {
    const char* line;
    int textSpeed;
    int ownFont;  // the placed character's own font; -1 none
    const char* text;
    int talkTime;
    bool voice;
  };
  const Case cases[] = {
      {"speech(hero;Hello)", 3, -1, "Hello", 5 * 3 + 20 + 50, false},
      {"speech(hero;Hello)", 2, -1, "Hello", 5 * 2 + 20 + 50, false},
      {"speech(self;Hello)", 4, 2, "Hello", 5 * 4 + 10 + 50, false},
      {"speech(hero;Hello;hello01)", 3, -1, "Hello", 125 + 20 + 15, true},
      {"speech(hero;Hello;Voices\\Hello01)", 3, -1, "Hello", 160, true},
      {"speech(hero;Hello;..\\..\\hello01)", 3, -1, "Hello", 160, true},
      {"speech(hero;Hello;voices/)", 3, -1, "Hello", 85, false},
      {"speech(hero;Hello;missing)", 3, -1, "Hello", 85, false},
      {"speech(hero;Hello;unknown)", 3, -1, "Hello", 85, false},
      {"speech(hero;\"[n] apples\")", 3, -1, "12 apples", 9 * 3 + 20 + 50, false},
      {"speech(hero;|#00001#|;|#00000#|)", 3, -1, "First", 160, true},
  };
  for (const Case& c : cases) {
    SpeechGame game("num n 12\n");
    World& w = game.world();
    w.speech.TextSpeed = c.textSpeed;
    // Text ids count from 0, and speeches and voices have lists of their own: id 00001 picks
    // "First" among the speeches, id 00000 picks hello01 among the voices.
    w.Languages[0].speech = {"Zero", "First"};
    w.Languages[0].voicespeech = {"hello01"};
    game.hero().font = c.ownFont;
    // A leftover value, so that the check for 0 below proves that the command restarts the count.
    game.hero().talkElapsed = 7;
    game.Exec(c.line);
    EXPECT_EQ(game.hero().speech, c.text) << c.line;
    EXPECT_EQ(game.hero().talkTime, c.talkTime) << c.line;
    EXPECT_EQ(game.hero().talkElapsed, 0) << c.line;
    // A character without a font of its own (-1) speaks in the default font, here 1.
    EXPECT_EQ(game.hero().speechFont, c.ownFont == -1 ? 1 : c.ownFont) << c.line;
    EXPECT_EQ(game.hero().voiceChannel != 0, c.voice) << c.line;
    // Talking is set for a voice and stays false for a text that is merely shown.
    EXPECT_EQ(w.speech.Talking, c.voice) << c.line;
  }
}

// Each line must leave no trace at all: no text time, no narrator position, no stream opened for
// the voice, and no wait, even where a cutscene is running.
TEST(Speech, UnknownCharactersAndSkippedCutscenesShowNothing) {
  const std::function<void(World&)> none = [](World&) {};
  const std::pair<const char*, std::function<void(World&)>> cases[] = {
      {"speech(nobody;Hi)", none},
      {"speech(self;Hi)", [](World& w) { w.view.FocusCharacter = kNoFocus; }},
      {"speech(hero;Hi;hello01)",
       [](World& w) {
         // Skipping is set together with running, as a skip takes place within a running cutscene.
         w.CutMode.running = true;
         w.CutMode.skipping = true;
       }},
      {"offspeech(1;1;Hi;hello01)",
       [](World& w) {
         w.CutMode.running = true;
         w.CutMode.skipping = true;
       }},
      {"offspeech(a b;1;Hi)", none},
  };
  for (const auto& [line, context] : cases) {
    SpeechGame game;
    context(game.world());
    game.Exec(line);
    EXPECT_EQ(game.hero().talkTime, 0) << line;
    EXPECT_EQ(game.world().speech.NarratorTime, 0) << line;
    EXPECT_EQ(game.world().speech.NarratorX, 0) << line;
    EXPECT_TRUE(game.audio.calls.empty()) << line;
    EXPECT_EQ(game.world().script.WaitMain, 0) << line;
  }
}

// At most one counter is set, the one of the source the command runs from, and it gets the full
// display time. A click handler holds nothing. The word dontwait counts only in lower case:
// "DontWait" is taken for the name of an unknown voice, so the text holds for its usual time.
TEST(Speech, HoldsTheSourceItRunsFromWhileTheTextShows) {
  struct Case {
    const char* name;
    const char* line;
    std::function<void(World&)> context;
    int waitMain, waitLoop1, functionWait;
  };
  const auto cutscene = [](World& w) { w.CutMode.running = true; };
  // Two letters at the default text speed 3, plus both fades of font 1 and the fixed 50: 76 steps.
  constexpr int kHi = 2 * 3 + 20 + 50;
  const Case cases[] = {
      {"click handler", "speech(hero;Hi)", [](World&) {}, 0, 0, 0},
      {"cutscene", "speech(hero;Hi)", cutscene, kHi, 0, 0},
      {"dontwait", "speech(hero;Hi;dontwait)", cutscene, 0, 0, 0},
      {"voice and dontwait", "speech(hero;Hi;hello01;dontwait)", cutscene, 0, 0, 0},
      {"DontWait is no voice but holds", "speech(hero;Hi;DontWait)", cutscene, kHi, 0, 0},
      {"text scene", "speech(hero;Hi)", [](World& w) { w.TextMode.active = true; }, kHi, 0, 0},
      {"function", "speech(hero;Hi)",
       [](World& w) {
         w.script.InFunction = true;
         w.script.FunctionSlot = 2;
       },
       0, 0, kHi},
      {"loop 1", "speech(hero;Hi)", [](World& w) { w.script.InLoop1 = true; }, 0, kHi, 0},
      {"narrator", "offspeech(1;1;Hi)", cutscene, kHi, 0, 0},
      {"narrator dontwait", "offspeech(1;1;Hi;dontwait)", cutscene, 0, 0, 0},
      {"narrator voice, dontwait", "offspeech(1;1;Hi;bye01;dontwait)", cutscene, 0, 0, 0},
      {"narrator voice", "offspeech(1;1;Hi;bye01)", cutscene, 50 + 20 + 15, 0, 0},
  };
  for (const Case& c : cases) {
    SpeechGame game;
    World& w = game.world();
    w.FunctionSlots[2].name = "f";
    c.context(w);
    game.Exec(c.line);
    EXPECT_EQ(w.script.WaitMain, c.waitMain) << c.name;
    EXPECT_EQ(w.script.WaitLoop1, c.waitLoop1) << c.name;
    EXPECT_EQ(w.FunctionSlots[2].wait, c.functionWait) << c.name;
  }
}

// A cell is 20 pixels wide in the hall, so cell 3;2 lies at 60,40. A signed value counts from the
// narrator's last place: +1 moves 60 to 80, and +0 keeps 40. In the double room a cell is 10
// pixels, which puts the same 3;2 at 30,20.
TEST(OffSpeech, PlacesTheNarratorTextOnCellCorners) {
  SpeechGame game("enter hall\n");
  World& w = game.world();
  SpeechState& narrator = w.speech;
  narrator.DefaultFont = 2;
  game.Exec("offspeech(3;2;Hello)");
  EXPECT_EQ(narrator.NarratorX, 60);
  EXPECT_EQ(narrator.NarratorY, 40);
  EXPECT_EQ(narrator.NarratorText, "Hello");
  EXPECT_EQ(narrator.NarratorFont, 2);
  EXPECT_EQ(narrator.NarratorTime, 5 * 3 + 10 + 50);
  EXPECT_FALSE(narrator.NarratorHasVoice);
  game.Exec("offspeech(+1;+0;Next;hello01)");
  EXPECT_EQ(narrator.NarratorX, 80);
  EXPECT_EQ(narrator.NarratorY, 40);
  EXPECT_EQ(narrator.NarratorTime, 125 + 10 + 15);
  EXPECT_TRUE(narrator.NarratorHasVoice);
  // The narrator's voice takes the next channel of the same effect ring that the characters'
  // voices use.
  EXPECT_EQ(narrator.NarratorChannel, 4);
  game.game.Act("enter attic");
  game.Exec("offspeech(3;2;Up here)");
  EXPECT_EQ(narrator.NarratorX, 30);
  EXPECT_EQ(narrator.NarratorY, 20);
}

// The ring has five channels, so after 5 it wraps to 1. The hero's second voice goes to a new
// channel, so the first one, stream 1 on channel 4, has to be stopped explicitly; this happens
// after the new file is opened and before it plays. Bob's voice is left alone.
TEST(Voice, PlaysOnTheNextEffectChannelAndStopsTheSpeakersLastVoice) {
  SpeechGame game;
  // The effect ring last used channel 3: the voices take 4, 5 and 1.
  game.Exec("speech(hero;Hi;hello01;dontwait)");
  game.Exec("speech(bob;Hi;bye01;dontwait)");
  game.Exec("speech(hero;Bye;bye01;dontwait)");
  // A speech without a voice makes no device call: the voice already playing goes on, and the hero
  // keeps channel 1.
  game.Exec("speech(hero;Quiet)");
  EXPECT_EQ(game.audio.calls,
            (std::vector<std::string>{"open hello01.wav", "volume 1 80", "play 1",
                                      "open bye01.wav", "volume 2 80", "play 2",
                                      "open bye01.wav", "stop 1", "volume 3 80", "play 3"}));
  EXPECT_EQ(game.hero().voiceChannel, 1);
  EXPECT_EQ(game.world().RoomChars[2].voiceChannel, 5);
  EXPECT_EQ(game.world().sound.EffectChannels[1].stream.id, 3U);
}

TEST(Speech, CutsceneStartedWhileSomeoneTalksWaitsForTheEnd) {
  SteppedGame game("room hall\nchar hero in hall at 90,90 focus\nscript later\n| setnum(c;1)\nenter hall\n");
  game.Act("exec speech(hero;Hello)\nset cutscene later");
  const Rroomchar& hero = game.Char("hero");
  EXPECT_EQ(hero.talkTime, 85);
  // The step that brings the time down to 0 does not start the cutscene yet; its first command
  // runs one step later.
  game.Step(85);
  EXPECT_EQ(hero.talkTime, 0);
  EXPECT_EQ(game.Probe("num:c"), "unset");
  game.Step();
  EXPECT_EQ(game.Probe("num:c"), "1");
}

// The display time depends on the text speed (80, 85 and 90 steps for speeds 2, 3 and 4), and the
// command after the speech must move with it exactly.
TEST(Speech, WalkThenSpeakThenTheNextCommandWhenTheTalkEnds) {
  for (const int textSpeed : {2, 3, 4}) {
    SteppedGame game(
        "room hall\nchar hero in hall at 90,90 focus\nscript intro\n| walkto(hero;8;5)\n"
        "| speech(hero;Hello)\n| setnum(after;1)\ncutscene intro\nenter hall\n");
    game.world().speech.TextSpeed = textSpeed;
    const Rroomchar& hero = game.Char("hero");
    // Three cells of 4 steps: the hero stands at the end of step 13 and speaks in step 14.
    game.Step(13);
    EXPECT_EQ(hero.talkTime, 0) << textSpeed;
    // Cell 8 has its centre at 8 * 20 - 10 = 150, three cells to the right of the start at 90.
    EXPECT_EQ(static_cast<int>(hero.x), 150) << textSpeed;
    game.Step();
    const int talk = 5 * textSpeed + 20 + 50;
    // The step that runs the speech already counts one off its time: at speed 3 it sets 85, and 84
    // is left when the step ends.
    EXPECT_EQ(hero.talkTime, talk - 1) << textSpeed;
    EXPECT_EQ(hero.speech, "Hello") << textSpeed;
    EXPECT_EQ(hero.animation, 9) << textSpeed;  // talking, facing right
    // These steps use up the rest of the time. The script is still held in the step that reaches
    // 0, so setnum needs one more.
    game.Step(talk - 1);
    EXPECT_EQ(hero.talkTime, 0) << textSpeed;
    EXPECT_EQ(game.Probe("num:after"), "unset") << textSpeed;
    game.Step();
    EXPECT_EQ(game.Probe("num:after"), "1") << textSpeed;
  }
}

}  // namespace
}  // namespace quenplay::script
