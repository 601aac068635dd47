// The whole road from the demo project to a played game, as a new author takes it: make-demo
// writes the project, quendrel-tool build makes its game, and the walkthrough kept in
// fixtures/walkthrough/events.txt plays it. quenplay-tool steps checks each stage through its
// fields and the sound calls; quenplay-tool frames captures three moments, checked for the
// colours make-demo chose (the hall's sky, the hero's coat, the speech and text-scene colours,
// the cellar's stones).
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/image/image.h"
#include "platform/image/pngcodec.h"
#include "tests/support/tempdir.h"
#include "tools/make-demo/demolook.h"

namespace {

namespace fs = std::filesystem;
using quendrel::demo::Rgb;

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Runs a shell command with its output (both streams) in `log` and the log's folder as its
// runtime folder (a game run takes the single-instance lock there); its exit code.
int Shell(const std::string& command, const fs::path& log) {
  const std::string line =
      "XDG_RUNTIME_DIR=" + Quoted(log.parent_path()) + " " + command + " > " + Quoted(log) + " 2>&1";
  const int status = std::system(line.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path Events() { return testsupport::FixturesDir("tools") / "walkthrough" / "events.txt"; }

// The demo project made and built once per test program; `game` is the game's folder.
class DemoRoad : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testsupport::TempDir;
    root_ = dir_->path();
    const fs::path log = dir_->path() / "road.txt";
    if (Shell(Quoted(MAKE_DEMO_PATH) + " " + Quoted(root_ / "demo"), log) != 0 ||
        Shell(Quoted(QUENDREL_TOOL_PATH) + " build " + Quoted(root_ / "demo" / "Demo.adv") + " " +
                Quoted(root_ / "game" / "Demo"),
            log) != 0) {
      error_ = testsupport::ReadFileBytes(log);
    }
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(error_, ""); }

  static fs::path game() { return root_ / "game"; }
  static fs::path scratch() { return dir_->path(); }

 private:
  static inline testsupport::TempDir* dir_ = nullptr;
  static inline fs::path root_;
  static inline std::string error_;
};

// The fields of the walkthrough's checks, in the order the trace prints them.
const std::vector<std::string> kFields = {
    "CurrentRoom",           "Fade",          "FocusCharacter",
    "RoomChars[1].cellX",    "RoomChars[1].cellY", "RoomChars[1].room",
    "ShownSpeech",           "PendingAction", "CurrentCommand",
    "ActionLine",            "rows",          "RoomChars[1].inventories[1]",
    "Rooms[1].objects[1].state", "Rooms[1].objects[3].state", "Rooms[2].objects[4].state",
    "bool:doorOpen",         "BuiltInMenuOpen"};

// "step K: A=1 B=two words C=3" -> the values by field, for every step.
std::map<int, std::map<std::string, std::string>> ReadTrace(const std::string& out) {
  std::map<int, std::map<std::string, std::string>> steps;
  std::size_t line = 0;
  while (line < out.size()) {
    std::size_t end = out.find('\n', line);
    if (end == std::string::npos) end = out.size();
    const std::string text = out.substr(line, end - line);
    line = end + 1;
    if (text.rfind("step ", 0) != 0) continue;
    const std::size_t colon = text.find(": ");
    if (colon == std::string::npos) continue;
    auto& fields = steps[std::stoi(text.substr(5, colon - 5))];
    std::size_t at = colon + 2;
    for (std::size_t f = 0; f < kFields.size(); ++f) {
      at += kFields[f].size() + 1;
      const std::size_t next =
          f + 1 < kFields.size() ? text.find(" " + kFields[f + 1] + "=", at) : text.size();
      fields[kFields[f]] = text.substr(at, next - at);
      at = next + 1;
    }
  }
  return steps;
}

struct Check {
  int step;
  const char* field;
  std::string value;
  bool part = false;  // the value need only contain it
};

TEST_F(DemoRoad, TheWalkthroughPlaysEveryStage) {
  std::string command = Quoted(QUENPLAY_TOOL_PATH) + " steps " + Quoted(game()) +
                        " 1170 --events " + Quoted(Events()) + " --trace";
  for (const std::string& field : kFields) command += " --print '" + field + "'";
  const fs::path log = scratch() / "steps.txt";
  ASSERT_EQ(Shell(command, log), 0) << testsupport::ReadFileBytes(log);
  const auto trace = ReadTrace(testsupport::ReadFileBytes(log));

  const char* const level1 = "Who are you? | How do I get through the door? | Auf Deutsch, bitte. | Goodbye.";
  const char* const level1More =
      "Who are you? | How do I get through the door? | Auf Deutsch, bitte. | What do you guard? | Goodbye.";
  const Check checks[] = {
      // The start cutscene gives the hero the focus and shows the hall.
      {40, "CurrentRoom", "1"},
      {40, "Fade", "voll 255"},
      {40, "FocusCharacter", "hero"},
      {40, "ShownSpeech", "hero: Where am I?"},
      {89, "ShownSpeech", ""},
      // A click on the floor walks the hero from cell (34, 42) to (41, 45).
      {89, "RoomChars[1].cellX", "34"},
      {89, "RoomChars[1].cellY", "42"},
      {130, "RoomChars[1].cellX", "41"},
      {130, "RoomChars[1].cellY", "45"},
      // "Look at Lamp": the look block waits while the hero walks to the lamp, then he speaks.
      {140, "CurrentCommand", "look"},
      {142, "ActionLine", "Look at Lamp"},
      {150, "PendingAction", "An oil lamp. It flickers.", true},
      {150, "ShownSpeech", ""},
      {200, "RoomChars[1].cellX", "32"},
      {200, "RoomChars[1].cellY", "34"},
      {200, "PendingAction", ""},
      {200, "ShownSpeech", "hero: An oil lamp. It flickers."},
      // "Pick up Key": the key leaves the floor for the hero's inventory.
      {214, "ActionLine", "Pick up Key"},
      {213, "Rooms[1].objects[3].state", "1"},
      {280, "Rooms[1].objects[3].state", "0"},
      {280, "RoomChars[1].inventories[1]", "key×1"},
      {280, "ShownSpeech", "hero: A rusty key."},
      // "Talk to Old man" opens the guide's text scene; its rows change with the choices.
      {292, "ActionLine", "Talk to Old man"},
      {396, "RoomChars[1].cellX", "20"},
      {396, "rows", level1},
      {401, "ShownSpeech", "hero: Who are you?"},
      {470, "rows", level1More},
      {560, "rows", "Where is the key? | Let us talk about something else."},
      {590, "rows", level1More},
      {620, "rows", "Wer bist du? | Wie komme ich durch die Tür? | Was bewachst du? | In English, please. | "
                    "Auf Wiedersehen."},
      {650, "rows", level1More},
      {661, "ShownSpeech", "guide: Good luck!"},
      {720, "rows", ""},
      // "Use Rusty key with Door": the key from the task bar opens the door and is gone.
      {746, "ActionLine", "Use Rusty key"},
      {752, "CurrentCommand", "link"},
      {752, "ActionLine", "Use Rusty key with Door"},
      {752, "Rooms[1].objects[1].state", "1"},
      {870, "Rooms[1].objects[1].state", "2"},
      {870, "bool:doorOpen", "true"},
      {870, "RoomChars[1].inventories[1]", ""},
      {870, "ShownSpeech", "hero: The key fits!"},
      // "Use Door" takes the hero down to the cellar.
      {880, "CurrentRoom", "1"},
      {970, "CurrentRoom", "2"},
      {970, "Fade", "voll 255"},
      {970, "RoomChars[1].room", "cellar"},
      // Esc opens the built-in menu; saving to slot 1 closes it.
      {985, "BuiltInMenuOpen", "1"},
      {1000, "BuiltInMenuOpen", "0"},
      // The oil can is taken after the save ...
      {1090, "RoomChars[1].inventories[1]", "oil×1"},
      {1090, "Rooms[2].objects[4].state", "0"},
      {1105, "BuiltInMenuOpen", "1"},
      // ... and is back on the floor once slot 1 is loaded; the door stays open.
      {1170, "BuiltInMenuOpen", "0"},
      {1170, "CurrentRoom", "2"},
      {1170, "Fade", "voll 255"},
      {1170, "RoomChars[1].inventories[1]", ""},
      {1170, "Rooms[2].objects[4].state", "1"},
      {1170, "RoomChars[1].cellX", "27"},
      {1170, "RoomChars[1].cellY", "17"},
      {1170, "Rooms[1].objects[1].state", "2"},
      {1170, "bool:doorOpen", "true"},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE("step " + std::to_string(c.step) + " " + c.field);
    const auto step = trace.find(c.step);
    ASSERT_NE(step, trace.end());
    const std::string& value = step->second.at(c.field);
    if (c.part) {
      EXPECT_NE(value.find(c.value), std::string::npos) << value;
    } else {
      EXPECT_EQ(value, c.value);
    }
  }
  EXPECT_TRUE(fs::exists(game() / "saves" / "save.001"));
}

TEST_F(DemoRoad, TheWalkthroughSoundsTheStepsTheDoorAndBothTunes) {
  const std::string command = Quoted(QUENPLAY_TOOL_PATH) + " steps " + Quoted(game()) + " 1000 --events " +
                              Quoted(Events()) + " --print AudioCalls";
  const fs::path log = scratch() / "audio.txt";
  ASSERT_EQ(Shell(command, log), 0) << testsupport::ReadFileBytes(log);
  const std::string calls = testsupport::ReadFileBytes(log);
  // In the order the game asks for them: the hall's tune, the hero's footsteps, the door's creak,
  // the cellar's tune cross-fading from the hall's, and the sound held while the menu is open.
  const char* const expected[] = {"openmusic 1 tune.mod loop=1", "play 1",          "open 2 step.wav",
                                  "open 3 creak.wav",            "open 4 theme.ogg", "loop 4 1",
                                  "play 4",                      "stop 1",           "pause",
                                  "resume"};
  std::size_t at = 0;
  for (const char* call : expected) {
    const std::size_t found = calls.find(call, at);
    ASSERT_NE(found, std::string::npos) << call << " after offset " << at << " in " << calls;
    at = found;
  }
}

// ---- the pictures ----

bool Near(const std::uint8_t* p, Rgb c, int tolerance) {
  return std::abs(p[0] - c.r) <= tolerance && std::abs(p[1] - c.g) <= tolerance &&
         std::abs(p[2] - c.b) <= tolerance;
}

// Pixels of [x0, x1) x [y0, y1) within `tolerance` of `c` in every channel.
int Count(const platform::Image& image, int x0, int y0, int x1, int y1, Rgb c, int tolerance) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += Near(image.pixel(x, y), c, tolerance) ? 1 : 0;
  return n;
}

platform::Image Picture(const fs::path& png) {
  platform::Image image;
  EXPECT_TRUE(platform::DecodePng(testsupport::ReadFileBytes(png), image)) << png;
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 480);
  return image;
}

TEST_F(DemoRoad, FramesShowTheRoomsTheHeroAndTheTexts) {
  // Step 40: the hero asks where he is; step 396: the text scene's rows; step 1040: the hero
  // walks to the oil can in the cellar, "Pick up Oil can" in the action line.
  const fs::path start = scratch() / "start.png", talk = scratch() / "talk.png",
                 cellar = scratch() / "cellar.png";
  const std::string command = Quoted(QUENPLAY_TOOL_PATH) + " frames " + Quoted(game()) + " 1040 " +
                              Quoted(cellar) + " --events " + Quoted(Events()) + " --at 40 " +
                              Quoted(start) + " --at 396 " + Quoted(talk);
  const fs::path log = scratch() / "frames.txt";
  ASSERT_EQ(Shell(command, log), 0) << testsupport::ReadFileBytes(log);
  using namespace quendrel::demo;

  const platform::Image first = Picture(start);
  ASSERT_FALSE(first.empty());
  // The hall's window, the hero standing on the floor, his words above his head.
  EXPECT_EQ(Count(first, kHallSkyPointX - 20, kHallSkyPointY - 20, kHallSkyPointX + 20, kHallSkyPointY + 20,
                  kHallSky, 8),
            40 * 40);
  const int heroX = kHeroStartX, heroY = kHeroStartY;
  EXPECT_GT(Count(first, heroX - 30, heroY - 100, heroX + 30, heroY, kHeroCoat, 24), 250);
  EXPECT_EQ(Count(first, 0, 0, 640, 480, kHeroCoat, 24),
            Count(first, heroX - 30, heroY - 100, heroX + 30, heroY, kHeroCoat, 24))
      << "the coat's colour is the hero's alone";
  EXPECT_GT(Count(first, heroX - 120, heroY - 140, heroX + 120, heroY - 80, kHeroSpeech, 40), 80);

  const platform::Image rows = Picture(talk);
  ASSERT_FALSE(rows.empty());
  // The room still shows above the panel of four rows at the bottom, whose texts are drawn.
  EXPECT_EQ(Count(rows, kHallSkyPointX - 20, kHallSkyPointY - 20, kHallSkyPointX + 20, kHallSkyPointY + 20,
                  kHallSky, 8),
            40 * 40);
  EXPECT_GT(Count(rows, 0, 360, 640, 480, kPanelArea, 8), 30000);
  EXPECT_EQ(Count(rows, 0, 0, 640, 300, kPanelArea, 8), 0);
  EXPECT_GT(Count(rows, 0, 360, 640, 480, kPanelText, 40), 600);

  const platform::Image down = Picture(cellar);
  ASSERT_FALSE(down.empty());
  // The cellar's back wall, the hero on its floor, the action line at the bottom.
  EXPECT_GT(Count(down, kCellarStonePointX - 10, kCellarStonePointY - 10, kCellarStonePointX + 10,
                  kCellarStonePointY + 10, kCellarStone, 16),
            300);
  EXPECT_EQ(Count(down, kHallSkyPointX - 20, kHallSkyPointY - 20, kHallSkyPointX + 20, kHallSkyPointY + 20,
                  kHallSky, 8),
            0);
  EXPECT_GT(Count(down, 300, 300, 560, 470, kHeroCoat, 24), 200);
  EXPECT_GT(Count(down, 0, 400, 640, 480, {255, 255, 255}, 20), 150) << "Pick up Oil can";
}

}  // namespace
