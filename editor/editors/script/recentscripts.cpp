/*
 * Keeps the recent scripts in order, newest at entry 1, by shifting entries within a fixed array.
 */
#include "editor/editors/script/recentscripts.h"

#include "editor/editors/script/scriptid.h"

namespace quendrel {

void PushRecentScript(RecentScriptList& recent, const std::string& id, const std::string& title) {
  int j = 0;
  for (int i = 1; i <= RecentScriptList::Size; ++i)
    if (recent[i].id == id) j = i;
  if (j == 1) return;
  if (j == 0) {
    for (int i = RecentScriptList::Size; i >= 2; --i) recent[i] = recent[i - 1];
    recent[1] = RecentScript{id, title, "0"};
    return;
  }
  // Copied first, because the shift overwrites entry j.
  const RecentScript moved = recent[j];
  for (int i = j; i >= 2; --i) recent[i] = recent[i - 1];
  recent[1] = moved;
}

void PruneRecentScripts(const Project& project, RecentScriptList& recent) {
  int i = 1;
  // Bounds the loop: after a removal i stays put to test the entry that moved up, so i alone would
  // never get past the emptied tail.
  int remaining = RecentScriptList::Size;  // entries not tested yet, the current one included
  while (remaining-- > 0) {
    if (!recent[i].id.empty() && RecentScriptValid(project, recent[i].id)) {
      ++i;
      continue;
    }
    for (int k = i; k < RecentScriptList::Size; ++k) recent[k] = recent[k + 1];
    recent[RecentScriptList::Size] = RecentScript{"", "", "0"};
  }
}

}  // namespace quendrel
