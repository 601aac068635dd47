#pragma once
// The engine's save service: savegame and loadgame of a running game.
//
// SaveGame(slot) writes the slot's file (savefiles.h) through a temporary file beside it that
// is renamed over the old one, so a save that fails or is killed half-way leaves the old file
// as it was. Then the console line "Game saved to slot n.", a shown sub-room is closed
// ("return()") and the custom menu room is marked closed.
//
// LoadGame(slot) runs in two phases. While a room is shown (FadeState is not "leer") a load
// only checks the file, remembers the slot in LoadSlotPending and starts the fade-out with
// the deferred command "loadgame" (the word in double quotes); once the screen is black the
// room-change step asks for LoadGame(-1). Then the file is read whole into fresh tables and
// only applied when it reads and belongs to this game; a damaged or foreign file leaves the
// game as it was (after a fade-out the room is faded in again) with a console line. After the
// load: "Saveslot n loaded.", a shown sub-room is closed, and, unless the slot is 99 (the
// restart snapshot), the save's room is loaded with "loadroom (...)".
//
// Script commands and sounds go through the functions given; until they are set, commands do
// nothing and no sound is stopped.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/world/tables.h"

namespace platform {
class AudioDevice;
}

namespace quenplay {

struct World;
class StepRandom;

class SaveGames {
 public:
  // A save file's bytes as read.
  struct SaveBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
  };

  // The world, the random generator and the audio device (may be null) must outlive the
  // service.
  SaveGames(World& world, std::filesystem::path gameFolder, StepRandom& random);

  void SetCommandRunner(std::function<void(std::string_view)> run) { run_ = std::move(run); }
  void SetAudio(platform::AudioDevice* audio) { audio_ = audio; }

  // savegame: false when the file could not be written (the old one stays).
  bool SaveGame(int slot);
  // loadgame: slot -1 is the slot remembered by the first phase.
  void LoadGame(int slot);

  const std::filesystem::path& gameFolder() const { return gameFolder_; }

 private:
  void Run(std::string_view line);
  void Console(const std::string& text);
  void AfterwardsCloseSubroom();
  // Reads the slot's file into `bytes` and `data` (whose walk maps point into the bytes).
  bool ReadSlot(int slot, SaveBytes& bytes, struct SaveGameData& data, std::string& error);

  World& world_;
  std::filesystem::path gameFolder_;
  StepRandom& random_;
  platform::AudioDevice* audio_ = nullptr;
  std::function<void(std::string_view)> run_;
};

}  // namespace quenplay
