#pragma once
// The game's interface pass, drawn over the world pass: the screen texts and the text prompt.
#include "engine/render/rendercontext.h"

namespace quenplay {

class GameInterfacePass final : public InterfacePass {
 public:
  void Draw(RenderContext& context) override;
};

}  // namespace quenplay
