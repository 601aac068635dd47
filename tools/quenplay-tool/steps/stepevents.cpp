/*
 * Turns an events file into a checked list of step events and applies them through a registry of
 * event kinds. Static EventRegistration objects fill the registry at program start; parsing a line
 * looks its kind up there for the argument count and text rule, and applying an event looks the
 * kind up again by name. Reading stops at the first bad line, so the caller gets the complete list
 * or nothing.
 */
#include "tools/quenplay-tool/steps/stepevents.h"

#include <cstdio>
#include <utility>

#include "common/text/cp1252.h"
#include "common/text/lines.h"
#include "common/text/numbers.h"

namespace quenplaytool {

namespace {

// The vector is a local static, built on first use, so a registration in another source file can
// run before this file's own statics are set up.
std::vector<EventKind>& Registry() {
  static std::vector<EventKind> kinds;
  return kinds;
}

// The result points into the registry's vector, so a later registration can invalidate it. With
// duplicate names the first one registered wins.
const EventKind* Find(const std::string& name) {
  for (const EventKind& kind : Registry()) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

// The words of a line and where each begins.
struct Word {
  std::string text;
  std::size_t at;
};

std::vector<Word> Words(const std::string& line) {
  std::vector<Word> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string::npos) break;
    const std::size_t end = line.find_first_of(" \t", start);
    words.push_back({line.substr(start, end == std::string::npos ? end : end - start), start});
    at = end == std::string::npos ? line.size() : end;
  }
  return words;
}

std::optional<StepEvent> ParseEvent(const std::string& line) {
  const std::vector<Word> words = Words(line);
  if (words.size() < 3 || words[0].text != "step") return std::nullopt;
  const auto step = common::StrToInt(words[1].text);
  const EventKind* kind = Find(words[2].text);
  if (!step || *step < 1 || !kind) return std::nullopt;
  StepEvent event;
  event.step = *step;
  event.kind = kind->name;
  // For a kind with two numbers this is 5: words 3 and 4 are the numbers, and a text would begin
  // at word 5.
  const std::size_t numbersEnd = 3 + static_cast<std::size_t>(kind->numbers);
  if (words.size() < numbersEnd) return std::nullopt;
  for (std::size_t i = 3; i < numbersEnd; ++i) {
    const auto number = common::StrToInt(words[i].text);
    if (!number) return std::nullopt;
    event.numbers.push_back(*number);
  }
  if (kind->takesText) {
    if (words.size() <= numbersEnd) return std::nullopt;
    // Cut from the line itself, not joined from the words, so runs of blanks inside the text
    // survive.
    event.text = line.substr(words[numbersEnd].at);
    while (!event.text.empty() && (event.text.back() == ' ' || event.text.back() == '\t')) {
      event.text.pop_back();
    }
  } else if (words.size() != numbersEnd) {
    return std::nullopt;
  }
  return event;
}

}  // namespace

EventRegistration::EventRegistration(EventKind kind) { Registry().push_back(std::move(kind)); }

const std::vector<EventKind>& EventKinds() { return Registry(); }

std::optional<std::vector<StepEvent>> ReadEvents(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::string error;
  if (!common::ReadTextLines(file, lines, &error)) {
    std::fprintf(stderr, "quenplay-tool: %s\n", error.c_str());
    return std::nullopt;
  }
  std::vector<StepEvent> events;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::size_t first = lines[n].find_first_not_of(" \t");
    if (first == std::string::npos || lines[n][first] == '#') continue;
    auto event = ParseEvent(lines[n]);
    if (!event) {
      std::fprintf(stderr, "quenplay-tool: %s:%zu: not an event: %s\n",
                   file.string().c_str(), n + 1, common::Cp1252ToUtf8(lines[n]).c_str());
      return std::nullopt;
    }
    events.push_back(std::move(*event));
  }
  return events;
}

void ApplyEvent(EventContext& context, const StepEvent& event) {
  if (const EventKind* kind = Find(event.kind)) kind->apply(context, event);
}

}  // namespace quenplaytool
