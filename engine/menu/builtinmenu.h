#pragma once
// The built-in save/load menu: opening and closing, the pointer's hover and clicks, the typing
// of slot names and the "Really? (y/n)" confirmation of "quit" and "new". The interface pass
// draws it from the same state and areas.
//
// Areas, in pixels from the panel's top-left corner (GameWidth div 2 - 120,
// GameHeight div 2 - 120), all bounds exclusive:
//   "slot" + n (rows 1..10, n = y div BuiltInFontLineHeight + 1)  y 3..178   x 0..170
//   "load" y 20..40, "save" 50..70, "new" 100..120, "quit" 130..150       x 180..230
//   "textspeed" y 180..210, "textonoff" (only when the game allows it) y 210..240   x 0..240
// The confirmation box from the screen's centre, bounds inclusive: "yes" x -31..-11, "no"
// x -10..9, both y 3..23.
#include <array>
#include <string>

namespace quenplay {

struct World;
class InputHost;

struct MenuArea {
  const char* entry;
  int top;
  int bottom;
  int left;
  int right;
};

// The menu's areas as above, the slot rows first.
const std::array<MenuArea, 7>& BuiltInMenuAreas();

// The menu entry under the game point (x, y), or empty.
std::string MenuEntryAt(const World& world, int x, int y);
// The confirmation button under the game point, or empty.
std::string ConfirmEntryAt(const World& world, int x, int y);

// Esc with the menu closed: the first time, a frame rate below 50 freezes the background;
// the slot names are read from saves.ini (default names when it cannot be read); the menu
// opens and fades in and the sound pauses.
void OpenBuiltInMenu(World& world, InputHost& host);
// Esc with the menu open: it fades out and the sound goes on.
void FadeOutBuiltInMenu(World& world, InputHost& host);
// Load, save and new close the menu at once; the sound goes on.
void CloseBuiltInMenuAtOnce(World& world, InputHost& host);

// The pointer moved to the game point (x, y) while the menu is open: MenuHover, or with the
// confirmation box ConfirmHover.
void MenuMouseMove(World& world, int x, int y);
// A click while the menu is open and the room fully shown. True when the click is then
// handled as an ordinary click as well (it answered the confirmation box).
bool MenuMouseDown(World& world, InputHost& host);
// A typed character while the menu is open: slot names, or the answer of the confirmation.
void MenuKeyPress(World& world, InputHost& host, char key);

}  // namespace quenplay
