#pragma once
// Every script of the project, in the order the language tools read them: the named scripts,
// the placed characters, the items, then over all rooms first their room scripts, then the
// scripts of their object instances, then the scripts of their walkmap cells (column outer, row
// inner, rows 1..96), and last one list of all frame scripts that are not empty (items, objects,
// characters; state or action outer, frame inner). Entries without a name are skipped.
#include <functional>

#include "editor/model/project.h"

namespace quendrel {

void ForEachProjectScript(const Project& project, const std::function<void(const Lines&)>& visit);

// The frame scripts that are not empty, in the order above.
Lines FrameScripts(const Project& project);

}  // namespace quendrel
