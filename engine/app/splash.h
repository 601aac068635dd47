#pragma once
// The splash shown while a game starts: a borderless window in the middle of the screen with
// the game's loading picture, or a small panel reading "Loading..." when it has none.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace quenplay {

class Splash {
 public:
  // Null when no window can be made (the game then starts without a splash). A picture that
  // cannot be read gives the panel.
  static std::unique_ptr<Splash> Show(const std::optional<std::filesystem::path>& picture,
                                      bool hidden);
  ~Splash();
  Splash(const Splash&) = delete;
  Splash& operator=(const Splash&) = delete;

  SDL_Window* Window() const { return window_; }
  // Back into the middle of the screen (after the display mode changed).
  void Centre();

 private:
  Splash() = default;
  SDL_Window* window_ = nullptr;
  bool video_ = false;
};

}  // namespace quenplay
