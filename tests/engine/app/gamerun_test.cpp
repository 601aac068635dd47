// A built game run whole in-process, as the engine and the tools assemble it: the logic steps
// the frame timer runs, the start cutscene reaching the interpreter, the builder's stop marker,
// and the picture the frames tool writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/framecapture.h"
#include "engine/app/gameapp.h"
#include "engine/app/gamewiring.h"
#include "engine/app/headlessgame.h"
#include "engine/media/imagecache.h"
#include "engine/render/rendertargets.h"
#include "platform/image/image.h"
#include "platform/image/pngcodec.h"
#include "tests/engine/startup/startupfixture.h"
#include "tests/support/tempdir.h"

namespace {

using quenplay::GameApp;
using quenplay::World;
using testsupport::TempDir;

class FakeClock final : public platform::Clock {
 public:
  double Seconds() const override { return now; }
  double now = 0;
};

constexpr std::uint32_t kHallColour = 0xFF3366CC;  // red in the low byte

std::string HallPicture() {
  platform::Image image = platform::MakeImage(640, 480);
  for (std::size_t k = 0; k < image.pixels.size(); k += 4) {
    for (int b = 0; b < 4; ++b) {
      image.pixels[k + static_cast<std::size_t>(b)] =
          static_cast<std::uint8_t>(kHallColour >> (8 * b));
    }
  }
  std::string bytes;
  platform::EncodePng(image, bytes);
  return bytes;
}

// A 640 x 480 game with the room "hall" whose start cutscene sets a flag and a number before
// it asks for the room.
struct Game {
  Game() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    fixturegame::Game game = startupfixture::GameAt("640");
    game.images.emplace_back("hall", "C:\\art\\hall.png");
    fixturegame::Room hall;
    hall.name = "hall";
    hall.width = 640;
    hall.height = 480;
    hall.background = "hall";
    game.rooms = {hall};
    game.cutscenes = {{"Intro", {"setbool(seen;true)", "setnum(apples;5)", "loadroom(hall)"}}};
    EXPECT_TRUE(startupfixture::WriteGameFolder(dir.path(), game, {{"hall.png", HallPicture()}}));
    request = {dir.path(), "mygame", {"-window", "-novsync"}};
  }

  // The app with `frames` frames, the clock moving `seconds` before each.
  quenplay::GameAppOptions App(int frames, double seconds,
                               std::function<void(GameApp&)> wired = {}) {
    quenplay::GameAppOptions options;
    options.request = request;
    options.lockFolder = lockDir.path();
    options.hidden = true;
    options.frameLimit = frames;
    options.clock = &clock;
    options.wire = [this, seconds, wired](GameApp& app) {
      quenplay::WireGame(app);
      app.SetFrameHandler([this, seconds, &app] {
        clock.now += seconds;
        app.Screen()->Frames().PowertimerTimer();
      });
      if (wired) wired(app);
    };
    return options;
  }

  bool Exists(const std::string& name) const { return std::filesystem::exists(dir / name); }

  TempDir dir;
  TempDir lockDir;
  FakeClock clock;
  quenplay::StartupRequest request;
};

bool Flag(const World& w, const std::string& name) {
  for (int i = 1; i <= w.GameBools.HighestSlot(); ++i) {
    if (w.GameBools[i].name == name) return w.GameBools[i].value;
  }
  return false;
}

int Number(const World& w, const std::string& name) {
  for (int i = 1; i <= w.GameVars.HighestSlot(); ++i) {
    if (w.GameVars[i].name == name) return w.GameVars[i].value;
  }
  return -1;
}

TEST(GameRun, FramesRunTheLogicStepsDueAtFiftyASecondOfTheClock) {
  for (const double seconds : {0.02, 0.05, 0.25}) {
    Game game;
    const int frames = static_cast<int>(1.0 / seconds + 0.5);
    GameApp app(game.App(frames, seconds));
    ASSERT_EQ(app.Run(), quenplay::kExitOk);
    EXPECT_EQ(app.FramesRun(), frames) << seconds;
    EXPECT_EQ(app.StepsRun(), 50) << seconds;
  }
}

// The running game and the steps tool's headless game build the same core.
TEST(GameRun, StartCutsceneReachesTheInterpreterInTheGameAndHeadless) {
  {
    Game game;
    bool oneDevice = false;
    GameApp app(game.App(3, 0.02, [&](GameApp& a) {
      // Start-up's media, the frame loop and the app share one device and one image cache.
      const quenplay::RenderContext& frames = a.Screen()->Frames().Context();
      oneDevice = a.session().device() == a.Device() && &frames.device == a.Device() &&
                  frames.images == a.session().images();
    }));
    ASSERT_EQ(app.Run(), quenplay::kExitOk);
    EXPECT_TRUE(oneDevice);
    EXPECT_TRUE(Flag(app.world(), "seen"));
    EXPECT_EQ(Number(app.world(), "apples"), 5);
  }
  {
    Game game;
    quenplay::HeadlessGame headless(game.clock);
    ASSERT_TRUE(headless.Start(game.request));
    for (int i = 0; i < 3; ++i) {
      game.clock.now += 0.02;
      headless.Step();
    }
    EXPECT_TRUE(Flag(headless.world(), "seen"));
    EXPECT_EQ(Number(headless.world(), "apples"), 5);
  }
}

// The world's own stages run in the game's core: a room fade-out to the empty screen with the
// deferred command run four steps later (loadroom then shows the hall, whose fade-in starts from
// -10 with the blend), and the music cross-fade through the game's sound.
TEST(GameRun, RoomChangeAndCrossFadeRunInTheGamesLogic) {
  Game game;
  quenplay::HeadlessGame headless(game.clock);
  ASSERT_TRUE(headless.Start(game.request));
  std::vector<std::string> ran;
  headless.logic().SetCommandTrace([&](std::string_view line) { ran.emplace_back(line); });
  World& w = headless.world();
  w.CutMode.running = false;
  w.view.CurrentRoom = 1;
  w.view.FadeState = "fadeout";
  w.view.FadeStyle = 6;
  w.view.FadeLevel = 270;
  w.view.DeferredCommand = "loadroom (\"hall\")";
  w.sound.MusicSlots[2].stream = platform::SoundHandle{77};
  w.sound.MusicMix = 1000;
  w.sound.MusicMixTarget = -1000;
  w.sound.MusicFadeSpeed = 40;
  std::vector<int> levels;
  for (int i = 0; i < 11; ++i) {
    game.clock.now += 0.02;
    headless.Step();
    levels.push_back(w.view.FadeLevel);
    if (i == 6) {
      EXPECT_EQ(w.view.FadeState, "leer");
      EXPECT_EQ(w.view.CurrentRoom, 1000);
      EXPECT_TRUE(ran.empty());
    }
  }
  EXPECT_EQ(levels, (std::vector<int>{220, 170, 120, 70, 20, 0, 0, 0, 0, 0, -10}));
  EXPECT_EQ(ran, std::vector<std::string>{"loadroom (\"hall\")"});
  EXPECT_EQ(w.view.CurrentRoom, 1);
  ASSERT_NE(headless.audio(), nullptr);
  EXPECT_FLOAT_EQ(headless.audio()->VolumeOf(platform::SoundHandle{77}), 0.22F);
}

// The room change asks the game's device for what it needs: the mirror targets of a room with an
// active effect shape, and the picture of the room left for a blend.
TEST(GameRun, RoomChangeMakesTheTargetsItNeeds) {
  Game game;
  quenplay::HeadlessGame headless(game.clock);
  ASSERT_TRUE(headless.Start(game.request));
  World& w = headless.world();
  // The headless device has no screen: the scene's size is set as the game's screen sets it.
  quenplay::SetScreenSizes(w.game, w.targets);
  w.Rooms[1].fxShapes[1].active = true;
  game.clock.now += 0.02;
  headless.Step();  // the start cutscene loads the hall
  EXPECT_EQ(w.view.CurrentRoom, 1);
  EXPECT_GE(w.targets.FloorMirrorTarget, 0);
  EXPECT_GE(w.targets.WallMirrorTargets, 0);
  EXPECT_LT(w.targets.FadeSnapshotTarget, 0);
  w.Rooms[2].name = "cellar";
  w.RoomCount = 2;
  w.view.FadeState = "voll";
  headless.logic().interpreter().ExecuteScriptCommand("loadroom(cellar; blend)");
  EXPECT_GE(w.targets.FadeSnapshotTarget, 0);
  EXPECT_TRUE(w.view.FadeSnapshotReady);
}

TEST(GameRun, StopMarkerEndsTheGameAtTheFiftiethStepAndRemovesItsFiles) {
  for (const bool headless : {false, true}) {
    Game game;
    testsupport::WriteFileBytes(game.dir / "zovodover", "");
    int steps = 0;
    if (headless) {
      quenplay::HeadlessGame run(game.clock);
      ASSERT_TRUE(run.Start(game.request));
      EXPECT_TRUE(game.Exists("ichlaufe.txt"));
      while (!run.Ended() && steps < 200) {
        game.clock.now += 0.02;
        run.Step();
        ++steps;
      }
    } else {
      GameApp app(game.App(200, 0.02));
      ASSERT_EQ(app.Run(), quenplay::kExitOk);
      steps = app.StepsRun();
      EXPECT_EQ(app.FramesRun(), 50);
    }
    EXPECT_EQ(steps, 50) << headless;
    EXPECT_FALSE(game.Exists("zovodover")) << headless;
    EXPECT_FALSE(game.Exists("ichlaufe.txt")) << headless;
    EXPECT_FALSE(game.Exists("data/temp")) << headless;
    EXPECT_TRUE(game.Exists("saves/saves.ini")) << headless;
  }
}

TEST(FrameCapture, WritesWhatTheScreenShows) {
  struct Case {
    const char* label;
    bool startCutscene;
    std::uint32_t want;
  };
  // The start cutscene loads the hall; without it the game shows no room.
  const Case cases[] = {{"room loaded", true, kHallColour}, {"no room", false, 0xFF000000}};
  for (const Case& c : cases) {
    Game game;
    quenplay::GameAppOptions options;
    options.request = game.request;
    options.lockFolder = game.lockDir.path();
    options.wire = [&c](GameApp& app) {
      quenplay::WireGame(app);
      if (!c.startCutscene) app.world().CutMode.running = false;
      // The game's cursor hidden: the picture is the room alone.
      app.world().pointer.PointerShown = false;
    };
    const std::filesystem::path png = game.dir / "shown.png";
    std::string error;
    ASSERT_EQ(quenplay::CaptureFrames(options, 60, png, &error), quenplay::kExitOk) << error;
    platform::Image shown;
    ASSERT_TRUE(platform::DecodePng(testsupport::ReadFileBytes(png), shown)) << c.label;
    EXPECT_EQ(shown.width, 640);
    EXPECT_EQ(shown.height, 480);
    int wrong = 0;
    for (std::size_t k = 0; k < shown.pixels.size(); k += 4) {
      for (int b = 0; b < 4; ++b) {
        const int got = shown.pixels[k + static_cast<std::size_t>(b)];
        const int want = static_cast<int>((c.want >> (8 * b)) & 0xFF);
        if (got - want > 1 || want - got > 1) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << c.label;
    EXPECT_FALSE(game.Exists("ichlaufe.txt")) << c.label;
  }
}

}  // namespace
