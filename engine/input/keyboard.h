#pragma once
// The key handlers of the game window: every key of a running game arrives here as a
// Windows virtual-key code going down (FormKeyDown) and up (Edit1KeyUp), and as the character
// it types (FormKeyPress; Backspace 8, Enter 13 and Esc 27 are typed as well).
//
// Key down, in this order: key 220 toggles the developer console (developer mode); while the
// console is open Esc closes it and its own keys are handled, nothing else; while a text entry
// runs its caret keys, Enter (keep) and Esc (restore) are handled, nothing else; developer
// mode's numpad + and - change the game speed (1.0..3.0); Esc ends a video or a real-time
// pause, skips a running cutscene, or, in a fully shown room without a text scene (or one
// waiting for a choice) and with the menu enabled, opens or closes the game's own menu room or
// the built-in menu; then the key table latches every key but 220 for 10 steps.
//
// Key press: the console's input line, the text entry (inserted at the caret, up to its
// length), the built-in menu's slot names and its confirmation.
//
// Key up: the key is no longer down; developer mode's F11 shows the Gameinfo pages and Pause
// the developer pause; on the pages "N" turns to the next, "1" "2" "3" choose the kind.
#include "engine/input/inputhost.h"

namespace quenplay {

struct World;

// What a key types besides text: Backspace, Enter and Esc type their own codes; 0 for others.
char TypedControlKey(int key);

class Keyboard {
 public:
  // The world and the host must outlive the handlers.
  Keyboard(World& world, InputHost& host) : world_(world), host_(host) {}

  void FormKeyDown(int key);
  void FormKeyPress(char key);
  void Edit1KeyUp(int key);

 private:
  bool TextEntryKeyDown(int key);
  void Escape();
  void SkipCutscene();

  World& world_;
  InputHost& host_;
};

}  // namespace quenplay
