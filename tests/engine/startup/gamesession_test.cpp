// Start-up and shutdown in their order, over a host that records what it is asked.
#include "engine/startup/gamesession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/world.h"
#include "tests/engine/media/mediafixture.h"
#include "tests/engine/startup/startupfixture.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::TempDir;

// Records each call with what the game folder holds at that moment.
class RecordingHost final : public quenplay::StartupHost {
 public:
  // The folder must be the one the session starts in, since the file letters in each recorded call
  // are read from it.
  explicit RecordingHost(std::filesystem::path folder) : folder_(std::move(folder)) {}

  quenplay::DisplayMode GetDisplayMode() override {
    Note("display");
    return {1920, 1080, 32, 60};
  }
  // The request is stored before the failure branch, so it can be read after a failed start too.
  // On success the pointer leads to the host's own device member, so the host has to live as long
  // as that device is used.
  platform::GraphicsDevice* OpenScreen(const quenplay::ScreenRequest& request,
                                       std::string& error) override {
    Note("screen");
    screen = request;
    if (failScreen) {
      error = "no GL here";
      return nullptr;
    }
    return &device;
  }
  void MakeRenderTargets() override { Note("targets"); }
  platform::AudioDevice& OpenSound(bool reverb) override {
    Note(reverb ? "sound+reverb" : "sound");
    return audio;
  }
  void StartFrameTimer() override { Note("timer"); }
  void StopFrameTimer() override { Note("stop"); }
  void ExecuteScriptCommand(std::string_view line) override { Note(std::string(line)); }
  void CloseScreen(const quenplay::DisplayMode& desktop) override {
    Note("close screen");
    restored = desktop;
  }
  void CloseSound() override { Note("close sound"); }
  void ShowErrorBox(const std::string& text) override {
    Note("box");
    boxes.push_back(text);
  }

  // Each call as "name [files]": S saves.ini, T data/temp, P the restart snapshot, M the
  // unpacked music, R ichlaufe.txt.
  std::vector<std::string> calls;
  std::vector<std::string> boxes;
  quenplay::ScreenRequest screen;
  quenplay::DisplayMode restored;
  bool failScreen = false;
  mediafixture::PixelDevice device;
  mediafixture::FakeAudio audio;

 private:
  // The letters are added in the fixed order S, T, P, M, R, so a test can compare whole strings.
  // "screen [STPM]" therefore says that saves.ini, data/temp, the snapshot and the music were
  // there when the screen was opened, but the running marker was not.
  void Note(const std::string& name) {
    std::string files;
    if (std::filesystem::exists(folder_ / "saves/saves.ini")) files += "S";
    if (std::filesystem::exists(folder_ / "data/temp")) files += "T";
    if (std::filesystem::exists(folder_ / "data/temp/restart.sav")) files += "P";
    if (std::filesystem::exists(folder_ / "data/temp/theme.mod")) files += "M";
    if (std::filesystem::exists(folder_ / "ichlaufe.txt")) files += "R";
    calls.push_back(name + " [" + files + "]");
  }
  std::filesystem::path folder_;
};

// A written game folder with a world, session and host on top of it. The order of the members
// matters: session is built from *world and host from dir.path(), so world and dir have to be
// declared before them.
struct GameRun {
  explicit GameRun(std::vector<std::string> arguments = {}, const std::string& resolution = "640") {
    // A constructor cannot use ASSERT, which returns from the function, so a failed write is
    // reported here and the test goes on.
    EXPECT_TRUE(startupfixture::WriteGameFolder(dir.path(), resolution));
    request = {dir.path(), "mygame", std::move(arguments)};
  }
  bool Start() { return session.Startup(request, host); }

  TempDir dir;
  std::unique_ptr<quenplay::World> world = std::make_unique<quenplay::World>();
  quenplay::GameSession session{*world};
  RecordingHost host{dir.path()};
  quenplay::StartupRequest request;
};

TEST(GameSession, StartupRunsInOrderAndShutdownUndoesIt) {
  GameRun run;
  ASSERT_TRUE(run.Start()) << (run.host.boxes.empty() ? "" : run.host.boxes[0]);
  // The desktop mode is asked for while the folder is still untouched. The files are prepared
  // before the screen opens, and the marker appears between opening the sound and starting the
  // timer.
  EXPECT_EQ(run.host.calls,
            (std::vector<std::string>{"display []", "screen [STPM]", "targets [STPM]",
                                      "sound+reverb [STPM]", "timer [STPMR]"}));
  EXPECT_TRUE(run.host.boxes.empty());
  EXPECT_TRUE(run.session.Running());
  const quenplay::World& w = *run.world;
  EXPECT_EQ(w.game.GameWidth, 640);
  EXPECT_EQ(w.view.FadeState, "leer");
  EXPECT_TRUE(w.CutMode.running);
  EXPECT_EQ(w.CutMode.name, "intro");
  EXPECT_TRUE(w.sound.EaxAvailable);
  // Guards the size() - 2 below, which would wrap around on a shorter log.
  ASSERT_GE(w.Console.log.size(), 2u);
  EXPECT_EQ(w.Console.log[w.Console.log.size() - 2], "\xA6Starting first cutscene...");
  EXPECT_EQ(w.Console.log.back(), "\xA6" + std::string(36, '.'));
  // The hole picture and the cursor image are pooled, the built-in font's page made.
  EXPECT_EQ(w.ImagePool[1].name, "\"\"hole\"\"");
  EXPECT_GE(run.host.device.live.size(), 3u);

  // Cleared so that the list below, and the count of four at the end, cover shutdown alone.
  run.host.calls.clear();
  run.session.Shutdown(run.host);
  // The letters are complete up to "close sound", so the marker and data/temp are removed only
  // after the last call to the host. The reverb is switched off by a script command before the
  // devices close.
  EXPECT_EQ(run.host.calls,
            (std::vector<std::string>{"stop [STPMR]", "seteax (off) [STPMR]",
                                      "close screen [STPMR]", "close sound [STPMR]"}));
  // The mode handed to CloseScreen is the one GetDisplayMode gave at the start, 1920 wide.
  EXPECT_EQ(run.host.restored.width, 1920);
  EXPECT_TRUE(run.host.device.live.empty());  // every texture freed before the device closes
  EXPECT_FALSE(std::filesystem::exists(run.dir / "ichlaufe.txt"));
  EXPECT_FALSE(std::filesystem::exists(run.dir / "data/temp"));
  EXPECT_TRUE(std::filesystem::exists(run.dir / "saves/saves.ini"));
  EXPECT_FALSE(run.session.Running());
  run.session.Shutdown(run.host);  // a second close does nothing
  EXPECT_EQ(run.host.calls.size(), 4u);
}

// Unlike Shutdown, this way out sends no "seteax (off)" command. The timer, screen and sound are
// still closed in the same order, and the marker and data/temp still go.
TEST(GameSession, QuitAtOnceStillCleansTheFolderAndTheDisplay) {
  GameRun run;
  ASSERT_TRUE(run.Start());
  run.host.calls.clear();
  run.session.QuitAtOnce(run.host);
  EXPECT_EQ(run.host.calls, (std::vector<std::string>{"stop [STPMR]", "close screen [STPMR]",
                                                      "close sound [STPMR]"}));
  EXPECT_FALSE(std::filesystem::exists(run.dir / "ichlaufe.txt"));
  EXPECT_FALSE(std::filesystem::exists(run.dir / "data/temp"));
}

// Resolution, config.cfg and arguments go in together, and the outcome is read from the screen
// request, the world and the sound call. Small games are doubled: "200" means 320 x 200 and asks
// for 640 x 400. Developer mode from the file stays full screen, while the -devmode argument
// brings a window with it.
TEST(GameSession, SettingsShapeTheScreenRequest) {
  struct Case {
    const char* label;
    std::string resolution;
    std::vector<std::string> config;  // config.cfg lines; empty: no file
    std::vector<std::string> arguments;
    int width, height;
    bool fullscreen, vsync, devMode, reverb;
    int bits;
  };
  const std::vector<Case> cases = {
      {"defaults", "640", {}, {}, 640, 480, true, true, false, true, 32},
      {"320 x 200 doubled", "200", {}, {"-window"}, 640, 400, false, true, false, true, 32},
      {"320 x 240 doubled", "320", {}, {}, 640, 480, true, true, false, true, 32},
      {"800 x 600", "800", {"0", "0", "0", "0"}, {}, 800, 600, false, false, false, false, 32},
      {"1024 x 768, developer", "1024", {"1", "-1", "-1", "-1"}, {"-lowcolor"}, 1024, 768, true,
       true, true, true, 16},
      {"-devmode runs in a window", "640", {}, {"-devmode", "-noeax", "-novsync"}, 640, 480,
       false, false, true, false, 32},
  };
  for (const Case& c : cases) {
    GameRun run(c.arguments, c.resolution);
    // An empty list writes no file at all, so those cases run on the defaults.
    if (!c.config.empty()) {
      std::string text;
      for (const std::string& line : c.config) text += line + "\r\n";
      testsupport::WriteFileBytes(run.dir / "data/config.cfg", text);
    }
    ASSERT_TRUE(run.Start()) << c.label;
    const quenplay::ScreenRequest& s = run.host.screen;
    EXPECT_EQ(s.width, c.width) << c.label;
    EXPECT_EQ(s.height, c.height) << c.label;
    EXPECT_EQ(s.fullscreen, c.fullscreen) << c.label;
    EXPECT_EQ(s.vsync, c.vsync) << c.label;
    EXPECT_EQ(s.bits, c.bits) << c.label;
    // The refresh rate is the desktop's, as returned by the host's GetDisplayMode.
    EXPECT_EQ(s.refresh, 60) << c.label;
    EXPECT_EQ(run.world->menu.DevMode, c.devMode) << c.label;
    EXPECT_EQ(run.world->sound.NoEax, !c.reverb) << c.label;
    // Index 3 is the sound call, after display, screen and targets. The " [" belongs to the
    // compared prefix, as "sound" alone would also match "sound+reverb".
    EXPECT_EQ(run.host.calls[3].rfind(c.reverb ? "sound+reverb [" : "sound [", 0), 0u) << c.label;
    run.session.Shutdown(run.host);
  }
}

// Each block builds its own folder and session, so what one failure leaves behind cannot reach the
// next.
TEST(GameSession, FailedStepsShowTheirBoxAndStop) {
  {  // Missing game archive: nothing is made in the folder.
    TempDir dir;
    std::filesystem::create_directories(dir / "data");
    auto world = std::make_unique<quenplay::World>();
    quenplay::GameSession session(*world);
    RecordingHost host(dir.path());
    EXPECT_FALSE(session.Startup({dir.path(), "mygame", {"-file:chapter2.dat"}}, host));
    EXPECT_EQ(host.boxes, std::vector<std::string>{"data\\chapter2.dat could not be found!"});
    // Only the display had been asked for, and the empty brackets show that the archive check
    // comes before any of the watched files is made.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"display []", "box []"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "saves"));
    EXPECT_FALSE(session.Running());
  }
  {  // Damaged game data: the loader's message.
    TempDir dir;
    testsupport::WriteFileBytes(dir / "data/game.dat", "not a zip");
    auto world = std::make_unique<quenplay::World>();
    quenplay::GameSession session(*world);
    RecordingHost host(dir.path());
    EXPECT_FALSE(session.Startup({dir.path(), "mygame", {}}, host));
    ASSERT_EQ(host.boxes.size(), 1u);
    // Just the start of the message is compared, so the loader may add details after it.
    EXPECT_EQ(host.boxes[0].rfind("data\\game.dat is no game archive", 0), 0u);
  }
  {  // No graphics: the box, and data/temp with the unpacked music is gone again.
    GameRun run;
    run.host.failScreen = true;
    EXPECT_FALSE(run.Start());
    EXPECT_EQ(run.host.boxes, std::vector<std::string>{quenplay::kGraphicsFailed});
    // The box is the last call: a start that fails at the screen does not go on to the sound or
    // the timer, nor does it ask the host to close anything.
    EXPECT_EQ(run.host.calls.back().rfind("box", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(run.dir / "data/temp"));
    EXPECT_FALSE(std::filesystem::exists(run.dir / "ichlaufe.txt"));
    EXPECT_FALSE(run.session.Running());
  }
}

TEST(GameSession, MissingFontsAreReportedAndTheGameRuns) {
  GameRun run;
  // Removed after GameRun has written the folder and before the start. A missing font archive
  // gives a box but, unlike the failures above, Startup still returns true and the marker is set.
  std::filesystem::remove(run.dir / "data/font.dat");
  ASSERT_TRUE(run.Start());
  ASSERT_EQ(run.host.boxes.size(), 1u);
  EXPECT_NE(run.host.boxes[0].find("font.dat"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(run.dir / "ichlaufe.txt"));
  run.session.Shutdown(run.host);
}

}  // namespace
