// quenplay-tool steps: runs logic steps of a game headless, with pointer and key events from a
// file, and prints world fields afterwards (and, with --trace, after every step).
//
// The game starts as the engine starts it, with no window, GL or sound output (HeadlessGame):
// like a running game it makes saves/, data/temp and ichlaufe.txt, removes the last two at the
// end and honours the live-test files; the steps stop early when the game ends itself. --seed
// seeds the game's random generator. Arguments after "--" are the engine's own switches
// (-devmode, -window, ...), read by start-up as the engine reads its command line. The events
// (stepevents.h) and the fields (probes.h) are registered by their own files in this folder;
// the usage text lists them all.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/text/cp1252.h"
#include "common/text/numbers.h"
#include "engine/app/headlessgame.h"
#include "engine/world/world.h"
#include "tools/quenplay-tool/commands.h"
#include "tools/quenplay-tool/steps/probes.h"
#include "tools/quenplay-tool/steps/stepevents.h"

namespace quenplaytool {

namespace {

class FixedClock final : public platform::Clock {
 public:
  double Seconds() const override { return seconds; }
  double seconds = 0.0;
};

int Usage() {
  std::fprintf(stderr,
               "usage: quenplay-tool steps GAMEDIR N [--events FILE] [--seed S] "
               "[--print FIELD]... [--trace] [-- ENGINE-SWITCHES...]\n\n"
               "--print FIELD  prints FIELD=VALUE after the last step\n"
               "--trace        prints \"step K: FIELD=VALUE FIELD=VALUE ...\" after every step\n"
               "-- SWITCHES    the rest are the engine's own switches (-devmode, -window, ...)\n"
               "\nevents (a line \"step K EVENT\" each):\n");
  for (const EventKind& kind : EventKinds()) std::fprintf(stderr, "  %s\n", kind.usage.c_str());
  std::fprintf(stderr, "\nfields:\n");
  for (const Probe& probe : Probes()) {
    for (const std::string& line : probe.usage) std::fprintf(stderr, "  %s\n", line.c_str());
  }
  return 2;
}

}  // namespace

int RunSteps(const Arguments& arguments) {
  if (arguments.size() < 2) return Usage();
  const auto steps = common::StrToInt(arguments[1]);
  if (!steps || *steps < 0) return Usage();
  std::optional<std::filesystem::path> eventsFile;
  std::vector<std::string> fields;
  std::vector<std::string> switches;
  int seed = 1;
  bool trace = false;
  for (std::size_t i = 2; i < arguments.size(); ++i) {
    if (arguments[i] == "--") {
      switches.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
      break;
    }
    if (arguments[i] == "--trace") {
      trace = true;
      continue;
    }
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
  std::vector<StepEvent> events;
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
  request.arguments = switches;
  if (!game.Start(request)) return 1;
  // The command lines are kept only when asked for: a long run would otherwise hold every line
  // it ran, and its memory fields would show them rather than the game.
  if (std::find(fields.begin(), fields.end(), "Commands") != fields.end()) {
    game.logic().SetCommandTrace([&](std::string_view line) { commands.emplace_back(line); });
  }

  int stepsRun = 0;
  const ProbeContext probeContext{game.world(), game.logic().interpreter(), commands,
                                  std::as_const(game).audio(), &stepsRun};
  // Likewise the calls to the sound device are kept only when asked for.
  const bool keepAudioCalls = std::find(fields.begin(), fields.end(), "AudioCalls") != fields.end();
  // Every field is known before the first step, so a trace never stops half-way.
  int status = 0;
  for (const std::string& name : fields) {
    if (!ReadField(probeContext, name)) {
      std::fprintf(stderr, "quenplay-tool steps: unknown field %s\n", name.c_str());
      status = 2;
    }
  }
  if (status != 0) return status;

  EventContext eventContext{game};
  // In step order, those of one step in file order: each step takes the events up to the next
  // step's, so a long run with many events costs nothing per step.
  std::stable_sort(events.begin(), events.end(),
                   [](const StepEvent& a, const StepEvent& b) { return a.step < b.step; });
  std::size_t next = 0;
  for (int step = 1; step <= *steps && !game.Ended(); ++step) {
    for (; next < events.size() && events[next].step <= step; ++next) {
      if (events[next].step == step) ApplyEvent(eventContext, events[next]);
    }
    clock.seconds += 0.02;
    game.Step();
    stepsRun = step;
    if (!keepAudioCalls && game.audio()) game.audio()->Clear();
    if (trace) {
      std::string line = "step " + std::to_string(step) + ":";
      for (const std::string& name : fields) {
        line += " " + name + "=" + *ReadField(probeContext, name);
      }
      std::printf("%s\n", common::Cp1252ToUtf8(line).c_str());
    }
  }

  for (const std::string& name : fields) {
    const std::string value = common::Cp1252ToUtf8(*ReadField(probeContext, name));
    std::printf("%s=%s\n", name.c_str(), value.c_str());
  }
  return 0;
}

}  // namespace quenplaytool
