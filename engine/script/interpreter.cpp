/*
 * Fills the handler table at construction, lets single entries be replaced afterwards, and
 * provides the step's clock and early end.
 */
#include "engine/script/interpreter.h"

#include "engine/logic/stepclock.h"
#include "engine/script/executor/defaulthandlers.h"

namespace quenplay::script {

Interpreter::Interpreter(World& world, ScriptHost& host) : world_(world), host_(host) {
  InstallDefaultHandlers(handlers_);
}

void Interpreter::SetHandler(std::string_view name, CommandHandler handler) {
  SetHandlerByName(handlers_, name, handler);
}

double Interpreter::ClockDays() const {
  if (clock_ != nullptr) return StepClockDays(*clock_);
  static const platform::SteadyClock steady;
  return StepClockDays(steady);
}

void Interpreter::EndStep(const std::string& reason) {
  // The first reason wins: while the flag is set, further calls add no console line.
  if (stepEnded_) return;
  stepEnded_ = true;
  host_.AddConsoleLine(reason);
}

}  // namespace quenplay::script
