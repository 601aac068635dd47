#pragma once
// The inventory commands: items given, taken and shown, the shown inventory chosen and
// scrolled, item animation states, two characters' inventories exchanged, the take animation,
// and the two-object commands that use an item with something (link) or give it (givelink).
// The logic step animates the items and runs their frame scripts; the interface pass draws the
// shown inventory.
#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

CommandResult AddItemCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult DelItemCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult ShowInvCommand(Interpreter& interpreter, const CommandCall& call);  // showinventory
CommandResult InvUpCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult InvDownCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetItemCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult ExchangeCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult PickupCommand(Interpreter& interpreter, const CommandCall& call);

// linkcommands.cpp
CommandResult LinkCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult GiveLinkCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterInventoryCommands(HandlerTable& table);

}  // namespace quenplay::script
