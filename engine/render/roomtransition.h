#pragma once
// The room transition over the room while it fades in or out: styles 1 to 5 draw shapes over
// the picture (darkening, closing bars, an iris, blinds, a clock wipe), styles 6 and up blend
// the picture of the room being left (or black) over the new one.
#include "engine/render/rendercontext.h"

namespace quenplay {

void DrawRoomTransition(RenderContext& context);

}  // namespace quenplay
