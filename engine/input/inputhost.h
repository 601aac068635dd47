#pragma once
// What the key handlers, the developer console and the built-in menu ask of the engine around
// them: script commands, save games, the sound output, closing the game and the frame rate.
#include <string_view>

#include "engine/world/tables.h"

namespace quenplay {

class InputHost {
 public:
  virtual ~InputHost() = default;
  // Runs one script command line at once.
  virtual void ExecuteScriptCommand(std::string_view line) = 0;
  virtual void SaveGame(int slot) = 0;
  virtual void LoadGame(int slot) = 0;
  // Pauses and resumes all sound output (the built-in menu).
  virtual void PauseSound() = 0;
  virtual void ResumeSound() = 0;
  // Stops one sound stream.
  virtual void StopSound(SoundHandle sound) = 0;
  // Closes the game window; the engine's shutdown follows.
  virtual void CloseGame() = 0;
  // Frames drawn in the last second as the frame timer measures it.
  virtual int FrameRate() = 0;
};

}  // namespace quenplay
