#pragma once
// The brace tables that let a skip jump from a "{" straight to its matching "}": the main
// script's MainBraceTable (filled when the game starts) and the brace caches of the two loop
// queues' block lines (filled by ScanLoopBlocks when a room's loop blocks are queued).
#include "engine/script/reader/scriptsource.h"
#include "engine/world/world.h"

namespace quenplay::script {

struct BraceEnd {
  bool found = false;
  int line = 0;    // 0-based
  int column = 0;  // 1-based position of the matching "}"
};

// The matching "}" of the "{" at the source's position, when the source's table lists it and
// the table still fits the text; not found otherwise (the reader then counts).
BraceEnd CachedBraceEnd(const World& world, ScriptSource& source);

}  // namespace quenplay::script
