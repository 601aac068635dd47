/*
 * Sends each key event to whoever may have it: the console first, then a running text entry, then
 * the game and its menus. A text entry is shared between two handlers: key down moves the caret
 * and ends the entry, key press changes the text, and both work on the same caret and variable.
 * The key table is shared in the same way, with key down latching an entry and key up releasing
 * it.
 */
#include "engine/input/keyboard.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/console/developerconsole.h"
#include "engine/menu/builtinmenu.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kPause = 19;
constexpr int kEscape = 27;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kRight = 39;
constexpr int kNumpadPlus = 107;
constexpr int kNumpadMinus = 109;
constexpr int kF11 = 122;
constexpr int kConsoleKey = 220;
constexpr int kLatchSteps = 10;
constexpr double kSpeedStep = 0.1;
constexpr double kMaxSpeed = 3.0;
constexpr double kMinSpeed = 1.0;

// Takes an unsigned char because 182 would be negative as a signed one and could never compare
// equal.
bool TextEntryCharacter(unsigned char c) {
  return c >= 32 && c != '(' && c != ')' && c != '[' && c != ']' && c != '{' && c != '}' &&
         c != 127 && c != 182;
}

}  // namespace

char TypedControlKey(int key) {
  return key == kBackspace || key == kEnter || key == kEscape ? static_cast<char>(key) : 0;
}

bool Keyboard::TextEntryKeyDown(int key) {
  World& w = world_;
  Entertextstuff& entry = w.EnterText;
  const int length = static_cast<int>(std::as_const(world_).GameVars[entry.varIndex].text.size());
  switch (key) {
    case kLeft:
      if (entry.caret > 0) --entry.caret;
      break;
    case kRight:
      if (entry.caret < length) ++entry.caret;
      break;
    case kEnd:
      entry.caret = length;
      break;
    case kHome:
      entry.caret = 0;
      break;
    case kEnter:
      // Typing changes the variable directly, so keeping the text needs nothing more than ending
      // the entry.
      entry.active = false;
      break;
    case kEscape:
      // The variable already holds the edited text, so cancelling has to write the earlier text
      // back.
      if (w.GameVars.InRange(entry.varIndex)) world_.GameVars[entry.varIndex].text = entry.previous;
      entry.active = false;
      break;
    default:
      break;
  }
  return true;
}

// Ends the waits a cutscene may be sitting in: the main script wait, the talk time of each named
// placed character and the narrator's time. Then it stops the effect and speech streams, so no
// sound outlasts its scene.
void Keyboard::SkipCutscene() {
  World& w = world_;
  const World& read = w;
  w.script.WaitMain = 0;
  w.CutMode.skipping = true;
  for (int i = 1; i <= read.RoomChars.HighestSlot(); ++i) {
    if (!read.RoomChars[i].name.empty()) w.RoomChars[i].talkTime = 0;
  }
  w.speech.NarratorTime = 0;
  for (int n = 1; n <= 5; ++n) host_.StopSound(read.sound.EffectChannels[n].stream);
  for (int n = 1; n <= 10; ++n) host_.StopSound(read.sound.SpeechHistory[n].stream);
}

void Keyboard::Escape() {
  World& w = world_;
  // Media first.
  if (w.view.VideoCountdown > 0) host_.ExecuteScriptCommand("stopavi()");
  // Nothing returns up to here, so one Esc can stop a video and also skip a cutscene or open a
  // menu.
  w.view.SwfPlaying = false;
  w.script.MovieWait = false;

  if (w.CutMode.running) {
    SkipCutscene();
    return;
  }
  const bool sceneAllows = !w.TextMode.active || w.TextMode.state == 2;
  if (w.view.FadeState != "voll" || !sceneAllows || !w.menu.MenuEnabled) return;
  if (w.game.CustomMenuOn) {
    if (w.view.SubroomShown) {
      // The game's menu room or another sub-room closes.
      host_.ExecuteScriptCommand("return()");
      w.view.MenuRoomShown = false;
    } else {
      // The fade is passed as frames times 20, so 10 frames are sent as 200.
      host_.ExecuteScriptCommand("subroom (" + w.game.CustomMenuRoom + ";" +
                                 std::to_string(w.view.MenuFade.frames * 20) + ")");
      // MouseMove reads this flag: with the menu room shown, hovering goes on even during a text
      // entry.
      w.view.MenuRoomShown = true;
    }
    return;
  }
  if (w.menu.BuiltInMenuOpen) {
    // While the confirmation is up Esc leaves the menu open; the typed Esc still reaches
    // MenuKeyPress.
    if (!w.menu.ConfirmShown) FadeOutBuiltInMenu(w, host_);
  } else {
    OpenBuiltInMenu(w, host_);
  }
}

void Keyboard::FormKeyDown(int key) {
  World& w = world_;
  // There is no return here. If the key opened the console, ConsoleKeyDown ignores it; if it
  // closed it, the key table below leaves it out.
  if (key == kConsoleKey && w.menu.DevMode) ToggleConsole(w);
  if (w.Console.open) {
    if (key == kEscape) {
      CloseConsole(w);
      return;
    }
    ConsoleKeyDown(w, key, [this](std::string_view line) { host_.ExecuteScriptCommand(line); });
    return;
  }
  if (w.EnterText.active) {
    TextEntryKeyDown(key);
    return;
  }
  if (w.menu.DevMode) {
    // Tenths are kept exact, so twenty steps reach 3.0 and no more.
    double& speed = w.menu.SpeedFactor;
    if (key == kNumpadPlus && speed < kMaxSpeed - 1e-9) {
      speed = std::round((speed + kSpeedStep) * 10.0) / 10.0;
    } else if (key == kNumpadMinus && speed > kMinSpeed + 1e-9) {
      speed = std::round((speed - kSpeedStep) * 10.0) / 10.0;
    }
  }
  if (key == kEscape) Escape();
  // A held key repeats its key down. Only the first one latches, since down stays 1 until
  // Edit1KeyUp clears it, so repeats do not restart the count.
  if (key != kConsoleKey && key >= 0 && key <= 255 && w.KeyTable[key].down == 0) {
    KeyState& entry = w.KeyTable[key];
    entry.pressed = 1;
    entry.down = 1;
    entry.count = kLatchSteps;
  }
}

void Keyboard::FormKeyPress(char key) {
  World& w = world_;
  if (w.Console.open) {
    ConsoleKeyPress(w, key);
    return;
  }
  if (w.EnterText.active && w.GameVars.InRange(w.EnterText.varIndex)) {
    Entertextstuff& entry = w.EnterText;
    std::string& text = w.GameVars[entry.varIndex].text;
    // The caret is brought back into the text first, because erase and insert throw on a position
    // past the end.
    if (entry.caret < 0) entry.caret = 0;
    if (entry.caret > static_cast<int>(text.size())) entry.caret = static_cast<int>(text.size());
    if (key == kBackspace) {
      if (entry.caret > 0) {
        // With "abcd" and the caret at 2 this removes "b" and leaves the caret at 1.
        text.erase(static_cast<std::size_t>(entry.caret - 1), 1);
        --entry.caret;
      }
    } else if (TextEntryCharacter(static_cast<unsigned char>(key)) &&
               static_cast<int>(text.size()) < entry.maxLength) {
      text.insert(static_cast<std::size_t>(entry.caret), 1, key);
      ++entry.caret;
    }
  }
  if (w.menu.BuiltInMenuOpen || w.menu.ConfirmShown) MenuKeyPress(w, host_, key);
}

void Keyboard::Edit1KeyUp(int key) {
  World& w = world_;
  MenuState& menu = w.menu;
  // This runs even with the console or a text entry open, so a key held when one opens is still
  // released.
  if (key != kConsoleKey && key >= 0 && key <= 255) w.KeyTable[key].down = 0;
  if (menu.DevMode) {
    if (key == kF11) menu.GameinfoShown = !menu.GameinfoShown;
    if (key == kPause) menu.DevPause = !menu.DevPause;
  }
  if (!menu.GameinfoShown) return;
  if (key == 'N') {
    // After the last page "N" goes back to page 1.
    menu.GameinfoPage = menu.GameinfoMore ? menu.GameinfoPage + 1 : 1;
  } else if (key >= '1' && key <= '3') {
    menu.GameinfoKind = key - '0';
    menu.GameinfoPage = 1;
  }
}

}  // namespace quenplay
