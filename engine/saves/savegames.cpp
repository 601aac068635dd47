/*
 * Joins file paths, writer, reader and the applying step into the two operations on a slot. Saving
 * writes the world's text in one go; loading goes through ReadSlot in both phases, and a save's
 * contents reach the world only through ApplySaveGame, after ReadSlot has succeeded. Between the
 * phases the state lives in the world's view: FadeState tells which phase a call is in and
 * LoadSlotPending which slot is meant.
 */
#include "engine/saves/savegames.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "common/file/atomicfile.h"
#include "engine/logic/steprandom.h"
#include "engine/saves/saveapply.h"
#include "engine/saves/savefiles.h"
#include "engine/saves/savereader.h"
#include "engine/saves/savewriter.h"
#include "engine/world/console.h"
#include "engine/world/world.h"
#include "platform/audio/audiodevice.h"

namespace quenplay {

namespace {

// The deferred command that hands a load to the room change once the screen is black.
constexpr char kDeferredLoad[] = "\"loadgame\"";

// Gives ApplySaveGame its way to commands, sounds and random numbers. It keeps a reference to the
// service's own command function, so it must not outlive the SaveGames object.
class LoadHost final : public SaveLoadHost {
 public:
  LoadHost(const std::function<void(std::string_view)>& run, platform::AudioDevice* audio,
           StepRandom& random)
      : run_(run), audio_(audio), random_(random) {}

  void ExecuteScriptCommand(std::string_view line) override {
    if (run_) run_(line);
  }
  void StopSound(SoundHandle sound) override {
    if (audio_ != nullptr && sound) audio_->Stop(sound);
  }
  int Random(int range) override { return random_.Next(range); }

 private:
  const std::function<void(std::string_view)>& run_;
  platform::AudioDevice* audio_;
  StepRandom& random_;
};

}  // namespace

SaveGames::SaveGames(World& world, std::filesystem::path gameFolder, StepRandom& random)
    : world_(world), gameFolder_(std::move(gameFolder)), random_(random) {}

void SaveGames::Run(std::string_view line) {
  // Calling an empty std::function would throw, so the command is dropped while no runner is set.
  if (run_) run_(line);
}

void SaveGames::Console(const std::string& text) {
  AddConsoleLine(world_.Console, StatusLine(text));
}

void SaveGames::AfterwardsCloseSubroom() {
  if (world_.view.SubroomShown) Run("return()");
  world_.view.MenuRoomShown = false;
}

bool SaveGames::SaveGame(int slot) {
  const std::filesystem::path file = SaveFilePath(gameFolder_, slot);
  bool saved = false;
  if (file.empty()) {
    Console("Game not saved to slot " + std::to_string(slot) + ": there is no such file.");
  } else {
    std::error_code ec;
    // Makes the folder on the first save. With the error code given, a file-system error does not
    // throw; whether the save worked is decided by ReplaceFile alone.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    saved = common::ReplaceFile(file, WriteSaveGame(world_), &error);
    Console(saved ? "Game saved to slot " + std::to_string(slot) + "."
                  : "Game not saved to slot " + std::to_string(slot) + ": " + error);
  }
  // Runs after a failed save as well, so the menu closes either way.
  AfterwardsCloseSubroom();
  return saved;
}

namespace {

// The whole file in one read, into a buffer that is not cleared first.
bool ReadWhole(const std::filesystem::path& file, SaveGames::SaveBytes& bytes, std::string& error) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) {
    error = "cannot open " + file.filename().string() + ": " + std::strerror(errno);
    return false;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  // With the size unknown this is 0 and the loop below collects the whole file; the extra byte
  // keeps the allocation from having length zero.
  std::size_t capacity = ec ? 0 : static_cast<std::size_t>(size);
  bytes.data.reset(new char[capacity + 1]);
  bytes.size = std::fread(bytes.data.get(), 1, capacity, in);
  // A file that grew meanwhile is read to its end.
  char more[4096];
  while (std::size_t n = std::fread(more, 1, sizeof more, in)) {
    // Each round copies what has been read so far into a larger buffer; the old one is freed only
    // by the move, after the copy. Without a known size, 10000 bytes arrive as 4096, 4096 and
    // 1808.
    std::unique_ptr<char[]> grown(new char[bytes.size + n + 1]);
    std::memcpy(grown.get(), bytes.data.get(), bytes.size);
    std::memcpy(grown.get() + bytes.size, more, n);
    bytes.data = std::move(grown);
    bytes.size += n;
  }
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) error = "cannot read " + file.filename().string();
  return !failed;
}

}  // namespace

bool SaveGames::ReadSlot(int slot, SaveBytes& bytes, SaveGameData& data, std::string& error) {
  const auto file = FindSaveFile(gameFolder_, slot);
  if (!file) {
    error = "the file is missing";
    return false;
  }
  if (!ReadWhole(*file, bytes, error)) return false;
  const std::string_view text(bytes.data.get(), bytes.size);
  // The second check needs the room counts the first one fills in, so it runs only after a
  // complete read.
  return ReadSaveGame(text, world_, data, error) && SaveBelongsToGame(data, world_, error);
}

void SaveGames::LoadGame(int slot) {
  ViewState& view = world_.view;
  if (slot == -1) slot = view.LoadSlotPending;
  // Phase 1: a missing slot changes nothing; while a room is shown the screen fades out first.
  if (slot < 0 || (slot != kRestartSlot && !FindSaveFile(gameFolder_, slot))) return;
  // Declared before `data` and so destroyed after it, since the walk maps in `data` point into
  // these bytes.
  SaveBytes bytes;
  SaveGameData data;
  std::string error;
  // Both phases parse the whole file. In the first one only the outcome counts and the data is
  // dropped, so a damaged save is refused before the fade starts.
  const bool read = ReadSlot(slot, bytes, data, error);
  if (view.FadeState != "leer") {
    if (!read) {
      Console("Saveslot " + std::to_string(slot) + " not loaded: " + error);
      return;
    }
    view.LoadSlotPending = slot;
    view.FadeLevel = 255;
    view.FadeStyle = 0;
    view.FadeState = "fadeout";
    view.DeferredCommand = kDeferredLoad;
    return;
  }

  // Phase 2: the screen is black.
  if (!read) {
    Console("Saveslot " + std::to_string(slot) + " not loaded: " + error);
    // A load that faded the room out brings it back.
    const std::string& room = std::as_const(world_).Rooms[view.CurrentRoom].name;
    if (slot != kRestartSlot && !room.empty()) Run("loadroom (" + room + ")");
    return;
  }
  LoadHost host(run_, audio_, random_);
  for (const std::string& note : ApplySaveGame(world_, data, host)) Console(note);
  Console("Saveslot " + std::to_string(slot) + " loaded.");
  AfterwardsCloseSubroom();
  if (slot != kRestartSlot) {
    Run("loadroom (" + std::as_const(world_).Rooms[view.CurrentRoom].name + ")");
  }
}

}  // namespace quenplay
