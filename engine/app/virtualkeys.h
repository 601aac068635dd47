#pragma once
// Keys reach the engine as Windows virtual-key codes (0..255), the codes the game data and the
// key table use. SDL reports where a key sits on the keyboard (its scancode); this one table
// turns a position into the code. The key left of "1" (below Esc) is 220, the console key, on
// every layout; letters and digits follow the US positions.
#include <SDL.h>

namespace quenplay {

// The virtual-key code of a key; 0 for keys the engine has no code for.
int VirtualKeyFromScancode(SDL_Scancode scancode);

}  // namespace quenplay
