// The key handlers: what each key does in which state, in the order the handlers look.
#include "engine/input/keyboard.h"

#include <gtest/gtest.h>

#include "engine/world/world.h"
#include "tests/engine/input/recordinginputhost.h"
#include "tests/support/tempdir.h"

namespace {

using inputtest::RecordingInputHost;
using quenplay::World;

// Drives the Keyboard handlers without a window and reads the results from the World and from the
// calls the host recorded. A stroke can pass through key down, key press and key up in turn, and
// the state decides who takes it: an open console or a text entry comes before the key table, a
// running cutscene before the menu. Keys starts in developer mode, in a fade state that lets the
// menu open, with a temporary game folder. The world and the host are declared before the keyboard
// because it is built from both.
struct Keys {
  Keys() {
    std::filesystem::create_directories(dir / "saves");
    w.game.GameFolder = dir.path().string();
    w.view.FadeState = "voll";
    w.menu.DevMode = true;
  }
  // A key as the window hands it on: down, the control it types, up.
  void Press(int key) {
    keyboard.FormKeyDown(key);
    if (const char typed = quenplay::TypedControlKey(key)) keyboard.FormKeyPress(typed);
    keyboard.Edit1KeyUp(key);
  }
  void Type(const std::string& text) {
    for (const char c : text) keyboard.FormKeyPress(c);
  }

  testsupport::TempDir dir;
  World w;
  RecordingInputHost host;
  quenplay::Keyboard keyboard{w, host};
};

TEST(Keyboard, ConsoleKeyTogglesTheConsoleAndNeverReachesTheKeyTable) {
  Keys k;
  k.keyboard.FormKeyDown(220);
  EXPECT_TRUE(k.w.Console.open);
  EXPECT_EQ(k.w.KeyTable[220].pressed, 0);
  // The ^ is refused, so the input ends as "room hall".
  k.Type("room hall^");
  k.keyboard.FormKeyDown(65);  // keys do not latch while the console is open
  EXPECT_EQ(k.w.KeyTable[65].pressed, 0);
  EXPECT_EQ(k.w.Console.input, "room hall");
  k.keyboard.FormKeyDown(27);  // Esc closes it and does nothing else
  EXPECT_FALSE(k.w.Console.open);
  EXPECT_FALSE(k.w.menu.BuiltInMenuOpen);
  EXPECT_EQ(k.w.Console.input, "room hall");  // kept for the next opening

  Keys off;  // no console outside developer mode
  off.w.menu.DevMode = false;
  off.keyboard.FormKeyDown(220);
  EXPECT_FALSE(off.w.Console.open);
  EXPECT_EQ(off.w.KeyTable[220].pressed, 0);
}

TEST(Keyboard, KeysLatchForTenStepsOnceUntilReleased) {
  Keys k;
  k.keyboard.FormKeyDown(65);
  EXPECT_EQ(k.w.KeyTable[65].pressed, 1);
  EXPECT_EQ(k.w.KeyTable[65].down, 1);
  EXPECT_EQ(k.w.KeyTable[65].count, 10);
  // 4 is a latch some steps old; latching again would put it back to 10. The release further down
  // clears down but leaves pressed at 1, so letting go does not cancel the latch.
  k.w.KeyTable[65].count = 4;
  k.keyboard.FormKeyDown(65);  // held: the repeat does not latch again
  EXPECT_EQ(k.w.KeyTable[65].count, 4);
  k.keyboard.Edit1KeyUp(65);
  EXPECT_EQ(k.w.KeyTable[65].down, 0);
  EXPECT_EQ(k.w.KeyTable[65].pressed, 1);
}

TEST(Keyboard, TextEntryEditsAtTheCaretAndEscRestores) {
  for (const bool escape : {false, true}) {
    Keys k;
    k.w.GameVars[4] = {"name", true, "Bob", 0, 0.0};
    quenplay::Entertextstuff& entry = k.w.EnterText;
    entry = {};
    entry.active = true;
    entry.varIndex = 4;
    entry.caret = 3;
    entry.maxLength = 6;
    entry.previous = "Bob";
    // From "Bob", Home and A give "ABob", and the bracket is refused. Right puts the caret behind
    // the B, the backspace (08) removes it and x takes its place: "Axob". After End, y and z fill
    // the entry to its maxLength of 6, so 1 and 2 are dropped.
    k.Press(36);  // Home
    k.Type("A(");
    k.Press(39);  // Right
    k.Type("\x08x[");
    k.Press(35);  // End
    k.Type("yz12");
    EXPECT_EQ(k.w.GameVars[4].text, "Axobyz");
    EXPECT_EQ(k.w.KeyTable[36].pressed, 0);  // keys go to the entry only
    k.Press(escape ? 27 : 13);
    EXPECT_FALSE(entry.active);
    EXPECT_EQ(k.w.GameVars[4].text, escape ? "Bob" : "Axobyz");
    EXPECT_FALSE(k.w.menu.BuiltInMenuOpen);
  }
}

TEST(Keyboard, EscSkipsACutsceneAndNeverOpensAMenu) {
  Keys k;
  k.w.CutMode.running = true;
  k.w.script.WaitMain = 40;
  k.w.RoomChars[2].name = "hero";
  k.w.RoomChars[2].talkTime = 80;
  k.w.speech.NarratorTime = 30;
  // The recorded calls give the order: the movie first, then the effect channel, then the speech
  // history. Slot 10 is still stopped, slot 11 is not.
  k.w.sound.EffectChannels[2].stream.id = 7;
  k.w.sound.SpeechHistory[10].stream.id = 9;
  k.w.sound.SpeechHistory[11].stream.id = 11;  // outside the ten that are stopped
  k.w.view.VideoCountdown = 5;
  k.w.script.MovieWait = true;
  k.Press(27);
  EXPECT_TRUE(k.w.CutMode.skipping);
  EXPECT_EQ(k.w.script.WaitMain, 0);
  EXPECT_EQ(k.w.RoomChars[2].talkTime, 0);
  EXPECT_EQ(k.w.speech.NarratorTime, 0);
  EXPECT_FALSE(k.w.script.MovieWait);
  EXPECT_EQ(k.host.calls, (std::vector<std::string>{"run stopavi()", "stop 7", "stop 9"}));
  EXPECT_FALSE(k.w.menu.BuiltInMenuOpen);
}

TEST(Keyboard, EscOpensAndClosesTheMenuOnlyWhenItMay) {
  struct Case {
    const char* label;
    // The lambdas below capture nothing, so they convert to this plain function pointer.
    void (*set)(World&);
    bool opens;
  };
  const Case cases[] = {
      {"room shown", [](World&) {}, true},
      {"fading", [](World& w) { w.view.FadeState = "fadein"; }, false},
      {"menu disabled", [](World& w) { w.menu.MenuEnabled = false; }, false},
      {"text scene running",
       [](World& w) {
         w.TextMode = {};
         w.TextMode.active = true;
         w.TextMode.state = 3;
       },
       false},
      {"text scene choosing",
       [](World& w) {
         w.TextMode = {};
         w.TextMode.active = true;
         w.TextMode.state = 2;
       },
       true},
  };
  for (const Case& c : cases) {
    Keys k;
    c.set(k.w);
    k.Press(27);
    EXPECT_EQ(k.w.menu.BuiltInMenuOpen, c.opens) << c.label;
    EXPECT_EQ(k.host.calls,
              c.opens ? std::vector<std::string>{"pause"} : std::vector<std::string>{})
        << c.label;
  }
  // Three strokes must record just one pause and one resume: the stroke that answers the question
  // must not close the menu as well.
  Keys k;
  k.Press(27);
  k.w.menu.ConfirmShown = true;
  k.Press(27);  // the key press answers "no"; the menu stays open
  EXPECT_FALSE(k.w.menu.ConfirmShown);
  EXPECT_TRUE(k.w.view.MenuFade.shown);
  k.Press(27);  // now it fades out
  EXPECT_FALSE(k.w.view.MenuFade.shown);
  EXPECT_EQ(k.host.calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST(Keyboard, EscWithTheGamesOwnMenuRoom) {
  Keys k;
  k.w.game.CustomMenuOn = true;
  k.w.game.CustomMenuRoom = "options";
  // 20 frames of 20 ms make the 400 in the subroom command.
  k.w.view.MenuFade.frames = 20;
  k.Press(27);
  EXPECT_TRUE(k.w.view.MenuRoomShown);
  // Set by hand, as if the recorded subroom command had run; Esc then leaves the room with
  // return().
  k.w.view.SubroomShown = true;
  k.Press(27);
  EXPECT_FALSE(k.w.view.MenuRoomShown);
  EXPECT_EQ(k.host.calls, (std::vector<std::string>{"run subroom (options;400)", "run return()"}));
  EXPECT_FALSE(k.w.menu.BuiltInMenuOpen);
}

TEST(Keyboard, DeveloperKeys) {
  Keys k;
  // A stroke adds 0.1, so 25 of them would take 1.0 to 3.5, but the factor stops at 3.0. Three
  // strokes down from there give 2.7.
  for (int n = 0; n < 25; ++n) k.Press(107);
  EXPECT_DOUBLE_EQ(k.w.menu.SpeedFactor, 3.0);
  for (int n = 0; n < 3; ++n) k.Press(109);
  EXPECT_DOUBLE_EQ(k.w.menu.SpeedFactor, 2.7);
  k.Press(19);
  EXPECT_TRUE(k.w.menu.DevPause);
  k.Press(122);
  EXPECT_TRUE(k.w.menu.GameinfoShown);
  k.Press(50);
  EXPECT_EQ(k.w.menu.GameinfoKind, 2);
  // While there is more to show, two strokes lead from page 1 to page 3; without more, N goes back
  // to page 1.
  k.w.menu.GameinfoMore = true;
  k.Press('N');
  k.Press('N');
  EXPECT_EQ(k.w.menu.GameinfoPage, 3);
  k.w.menu.GameinfoMore = false;
  k.Press('N');
  EXPECT_EQ(k.w.menu.GameinfoPage, 1);

  Keys player;  // none of them outside developer mode
  player.w.menu.DevMode = false;
  player.Press(107);
  player.Press(19);
  player.Press(122);
  EXPECT_DOUBLE_EQ(player.w.menu.SpeedFactor, 1.0);
  EXPECT_FALSE(player.w.menu.DevPause);
  EXPECT_FALSE(player.w.menu.GameinfoShown);
}

TEST(Keyboard, TypingGoesToTheOpenMenu) {
  Keys k;
  k.Press(27);
  k.w.menu.MenuSlot = 1;
  // Backspace cuts the slot's name to "save", and the typed text goes on from there, its blank
  // included.
  k.Press(8);
  k.Type("X y");
  EXPECT_EQ(k.w.SaveSlotNames[1], "saveX y");
}

}  // namespace
