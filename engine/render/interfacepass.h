#pragma once
// The game's interface pass, drawn over the world pass: the text-scene panel, the room
// transition, the interface rooms, the screen texts and the text prompt, the action line, speech
// and narrator texts, then (also over a background the open menu froze) the built-in menu, the
// cursor with the parking of the system pointer, the hover label and the developer overlays.
#include "engine/render/cursordraw.h"
#include "engine/render/rendercontext.h"

namespace quenplay {

class GameInterfacePass final : public InterfacePass {
 public:
  void Draw(RenderContext& context) override;
  void DrawFromBuiltInMenu(RenderContext& context) override;

  // The system pointer the parking holds and puts back; null: none is moved.
  void SetSystemPointer(SystemPointer* pointer) { pointer_ = pointer; }

 private:
  SystemPointer* pointer_ = nullptr;
};

}  // namespace quenplay
