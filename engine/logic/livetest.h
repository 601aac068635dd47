#pragma once
// The live-test files that the editor drops into a running game's folder, looked at every 50th
// logic step:
//  "zovodover"          the builder is about to replace the game: the file is deleted, the
//                       running marker "ichlaufe.txt" and the unpacking folder "data/temp" are
//                       removed, and the program ends at once (LogicApp::QuitNow).
//  "updatescript.txt"   line 1 names a script (kind character + id), the other lines are its
//                       new text: the script is replaced, cleaned of comments, a console line
//                       says so, and the file is deleted whatever it named.
#include "engine/logic/stepservices.h"

namespace quenplay {

struct World;

// Looks for both files in world.game.GameFolder (nothing happens while it is empty). True when
// the program was told to quit.
bool CheckLiveTestFiles(World& world, StepServices& services);

// Applies one script update: `lines` are the file's lines (line 1 the kind and id). Unknown
// kinds, missing targets and ids out of range change nothing.
void ApplyScriptUpdate(World& world, LogicApp& app, const StringList& lines);

}  // namespace quenplay
