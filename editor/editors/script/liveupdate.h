#pragma once
// "Instant Update": the script window hands the open script to a test game that runs from the
// folder of the last built game. A running game keeps the empty file "ichlaufe.txt" in its
// folder; the window writes "updatescript.txt" there (CP-1252, CR LF lines: the ScriptId, then
// the script's lines) and the game, looking every 50 logic steps, replaces that script and
// deletes the file.
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/model/slots.h"

namespace quendrel {

// The game folder of `lastGameDir` (LastGameDir, CP-1252); empty when no game was built.
std::filesystem::path LiveGameFolder(std::string_view lastGameDir);

// Whether a game runs from that folder: it is known and holds "ichlaufe.txt" (any letter case).
bool GameRunsIn(std::string_view lastGameDir);

// The bytes of "updatescript.txt": `id` on line 1, then every line, each ended by CR LF.
std::string ScriptUpdateBytes(std::string_view id, const Lines& lines);

// Writes "updatescript.txt" into the folder of `lastGameDir`, replacing an older one through a
// temporary file renamed in place, so the game never reads half a file. False with the reason
// in `error` when the folder is unknown or the file cannot be written.
bool WriteScriptUpdate(std::string_view lastGameDir, std::string_view id, const Lines& lines, std::string* error);

}  // namespace quendrel
