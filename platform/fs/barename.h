#pragma once
// Bare file names: a name that can only ever mean a file directly inside the folder it is used
// in. Archive members, names from scripts and names from game data are outside input; before any
// of them becomes a file on disk it must be bare, so that nothing is read, written or deleted
// outside the folder the caller chose.
#include <string>
#include <string_view>

namespace platform {

// True for a name with no folder part ("\" or "/"), no drive or other ":", that is not "." or
// "..", not empty and holds no NUL byte. "door.png" is bare; "../x", "/tmp/x", "a\..\x",
// "C:\x", "C:x" and "a/b" are not.
bool IsBareFileName(std::string_view name);

// The bare file name a stored or scripted name stands for: the text after its last "\", "/" or
// ":" ("C:\Games\x\door.png" -> "door.png", "..\..\save.001" -> "save.001"). Empty when no bare
// name remains ("", "a\", "..", "C:"); the caller then does nothing with it.
std::string ReduceToBareName(std::string_view name);

}  // namespace platform
