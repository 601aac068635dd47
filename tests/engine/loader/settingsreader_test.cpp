// game.001 through the whole loader: the lines each file version has, and how they convert.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/loader/loadfixture.h"

namespace {

using fixturegame::Game;
using quenplay::World;

// Loads games with varied settings and checks the values the loader derives from them.
// RichSettings moves many options away from their empty state, so a line that a file version lacks
// shows up as a default in the loaded world; LinesByFileVersion hands it to ExpectByFileVersion,
// which calls it once for each version text. The other tests change a few fields of a plain game
// to cover screen sizes, the task bar and right mouse button, and the flag, verb and media lists.
Game RichSettings(const std::string& versionText) {
  Game g;
  g.versionText = versionText;
  // The last field is the font's fade time in milliseconds; the 30 of Times is the one checked.
  g.fonts = {"Arial;-1;0;12;0;0;0;0;400", "Times;0;0;10;0;0;0;0;30"};
  g.mainScript = "Main";
  g.anywhereRoom = "Any";
  g.checks = "10111011";
  g.customMenu = true;
  g.menuRoom = "Menu";
  g.useWheel = true;
  // Fade times come back as frames. The expected values fit 20 ms a frame with halves going to the
  // even number: 410 / 20 = 20.5 gives 20, 230 / 20 = 11.5 gives 12, and the font's 30 / 20 = 1.5
  // gives 2.
  g.menuFade = 410;
  g.sceneFade = 230;
  // 40 percent transparent leaves 60 percent of 255, which is 153, held in the top byte of
  // AnywhereAlphaMask. Where the version lacks the line, the mask is 0xFF000000, fully opaque.
  g.anywhereTransparency = 40;
  g.multipleChoice = true;
  g.mute = true;
  g.coin = true;
  g.coinPopup = true;
  g.coinRoom = "Coin";
  // A value below 10 is not converted like the other fades: the loaded game gets 40 frames.
  g.coinFade = 5;
  // Music keeps the last three characters of the path as its extension, so "midi" turns into
  // "idi".
  g.music = {{"theme", "C:\\m\\theme.midi"}};
  // A movie keeps its whole extension, "mpeg", where the music rule would leave "peg".
  g.movies = {{"intro", "C:\\v\\intro.mpeg"}};
  // CustomMenuOn goes off when no room has the name in menuRoom, so the game must contain this
  // one.
  fixturegame::Room menu;
  menu.name = "Menu";
  g.rooms = {menu};
  return g;
}

TEST(GameSettings, LinesByFileVersion) {
  // A bool is promoted to int by to_string, so flags print as 1 or 0 and one lambda serves numbers
  // and flags alike.
  auto s = [](auto v) { return std::to_string(v); };
  // A higher file version does not mean more lines: version 99 has the main script and the custom
  // menu, but not the fonts, the menu and panel fades or the wheel setting. CoinRoomName keeps its
  // capital, while the script, anywhere and menu names come back in lower case.
  const fixturegame::VersionCase cases[] = {
      {"FileVersion", [&](const World& w) { return s(w.game.FileVersion); }, "0", "17", "22",
       "99"},
      {"FontCount", [&](const World& w) { return s(w.FontCount); }, "0", "2", "2", "0"},
      {"font fade 30 ms", [&](const World& w) { return s(w.Fonts[2].fadeFrames); }, "0", "2",
       "2", "0"},
      {"text-scene image", [](const World& w) { return w.game.TextsceneBgImage; }, "",
       "sceneback", "sceneback", ""},
      {"MainScriptName", [](const World& w) { return w.game.MainScriptName; }, "", "main", "main",
       "main"},
      {"AnywhereRoomName", [](const World& w) { return w.game.AnywhereRoomName; }, "", "any",
       "any", "any"},
      {"ActionTextHeight", [&](const World& w) { return s(w.game.ActionTextHeight); }, "0", "20",
       "20", "0"},
      {"CustomMenuRoom", [](const World& w) { return w.game.CustomMenuRoom; }, "", "menu", "menu",
       "menu"},
      {"CustomMenuOn", [&](const World& w) { return s(w.game.CustomMenuOn); }, "0", "1", "1",
       "1"},
      {"wheelCycles", [&](const World& w) { return s(w.MouseCursors.wheelCycles); }, "0", "1",
       "1", "0"},
      {"MenuFade 410 ms", [&](const World& w) { return s(w.view.MenuFade.frames); }, "0", "20",
       "20", "0"},
      {"PanelFade 230 ms", [&](const World& w) { return s(w.view.PanelFade.frames); }, "0", "12",
       "12", "0"},
      {"AnywhereAlphaMask", [&](const World& w) { return s(w.game.AnywhereAlphaMask); },
       s(0xFF000000U), s(153U << 24), s(153U << 24), s(0xFF000000U)},
      {"text-scene style", [&](const World& w) { return s(w.game.TextsceneStyle.style); }, "0",
       "2", "2", "2"},
      {"text-scene text colour",
       [&](const World& w) { return s(w.game.TextsceneStyle.textColor); }, "0", "4", "4", "0"},
      {"MultipleChoiceMode", [&](const World& w) { return s(w.game.MultipleChoiceMode); }, "0",
       "1", "1", "1"},
      {"SpeechDucking", [&](const World& w) { return s(w.game.SpeechDucking); }, "0", "1", "1",
       "1"},
      {"CoinRoomName as written", [](const World& w) { return w.game.CoinRoomName; }, "", "Coin",
       "Coin", "Coin"},
      {"CoinFadeFrames below 10", [&](const World& w) { return s(w.game.CoinFadeFrames); }, "0",
       "40", "40", "40"},
      {"CoinCenter", [&](const World& w) {
         // 512,384 is half of 1024 by 768; version 0 leaves the point at the origin.
         return s(w.game.CoinCenter.x) + "," + s(w.game.CoinCenter.y);
       }, "0,0", "512,384", "512,384", "512,384"},
      {"music extension", [](const World& w) { return w.Music.exts[1]; }, "midi", "idi", "idi",
       "idi"},
      {"MusicCount", [&](const World& w) { return s(w.MusicCount); }, "0", "1", "1", "1"},
      {"video", [](const World& w) { return w.Movies.names[1] + "." + w.Movies.exts[1]; }, ".",
       "intro.mpeg", "intro.mpeg", "intro.mpeg"},
      // Lines every version has.
      {"StartCutscene", [](const World& w) { return w.game.StartCutscene; }, "intro", "intro",
       "intro", "intro"},
      {"checks", [&](const World& w) {
         const auto& g = w.game;
         // The digits of checks cannot be lined up with these flags by position: 10111011, with
         // six ones, prints as 10111001, with five.
         return s(g.TextOnOffAllowed) + s(g.ItemIconDrag) + s(g.ActionTextOn) +
                s(g.ActionTextShown) + s(g.TaskbarOn) + s(g.Antialias) + s(g.TaskbarTop) +
                s(g.GroupItems);
       }, "10111001", "10111001", "10111001", "10111001"},
      {"InfotextColor", [&](const World& w) { return s(w.game.InfotextColor); }, "12345", "12345",
       "12345", "12345"},
      {"WalkText", [](const World& w) { return w.game.WalkText + "|" + w.game.WalkTextOrigin; },
       "Walk to|Walk to", "Walk to|Walk to", "Walk to|Walk to", "Walk to|Walk to"},
  };
  fixturegame::ExpectByFileVersion(RichSettings, cases);
}

// A cell is a thirty-second of the game width and a fine cell half of that: 800 / 32 = 25 and
// 12.5, which is why the fine size is a double. The codes name the width, except 200, which is the
// height of 320 x 200. The two modes 320 wide get a screen twice as wide and high.
TEST(GameSettings, Resolutions) {
  const struct {
    std::string code;
    int width, height, screenWidth, screenHeight, cell;
    double fine;
  } cases[] = {
      {"1024", 1024, 768, 1024, 768, 32, 16.0}, {"200", 320, 200, 640, 400, 10, 5.0},
      {"320", 320, 240, 640, 480, 10, 5.0},     {"640", 640, 480, 640, 480, 20, 10.0},
      {"800", 800, 600, 800, 600, 25, 12.5},
  };
  for (const auto& c : cases) {
    Game g;
    g.resolution = c.code;
    const auto loaded = fixturegame::Load(g);
    ASSERT_TRUE(loaded.ok) << c.code << ": " << loaded.error;
    const auto& game = loaded.w().game;
    EXPECT_EQ(game.GameWidth, c.width) << c.code;
    EXPECT_EQ(game.GameHeight, c.height) << c.code;
    EXPECT_EQ(game.ScreenWidth, c.screenWidth) << c.code;
    EXPECT_EQ(game.ScreenHeight, c.screenHeight) << c.code;
    EXPECT_EQ(game.CellSize, c.cell) << c.code;
    EXPECT_DOUBLE_EQ(game.FineCellSize, c.fine) << c.code;
    // The current size starts at the full cell, not the fine one.
    EXPECT_DOUBLE_EQ(game.CurrentCellSize, c.cell) << c.code;
  }
}

// The second row expects the bar at 2 x 768 - 60 = 1476, the others at 60, the bar's height. Rows
// with "show" expect a peek of 32, the "hide" row 0. In these rows a third setup field of 1 goes
// with rightSelectsSecond and 2 with rightKeepsCommand; when the field is left out, both stay
// false.
TEST(GameSettings, TaskbarAndRightButton) {
  const struct {
    std::string checks, setup;
    int pos, peek;
    bool selectsSecond, keepsCommand;
  } cases[] = {
      {"00010000", "10;show;1", 60, 32, true, false},
      {"00010100", "00;hide;2", 2 * 768 - 60, 0, false, true},
      {"00010000", "11;show", 60, 32, false, false},
  };
  for (const auto& c : cases) {
    Game g;
    g.checks = c.checks;
    g.setup = c.setup;
    g.taskRoom = "Bar";
    g.taskPopup = "2";
    const auto loaded = fixturegame::Load(g);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    const World& w = loaded.w();
    EXPECT_EQ(w.game.TaskbarHeight, 60);
    EXPECT_EQ(w.view.TaskbarPos, c.pos) << c.setup;
    EXPECT_EQ(w.game.TaskbarPeek, c.peek) << c.setup;
    EXPECT_EQ(w.game.TaskbarRoomName, "bar");
    EXPECT_EQ(w.game.TaskbarPopup, 2);
    EXPECT_EQ(w.MouseCursors.rightSelectsSecond, c.selectsSecond) << c.setup;
    EXPECT_EQ(w.MouseCursors.rightKeepsCommand, c.keepsCommand) << c.setup;
  }
}

TEST(GameSettings, FlagsVerbsAndMedia) {
  Game g;
  // Two names end in a digit that could be taken for a value; they must come back whole, beside
  // their own flags.
  g.bools = {{"Door", true}, {"lamp0", false}, {"lamp1", true}, {"Seen", false}};
  g.verbs = {{"Look", "Look at"}, {"Use", "Use"}};
  // The last path is shorter than three characters, so its whole text, "ab", becomes the
  // extension. The others give their last three characters in lower case: "PNG" becomes "png" and
  // "jpeg" becomes "peg".
  g.images = {{"door", "C:\\gfx\\Door.PNG"}, {"sky", "C:\\gfx\\sky.jpeg"}, {"x", "ab"}};
  g.sounds = {{"step", "C:\\sfx\\step.wav"}};
  g.movies = {{"swf", "intro.SWF"}, {"avi", "a.avi"}};
  const auto loaded = fixturegame::Load(g);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  const World& w = loaded.w();
  const std::pair<std::string, bool> flags[] = {
      {"door", true}, {"lamp0", false}, {"lamp1", true}, {"seen", false}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(w.GameBools[i].name, flags[i - 1].first);
    EXPECT_EQ(w.GameBools[i].value, flags[i - 1].second) << flags[i - 1].first;
  }
  EXPECT_EQ(w.GameBools[5].name, "");
  EXPECT_EQ(w.Commands[1].name, "look");
  EXPECT_EQ(w.Commands[1].text, "Look at");
  // The display text keeps its capitals, unlike the name, and fills both text fields.
  EXPECT_EQ(w.Commands[1].text2, "Look at");
  EXPECT_EQ(w.Commands[2].name, "use");
  // Both counts are ten above the entries given, 3 images making 13 and 1 sound making 11, so a
  // count is not the number of named entries.
  EXPECT_EQ(w.ImageCount, 13);
  EXPECT_EQ(w.SoundCount, 11);
  EXPECT_EQ(w.Images.names[1], "door");
  EXPECT_EQ(w.Images.exts[1], "png");
  EXPECT_EQ(w.Images.exts[2], "peg");
  EXPECT_EQ(w.Images.exts[3], "ab");
  EXPECT_EQ(w.Sounds.exts[1], "wav");
  EXPECT_EQ(w.Movies.exts[1], "swf");
  EXPECT_EQ(w.Movies.exts[2], "avi");
}

}  // namespace
