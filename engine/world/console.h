#pragma once
// The developer console's log.
#include <string>

#include "engine/world/input.h"

namespace quenplay {

// Appends a line to the console log; the log keeps its last 100 lines, and typedCount counts the
// lines that are not status lines (an empty line counts as typed).
void AddConsoleLine(Rkonsole& console, std::string line);

// A status line: the engine's mark byte 0xA6 followed by the text.
inline std::string StatusLine(const std::string& text) { return kConsoleStatusMark + text; }

}  // namespace quenplay
