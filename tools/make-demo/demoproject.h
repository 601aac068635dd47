#pragma once
// The demo project, built through the model as the editor's windows would fill it: three rooms
// (the hall with a double walkmap and a cell script), objects whose frame scripts hold ";", two
// characters (the hero placed in two rooms), items, cursors, verbs, flags, a start cutscene and
// a main script, two translations, and the media pool.
#include "editor/model/project.h"
#include "editor/tree/pooltrees.h"
#include "tools/make-demo/demomedia.h"

namespace quendrel::demo {

inline constexpr char kDemoName[] = "Demo";

void BuildDemoProject(const DemoMedia& media, Project& project, PoolTrees& trees);

}  // namespace quendrel::demo
