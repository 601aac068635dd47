#include "engine/script/values/storedvalues.h"

#include "common/config/configfile.h"
#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/interpreter.h"
#include "engine/script/values/lookups.h"
#include "engine/script/values/variables.h"
#include "platform/fs/barename.h"

namespace quenplay::script {

std::filesystem::path StoredValuesFolder(const World& world) {
  if (world.game.GameFolder.empty()) return {};
  return std::filesystem::path(world.game.GameFolder) / "saves";
}

namespace {

// The variable name of the four file commands: the whole argument text, expanded and
// lower-cased.
std::string VariableName(Interpreter& interpreter, const CommandCall& call) {
  return common::LowerCase(interpreter.ExpandText(call.args, false));
}

// Where a name is stored: the files hold one line per name, and a name from a script must not
// reach outside its file's folder, so only the bare part of it is used as the key. Empty when
// nothing can be stored.
std::string StoredKey(const World& world, const std::string& name) {
  if (StoredValuesFolder(world).empty()) return {};
  return platform::ReduceToBareName(name);
}

void Store(Interpreter& interpreter, const char* file, const std::string& key,
           const std::string& value) {
  std::string error;
  const std::filesystem::path folder = StoredValuesFolder(interpreter.world());
  common::WriteConfigValue(file, folder, key, value, &error);
  if (!error.empty()) interpreter.host().AddConsoleLine(std::string(file) + ": " + error);
}

}  // namespace

CommandResult SaveStringCommand(Interpreter& interpreter, const CommandCall& call) {
  const World& world = interpreter.world();
  const std::string name = VariableName(interpreter, call);
  const std::string key = StoredKey(world, name);
  if (key.empty()) return CommandResult::Continue;
  const int slot = interpreter.FindVariable(name);
  Store(interpreter, kStringsFile, key, slot >= 1 ? world.GameVars[slot].text : std::string());
  return CommandResult::Continue;
}

CommandResult LoadStringCommand(Interpreter& interpreter, const CommandCall& call) {
  World& world = interpreter.world();
  const std::string name = VariableName(interpreter, call);
  const int slot = PlainVariable(interpreter, name);
  if (slot < 1) return CommandResult::Continue;
  const std::string key = StoredKey(world, name);
  std::string text =
      key.empty() ? "-1" : common::ReadConfigValue(kStringsFile, StoredValuesFolder(world), key);
  if (text == "-1") text = "none";
  Rgameint& var = world.GameVars[slot];
  var.text = std::move(text);
  var.isString = true;
  return CommandResult::Continue;
}

CommandResult SaveNumCommand(Interpreter& interpreter, const CommandCall& call) {
  const World& world = interpreter.world();
  const std::string name = VariableName(interpreter, call);
  const std::string key = StoredKey(world, name);
  if (key.empty()) return CommandResult::Continue;
  const int slot = interpreter.FindVariable(name);
  Store(interpreter, kNumbersFile, key,
        common::IntToStr(slot >= 1 ? world.GameVars[slot].value : 0));
  return CommandResult::Continue;
}

CommandResult LoadNumCommand(Interpreter& interpreter, const CommandCall& call) {
  World& world = interpreter.world();
  const std::string name = VariableName(interpreter, call);
  const int slot = PlainVariable(interpreter, name);
  if (slot < 1) return CommandResult::Continue;
  const std::string key = StoredKey(world, name);
  const std::string text =
      key.empty() ? "-1" : common::ReadConfigValue(kNumbersFile, StoredValuesFolder(world), key);
  // A stored value that is no integer is an evaluation error: the command stops.
  auto value = common::StrToInt(text);
  if (!value) return CommandResult::Continue;
  if (*value == -1) value = 0;
  Rgameint& var = world.GameVars[slot];
  var.value = *value;
  var.real = *value;
  var.isString = false;
  return CommandResult::Continue;
}

void RegisterStoredValueCommands(HandlerTable& table) {
  SetHandlerByName(table, "savestring", &SaveStringCommand);
  SetHandlerByName(table, "loadstring", &LoadStringCommand);
  SetHandlerByName(table, "savenum", &SaveNumCommand);
  SetHandlerByName(table, "loadnum", &LoadNumCommand);
}

}  // namespace quenplay::script
