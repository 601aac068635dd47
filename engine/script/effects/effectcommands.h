#pragma once
// The screen-effect and particle commands. They set the parameters of ScreenEffects, the ten
// lightning bolts and the particle emitter, pick which effects exclude each other and have the
// render targets an effect needs made (ScriptHost::MakeEffectTargets); the logic step animates
// the effects and particles and the frame loop draws them.
//
//   starteffect, stopeffect   the full-screen effects and the lightning bolts
//   enablefxshape             the current room's effect shapes drawn or not
//   settransparency           the opacity of the task-bar room
//   setparticles              the emitter: object, speed, amount, direction, rotation, variation
//   startparticles, stopparticles, particleview
#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

CommandResult StartEffectCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult StopEffectCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult EnableFxShapeCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetTransparencyCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult ParticleViewCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult StartParticlesCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult StopParticlesCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetParticlesCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterEffectCommands(HandlerTable& table);

}  // namespace quenplay::script
