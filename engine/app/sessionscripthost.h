#pragma once
// The interpreter's view of a started game without a window: the console, the session's image
// and sound caches, its sound device and media archives (music in data/temp, videos from
// movie.dat), its save games, the render targets of screen effects on the session's graphics
// device, the video player it is given (SetVideo), the local clock, the session's random
// generator and the pointer handlers (SetPointer). Whatever needs the game window (the system
// pointer, the window's position) does nothing here; quitting is only noted (QuitAsked).
// AppScriptHost adds the window.
#include "engine/script/scripthost.h"

namespace quenplay {

class GameSession;
class PointerInput;

class SessionScriptHost : public script::ScriptHost {
 public:
  // The session must outlive the host.
  explicit SessionScriptHost(GameSession& session) : session_(session) {}

  void AddConsoleLine(const std::string& text) override;
  // The pointer handlers' move at the position (game pixels) and their repeated verb click;
  // nothing until SetPointer.
  void PointerMoved(int x, int y) override;
  void RepeatClick() override;
  void LoadImage(const std::string& name) override;
  void LoadSound(const std::string& name, int mode) override;
  platform::AudioDevice* Audio() override;
  std::filesystem::path UnpackedSound(const std::string& file) override;
  std::filesystem::path MusicFile(const std::string& file) override;
  std::filesystem::path UnpackedMovie(const std::string& file) override;
  VideoPlayer* Video() override { return video_; }
  void MakeEffectTargets(std::string_view effect) override;
  // The session's save service.
  void SaveGame(int slot) override;
  void LoadGame(int slot) override;
  void Quit() override { quitAsked_ = true; }
  script::LocalTime Now() override;
  int Random(int range) override;
  IntPoint SystemPointer() override { return {}; }
  void MoveSystemPointer(int x, int y) override { (void)x, (void)y; }
  IntPoint ClientOrigin() override { return {}; }
  // On the session's graphics device.
  void MakeMirrorTargets() override;
  void CaptureRoomPicture() override;

  // The pointer handlers PointerMoved and RepeatClick run; null: none.
  void SetPointer(PointerInput* pointer) { pointer_ = pointer; }
  // The player Video() gives; null: none. It must outlive its use.
  void SetVideo(VideoPlayer* video) { video_ = video; }

  // A script asked the game to end (Quit).
  bool QuitAsked() const { return quitAsked_; }

 protected:
  GameSession& session() { return session_; }

 private:
  GameSession& session_;
  PointerInput* pointer_ = nullptr;
  VideoPlayer* video_ = nullptr;
  bool quitAsked_ = false;
};

}  // namespace quenplay
