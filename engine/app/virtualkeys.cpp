/*
 * Builds a table indexed by SDL scancode at compile time, so that looking up a key is one bounds
 * check and one array read. Runs of letters, digits and function keys are filled by counting, the
 * rest from a list of pairs. Nothing changes after that, and the lookup has no state or call order
 * to respect.
 */
#include "engine/app/virtualkeys.h"

#include <array>
#include <cstddef>

namespace quenplay {

namespace {

// Several scancodes may share a key code, as both Shift keys share 16. A scancode should be listed
// once, because a later entry for it would replace the earlier one.
struct KeyEntry {
  SDL_Scancode scancode;
  int key;
};

// Keys that are not letters, digits or function keys.
constexpr KeyEntry kKeys[] = {
    {SDL_SCANCODE_BACKSPACE, 8},       {SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_RETURN, 13},         {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_LSHIFT, 16},         {SDL_SCANCODE_RSHIFT, 16},
    {SDL_SCANCODE_LCTRL, 17},          {SDL_SCANCODE_RCTRL, 17},
    {SDL_SCANCODE_LALT, 18},           {SDL_SCANCODE_RALT, 18},
    {SDL_SCANCODE_PAUSE, 19},          {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, 27},         {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_PAGEUP, 33},         {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},            {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, 37},           {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, 39},          {SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_PRINTSCREEN, 44},    {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46},         {SDL_SCANCODE_LGUI, 91},
    {SDL_SCANCODE_RGUI, 92},           {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_KP_0, 96},           {SDL_SCANCODE_KP_1, 97},
    {SDL_SCANCODE_KP_2, 98},           {SDL_SCANCODE_KP_3, 99},
    {SDL_SCANCODE_KP_4, 100},          {SDL_SCANCODE_KP_5, 101},
    {SDL_SCANCODE_KP_6, 102},          {SDL_SCANCODE_KP_7, 103},
    {SDL_SCANCODE_KP_8, 104},          {SDL_SCANCODE_KP_9, 105},
    {SDL_SCANCODE_KP_MULTIPLY, 106},   {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},      {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DIVIDE, 111},     {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_SCROLLLOCK, 145},    {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_EQUALS, 187},        {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189},         {SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, 191},         {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_RIGHTBRACKET, 221},  {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
    // The console key is the one left of "1"; the US backslash key takes the code that key
    // has on US layouts, so that each code stays with one key.
    {SDL_SCANCODE_GRAVE, 220},         {SDL_SCANCODE_BACKSLASH, 192},
    {SDL_SCANCODE_NONUSHASH, 192},
};

using Table = std::array<unsigned char, SDL_NUM_SCANCODES>;

// The table starts out all zero, so a scancode that no step below fills reads as having no code.
// The loops rely on SDL numbering each of these runs without gaps.
constexpr Table MakeTable() {
  Table table{};
  for (int i = 0; i < 26; ++i) table[SDL_SCANCODE_A + i] = static_cast<unsigned char>('A' + i);
  // The digit row: 1..9, then 0.
  for (int i = 0; i < 9; ++i) table[SDL_SCANCODE_1 + i] = static_cast<unsigned char>('1' + i);
  // Set on its own because SDL places 0 after 9, while the character '0' comes before '1'.
  table[SDL_SCANCODE_0] = '0';
  // F1 to F12 give 112 to 123. F13 to F24 carry on with 124 to 135, but need their own loop
  // because their scancodes do not follow F12's.
  for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F1 + i] = static_cast<unsigned char>(112 + i);
  for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F13 + i] = static_cast<unsigned char>(124 + i);
  // Entries are stored as unsigned char, so a code above 255 would be cut off; the highest listed
  // is 226.
  for (const KeyEntry& entry : kKeys) {
    table[static_cast<std::size_t>(entry.scancode)] = static_cast<unsigned char>(entry.key);
  }
  return table;
}

constexpr Table kTable = MakeTable();

}  // namespace

int VirtualKeyFromScancode(SDL_Scancode scancode) {
  const int index = static_cast<int>(scancode);
  // SDL_NUM_SCANCODES is the table's size and not a key, so it is refused as well.
  if (index < 0 || index >= SDL_NUM_SCANCODES) return 0;
  return kTable[static_cast<std::size_t>(index)];
}

}  // namespace quenplay
