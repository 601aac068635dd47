// quenplay-tool steps on a built game with two rooms: the room fade-out, the empty screen,
// the deferred command's countdown and the next room, the music cross-fade and the particles,
// followed with --trace after events start them (the game's start cutscene starts none of them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/lines.h"
#include "tests/engine/startup/startupfixture.h"
#include "tests/support/tempdir.h"
#include "tests/tools/toolrun.h"

namespace {

using testsupport::TempDir;
using toolrun::Tool;
using toolrun::ToolRun;

struct TwoRooms {
  TwoRooms() {
    fixturegame::Game game = startupfixture::GameAt("640");
    fixturegame::Room hall;
    hall.name = "hall";
    hall.width = 640;
    hall.height = 480;
    hall.script = {"on (exit)", "{", "  setnum(left;1)", "}"};
    fixturegame::Room kitchen = hall;
    kitchen.name = "kitchen";
    kitchen.script = {};
    game.rooms = {hall, kitchen};
    game.cutscenes = {{"Intro", {"setnum(started;1)"}}};
    EXPECT_TRUE(startupfixture::WriteGameFolder(dir / "game", game));
    EXPECT_TRUE(testsupport::WriteFileBytes(dir / "events.txt",
                                            "step 1 set CurrentRoom 1\n"
                                            "step 1 set FadeState voll\n"
                                            "step 3 command loadroom (kitchen; blend)\n"
                                            "# as playmusic leaves slot 2 to fade in\n"
                                            "step 3 set MusicMix 1000\n"
                                            "step 3 set MusicMixTarget -1000\n"
                                            "step 3 set ParticlesOn 1\n"
                                            "step 3 set ParticleWindY 2\n"));
  }

  ToolRun Steps(int steps, const std::vector<std::string>& options) {
    return toolrun::Steps(dir, steps, options);
  }

  TempDir dir;
};

TEST(StageSteps, TracesTheFadeOutTheCountdownTheCrossFadeAndTheParticles) {
  TwoRooms game;
  const ToolRun run =
      game.Steps(14, {"--trace", "--print", "Fade", "--print", "CurrentRoom", "--print",
                      "DeferredCountdown", "--print", "Music", "--print", "ParticleCount",
                      "--print", "num:left"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = common::SplitLines(run.out);
  ASSERT_GE(lines.size(), 14u) << run.out;
  const auto at = [&](int step) { return lines[static_cast<std::size_t>(step - 1)]; };
  EXPECT_EQ(at(2), "step 2: Fade=voll 0 CurrentRoom=1 DeferredCountdown=0 Music=volume 1000 mix "
                   "-100 -> -100 slot1 0/0 slot2 0/0 duck 1 ParticleCount=0 num:left=0");
  // The blend toward a room: 50 a step; the hall is left in the seventh step.
  EXPECT_EQ(at(3), "step 3: Fade=fadeout 220 CurrentRoom=1 DeferredCountdown=0 Music=volume 1000 "
                   "mix 960 -> -1000 slot1 98/98 slot2 2/2 duck 1 ParticleCount=0 num:left=0");
  EXPECT_EQ(at(8), "step 8: Fade=fadeout 0 CurrentRoom=1 DeferredCountdown=0 Music=volume 1000 "
                   "mix 760 -> -1000 slot1 88/88 slot2 12/12 duck 1 ParticleCount=10 num:left=0");
  EXPECT_EQ(at(9), "step 9: Fade=leer 0 CurrentRoom=1000 DeferredCountdown=5 Music=volume 1000 "
                   "mix 720 -> -1000 slot1 86/86 slot2 14/14 duck 1 ParticleCount=12 num:left=0");
  // The exit block runs in the next step; the deferred command four steps later.
  EXPECT_EQ(at(10), "step 10: Fade=leer 0 CurrentRoom=1000 DeferredCountdown=4 Music=volume 1000 "
                    "mix 680 -> -1000 slot1 84/84 slot2 16/16 duck 1 ParticleCount=14 num:left=1");
  EXPECT_EQ(at(12), "step 12: Fade=leer 0 CurrentRoom=1000 DeferredCountdown=2 Music=volume 1000 "
                    "mix 600 -> -1000 slot1 80/80 slot2 20/20 duck 1 ParticleCount=18 num:left=1");
  // loadroom, run again on the empty screen, shows the kitchen; its fade-in starts a step later.
  const auto begins = [](const std::string& line, const std::string& start) {
    return line.substr(0, start.size()) == start;
  };
  EXPECT_TRUE(begins(at(13), "step 13: Fade=leer -10 CurrentRoom=2 DeferredCountdown=6 ")) << at(13);
  EXPECT_TRUE(begins(at(14), "step 14: Fade=fadein -2 CurrentRoom=2 DeferredCountdown=0 ")) << at(14);
}

}  // namespace
