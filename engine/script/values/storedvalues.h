#pragma once
// Values a game keeps beyond one play: strings.sav and nums.sav in the game's saves folder,
// shared by every save slot. savestring, loadstring, savenum, loadnum.
#include <filesystem>
#include <string>

#include "engine/script/executor/commandtable.h"
#include "engine/world/world.h"

namespace quenplay::script {

inline constexpr const char* kStringsFile = "strings.sav";
inline constexpr const char* kNumbersFile = "nums.sav";

// GameFolder/saves; empty when the game folder is not known.
std::filesystem::path StoredValuesFolder(const World& world);

CommandResult SaveStringCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult LoadStringCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SaveNumCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult LoadNumCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterStoredValueCommands(HandlerTable& table);

}  // namespace quenplay::script
