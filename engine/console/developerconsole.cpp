/*
 * Runs the in-game console: key presses edit the input line, key-downs scroll the log, recall
 * earlier lines or submit the input, and a submitted line is either answered here with a report on
 * the world or handed to the caller's execute function. All state lives in World::Console, and
 * reports and echoed commands go into the same log. Status lines carry a mark there, which is how
 * the history tells them from the lines it may recall.
 */
#include "engine/console/developerconsole.h"

#include <cmath>
#include <utility>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/world/console.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

// These are virtual-key codes, compared in ConsoleKeyDown; kBackspace is a character, compared in
// ConsoleKeyPress.
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kUp = 38;
constexpr int kDown = 40;
constexpr int kEnter = 13;
constexpr char kBackspace = 8;

// Strips spaces only, not tabs; text made up of spaces becomes empty.
std::string TrimBlanks(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(text.substr(begin, end - begin + 1));
}

// substr stops at the end of a shorter text, so "ro" against "room " compares unequal instead of
// failing.
bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

std::string Rgb(const RgbInt& c) {
  return std::to_string(c.r) + ";" + std::to_string(c.g) + ";" + std::to_string(c.b);
}
std::string Rgb(const RgbByte& c) {
  return std::to_string(c.r) + ";" + std::to_string(c.g) + ";" + std::to_string(c.b);
}

std::string Rounded(float value) { return std::to_string(common::Round(value)); }

// Status marks its line through StatusLine, which keeps it out of TypedLine's count; Typed adds
// the text unmarked.
class Output {
 public:
  explicit Output(World& world) : console_(world.Console) {}
  void Status(const std::string& text) { AddConsoleLine(console_, StatusLine(text)); }
  void Typed(std::string text) { AddConsoleLine(console_, std::move(text)); }
  void Dashes() { Status(std::string(32, '-')); }

 private:
  Rkonsole& console_;
};

// Slots count from 1. The name must match in upper and lower case, and an empty name skips the
// search, so that unnamed slots are not reported.
void ShowRoom(World& world, Output& out, const std::string& name) {
  const World& read = world;
  for (int r = 1; r <= read.Rooms.HighestSlot() && !name.empty(); ++r) {
    const Rroom& room = read.Rooms[r];
    if (room.name != name) continue;
    const int cell = read.game.CellSize;
    out.Dashes();
    out.Status("Room " + Quoted(name));
    out.Dashes();
    out.Status("Width : " + std::to_string(room.width) +
               " Height : " + std::to_string(room.height));
    // The scroll position is given in whole cells: 250 pixels with a cell size of 10 shows 25. A
    // cell size of 0 shows 0 rather than dividing by it.
    out.Status("Viewposition : " + std::to_string(cell > 0 ? room.scrollX / cell : 0) + "/" +
               std::to_string(cell > 0 ? room.scrollY / cell : 0));
    out.Status("Light : " + Rgb(room.lightTarget));
    return;
  }
  out.Status("Room " + Quoted(name) + " not found.");
}

// Searches the rooms in order and stops at the first match, so an object of the same name in a
// later room is not shown.
void ShowObject(World& world, Output& out, const std::string& name) {
  const World& read = world;
  for (int r = 1; r <= read.RoomCount && !name.empty(); ++r) {
    const Rroom& room = read.Rooms[r];
    for (int k = 1; k <= room.objects.HighestSlot(); ++k) {
      const Rroomobj& o = room.objects[k];
      if (o.name != name) continue;
      out.Dashes();
      out.Status("Object " + Quoted(name));
      out.Dashes();
      out.Status("State : " + std::to_string(o.state));
      out.Status("Position : " + Rounded(o.x) + "/" + Rounded(o.y));
      out.Status("Light : " + Rgb(o.tint));
      return;
    }
  }
  out.Status("Object " + Quoted(name) + " not found.");
}

// The walk-map cell of a pixel position, 1-based; 0 where the room has no cell size.
int Cell(float position, double cell) {
  // With 10-pixel cells, position 45 gives 4.5, cut to 4, and so cell 5; position 0 is in cell 1.
  return cell > 0 ? static_cast<int>(std::trunc(position / cell)) + 1 : 0;
}

void ShowCharacter(World& world, Output& out, const std::string& name) {
  const World& read = world;
  // The typed name is lowered before it is compared with the stored one, so any case finds the
  // character, while the heading keeps the name as typed.
  const std::string lower = common::LowerCase(name);
  for (int i = 1; i <= read.RoomChars.HighestSlot() && !lower.empty(); ++i) {
    const Rroomchar& c = read.RoomChars[i];
    if (c.name != lower) continue;
    const Rroom& room = read.Rooms[FindRoomIndex(read, c.room)];
    // The cell size follows the character's own room, as rooms with a double walk map use the
    // finer cells.
    const double cell = room.doubleWalkmap ? read.game.FineCellSize : read.game.CellSize;
    out.Dashes();
    out.Status("Character " + Quoted(name));
    out.Dashes();
    out.Status("Where : " + c.room);
    out.Status("Char Zoom : " + std::to_string(c.zoom) + "%");
    out.Status("Position  (Pixel): " + Rounded(c.x) + "/" + Rounded(c.y));
    // The cell is worked out with subX and subY taken off, so it can differ from the one the pixel
    // position above suggests.
    out.Status("Position  (Walkmap): " + std::to_string(Cell(c.x - c.subX, cell)) + "/" +
               std::to_string(Cell(c.y - c.subY, cell)));
    out.Status("Light : " + Rgb(c.tint));
    return;
  }
  out.Status("Character " + Quoted(name) + " not found.");
}

void ShowFunctions(World& world, Output& out) {
  const World& read = world;
  out.Dashes();
  out.Status("Functions currently running");
  out.Dashes();
  bool any = false;
  for (int n = 1; n <= read.FunctionSlots.HighestSlot(); ++n) {
    const std::string& name = read.FunctionSlots[n].name;
    if (name.empty()) continue;
    out.Status("   -" + name);
    any = true;
  }
  if (!any) out.Status("The are no functions in progress.");
}

void ShowVariables(World& world, Output& out) {
  const World& read = world;
  int named = 0;
  for (int n = 1; n <= read.GameVars.HighestSlot(); ++n) named += !read.GameVars[n].name.empty();
  out.Status("There are currently " + std::to_string(named) + " numbers and strings in use.");
}

void ShowTextouts(World& world, Output& out) {
  const World& read = world;
  out.Dashes();
  out.Status("Textout Strings used so far");
  out.Dashes();
  // The slot number is printed with each text, so the numbers jump where a slot has nothing shown.
  for (int n = 1; n <= read.TextLines.HighestSlot(); ++n) {
    const std::string& shown = read.TextLines[n].shown;
    if (!shown.empty()) out.Typed(std::to_string(n) + ": " + shown);
  }
}

// The history-pos-th typed line counted from the newest (1 the newest).
std::string TypedLine(const Rkonsole& console, int pos) {
  // With the log "a", a status line, "b", position 1 gives "b" and position 2 gives "a". An empty
  // line counts as typed. A position past the oldest line gives an empty string.
  int seen = 0;
  for (auto line = console.log.rbegin(); line != console.log.rend(); ++line) {
    if (!line->empty() && (*line)[0] == kConsoleStatusMark) continue;
    if (++seen == pos) return *line;
  }
  return {};
}

// While the console is open the mouse is disabled and the pointer hidden; closing sets both back
// whatever they were before. Closing also returns to the newest lines, but leaves the log and a
// half-typed input in place.
void SetConsoleOpen(World& world, bool open) {
  world.Console.open = open;
  world.pointer.MouseDisabled = open;
  world.pointer.PointerShown = !open;
  if (!open) {
    world.Console.historyPos = 0;
    world.Console.scroll = 0;
  }
}

}  // namespace

void ToggleConsole(World& world) { SetConsoleOpen(world, !world.Console.open); }

void CloseConsole(World& world) { SetConsoleOpen(world, false); }

void ConsoleKeyDown(World& world, int key, const ConsoleExecute& execute) {
  Rkonsole& console = world.Console;
  switch (key) {
    case kPageUp:
      // Scroll stays below the number of log lines: with 5 lines it goes 0, 2, 4 and stops. The
      // cast keeps the comparison signed.
      if (console.scroll + 2 < static_cast<int>(console.log.size())) console.scroll += 2;
      break;
    case kPageDown:
      // The functions here only reset scroll to 0 or move it by two, so it stays even and this
      // step cannot take it below 0.
      if (console.scroll > 0) console.scroll -= 2;
      break;
    case kUp:
      // Position 0 is the line being typed and 1 the newest recalled one; typedCount is the limit.
      // Recalling replaces whatever was in the input.
      if (console.historyPos < console.typedCount) {
        ++console.historyPos;
        console.input = TypedLine(console, console.historyPos);
      }
      break;
    case kDown:
      if (console.historyPos > 0) {
        --console.historyPos;
        console.input = console.historyPos > 0 ? TypedLine(console, console.historyPos) : "";
      }
      break;
    case kEnter: {
      // Reset before the check for empty input, so Enter on a blank line still returns to the
      // newest lines.
      console.historyPos = 0;
      console.scroll = 0;
      console.input = TrimBlanks(console.input);
      if (console.input.empty()) break;
      // The input is emptied before the command runs, and the command works on its own copy, so it
      // may change the console freely.
      const std::string input = std::exchange(console.input, {});
      RunConsoleCommand(world, input, execute);
      break;
    }
    default:
      break;
  }
}

void ConsoleKeyPress(World& world, char key) {
  std::string& input = world.Console.input;
  // Compared as unsigned, because where char is signed the code 182 would be negative and never
  // match.
  const auto code = static_cast<unsigned char>(key);
  if (key == kBackspace) {
    if (!input.empty()) input.pop_back();
    return;
  }
  // Control characters are dropped here, so Enter acts through ConsoleKeyDown alone.
  if (code < 32 || key == '{' || key == '}' || code == 127 || code == 182 || key == '^') return;
  input += key;
}

// Matches the start of the line without regard to case, in the order below, and anything unmatched
// goes to execute. Only "room " and "char " need the blank: "objectlamp" asks for the object
// "lamp", but "rooms" is executed.
void RunConsoleCommand(World& world, const std::string& input, const ConsoleExecute& execute) {
  Output out(world);
  std::string command = input;
  std::string lower = common::LowerCase(command);
  if (StartsWith(lower, "character")) {
    // "character Bob" becomes "char  Bob"; the extra blank is trimmed off by rest. The log, and so
    // the history, gets this shortened form.
    command = "char " + command.substr(9);
    lower = common::LowerCase(command);
  }
  // Cuts the argument from command and not from lower, so names keep their case for the exact
  // matches. The length must be that of a prefix already matched, as substr throws past the end.
  const auto rest = [&](std::size_t length) {
    return TrimBlanks(std::string_view(command).substr(length));
  };
  if (StartsWith(lower, "room ")) {
    out.Typed(command);
    ShowRoom(world, out, rest(5));
  } else if (StartsWith(lower, "object")) {
    out.Typed(command);
    ShowObject(world, out, rest(6));
  } else if (StartsWith(lower, "char ")) {
    out.Typed(command);
    ShowCharacter(world, out, rest(5));
  } else if (StartsWith(lower, "functions")) {
    out.Typed(command);
    ShowFunctions(world, out);
  } else if (StartsWith(lower, "variables")) {
    out.Typed(command);
    ShowVariables(world, out);
  } else if (StartsWith(lower, "textouts")) {
    out.Typed(command);
    ShowTextouts(world, out);
  } else if (StartsWith(lower, "timer")) {
    // Neither run nor echoed.
  } else {
    // Runs before the echo, so lines the command itself logs stand above it, whereas the reports
    // echo first. Without an execute function the line is only echoed.
    if (execute) execute(command);
    out.Typed(command);
  }
}

}  // namespace quenplay
