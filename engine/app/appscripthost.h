#pragma once
// The interpreter's view of the running application: what a started game gives it
// (SessionScriptHost) plus the game window: the system pointer, the window's position and
// quitting through the window's close.
#include "engine/app/sessionscripthost.h"

namespace quenplay {

class GameApp;

class AppScriptHost final : public SessionScriptHost {
 public:
  // The app must outlive the host.
  explicit AppScriptHost(GameApp& app);

  // Closes the game window: the whole shutdown follows.
  void Quit() override;
  IntPoint SystemPointer() override;
  void MoveSystemPointer(int x, int y) override;
  IntPoint ClientOrigin() override;

 private:
  GameApp& app_;
};

}  // namespace quenplay
