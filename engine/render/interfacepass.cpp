#include "engine/render/interfacepass.h"

#include "engine/render/textlinedraw.h"

namespace quenplay {

void GameInterfacePass::Draw(RenderContext& context) {
  DrawScreenTexts(context);
  DrawTextEntry(context);
}

}  // namespace quenplay
