#include "engine/script/texts/entertextcommand.h"

#include <string>

#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "engine/script/texts/textcolour.h"
#include "engine/script/values/variables.h"

namespace quenplay::script {

namespace {

// x or y of the prompt: the evaluated argument unless it gives "-1"; a missing one is 0.
bool Position(Interpreter& interpreter, const std::string& argument, int& position) {
  const auto value = NumberArgument(interpreter, argument);
  if (!value) return false;
  if (*value != -1) position = *value;
  return true;
}

// Font and length: "-1" keeps the current value, an empty argument gives `fallback`.
bool Setting(Interpreter& interpreter, const std::string& argument, int fallback, int& setting) {
  if (argument == "-1") return true;
  if (argument.empty()) {
    setting = fallback;
    return true;
  }
  const auto value = NumberArgument(interpreter, argument);
  if (!value) return false;
  setting = *value;
  return true;
}

}  // namespace

CommandResult EnterTextCommand(Interpreter& interpreter, const CommandCall& call) {
  World& world = interpreter.world();
  if (world.CutMode.skipping) return CommandResult::Continue;

  // The template keeps the letter case as written: the variable's name is taken from it.
  std::string templateText = call.Arg(1);
  if (templateText.find('[') == std::string::npos) templateText = "[" + templateText + "]";
  const std::size_t open = templateText.find('[');
  const std::size_t close = templateText.find(']', open + 1);
  const std::string name = templateText.substr(
      open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  // No name, or no slot left for a new one: no prompt opens.
  const bool known = interpreter.FindVariable(name) >= 1;
  const int slot = PlainVariable(interpreter, name);
  if (slot < 1) return CommandResult::Continue;

  Entertextstuff& prompt = world.EnterText;
  prompt.templateText = templateText;
  prompt.bracketPos = static_cast<int>(open);
  Rgameint& var = world.GameVars[slot];
  prompt.previous = known ? var.text : std::string();
  var.text.clear();
  var.isString = true;
  prompt.varIndex = slot;

  if (!Position(interpreter, call.Arg(2), prompt.x)) return CommandResult::Continue;
  if (!Position(interpreter, call.Arg(3), prompt.y)) return CommandResult::Continue;
  int font = prompt.font;
  if (!Setting(interpreter, call.Arg(4), world.speech.DefaultFont, font)) {
    return CommandResult::Continue;
  }
  // A number that names no game font keeps the prompt's font.
  if (GameFontLoaded(world, font)) prompt.font = font;
  if (!Setting(interpreter, call.Arg(5), 20, prompt.maxLength)) return CommandResult::Continue;
  if (!call.Arg(6).empty()) {
    const auto colour = ColourArguments(interpreter, call, 6);
    if (!colour) return CommandResult::Continue;
    prompt.color = *colour;
  } else {
    prompt.color = world.game.OfftextColor;
  }
  prompt.shown = interpreter.ExpandText(prompt.templateText, false);
  prompt.caret = 0;
  prompt.active = true;
  return CommandResult::Continue;
}

void RegisterEnterTextCommand(HandlerTable& table) {
  SetHandlerByName(table, "entertext", &EnterTextCommand);
}

}  // namespace quenplay::script
