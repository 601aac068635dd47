// The engine application in-process: window and device sizes, the files of a run, the two
// ways a game ends, the single-instance lock, the default wiring and the events handed to the
// input handlers.
#include "engine/app/gameapp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/gamewiring.h"
#include "tests/engine/startup/startupfixture.h"
#include "tests/support/tempdir.h"

namespace {

using quenplay::GameApp;
using testsupport::TempDir;

// A game folder, a lock folder and options for a hidden run that ends by itself after three
// frames. Tests change the options before they build a GameApp from them, and declare the AppRun
// first so that its folders outlive the app.
struct AppRun {
  explicit AppRun(const std::string& resolution = "640", std::vector<std::string> arguments = {}) {
    // EXPECT and not ASSERT, because a fatal assertion returns from the function, which a
    // constructor does not allow.
    EXPECT_TRUE(startupfixture::WriteGameFolder(dir.path(), resolution));
    options.request = {dir.path(), "mygame", std::move(arguments)};
    // A lock folder for each run keeps tests from blocking each other or meeting a game that is
    // really running.
    options.lockFolder = lockDir.path();
    options.hidden = true;
    options.frameLimit = 3;
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir / name); }

  TempDir dir;
  TempDir lockDir;
  quenplay::GameAppOptions options;
};

// The code is not the size in every case: "200" gives 640 by 400 and "320" gives 640 by 480, while
// the others name their width.
TEST(GameApp, WindowAndDeviceAtTheClientSizeOfEachResolution) {
  struct Case {
    std::string code;
    int width, height;
  };
  const std::vector<Case> cases = {
      {"200", 640, 400}, {"320", 640, 480}, {"640", 640, 480},
      {"800", 800, 600}, {"1024", 1024, 768},
  };
  for (const Case& c : cases) {
    for (const bool window : {true, false}) {
      AppRun run(c.code, window ? std::vector<std::string>{"-window"} : std::vector<std::string>{});
      int deviceWidth = 0, deviceHeight = 0, windowWidth = 0, windowHeight = 0;
      Uint32 flags = 0;
      // Measured inside wire, while window and device exist; after Run the device is gone.
      run.options.wire = [&](GameApp& app) {
        deviceWidth = app.Device()->Width();
        deviceHeight = app.Device()->Height();
        SDL_GetWindowSize(app.Window(), &windowWidth, &windowHeight);
        flags = SDL_GetWindowFlags(app.Window());
      };
      GameApp app(run.options);
      ASSERT_EQ(app.Run(), quenplay::kExitOk) << c.code;
      EXPECT_EQ(deviceWidth, c.width) << c.code;
      EXPECT_EQ(deviceHeight, c.height) << c.code;
      // The window size is compared in window mode alone, since a full-screen window may take the
      // size of the desktop.
      if (window) {
        EXPECT_EQ(windowWidth, c.width) << c.code;
        EXPECT_EQ(windowHeight, c.height) << c.code;
        EXPECT_EQ(flags & SDL_WINDOW_FULLSCREEN, 0u) << c.code;
      } else {
        EXPECT_NE(flags & SDL_WINDOW_FULLSCREEN, 0u) << c.code;
      }
    }
  }
}

TEST(GameApp, RunKeepsItsFilesWhileRunningAndEndsEitherWay) {
  struct Case {
    const char* label;
    bool quitNow;  // the builder's stop marker instead of closing the window
    std::vector<std::string> commands;
  };
  const std::vector<Case> cases = {
      {"closed", false, {"seteax (off)"}},
      {"stop marker", true, {}},
  };
  for (const Case& c : cases) {
    AppRun run;
    run.options.frameLimit = 0;  // ended by the logic step
    std::vector<std::string> during;
    std::vector<std::string> commands;
    int steps = 0;
    run.options.wire = [&](GameApp& app) {
      app.SetScriptCommand([&](std::string_view line) { commands.emplace_back(line); });
      // The logic step runs after wire has returned. The capture refers to the app object itself
      // and not to the parameter of the finished call.
      app.SetLogicStep([&, &app = app] {
        if (++steps == 1) {
          // Looked at during the first step, because part of these files is removed when the run
          // ends. data/escaped.mod is missing from the expected list, so finding it fails the
          // test.
          for (const char* name : {"ichlaufe.txt", "saves/saves.ini", "data/temp/theme.mod",
                                   "data/escaped.mod"}) {
            if (run.Exists(name)) during.emplace_back(name);
          }
        }
        // Both ways out are taken in step 3, and the count must stay at 3. They differ in the
        // script commands: Close sends "seteax (off)" first, QuitNow sends none.
        if (steps == 3) c.quitNow ? app.QuitNow() : app.Close();
      });
    };
    GameApp app(run.options);
    EXPECT_EQ(app.Run(), quenplay::kExitOk) << c.label;
    EXPECT_EQ(steps, 3) << c.label;  // nothing runs after the step that ended the game
    EXPECT_EQ(during, (std::vector<std::string>{"ichlaufe.txt", "saves/saves.ini",
                                                "data/temp/theme.mod"}))
        << c.label;
    EXPECT_EQ(commands, c.commands) << c.label;
    EXPECT_FALSE(run.Exists("ichlaufe.txt")) << c.label;
    EXPECT_FALSE(run.Exists("data/temp")) << c.label;
    EXPECT_TRUE(run.Exists("saves/saves.ini")) << c.label;
    EXPECT_EQ(app.Device(), nullptr) << c.label;
  }
}

TEST(GameApp, SecondInstanceAndFailedStartEndAtOnce) {
  {
    AppRun run;
    platform::InstanceLock other;
    // Held under the engine's own lock name and in the folder the run will use; with another name
    // or folder the two would not meet.
    ASSERT_EQ(other.Acquire(quenplay::kInstanceLockName, run.lockDir.path()),
              platform::InstanceLock::Result::Acquired);
    bool wired = false;
    run.options.wire = [&](GameApp&) { wired = true; };
    GameApp app(run.options);
    EXPECT_EQ(app.Run(), quenplay::kExitAlreadyRunning);
    // A refused start ends before the wiring and before any save folder is made.
    EXPECT_FALSE(wired);
    EXPECT_FALSE(run.Exists("saves"));
  }
  {
    AppRun run;
    std::filesystem::remove(run.dir / "data/game.dat");
    GameApp app(run.options);
    EXPECT_EQ(app.Run(), quenplay::kExitStartupFailed);
    EXPECT_FALSE(run.Exists("saves"));
    // The lock is given back: the next start runs.
    startupfixture::WriteGameFolder(run.dir.path());
    // The first app object still exists here, so the lock must be released by the end of its
    // failed Run and not by its destructor.
    GameApp again(run.options);
    EXPECT_EQ(again.Run(), quenplay::kExitOk);
  }
}

TEST(GameApp, DefaultWiringRunsScriptCommandsThroughTheInterpreter) {
  AppRun run;
  run.options.frameLimit = 2;
  run.options.wire = [](GameApp& app) {
    // Has to come first: it connects the interpreter that the two commands below are executed by.
    quenplay::WireGame(app);
    app.ExecuteScriptCommand("setnum(apples;5)");
    app.ExecuteScriptCommand("randomnum(dice;6)");
  };
  GameApp app(run.options);
  ASSERT_EQ(app.Run(), quenplay::kExitOk);
  const quenplay::World& w = app.world();
  // Variables are created on first use and fill the list from index 1, so apples comes before
  // dice.
  EXPECT_EQ(w.GameVars[1].name, "apples");
  EXPECT_EQ(w.GameVars[1].value, 5);
  EXPECT_EQ(w.GameVars[2].name, "dice");
  // The value is random, so the test checks the range, with both 0 and 6 allowed.
  EXPECT_GE(w.GameVars[2].value, 0);
  EXPECT_LE(w.GameVars[2].value, 6);
}

// Records the handler calls as text.
class RecordingInput final : public quenplay::GameInput {
 public:
  void FormKeyDown(int key, quenplay::ShiftState shift) override {
    calls.push_back("down " + std::to_string(key) + (shift.shift ? " shift" : ""));
  }
  void FormKeyPress(char key) override {
    // char may be signed, and then 233 would be recorded as -23; the cast keeps codes above 127
    // positive.
    calls.push_back("press " + std::to_string(static_cast<unsigned char>(key)));
  }
  void Edit1KeyUp(int key, quenplay::ShiftState) override {
    calls.push_back("up " + std::to_string(key));
  }
  void FormMouseMove(quenplay::ShiftState, int x, int y) override {
    calls.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  }
  void FormMouseDown(quenplay::MouseButton button, quenplay::ShiftState, int x, int y) override {
    calls.push_back("mousedown " + std::to_string(static_cast<int>(button)) + " " +
                    std::to_string(x) + "," + std::to_string(y));
  }
  void FormMouseUp(quenplay::MouseButton button, quenplay::ShiftState, int, int) override {
    calls.push_back("mouseup " + std::to_string(static_cast<int>(button)));
  }
  void FormMouseWheelDown() override { calls.push_back("wheel down"); }
  void FormMouseWheelUp() override { calls.push_back("wheel up"); }
  std::vector<std::string> calls;
};

// Sets the scancode and the modifiers and leaves the key symbol at zero, so the codes the handlers
// receive must be derived from the scancode.
void PushKey(Uint32 type, SDL_Scancode scancode, Uint16 mod = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

TEST(GameApp, WindowEventsReachTheInputHandlersAndQuitEndsTheGame) {
  AppRun run;
  run.options.frameLimit = 0;  // ended by SDL's quit event
  RecordingInput input;
  int frames = 0;
  run.options.wire = [&](GameApp& app) {
    app.SetInput(&input);
    app.SetFrameHandler([&] {
      // The events are queued once, in the first frame. SDL hands them out in order, so the quit
      // pushed last arrives after the others, and a second frame must not begin.
      if (++frames != 1) return;
      PushKey(SDL_KEYDOWN, SDL_SCANCODE_GRAVE);
      PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, KMOD_LSHIFT);
      PushKey(SDL_KEYUP, SDL_SCANCODE_N);
      PushKey(SDL_KEYDOWN, SDL_SCANCODE_MUTE);  // no code: not handed on
      SDL_Event text{};
      text.type = SDL_TEXTINPUT;
      // The three characters take one, two and three bytes in UTF-8 but give one key press each,
      // with their Windows-1252 codes: 97, 233 and 128.
      SDL_strlcpy(text.text.text, "a\xC3\xA9\xE2\x82\xAC", sizeof text.text.text);  // a é €
      SDL_PushEvent(&text);
      SDL_Event move{};
      move.type = SDL_MOUSEMOTION;
      move.motion.x = 100;
      move.motion.y = 50;
      SDL_PushEvent(&move);
      SDL_Event button{};
      button.type = SDL_MOUSEBUTTONDOWN;
      button.button.button = SDL_BUTTON_RIGHT;
      button.button.x = 7;
      button.button.y = 9;
      SDL_PushEvent(&button);
      // The same structure is used again, so the release carries the old position; the recorder
      // leaves it out for releases.
      button.type = SDL_MOUSEBUTTONUP;
      button.button.button = SDL_BUTTON_LEFT;
      SDL_PushEvent(&button);
      SDL_Event wheel{};
      wheel.type = SDL_MOUSEWHEEL;
      wheel.wheel.y = -1;
      SDL_PushEvent(&wheel);
      // The sign of y gives the direction and its size does not repeat the call: 2 is recorded as
      // one "wheel up".
      wheel.wheel.y = 2;
      SDL_PushEvent(&wheel);
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    });
  };
  GameApp app(run.options);
  EXPECT_EQ(app.Run(), quenplay::kExitOk);
  EXPECT_EQ(frames, 1);
  // Escape produces a key down and also a key press with code 27, while the grave key gives a key
  // down alone. The released N reports 78, the code of the capital letter.
  EXPECT_EQ(input.calls,
            (std::vector<std::string>{"down 220", "down 27 shift", "press 27", "up 78",
                                      "press 97", "press 233", "press 128", "move 100,50",
                                      "mousedown 1 7,9", "mouseup 0", "wheel down",
                                      "wheel up"}));
  EXPECT_FALSE(run.Exists("ichlaufe.txt"));
}

}  // namespace
