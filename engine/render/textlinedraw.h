#pragma once
// The text slots and the text prompt on the canvas: what the interface pass draws of them, and
// the bound slots that are drawn with the interface rooms.
#include <string_view>

#include "engine/render/rendercontext.h"

namespace quenplay {

// Every shown slot bound to the screen (layer 0), at its position, in its own font, colour,
// alpha and alignment.
void DrawScreenTexts(RenderContext& context);

// The open text prompt: its text at its position in its font and colour, and the blinking "_"
// after the first (bracket position + caret) characters.
void DrawTextEntry(RenderContext& context);

// The shown slots of `layer` (1 only those bound to `room`), moved by (dx, dy), in their own
// font, colour and alignment with the given alpha: the texts an interface room carries.
void DrawBoundTexts(RenderContext& context, int layer, std::string_view room, float dx, float dy,
                    int alpha);

}  // namespace quenplay
