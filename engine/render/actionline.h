#pragma once
// The action line: the sentence of the selected verb and what lies under the pointer
// ("Look at door"), or the line a pending action or a two-object command holds.
#include <string>

#include "engine/render/rendercontext.h"

namespace quenplay {

struct ActionLineText {
  std::string text;  // empty while the room fades, a cutscene or a text scene runs
  int y = 0;         // top of the line
};

// The sentence as the interface pass composes it.
ActionLineText ComposeActionLine(const World& world);

// ActionLine := the composed sentence; drawn centred in font 1 while the game shows its action
// line and no menu is open.
void DrawActionLine(RenderContext& context);

}  // namespace quenplay
