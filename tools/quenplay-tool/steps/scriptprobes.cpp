// Fields of the script interpreter: variables and booleans by name, the main queue, the rows a
// text scene offers, the running timers and the developer console's log.
#include <string>
#include <vector>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/values/lookups.h"
#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/probes.h"

namespace quenplaytool {

namespace {

using quenplay::World;

// The GameVars entry of a variable name as scripts write it; null when it was never set.
const quenplay::Rgameint* Variable(const World& w, const std::string& name) {
  const int slot = quenplay::script::FindGameVar(w, common::LowerCase(name));
  return slot < 1 ? nullptr : &w.GameVars[slot];
}

std::string Bool(const World& w, const std::string& name) {
  const int slot = quenplay::script::FindGameBool(w, common::LowerCase(name));
  if (slot < 1) return "unset";
  return w.GameBools[slot].value ? "true" : "false";
}

// The rows on offer while the scene waits for a choice, as the panel shows them (without the
// row number that leads each).
std::string Rows(const World& w) {
  std::vector<std::string> rows;
  if (w.TextMode.active && w.TextMode.state == 2) {
    for (int k = 1; k <= w.TextMode.shownCount && k <= quenplay::kSceneRows; ++k) {
      const std::string& text = w.TextRows[k];
      rows.push_back(text.empty() ? text : text.substr(1));
    }
  }
  return Joined(rows, " | ");
}

std::string Timers(const World& w) {
  std::vector<std::string> timers;
  for (int k = 1; k <= w.ScriptTimers.HighestSlot(); ++k) {
    const quenplay::ScriptTimer& timer = w.ScriptTimers[k];
    if (timer.command.empty() || timer.steps <= 0) continue;
    timers.push_back(common::IntToStr(k) + ":" + common::IntToStr(timer.steps));
  }
  return Joined(timers, " | ");
}

std::string Console(const World& w) {
  std::vector<std::string> lines;
  for (const std::string& line : w.Console.log) {
    lines.push_back(!line.empty() && line[0] == quenplay::kConsoleStatusMark ? line.substr(1)
                                                                           : line);
  }
  return Joined(lines, " | ");
}

std::optional<std::string> Read(const ProbeContext& context, const std::string& field) {
  const World& w = context.world;
  const std::size_t colon = field.find(':');
  if (colon != std::string::npos) {
    const std::string kind = field.substr(0, colon);
    const std::string name = field.substr(colon + 1);
    if (kind == "num") {
      const quenplay::Rgameint* var = Variable(w, name);
      return var ? common::IntToStr(var->value) : "0";
    }
    if (kind == "real") {
      const quenplay::Rgameint* var = Variable(w, name);
      return var ? common::FloatToStr(var->real) : "0";
    }
    if (kind == "string") {
      const quenplay::Rgameint* var = Variable(w, name);
      return var ? var->text : "unset";
    }
    if (kind == "bool") return Bool(w, name);
    if (field == "queue:main") return Joined(w.MainQueue, " | ");
    return std::nullopt;
  }
  if (field == "rows") return Rows(w);
  if (field == "timers") return Timers(w);
  if (field == "console") return Console(w);
  return std::nullopt;
}

const ProbeRegistration registration{
    {{"num:NAME (a variable's integer value; 0 when never set)", "real:NAME (its real value)",
      "bool:NAME (true, false or unset)", "string:NAME (its text; unset when never set)",
      "queue:main (the lines of the main queue, joined by \" | \")",
      "rows (the text-scene rows offered now, as shown, joined by \" | \")",
      "timers (the running timers \"slot:count\", joined by \" | \")",
      "console (the console log lines, status marks dropped, joined by \" | \")"},
     Read}};

}  // namespace

}  // namespace quenplaytool
