#pragma once
// The script window's list of the five scripts opened last (RecentScripts of the session,
// entry 1 the most recent; kept while the program runs, never saved).
#include <string>

#include "editor/model/project.h"

namespace quendrel {

using RecentScriptList = Array1<RecentScript, 5>;

// Puts `id` at the front. An id not in the list enters as (id, title, "0") and the last entry
// drops out; an id further down moves to the front with its own title and top line (the given
// title is not used); an id already in front changes nothing.
void PushRecentScript(RecentScriptList& recent, const std::string& id, const std::string& title);

// Removes the entries that name nothing any more (RecentScriptValid) or are empty; the later
// entries move up and the freed entries at the end become empty (top line "0").
void PruneRecentScripts(const Project& project, RecentScriptList& recent);

}  // namespace quendrel
