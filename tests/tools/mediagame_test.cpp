// A built game whose start cutscene plays a sound, a music track and a short video, run by the
// tools as a tester runs it: the steps tool lists what was asked of the sound device and the
// video player and when the waiting cutscene went on; the frames tool's picture during the
// video shows the video's picture, and after it the game again.
//
// With QUENDREL_MEDIA_GAME set to a folder, the game is written there and kept, to be run by
// hand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/image/image.h"
#include "platform/image/pngcodec.h"
#include "tests/engine/startup/startupfixture.h"
#include "tests/support/mediaclips.h"
#include "tests/support/tempdir.h"
#include "tests/tools/toolrun.h"
#include "tests/support/wavefile.h"

namespace {

namespace fs = std::filesystem;

// A 640 x 480 game: the start cutscene plays the sound beep, the music theme and the 1.5 s
// video intro (a 160 x 120 picture of one colour, with a tone), waits for the video and then
// sets "played". Media are packed as the builder packs them.
bool WriteMediaGame(const fs::path& folder, const fs::path& scratch) {
  fixturegame::Game game = startupfixture::GameAt("640");
  game.sounds = {{"beep", "C:\\sounds\\beep.wav"}};
  game.music = {{"theme", "C:\\music\\theme.wav"}};
  game.movies = {{"intro", "C:\\videos\\intro.avi"}};
  game.cutscenes = {{"Intro",
                     {"playsound(beep)", "playmusic(theme)", "playavi(intro;true)",
                      "setnum(played;1)"}}};
  if (!startupfixture::WriteGameFolder(folder, game)) return false;
  const fs::path clip = scratch / "intro.avi";
  if (!testsupport::WriteClip(clip, {.width = 160, .height = 120, .fps = 10, .seconds = 1.5,
                                     .colour = "0x2080e0", .toneHz = 330})) {
    return false;
  }
  return fixturegame::WriteArchive(folder, {{"beep.wav", testsupport::SineWave(0.2)}}, "sfx.dat") &&
         fixturegame::WriteArchive(folder, {{"theme.wav", testsupport::SineWave(2.0, 22050, 220.0)}},
                                   "music.dat") &&
         fixturegame::WriteArchive(folder, {{"intro.avi", testsupport::ReadFileBytes(clip)}},
                                   "movie.dat");
}

struct MediaGame {
  MediaGame() {
    const char* keep = std::getenv("QUENDREL_MEDIA_GAME");
    folder = keep != nullptr ? fs::path(keep) : dir.path() / "media";
    fs::create_directories(folder);
    ready = WriteMediaGame(folder, dir.path());
  }
  testsupport::TempDir dir;
  fs::path folder;
  bool ready = false;
};

// The text of one printed field ("NAME=value" up to the next field or the line's end) in the
// line of step k of a trace.
std::string Traced(const std::string& out, int k, const std::string& field) {
  const std::string head = "step " + std::to_string(k) + ": ";
  const std::size_t line = out.find(head);
  if (line == std::string::npos) return "missing";
  const std::size_t end = out.find('\n', line);
  const std::size_t at = out.find(" " + field + "=", line + head.size() - 1);
  if (at == std::string::npos || at > end) return "missing";
  const std::size_t from = at + field.size() + 2;
  const std::size_t next = out.find(' ', from);
  return out.substr(from, std::min(next, end) - from);
}

TEST(MediaGame, StepsShowTheSoundMusicAndVideoTheScriptsAskedFor) {
  MediaGame game;
  if (!game.ready) GTEST_SKIP() << "ffmpeg is not installed";
  std::string out;
  ASSERT_EQ(toolrun::RunTool({"steps", game.folder.string(), "80", "--trace", "--print", "VideoCountdown",
                     "--print", "VideoPlaying", "--print", "num:played", "--print", "Music",
                     "--print", "AudioCalls", "--print", "VideoCalls"},
                    game.dir / "out.txt", out),
            0)
      << out;
  // The video is 1.5 s long: two whole seconds, 100 steps, counted from the step it started.
  EXPECT_EQ(Traced(out, 1, "VideoCountdown"), "100") << out.substr(0, 2000);
  EXPECT_EQ(Traced(out, 1, "VideoPlaying"), "1");
  EXPECT_EQ(Traced(out, 80, "VideoCountdown"), "21");
  EXPECT_EQ(Traced(out, 80, "num:played"), "0");

  const std::string audio = out.substr(out.rfind("AudioCalls="));
  // The sound from the sound archive (asked for with reverb first), the music looping in slot 2,
  // silent at first and raised by the cross-fade, the video's sound track from memory.
  for (const char* call : {"open 1 beep.wav loop=0 reverb=1", "play 1",
                           "open 2 theme.wav loop=0 reverb=0", "volume 2 0 | loop 2 1 | play 2",
                           "open 3 memory loop=0 reverb=0 | play 3", "volume 2 0.57",
                           "volume 2 1"}) {
    EXPECT_NE(audio.find(call), std::string::npos) << call << "\n" << audio;
  }
  EXPECT_NE(out.find("VideoCalls=play intro.avi 0 0 640 480 length=1.5"), std::string::npos) << out;

  // A hundred steps on the video has gone, the sound track with it, and the cutscene went on.
  ASSERT_EQ(toolrun::RunTool({"steps", game.folder.string(), "101", "--print", "VideoCountdown", "--print",
                     "num:played", "--print", "VideoCalls", "--print", "AudioCalls"},
                    game.dir / "out2.txt", out),
            0)
      << out;
  EXPECT_NE(out.find("VideoCountdown=0"), std::string::npos) << out;
  EXPECT_NE(out.find("num:played=1"), std::string::npos) << out;
  EXPECT_NE(out.find("VideoCalls=play intro.avi 0 0 640 480 length=1.5 | stop"), std::string::npos)
      << out;
  EXPECT_NE(out.find("free 3"), std::string::npos) << out;
}

TEST(MediaGame, FramesShowTheVideoWhileItPlays) {
  MediaGame game;
  if (!game.ready) GTEST_SKIP() << "ffmpeg is not installed";
  const auto colourAt = [&](const fs::path& png, int x, int y) {
    platform::Image shown;
    EXPECT_TRUE(platform::DecodePng(testsupport::ReadFileBytes(png), shown));
    const std::uint8_t* p = shown.pixel(x, y);
    return std::vector<int>{p[0], p[1], p[2]};
  };
  const auto near = [](const std::vector<int>& got, int r, int g, int b) {
    return std::abs(got[0] - r) <= 10 && std::abs(got[1] - g) <= 10 && std::abs(got[2] - b) <= 10;
  };
  std::string out;
  const fs::path during = game.dir / "during.png";
  ASSERT_EQ(toolrun::RunTool({"frames", game.folder.string(), "30", during.string()}, game.dir / "o.txt", out), 0)
      << out;
  // The 160 x 120 picture stretched over the whole window.
  for (const auto& [x, y] : {std::pair{2, 2}, {320, 240}, {637, 477}}) {
    EXPECT_TRUE(near(colourAt(during, x, y), 0x20, 0x80, 0xe0)) << x << "," << y;
  }
  const fs::path after = game.dir / "after.png";
  ASSERT_EQ(toolrun::RunTool({"frames", game.folder.string(), "110", after.string()}, game.dir / "o.txt", out), 0)
      << out;
  EXPECT_FALSE(near(colourAt(after, 320, 240), 0x20, 0x80, 0xe0));
}

}  // namespace
