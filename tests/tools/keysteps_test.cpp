// quenplay-tool steps driving the keyboard: the console opened with its key and a command typed
// into it (developer mode comes from the engine switch after "--"), and a game saved by a
// script command and loaded again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/startup/startupfixture.h"
#include "tests/support/tempdir.h"
#include "tests/tools/toolrun.h"

namespace {

using testsupport::TempDir;

struct HallGame {
  HallGame() {
    fixturegame::Game game = startupfixture::GameAt("640");
    fixturegame::Room hall;
    hall.name = "hall";
    hall.width = 800;
    hall.height = 480;
    game.rooms = {hall};
    game.cutscenes = {{"Intro", {"setnum(apples;5)"}}};
    EXPECT_TRUE(startupfixture::WriteGameFolder(dir / "game", game));
  }

  // The tool on the game with the events and arguments.
  toolrun::ToolRun Steps(int steps, const std::string& events, const std::vector<std::string>& options) {
    EXPECT_TRUE(testsupport::WriteFileBytes(dir / "events.txt", events));
    return toolrun::Steps(dir, steps, options);
  }

  TempDir dir;
};

TEST(KeySteps, ConsoleKeyAndATypedCommandWithTheDeveloperSwitch) {
  HallGame game;
  const std::string events = "step 2 key 220\nstep 3 type room hall\\n\nstep 4 type object x\\n\n";
  const toolrun::ToolRun run =
      game.Steps(5, events, {"--print", "console", "--print", "ConsoleOpen", "--", "-devmode"});
  ASSERT_EQ(run.status, 0);
  const std::string room =
      " | room hall | -------------------------------- | Room \"hall\" | "
      "-------------------------------- | Width : 800 Height : 480 | Viewposition : 0/0 | "
      "Light : 255;255;255 | object x | Object \"x\" not found.\n";
  EXPECT_TRUE(run.out.find(room) != std::string::npos) << run.out;
  EXPECT_NE(run.out.find("ConsoleOpen=1"), std::string::npos) << run.out;

  // Without developer mode the key opens nothing and the typing goes nowhere.
  const toolrun::ToolRun player = game.Steps(5, events, {"--print", "console", "--print", "ConsoleOpen"});
  ASSERT_EQ(player.status, 0);
  EXPECT_EQ(player.out.find("room hall"), std::string::npos) << player.out;
  EXPECT_NE(player.out.find("ConsoleOpen=0"), std::string::npos) << player.out;
}

TEST(KeySteps, SavedByAScriptAndLoadedBack) {
  HallGame game;
  const toolrun::ToolRun run = game.Steps(
      6,
      "step 3 command savegame(3)\nstep 4 command setnum(apples;9)\nstep 5 command loadgame(3)\n",
      {"--print", "num:apples", "--print", "console"});
  ASSERT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("num:apples=5\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Game saved to slot 3. | "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Saveslot 3 loaded."), std::string::npos) << run.out;
  EXPECT_TRUE(std::filesystem::exists(game.dir / "game/saves/save.003"));
}

}  // namespace
