#pragma once
// The demo game, built through the model as the editor's windows would fill it. The hero wakes
// in the hall, where the guide greets him; the rusty key on the floor opens the door, and the
// stairs behind it lead down to the cellar, where an oil can lies and a painting comes alive.
// Verbs (look, use, take, talk) are chosen with the right button or the wheel; the items carried
// are in the task bar, which slides up from the bottom edge; the guide's text scene has two
// levels and switches the game between English and German.
//
// Two rooms (the hall with a double walkmap and a cell script) and the task bar's room, objects
// whose frame scripts hold ";", two characters with walk, talk and take animations, two items,
// five cursors, a game font, verbs and flags, a start cutscene, a main script and a text scene,
// English and German texts, and the media pool.
#include "editor/model/project.h"
#include "editor/tree/pooltrees.h"
#include "tools/make-demo/demolook.h"
#include "tools/make-demo/demomedia.h"

namespace quendrel::demo {

inline constexpr char kDemoName[] = "Demo";

void BuildDemoProject(const DemoMedia& media, Project& project, PoolTrees& trees);

}  // namespace quendrel::demo
