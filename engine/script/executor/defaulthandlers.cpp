/*
 * Fills a handler table in two passes: first a placeholder goes into every slot, then the command
 * families register over it. A command no family claims thus still has a callable handler, and the
 * executor can call through the table without testing for null.
 */
#include "engine/script/executor/defaulthandlers.h"

#include <string>

#include "engine/script/characters/charactercommands.h"
#include "engine/script/effects/effectcommands.h"
#include "engine/script/flow/flowcommands.h"
#include "engine/script/interpreter.h"
#include "engine/script/inventory/inventorycommands.h"
#include "engine/script/overlays/overlaycommands.h"
#include "engine/script/pointer/pointercommands.h"
#include "engine/script/rooms/roomcommands.h"
#include "engine/script/sound/soundcommands.h"
#include "engine/script/speech/speechcommands.h"
#include "engine/script/texts/entertextcommand.h"
#include "engine/script/texts/textsettingcommands.h"
#include "engine/script/texts/textslotcommands.h"
#include "engine/script/textscenes/textscenecommands.h"
#include "engine/script/values/storedvalues.h"
#include "engine/script/values/variablecommands.h"
#include "engine/script/video/videocommands.h"

namespace quenplay::script {

CommandResult NotAvailableYet(Interpreter& interpreter, const CommandCall& call) {
  // The name is read through call.info, so a caller must set it first, as the executor does before
  // each handler call.
  if (interpreter.world().menu.DevMode) {
    interpreter.host().AddConsoleLine("Command not available yet: " + std::string(call.info->name));
  }
  return CommandResult::Continue;
}

void InstallDefaultHandlers(HandlerTable& table) {
  // This has to precede the registrations, since filling afterwards would overwrite every handler
  // they set.
  table.fill(&NotAvailableYet);
  RegisterVariableCommands(table);
  RegisterStoredValueCommands(table);
  RegisterTextSlotCommands(table);
  RegisterTextSettingCommands(table);
  RegisterEnterTextCommand(table);
  RegisterPointerCommands(table);
  RegisterCharacterCommands(table);
  RegisterSpeechCommands(table);
  RegisterFlowCommands(table);
  RegisterTextSceneCommands(table);
  RegisterSoundCommands(table);
  RegisterVideoCommands(table);
  RegisterEffectCommands(table);
  RegisterRoomCommands(table);
  RegisterOverlayCommands(table);
  RegisterInventoryCommands(table);
}

}  // namespace quenplay::script
