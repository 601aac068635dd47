#pragma once
// The events file of the steps and frames tools: one event a line, "step K KIND ARGUMENTS";
// blank lines and lines beginning with "#" are skipped. The events of step K are applied just
// before step K runs (steps count from 1; the frames tool runs one step a frame), in file order.
//
// Each kind of event lives in a file of its own here and registers itself at program start with
// a static EventRegistration, so adding an event never touches the tool's main loop.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quenplay {
class RunningGame;
}

namespace quenplaytool {

struct StepEvent {
  int step = 0;
  std::string kind;
  std::vector<int> numbers;  // the numeric arguments
  std::string text;          // the rest of the line, for kinds that take a text
};

// The game the events act on: the headless game of the steps tool, or the game on the frames
// tool's hidden screen.
struct EventContext {
  quenplay::RunningGame& game;
};

struct EventKind {
  std::string name;
  std::string usage;   // "move X Y      the pointer moves to game pixel (X, Y)"
  int numbers = 0;     // numeric arguments it takes
  bool takesText = false;  // the rest of the line (after the numbers) is its text, not empty
  std::function<void(EventContext&, const StepEvent&)> apply;
};

struct EventRegistration {
  explicit EventRegistration(EventKind kind);
};

// Every registered kind, in registration order.
const std::vector<EventKind>& EventKinds();

// Reads an events file; errors name the file and line and go to stderr.
std::optional<std::vector<StepEvent>> ReadEvents(const std::filesystem::path& file);

void ApplyEvent(EventContext& context, const StepEvent& event);

}  // namespace quenplaytool
