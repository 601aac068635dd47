#pragma once
// The pending action: the block a click kept for the player character, handed to the main queue
// once the character stands on the cell it was sent to.
namespace quenplay::script {

class Interpreter;

// The last stage of RunScripts.
void HandOverPendingAction(Interpreter& interpreter);

}  // namespace quenplay::script
