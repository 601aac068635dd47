// A built game whose start cutscene writes texts with textout and fades them: the slots' values
// on the steps of their fades, as the steps tool's headless game sees them, and the text on the
// picture the frames tool writes, in the game's font.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/framecapture.h"
#include "engine/app/headlessgame.h"
#include "platform/image/image.h"
#include "platform/image/pngcodec.h"
#include "tests/engine/startup/startupfixture.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::TempDir;

class FakeClock final : public platform::Clock {
 public:
  double Seconds() const override { return now; }
  double now = 0;
};

constexpr int kCell = 16;  // the game font's cells: 16 x 16 pixels, 16 pixels a character

// A font page in which every character is a block in the middle of its cell (columns 4..11,
// rows 4..11) of opaque white; the rest of the cell is transparent.
std::string FontPage(bool alpha) {
  platform::Image page = platform::MakeImage(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const bool glyph = x % kCell >= 4 && x % kCell < 12 && y % kCell >= 4 && y % kCell < 12;
      const std::uint8_t v = alpha ? (glyph ? 255 : 0) : 255;
      std::uint8_t* p = page.pixel(x, y);
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  }
  std::string bytes;
  platform::EncodePng(page, bytes);
  return bytes;
}

std::string FontArchive() {
  std::vector<std::string> metrics = {"1", std::to_string(kCell), std::to_string(kCell), "16",
                                      "14"};
  for (int c = 32; c <= 255; ++c) metrics.push_back(std::to_string(kCell));
  std::string bytes;
  TempDir scratch;
  platform::ArchiveWriter font(scratch / "font", platform::Compression::Deflate9);
  font.AddMemory("font1.bm1", FontPage(false));
  font.AddMemory("font1.al1", FontPage(true));
  font.AddMemory("fontdata.001", common::JoinLines(metrics));
  EXPECT_TRUE(font.Commit());
  return testsupport::ReadFileBytes(scratch / "font");
}

// A 640 x 480 game with one font that fades in 200 ms (10 steps). Its start cutscene writes a
// yellow score line and a second line, holds for 400 ms while the second line moves, then hides
// the score line.
struct TextGame {
  TextGame() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    fixturegame::Game game = startupfixture::GameAt("640");
    game.fonts = {"Arial;-1;0;12;0;0;0;0;200"};
    game.infotext = "16777215";
    game.cutscenes = {{"Intro",
                       {"setnum(score;7)", "textout(1;Score [score];40;50;1;255;255;0)",
                        "textout(2;Bye;40;100)", "movetext(2;+100;+0;400ms;wait)",
                        "texthide(1)"}}};
    EXPECT_TRUE(startupfixture::WriteGameFolder(dir.path(), game));
    platform::ArchiveWriter fonts(dir / "data/fonts.dat", platform::Compression::Store);
    fonts.AddMemory("font.001", FontArchive());
    EXPECT_TRUE(fonts.Commit());
    request = {dir.path(), "textgame", {"-window", "-novsync"}};
  }

  TempDir dir;
  TempDir lockDir;
  FakeClock clock;
  quenplay::StartupRequest request;
};

TEST(TextGame, StartCutsceneFadesItsTextsOnTheirSteps) {
  TextGame game;
  quenplay::HeadlessGame run(game.clock);
  ASSERT_TRUE(run.Start(game.request));
  // The cutscene runs its first lines in step 1, after the fades: the score line starts at 0
  // and gains round(255 / 10 x n) a step until the tenth; the wait of 400 ms holds the
  // cutscene 21 steps, then texthide fades the line out again over 10 steps and a step more
  // takes it off the screen.
  const struct {
    int step;
    int alpha;
    bool active;
  } expected[] = {{1, 0, true},     {2, 26, true},    {3, 51, true},    {6, 128, true},
                  {11, 255, true},  {22, 255, true},  {23, 230, true},  {32, 0, true},
                  {33, 0, false},   {40, 0, false}};
  int step = 0;
  for (const auto& e : expected) {
    while (step < e.step) {
      game.clock.now += 0.02;
      run.Step();
      ++step;
    }
    const quenplay::RTextline& score = run.world().TextLines[1];
    EXPECT_EQ(score.shown, "Score 7") << "step " << step;
    EXPECT_EQ(score.alpha, e.alpha) << "step " << step;
    EXPECT_EQ(score.active, e.active) << "step " << step;
  }
  EXPECT_EQ(run.world().TextLines[2].alpha, 255);
  EXPECT_EQ(run.world().TextLines[2].targetX, 140);
}

TEST(TextGame, FramesDrawTheTextInTheGameFont) {
  TextGame game;
  quenplay::GameAppOptions options;
  options.request = game.request;
  options.lockFolder = game.lockDir.path();
  const std::filesystem::path png = game.dir / "shown.png";
  std::string error;
  ASSERT_EQ(quenplay::CaptureFrames(options, 15, png, &error), quenplay::kExitOk) << error;
  platform::Image shown;
  ASSERT_TRUE(platform::DecodePng(testsupport::ReadFileBytes(png), shown));
  ASSERT_EQ(shown.width, 640);
  const auto at = [&](int x, int y) {
    const std::uint8_t* p = shown.pixel(x, y);
    return std::vector<int>{p[0], p[1], p[2]};
  };
  const std::vector<int> yellow = {255, 255, 0};
  const std::vector<int> white = {255, 255, 255};
  const std::vector<int> black = {0, 0, 0};
  // "Score 7" from (40, 50): the block of each character's cell, the blank between them and
  // the space (a character whose cell is a block as well) in the score's colour.
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(at(40 + c * kCell + 8, 50 + 8), yellow) << "character " << c;
    EXPECT_EQ(at(40 + c * kCell + 1, 50 + 8), black) << "left of character " << c;
    EXPECT_EQ(at(40 + c * kCell + 8, 50 + 1), black) << "above character " << c;
  }
  EXPECT_EQ(at(40 + 7 * kCell + 8, 58), black);  // after the text
  // "Bye" in the info colour, moving 5 pixels a step (100 pixels in 400 ms): the last frame
  // shows it after 14 steps, at x = 110.
  EXPECT_EQ(at(110 + 8, 100 + 8), white);
  EXPECT_EQ(at(110 + 1, 100 + 8), black);
  EXPECT_EQ(at(40 + 8, 100 + 8), black);
  EXPECT_EQ(at(320, 300), black);
}

}  // namespace
