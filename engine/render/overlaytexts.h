#pragma once
// Speech and narrator texts over the room.
#include "engine/render/rendercontext.h"

namespace quenplay {

// The speech of every talking character of the current room, the focus character's last,
// above the head of its scaled figure; nothing while texts are off.
void DrawSpeechTexts(RenderContext& context);

// The narrator's text at its place (moved with the room's scroll while a room is shown), unless
// texts are off and a voice speaks it.
void DrawNarratorText(RenderContext& context);

}  // namespace quenplay
