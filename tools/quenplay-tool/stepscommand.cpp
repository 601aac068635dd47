// quenplay-tool steps: runs logic steps of a game headless, with pointer and key events from a
// file, and prints world fields afterwards.
//
// Events file, one event a line (blank lines and lines beginning with "#" are skipped); the
// events of step K are applied just before step K runs (steps count from 1):
//   step K move X Y       the pointer moves to game pixel (X, Y)
//   step K click X Y      the pointer moves there (the pointer handlers that act on a click
//                         are not part of the engine yet; the tool says so)
//   step K key CODE       key CODE (a virtual-key code) goes down and up again
//   step K keydown CODE   key CODE goes down
//   step K keyup CODE     key CODE goes up
//   step K walk V X Y     placed character V (RoomChars slot) gets walk target cell (X, Y),
//                         as a walk command gives it
//   step K command TEXT   the script command line TEXT runs (through the interpreter)
//
// The game starts as the engine starts it, with no window, GL or sound output (HeadlessGame):
// like a running game it makes saves/, data/temp and ichlaufe.txt, removes the last two at the
// end and honours the live-test files; the steps stop early when the game ends itself. The
// step runs the interpreter (its scheduling pass as the script stage), the path finder and the
// image cache; the other later stages of the step are not part of the engine yet. --seed seeds
// the game's random generator. Fields for --print: scalars (StepCounter, FadeState,
// CurrentRoom, DeferredCountdown, WaitMain, MouseX, MouseY, EnterExitQueue, Commands) and
// table fields written as Table[index].field (RoomChars: name room x y direction animation
// frame walkTargetX walkTargetY talkTime idleCount; Items: name state frame; TextLines: shown
// alpha active; KeyTable: pressed down count).
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/text/cp1252.h"
#include "common/text/lines.h"
#include "common/text/numbers.h"
#include "engine/app/headlessgame.h"
#include "engine/world/world.h"
#include "tools/quenplay-tool/commands.h"

namespace quenplaytool {

namespace {

using quenplay::World;

struct Event {
  int step = 0;
  std::string kind;
  std::vector<int> numbers;
  std::string text;  // the command line of "command"
};

class FixedClock final : public platform::Clock {
 public:
  double Seconds() const override { return seconds; }
  double seconds = 0.0;
};

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string::npos) break;
    const std::size_t end = line.find_first_of(" \t", start);
    words.push_back(line.substr(start, end == std::string::npos ? end : end - start));
    at = end == std::string::npos ? line.size() : end;
  }
  return words;
}

std::optional<std::vector<Event>> ReadEvents(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::string error;
  if (!common::ReadTextLines(file, lines, &error)) {
    std::fprintf(stderr, "quenplay-tool steps: %s\n", error.c_str());
    return std::nullopt;
  }
  const std::map<std::string, std::size_t> numbersOf = {
      {"move", 2}, {"click", 2}, {"key", 1}, {"keydown", 1}, {"keyup", 1}, {"walk", 3}};
  std::vector<Event> events;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::vector<std::string> words = Words(lines[n]);
    if (words.empty() || words[0][0] == '#') continue;
    Event event;
    const auto step = words.size() >= 3 && words[0] == "step"
                          ? common::StrToInt(words[1])
                          : std::optional<int>();
    bool good = step && *step >= 1;
    if (good) {
      event.step = *step;
      event.kind = words[2];
      if (event.kind == "command") {
        good = words.size() >= 4;
        if (good) event.text = lines[n].substr(lines[n].find(words[3], lines[n].find("command") + 7));
      } else if (const auto found = numbersOf.find(event.kind); found != numbersOf.end()) {
        good = words.size() == 3 + found->second;
        for (std::size_t i = 3; good && i < words.size(); ++i) {
          const auto number = common::StrToInt(words[i]);
          good = number.has_value();
          if (good) event.numbers.push_back(*number);
        }
      } else {
        good = false;
      }
    }
    if (!good) {
      std::fprintf(stderr, "quenplay-tool steps: %s:%zu: not an event: %s\n",
                   file.string().c_str(), n + 1, common::Cp1252ToUtf8(lines[n]).c_str());
      return std::nullopt;
    }
    events.push_back(std::move(event));
  }
  return events;
}

// The key table as the key handlers keep it (every key but the console key 220).
void KeyDown(World& world, int code) {
  if (code < 0 || code > 255 || code == 220) return;
  quenplay::KeyState& key = world.KeyTable[code];
  if (key.down != 0) return;
  key.pressed = 1;
  key.down = 1;
  key.count = 10;
}

void KeyUp(World& world, int code) {
  if (code < 0 || code > 255 || code == 220) return;
  world.KeyTable[code].down = 0;
}

void Apply(World& world, quenplay::script::Interpreter& scripts, const Event& event,
           bool& clickNoted) {
  if (event.kind == "move" || event.kind == "click") {
    world.pointer.MouseX = event.numbers[0];
    world.pointer.MouseY = event.numbers[1];
    if (event.kind == "click" && !clickNoted) {
      std::fprintf(stderr,
                   "quenplay-tool steps: clicks only move the pointer: the pointer handlers are "
                   "not part of the engine yet\n");
      clickNoted = true;
    }
  } else if (event.kind == "key") {
    KeyDown(world, event.numbers[0]);
    KeyUp(world, event.numbers[0]);
  } else if (event.kind == "keydown") {
    KeyDown(world, event.numbers[0]);
  } else if (event.kind == "keyup") {
    KeyUp(world, event.numbers[0]);
  } else if (event.kind == "walk") {
    if (std::as_const(world).RoomChars.Created(event.numbers[0])) {
      quenplay::Rroomchar& placed = world.RoomChars[event.numbers[0]];
      placed.walkTargetX = event.numbers[1];
      placed.walkTargetY = event.numbers[2];
    }
  } else if (event.kind == "command") {
    scripts.ExecuteScriptCommand(event.text);
  }
}

std::string Num(double value) { return common::FloatToStr(value); }

// List fields print one entry a line.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

using FieldReader = std::function<std::string(const World&, int)>;

const std::map<std::string, FieldReader>& RoomCharFields() {
  static const std::map<std::string, FieldReader> fields = {
      {"name", [](const World& w, int i) { return w.RoomChars[i].name; }},
      {"room", [](const World& w, int i) { return w.RoomChars[i].room; }},
      {"x", [](const World& w, int i) { return Num(w.RoomChars[i].x - w.RoomChars[i].subX); }},
      {"y", [](const World& w, int i) { return Num(w.RoomChars[i].y - w.RoomChars[i].subY); }},
      {"direction", [](const World& w, int i) { return Num(w.RoomChars[i].direction); }},
      {"animation", [](const World& w, int i) { return Num(w.RoomChars[i].animation); }},
      {"frame",
       [](const World& w, int i) {
         return Num(w.RoomChars[i].frame[w.RoomChars[i].animation]);
       }},
      {"walkTargetX", [](const World& w, int i) { return Num(w.RoomChars[i].walkTargetX); }},
      {"walkTargetY", [](const World& w, int i) { return Num(w.RoomChars[i].walkTargetY); }},
      {"talkTime", [](const World& w, int i) { return Num(w.RoomChars[i].talkTime); }},
      {"idleCount", [](const World& w, int i) { return Num(w.RoomChars[i].idleCount); }},
  };
  return fields;
}

const std::map<std::string, std::map<std::string, FieldReader>>& TableFields() {
  static const std::map<std::string, std::map<std::string, FieldReader>> tables = {
      {"RoomChars", RoomCharFields()},
      {"Items",
       {{"name", [](const World& w, int i) { return w.Items[i].name; }},
        {"state", [](const World& w, int i) { return Num(w.Items[i].state); }},
        {"frame",
         [](const World& w, int i) { return Num(w.Items[i].frame[w.Items[i].state]); }}}},
      {"TextLines",
       {{"shown", [](const World& w, int i) { return w.TextLines[i].shown; }},
        {"alpha", [](const World& w, int i) { return Num(w.TextLines[i].alpha); }},
        {"active", [](const World& w, int i) { return Num(w.TextLines[i].active); }}}},
      {"KeyTable",
       {{"pressed", [](const World& w, int i) { return Num(w.KeyTable[i].pressed); }},
        {"down", [](const World& w, int i) { return Num(w.KeyTable[i].down); }},
        {"count", [](const World& w, int i) { return Num(w.KeyTable[i].count); }}}},
  };
  return tables;
}

// The value of a --print field, or nothing for a name the table does not know.
std::optional<std::string> Field(const World& w, const std::vector<std::string>& commands,
                                 const std::string& name) {
  const std::map<std::string, std::function<std::string()>> scalars = {
      {"StepCounter", [&] { return Num(w.step.StepCounter); }},
      {"FadeState", [&] { return w.view.FadeState; }},
      {"CurrentRoom", [&] { return Num(w.view.CurrentRoom); }},
      {"DeferredCountdown", [&] { return Num(w.view.DeferredCountdown); }},
      {"WaitMain", [&] { return Num(w.script.WaitMain); }},
      {"MouseX", [&] { return Num(w.pointer.MouseX); }},
      {"MouseY", [&] { return Num(w.pointer.MouseY); }},
      {"EnterExitQueue", [&] { return Joined(w.EnterExitQueue); }},
      {"Commands", [&] { return Joined(commands); }},
  };
  if (const auto scalar = scalars.find(name); scalar != scalars.end()) return scalar->second();
  const std::size_t open = name.find('[');
  const std::size_t close = name.find("].");
  if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
  const auto table = TableFields().find(name.substr(0, open));
  const auto index = common::StrToInt(name.substr(open + 1, close - open - 1));
  if (table == TableFields().end() || !index) return std::nullopt;
  const auto field = table->second.find(name.substr(close + 2));
  if (field == table->second.end()) return std::nullopt;
  return field->second(w, *index);
}

int Usage() {
  std::fprintf(stderr,
               "usage: quenplay-tool steps GAMEDIR N [--events FILE] [--seed S] "
               "[--print FIELD]...\n");
  return 2;
}

}  // namespace

int RunSteps(const Arguments& arguments) {
  if (arguments.size() < 2) return Usage();
  const auto steps = common::StrToInt(arguments[1]);
  if (!steps || *steps < 0) return Usage();
  std::optional<std::filesystem::path> eventsFile;
  std::vector<std::string> fields;
  int seed = 1;
  for (std::size_t i = 2; i < arguments.size(); ++i) {
    if (i + 1 >= arguments.size()) return Usage();
    const std::string& value = arguments[i + 1];
    if (arguments[i] == "--events") {
      eventsFile = value;
    } else if (arguments[i] == "--print") {
      fields.push_back(value);
    } else if (arguments[i] == "--seed" && common::StrToInt(value)) {
      seed = *common::StrToInt(value);
    } else {
      return Usage();
    }
    ++i;
  }
  std::vector<Event> events;
  if (eventsFile) {
    auto read = ReadEvents(*eventsFile);
    if (!read) return 2;
    events = std::move(*read);
  }

  std::vector<std::string> commands;  // outlives the game, whose trace fills it
  FixedClock clock;
  quenplay::HeadlessGame game(clock);
  game.session().FixRandomSeed(static_cast<std::uint64_t>(seed));
  quenplay::StartupRequest request;
  request.gameFolder = std::filesystem::absolute(arguments[0]);
  request.executableName = request.gameFolder.filename().string();
  if (!game.Start(request)) return 1;
  game.logic().SetCommandTrace([&](std::string_view line) { commands.emplace_back(line); });

  World& w = game.world();
  bool clickNoted = false;
  for (int step = 1; step <= *steps && !game.Ended(); ++step) {
    for (const Event& event : events) {
      if (event.step == step) Apply(w, game.logic().interpreter(), event, clickNoted);
    }
    clock.seconds += 0.02;
    game.Step();
  }

  int status = 0;
  for (const std::string& name : fields) {
    const auto value = Field(w, commands, name);
    if (!value) {
      std::fprintf(stderr, "quenplay-tool steps: unknown field %s\n", name.c_str());
      status = 2;
      continue;
    }
    std::printf("%s=%s\n", name.c_str(), common::Cp1252ToUtf8(*value).c_str());
  }
  return status;
}

}  // namespace quenplaytool
