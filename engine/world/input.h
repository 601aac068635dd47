#pragma once
// The cursor set, the key table and the developer console.
#include <cstdint>
#include <string>

#include "engine/world/tables.h"

namespace quenplay {

inline constexpr int kCursors = 10;
inline constexpr int kCursorFrames = 25;
inline constexpr int kLoadingCursor = 10;

// The cursor set and the mouse-command state (MouseCursors).
struct Rmouse {
  Rmouse() {
    delayCount.Fill(1);
    frame.Fill(1);
  }

  FixedArray<FixedArray<std::string, 1, kCursorFrames>, 1, kCursors> frames;  // [cursor][frame]
  // Command of each cursor: 1 walk, 2 loading, c >= 3 the row c - 2 of Commands.
  FixedArray<int, 1, kCursors> command;
  int current = 1;  // cursor in use
  bool rightSelectsSecond = false;  // right-button setting "1"
  bool rightKeepsCommand = false;   // right-button setting "2": a right click keeps the command
  int secondCursor = 0;             // cursor selected by the second mouse button
  int instantSlot = 0;              // verb cursor 1..8 the selection returns to after an action
  // 1: the right button and the wheel cycle the cursors; 2: the right button is a right click.
  int rightMode = 0;
  bool wheelCycles = false;
  int wheelUp = 0;  // wheel pulse counters (10 steps), read by scripts
  int wheelDown = 0;
  FixedArray<int, 1, kCursors> speed;  // frame delay per cursor
  FixedArray<int, 1, kCursors> delayCount;
  FixedArray<int, 1, kCursors> frame;
  FixedArray<int, 1, kCursors> frameCount;  // last non-empty of the 25 frames
  FixedArray<IntPoint, 1, kCursors> clickPoint;
};

// One entry of KeyTable (0..255 by Windows virtual-key code).
struct KeyState {
  std::uint8_t pressed = 0;  // latch, cleared when the countdown runs out
  std::uint8_t down = 0;     // held
  int count = -1;            // countdown in steps; -1 idle
};

inline constexpr int kConsoleLines = 100;
// First byte of a status line written by the engine into the console log.
inline constexpr char kConsoleStatusMark = '\xA6';

// The developer console (Console).
struct Rkonsole {
  bool open = false;
  StringList log;  // at most 100 lines
  std::string input;
  int historyPos = 0;
  int typedCount = 0;  // log lines that are not status lines
  int scroll = 0;
};

}  // namespace quenplay
