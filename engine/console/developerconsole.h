#pragma once
// The developer console (developer mode only): opening and closing it, its keys while it is
// open (paging, history, Enter), typing into its input line, and the console commands.
//
// Console commands, compared in lower case by how the input begins, in this order:
//   "room " NAME     the room (exact name): size, view position in cells, light target
//   "object" NAME    the first room object of that name: state, position, tint
//   "character" ...  read as "char " and the rest
//   "char " NAME     the placed character (name in lower case): room, zoom, pixel and walk-map
//                    position, tint
//   "functions"      the running function slots;  "variables"  how many variables are named
//   "textouts"       every text slot with a shown text (as typed lines, so Up recalls them)
//   "timer"          nothing at all
//   anything else    runs as a script command, then is echoed
// The other commands first echo the input as a typed line. Status lines begin with 0xA6; "D"
// below is 0xA6 and 32 dashes.
#include <functional>
#include <string>
#include <string_view>

namespace quenplay {

struct World;

using ConsoleExecute = std::function<void(std::string_view line)>;

// Key 220: opens the console (the pointer is then disabled and hidden) or closes it.
void ToggleConsole(World& world);
// Closes the console: pointer enabled and shown, history and paging back to 0.
void CloseConsole(World& world);

// Page Up / Down, Up / Down through the typed lines, Enter runs the trimmed input. Other keys
// do nothing. The console must be open.
void ConsoleKeyDown(World& world, int key, const ConsoleExecute& execute);
// A typed character: appended to the input unless it is below 32, "{", "}", 127, 182 or "^";
// Backspace removes the last character.
void ConsoleKeyPress(World& world, char key);

// Runs one console command (the input trimmed, not empty).
void RunConsoleCommand(World& world, const std::string& input, const ConsoleExecute& execute);

}  // namespace quenplay
