#include "editor/shell/mdiwindows.h"

namespace quendrel {

const MdiWindowSpec* FindMdiWindowSpec(std::string_view formName) {
  for (const MdiWindowSpec& w : kMdiWindows)
    if (formName == w.formName) return &w;
  return nullptr;
}

}  // namespace quendrel
