#pragma once
// The interpreter's view of the running application: the console, the media caches, the
// pointer, quitting, the clock and the session's random generator.
#include "engine/app/gameinput.h"
#include "engine/script/scripthost.h"

namespace quenplay {

class GameApp;

class AppScriptHost final : public script::ScriptHost {
 public:
  // The app must outlive the host.
  explicit AppScriptHost(GameApp& app) : app_(app) {}

  void AddConsoleLine(const std::string& text) override;
  // Runs the input handlers' pointer move at the position (game pixels).
  void PointerMoved(int x, int y) override;
  // The repeated click belongs to the pointer handlers; nothing until they are connected.
  void RepeatClick() override {}
  void LoadImage(const std::string& name) override;
  void LoadSound(const std::string& name, int mode) override;
  // Save games are not connected yet: nothing is written or read.
  void SaveGame(int slot) override { (void)slot; }
  void LoadGame(int slot) override { (void)slot; }
  void Quit() override;
  script::LocalTime Now() override;
  int Random(int range) override;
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
