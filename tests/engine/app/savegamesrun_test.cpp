// Save games and keys in a started game, as the engine and the steps tool assemble it: the
// restart snapshot of start-up, a save made after walking and a text scene that loads back to
// the same file, savegame and loadgame reached from the interpreter's host, and the console
// opened and used through the window's key events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/gameapp.h"
#include "engine/app/gamewiring.h"
#include "engine/app/headlessgame.h"
#include "engine/input/pointerinput.h"
#include "engine/saves/savegames.h"
#include "engine/saves/savewriter.h"
#include "tests/engine/startup/startupfixture.h"
#include "tests/support/tempdir.h"

namespace {

using quenplay::World;
using testsupport::TempDir;

class FakeClock final : public platform::Clock {
 public:
  double Seconds() const override { return now; }
  double now = 0;
};

// A 640 x 480 game with the room "hall" (all free), the character "hero" standing in it and
// the scripts "intro" and "talk".
struct Game {
  Game() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    fixturegame::Game game = startupfixture::GameAt("640");
    fixturegame::Room hall;
    hall.name = "hall";
    hall.width = 640;
    hall.height = 480;
    game.rooms = {hall};
    fixturegame::Character hero;
    hero.name = "hero";
    for (int anim = 1; anim <= 12; ++anim) {
      for (int f = 1; f <= 3; ++f) hero.frames.push_back({anim, f, "arrow", "", "", 0, 0, 0, 0});
    }
    game.characters = {hero};
    game.placed = {{"hero", "hero", "hall", 100, 300, 1, true}};
    game.cutscenes = {{"Intro", {"setnum(apples;5)"}},
                      {"Talk", {"level (1)", "{", "row (1; \"Hello\")", "}"}}};
    EXPECT_TRUE(startupfixture::WriteGameFolder(dir.path(), game));
    request = {dir.path(), "mygame", {"-window", "-novsync"}};
  }

  TempDir dir;
  TempDir lockDir;
  FakeClock clock;
  quenplay::StartupRequest request;
};

void Steps(quenplay::HeadlessGame& game, FakeClock& clock, int steps) {
  for (int n = 0; n < steps; ++n) {
    clock.now += 0.02;
    game.Step();
  }
}

TEST(SaveGamesRun, StartUpWritesTheRestartSnapshotOfTheInitialState) {
  Game game;
  quenplay::HeadlessGame run(game.clock);
  ASSERT_TRUE(run.Start(game.request));
  const std::string snapshot = testsupport::ReadFileBytes(game.dir / "data/temp/restart.sav");
  EXPECT_EQ(snapshot, quenplay::WriteSaveGame(run.world()));
  EXPECT_NE(snapshot.find("\r\nc;hero;hall;"), std::string::npos);
}

TEST(SaveGamesRun, SaveAfterWalkingAndATextSceneLoadsBackToTheSameFile) {
  Game game;
  quenplay::HeadlessGame run(game.clock);
  ASSERT_TRUE(run.Start(game.request));
  World& w = run.world();
  w.view.CurrentRoom = 1;
  w.RoomChars[1].walkTargetX = 25;
  w.RoomChars[1].walkTargetY = 20;
  Steps(run, game.clock, 250);
  // A text scene waiting for a choice, with one row shown and one hidden.
  w.TextMode.active = true;
  w.TextMode.scene = "talk";
  w.TextMode.level = 1;
  w.TextMode.state = 2;
  w.TextMode.flags.Set(2, 1, 1, 1);
  w.TextMode.flags.Set(2, 1, 2, 0);
  w.RoomChars[1].walkTargetX = 5;
  w.RoomChars[1].walkTargetY = 30;
  Steps(run, game.clock, 250);
  const float x = w.RoomChars[1].x;
  ASSERT_NE(x, 100.0F);  // the character walked

  quenplay::SaveGames& saves = *run.session().saves();
  w.view.FadeState = "leer";
  ASSERT_TRUE(saves.SaveGame(1));
  const std::string first = testsupport::ReadFileBytes(game.dir / "saves/save.001");
  w.RoomChars[1].x = 1.0F;
  w.TextMode.active = false;
  saves.LoadGame(1);
  EXPECT_NE(std::find(w.Console.log.begin(), w.Console.log.end(), "\xA6Saveslot 1 loaded."),
            w.Console.log.end());
  ASSERT_TRUE(saves.SaveGame(2));
  EXPECT_EQ(testsupport::ReadFileBytes(game.dir / "saves/save.002"), first);
  EXPECT_EQ(w.RoomChars[1].x, x);
  EXPECT_TRUE(w.TextMode.active);
  EXPECT_EQ(w.TextMode.flags.Get(2, 1, 2), 0);
}

// The interpreter's save commands reach the session's saves through its host.
TEST(SaveGamesRun, TheInterpretersHostSavesAndLoads) {
  Game game;
  quenplay::HeadlessGame run(game.clock);
  ASSERT_TRUE(run.Start(game.request));
  Steps(run, game.clock, 3);
  World& w = run.world();
  ASSERT_EQ(w.GameVars[1].value, 5);
  run.logic().interpreter().host().SaveGame(3);
  EXPECT_TRUE(std::filesystem::exists(game.dir / "saves/save.003"));
  w.GameVars[1].value = 8;
  w.view.FadeState = "leer";
  run.logic().interpreter().host().LoadGame(3);
  EXPECT_EQ(w.GameVars[1].value, 5);
}

// A load asked for while the room is shown fades it out first; the room change then reads the
// save once the screen is black.
TEST(SaveGamesRun, LoadWhileTheRoomIsShownEndsInTheRoomChange) {
  Game game;
  quenplay::HeadlessGame run(game.clock);
  ASSERT_TRUE(run.Start(game.request));
  Steps(run, game.clock, 3);
  World& w = run.world();
  quenplay::SaveGames& saves = *run.session().saves();
  ASSERT_TRUE(saves.SaveGame(3));
  w.GameVars[1].value = 8;
  w.view.CurrentRoom = 1;
  w.view.FadeState = "voll";
  saves.LoadGame(3);
  EXPECT_EQ(w.view.FadeState, "fadeout");
  EXPECT_EQ(w.GameVars[1].value, 8);
  int steps = 0;
  while (w.GameVars[1].value == 8 && steps < 200) {
    Steps(run, game.clock, 1);
    ++steps;
  }
  EXPECT_EQ(w.GameVars[1].value, 5);
  EXPECT_LT(steps, 200);
  EXPECT_TRUE(w.view.DeferredCommand.empty());
  EXPECT_NE(std::find(w.Console.log.begin(), w.Console.log.end(), "\xA6Saveslot 3 loaded."),
            w.Console.log.end());
}

// Esc opens the built-in menu; the pointer handlers hand it their moves and clicks: a slot,
// then "save".
TEST(SaveGamesRun, BuiltInMenuThroughThePointerHandlers) {
  Game game;
  quenplay::HeadlessGame run(game.clock);
  ASSERT_TRUE(run.Start(game.request));
  Steps(run, game.clock, 3);  // the start cutscene has ended
  World& w = run.world();
  w.view.CurrentRoom = 1;
  w.view.FadeState = "voll";
  run.logic().keyboard().FormKeyDown(27);
  ASSERT_TRUE(w.menu.BuiltInMenuOpen);
  ASSERT_GT(w.BuiltInFontLineHeight, 0);
  const int slot3 = 120 + 2 * w.BuiltInFontLineHeight + 4;
  quenplay::PointerInput& pointer = run.logic().pointer();
  pointer.MouseMove(201, slot3);
  pointer.MouseDown(quenplay::PointerButton::Left, 201, slot3);
  EXPECT_EQ(w.menu.MenuSlot, 3);
  pointer.MouseMove(381, 171);
  EXPECT_EQ(w.menu.MenuHover, "save");
  pointer.MouseDown(quenplay::PointerButton::Left, 381, 171);
  EXPECT_FALSE(w.menu.BuiltInMenuOpen);
  EXPECT_TRUE(std::filesystem::exists(game.dir / "saves/save.003"));
}

// With -devmode, the console key (whose own character is not typed), "room hall" and Enter.
TEST(SaveGamesRun, ConsoleThroughTheWindowsKeyEvents) {
  Game game;
  game.request.arguments.push_back("-devmode");
  quenplay::GameAppOptions options;
  options.request = game.request;
  options.lockFolder = game.lockDir.path();
  options.hidden = true;
  options.frameLimit = 3;
  options.clock = &game.clock;
  std::vector<std::string> log;
  options.wire = [&](quenplay::GameApp& app) {
    quenplay::WireGame(app);
    app.SetFrameHandler([&app, &log] {
      if (app.FramesRun() == 0) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.scancode = SDL_SCANCODE_GRAVE;
        SDL_PushEvent(&key);
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        SDL_strlcpy(text.text.text, "`", sizeof text.text.text);
        SDL_PushEvent(&text);
        SDL_strlcpy(text.text.text, "room hall", sizeof text.text.text);
        SDL_PushEvent(&text);
        key.key.keysym.scancode = SDL_SCANCODE_RETURN;
        SDL_PushEvent(&key);
      }
      if (app.FramesRun() == 2) log = app.world().Console.log;
    });
  };
  quenplay::GameApp app(options);
  ASSERT_EQ(app.Run(), quenplay::kExitOk);
  const std::string d = "\xA6" + std::string(32, '-');
  const std::vector<std::string> tail = {"room hall",
                                         d,
                                         "\xA6Room \"hall\"",
                                         d,
                                         "\xA6Width : 640 Height : 480",
                                         "\xA6Viewposition : 0/0",
                                         "\xA6Light : 255;255;255"};
  ASSERT_GE(log.size(), tail.size());
  EXPECT_EQ(
      std::vector<std::string>(log.end() - static_cast<std::ptrdiff_t>(tail.size()), log.end()),
      tail);
}

}  // namespace
