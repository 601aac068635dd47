#pragma once
// The handler table a new interpreter starts with.
#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

// Every command gets its handler; commands whose handlers are not written yet get one that only
// names the command in the developer console (in developer mode) and changes nothing.
void InstallDefaultHandlers(HandlerTable& table);

// The handler of commands without an implementation yet.
CommandResult NotAvailableYet(Interpreter& interpreter, const CommandCall& call);

}  // namespace quenplay::script
