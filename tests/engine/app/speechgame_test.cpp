// A built game whose start cutscene walks its hero to a cell and lets it speak with a voice,
// stepped headless as the steps tool steps it: the hero's cells, its arrival step, the talk
// times from the voices and what the game asked of its sound.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/headlessgame.h"
#include "engine/world/world.h"
#include "platform/archive/archivewriter.h"
#include "platform/audio/recordingaudiodevice.h"
#include "tests/engine/startup/startupfixture.h"
#include "tests/support/tempdir.h"

namespace {

class FakeClock final : public platform::Clock {
 public:
  double Seconds() const override { return now; }
  double now = 0;
};

// A mono 8-bit WAV of 8000 frames a second.
std::string Wav(double seconds) {
  const auto frames = static_cast<std::uint32_t>(seconds * 8000.0);
  std::string bytes = "RIFF";
  const auto u32 = [&](std::uint32_t v) {
    for (int b = 0; b < 4; ++b) bytes += static_cast<char>((v >> (8 * b)) & 0xFF);
  };
  const auto u16 = [&](std::uint16_t v) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
  };
  u32(36 + frames);
  bytes += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(8000);
  u32(8000);
  u16(1);
  u16(8);
  bytes += "data";
  u32(frames);
  bytes.append(frames, static_cast<char>(0x80));
  return bytes;
}

// The hero stands in cell (5, 5) of the hall (cells of 20 pixels); the cutscene walks it three
// cells to the right, lets it say two lines with voices and then sets a number.
struct SpeakingGame {
  SpeakingGame() {
    fixturegame::Game game = startupfixture::GameAt("640");
    game.sounds = {{"hello01", "C:\\voices\\hello01.wav"}, {"bye01", "C:\\voices\\bye01.wav"}};
    fixturegame::Room hall;
    hall.name = "hall";
    hall.width = 640;
    hall.height = 480;
    game.rooms = {hall};
    fixturegame::Character hero;
    hero.name = "hero";
    hero.walkSpeed = 4;
    game.characters = {hero};
    fixturegame::Placed placed;
    placed.name = "hero";
    placed.charName = "hero";
    placed.room = "hall";
    placed.x = 90;
    placed.y = 90;
    game.placed = {placed};
    game.cutscenes = {{"Intro",
                       {"walkto(hero;8;5)", "speech(hero;\"Hello there\";voices\\hello01)",
                        "speech(hero;Bye;bye01)", "setnum(done;1)"}}};
    EXPECT_TRUE(startupfixture::WriteGameFolder(dir.path(), game));
    platform::ArchiveWriter sfx(dir / "data" / "sfx.dat", platform::Compression::Store);
    sfx.AddMemory("hello01.wav", Wav(2.5));
    sfx.AddMemory("bye01.wav", Wav(1.0));
    EXPECT_TRUE(sfx.Commit());
    request = {dir.path(), "speaking", {}};
  }

  testsupport::TempDir dir;
  FakeClock clock;
  quenplay::StartupRequest request;
};

int Done(const quenplay::World& w) {
  for (int i = 1; i <= w.GameVars.HighestSlot(); ++i) {
    if (w.GameVars[i].name == "done") return w.GameVars[i].value;
  }
  return 0;
}

TEST(SpeakingGame, WalksSpeaksAndGoesOnWhenEachTalkEnds) {
  SpeakingGame fixture;
  quenplay::HeadlessGame game(fixture.clock);
  ASSERT_TRUE(game.Start(fixture.request));
  const quenplay::World& w = game.world();
  const quenplay::Rroomchar& hero = w.RoomChars[1];
  ASSERT_EQ(hero.name, "hero");
  // The cell the hero stands on or glides into, as the scripts see it.
  std::vector<int> cells = {static_cast<int>(hero.x / 20.0F) + 1};
  int arrival = 0, firstTalk = 0, secondTalk = 0, done = 0;
  for (int step = 1; step <= 300 && done == 0; ++step) {
    fixture.clock.now += 0.02;
    game.Step();
    const int cell = static_cast<int>(hero.x / 20.0F) + 1;
    if (cells.back() != cell) cells.push_back(cell);
    if (arrival == 0 && hero.subX == 0.0F && cell == 8) arrival = step;
    if (firstTalk == 0 && hero.speech == "Hello there") firstTalk = step;
    if (secondTalk == 0 && hero.speech == "Bye") secondTalk = step;
    if (Done(w) == 1) done = step;
  }
  EXPECT_EQ(cells, (std::vector<int>{5, 6, 7, 8}));
  // A cell glides in 4 steps; the walk starts in step 1.
  EXPECT_EQ(arrival, 13);
  EXPECT_EQ(hero.walkTargetY, 5);
  // The speech comes in the step after the hero stands. A 2.5 s voice with a font that does
  // not fade shows for 125 + 15 steps, a 1 s voice for 50 + 15; each next command runs in the
  // step after the talk ran out.
  EXPECT_EQ(firstTalk, 14);
  EXPECT_EQ(secondTalk, 14 + 140);
  EXPECT_EQ(done, 14 + 140 + 65);
  EXPECT_EQ(hero.talkTime, 0);

  // Both voices played on effect channels at full speech volume; the second line stopped the
  // first voice before its own started.
  const std::vector<std::string> lines = game.audio()->Lines();
  const auto handleOf = [&](const std::string& file) {
    for (const std::string& line : lines) {
      if (line.starts_with("open ") && line.find(" " + file + " ") != std::string::npos) {
        return line.substr(5, line.find(' ', 5) - 5);
      }
    }
    return std::string("none");
  };
  const std::string first = handleOf("hello01.wav");
  const std::string second = handleOf("bye01.wav");
  std::vector<std::string> voices;
  for (const std::string& line : lines) {
    const std::size_t space = line.find(' ');
    const std::string handle = line.substr(space + 1, line.find(' ', space + 1) - space - 1);
    if (handle == first || handle == second) voices.push_back(line);
  }
  EXPECT_EQ(voices, (std::vector<std::string>{
                        "open " + first + " hello01.wav loop=0 reverb=1",
                        "frequency " + first + " 8000", "volume " + first + " 1", "play " + first,
                        "open " + second + " bye01.wav loop=0 reverb=1",
                        "frequency " + second + " 8000", "stop " + first,
                        "volume " + second + " 1", "play " + second}));
}

}  // namespace
