#pragma once
// The interpreter's view of the running application: what a started game gives it
// (SessionScriptHost) plus the game window: the pointer handlers, the system pointer, the
// window's position and quitting through the window's close.
#include "engine/app/gameinput.h"
#include "engine/app/sessionscripthost.h"

namespace quenplay {

class GameApp;

class AppScriptHost final : public SessionScriptHost {
 public:
  // The app must outlive the host.
  explicit AppScriptHost(GameApp& app);

  // Runs the input handlers' pointer move at the position (game pixels).
  void PointerMoved(int x, int y) override;
  // Closes the game window: the whole shutdown follows.
  void Quit() override;
  IntPoint SystemPointer() override;
  void MoveSystemPointer(int x, int y) override;
  IntPoint ClientOrigin() override;

  // The input handlers PointerMoved runs; null: none.
  void SetInput(GameInput* input) { input_ = input; }

 private:
  GameApp& app_;
  GameInput* input_ = nullptr;
};

}  // namespace quenplay
