#pragma once
// The end of a cutscene or minicut that was being skipped.
namespace quenplay::script {

class Interpreter;

// Normal logic speed again, then the music and room commands held back during the skip run.
// Does nothing when the cutscene was not being skipped.
void EndSkippedCutscene(Interpreter& interpreter);

}  // namespace quenplay::script
