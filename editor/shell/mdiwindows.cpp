/*
 * Searches kMdiWindows in order; the returned pointer refers into that constant table.
 */
#include "editor/shell/mdiwindows.h"

namespace quendrel {

const MdiWindowInfo* FindMdiWindow(std::string_view formName) {
  for (const MdiWindowInfo& w : kMdiWindows)
    if (formName == w.formName) return &w;
  return nullptr;
}

}  // namespace quendrel
