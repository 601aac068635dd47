// SDL key positions to the engine's virtual-key codes.
#include "engine/app/virtualkeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the translation from SDL scancodes to virtual-key codes in two ways: a table of single
// keys, then a sweep over the scancode range that counts how often one code comes up. The function
// is called directly, with no window or SDL start-up.
TEST(VirtualKeys, SpotChecks) {
  struct Case {
    SDL_Scancode scancode;
    int key;
  };
  // Two scancodes may share a code: Return and the keypad's Enter both give 13. A scancode without
  // a virtual key, such as Mute, gives 0.
  const std::vector<Case> cases = {
      {SDL_SCANCODE_GRAVE, 220},  // the console key, left of "1"
      {SDL_SCANCODE_A, 65},         {SDL_SCANCODE_N, 78},         {SDL_SCANCODE_Z, 90},
      {SDL_SCANCODE_1, 49},         {SDL_SCANCODE_3, 51},         {SDL_SCANCODE_0, 48},
      {SDL_SCANCODE_ESCAPE, 27},    {SDL_SCANCODE_RETURN, 13},    {SDL_SCANCODE_KP_ENTER, 13},
      {SDL_SCANCODE_BACKSPACE, 8},  {SDL_SCANCODE_SPACE, 32},     {SDL_SCANCODE_PAGEUP, 33},
      {SDL_SCANCODE_PAGEDOWN, 34},  {SDL_SCANCODE_END, 35},       {SDL_SCANCODE_HOME, 36},
      {SDL_SCANCODE_LEFT, 37},      {SDL_SCANCODE_UP, 38},        {SDL_SCANCODE_RIGHT, 39},
      {SDL_SCANCODE_DOWN, 40},      {SDL_SCANCODE_PAUSE, 19},     {SDL_SCANCODE_F1, 112},
      {SDL_SCANCODE_F11, 122},      {SDL_SCANCODE_F12, 123},      {SDL_SCANCODE_KP_PLUS, 107},
      {SDL_SCANCODE_KP_MINUS, 109}, {SDL_SCANCODE_KP_0, 96},      {SDL_SCANCODE_KP_9, 105},
      {SDL_SCANCODE_LSHIFT, 16},    {SDL_SCANCODE_RCTRL, 17},     {SDL_SCANCODE_LALT, 18},
      {SDL_SCANCODE_MUTE, 0},       {SDL_SCANCODE_UNKNOWN, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quenplay::VirtualKeyFromScancode(c.scancode), c.key)
        << SDL_GetScancodeName(c.scancode);
  }
  // The casts pass values outside SDL's range, one below 0 and one just past the last scancode;
  // both must give 0.
  EXPECT_EQ(quenplay::VirtualKeyFromScancode(static_cast<SDL_Scancode>(-1)), 0);
  EXPECT_EQ(quenplay::VirtualKeyFromScancode(SDL_NUM_SCANCODES), 0);
}

TEST(VirtualKeys, OnlyOneKeyOpensTheConsole) {
  int console = 0;
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
    // Keyboard toggles the console on 220, so a second scancode with this code would toggle it
    // too.
    if (quenplay::VirtualKeyFromScancode(static_cast<SDL_Scancode>(s)) == 220) ++console;
  }
  EXPECT_EQ(console, 1);
}

}  // namespace
