/*
 * Runs one game session from start-up to shutdown. Startup loads the game data into the world,
 * settles the settings, then opens the screen, media and sound through the host; later steps use
 * what earlier ones stored in the members. Until running_ is set, a failing step leaves through
 * Fail. Once it is set, Shutdown or QuitAtOnce ends the run, and both finish in CloseDevices.
 */
#include "engine/startup/gamesession.h"

#include <random>
#include <system_error>

#include "engine/media/bitmapfonts.h"
#include "engine/media/imagecache.h"
#include "engine/media/mediaarchives.h"
#include "engine/media/permanentimages.h"
#include "engine/media/soundcache.h"
#include "engine/saves/savefiles.h"
#include "engine/saves/savegames.h"
#include "engine/startup/gamefolder.h"
#include "engine/startup/switches.h"
#include "engine/startup/walksounds.h"
#include "engine/world/console.h"
#include "engine/world/world.h"
#include "platform/audio/audiodevice.h"
#include "platform/fs/removetree.h"

namespace quenplay {

GameSession::GameSession(World& world) : world_(world) {}

// Defined here because the unique_ptr members need the complete cache, archive and save types,
// which the header only declares.
GameSession::~GameSession() = default;

// Early steps can fail before archives_ exists, hence the check. The caches go before the temp
// folder is removed, and false is returned so that Startup can pass it straight on.
bool GameSession::Fail(StartupHost& host, const std::string& message) {
  host.ShowErrorBox(message);
  images_.reset();
  sounds_.reset();
  if (tempMade_ && archives_) platform::RemoveFolderTree(archives_->tempFolder());
  tempMade_ = false;
  return false;
}

bool GameSession::Startup(const StartupRequest& request, StartupHost& host) {
  if (fixedSeed_) {
    random_.Seed(*fixedSeed_);
  } else {
    std::random_device system;
    // Two draws fill the 64-bit seed: the first is shifted into the upper half, so draws of 1 and
    // 2 give 0x100000002.
    random_.Seed((static_cast<std::uint64_t>(system()) << 32) ^ system());
  }
  gameFolder_ = request.gameFolder;
  ResetBeforeLoad(world_);

  // Read before OpenScreen can switch the display, because CloseScreen later gets this mode to
  // restore.
  desktop_ = host.GetDisplayMode();

  std::string message;
  if (!CheckGameArchive(gameFolder_, request.arguments, message)) return Fail(host, message);
  if (!MakeSavesFolder(gameFolder_, &message)) return Fail(host, message);

  const GameDataRequest load{gameFolder_, request.arguments, request.executableName};
  if (!LoadGameData(world_, load, data_, message)) return Fail(host, message);
  archives_ = std::make_unique<MediaArchives>(data_.dataFolder, data_.archivePassword);
  saves_ = std::make_unique<SaveGames>(world_, gameFolder_, random_);

  // Starts from the defaults, so nothing carries over from an earlier start. The switches are
  // applied after the file and therefore win over it.
  settings_ = RunSettings{};
  std::vector<std::string> config;
  if (ReadConfigFile(ConfigFilePath(gameFolder_), config)) ApplyConfigLines(config, settings_);
  ApplySwitches(ParseSwitches(request.arguments), settings_);
  world_.menu.DevMode = settings_.devMode;
  world_.sound.NoEax = settings_.noEax;
  world_.targets.CanvasAntialias = world_.game.Antialias;

  screen_ = ScreenRequest{};
  screen_.title = data_.windowTitle;
  screen_.width = world_.game.ScreenWidth;
  screen_.height = world_.game.ScreenHeight;
  screen_.fullscreen = !settings_.window;
  screen_.bits = settings_.lowColour ? 16 : 32;
  screen_.refresh = desktop_.refresh;
  screen_.vsync = settings_.vsync;
  screen_.antialias = world_.targets.CanvasAntialias;

  // Needs the seeded generator and the loaded GameWidth, and must precede the restart snapshot so
  // that the snapshot holds the reset state.
  ResetRun();

  std::error_code ec;
  const std::filesystem::path temp = archives_->tempFolder();
  if (!std::filesystem::is_directory(temp, ec)) {
    std::filesystem::create_directory(temp, ec);
    if (ec) return Fail(host, temp.string() + ": " + ec.message());
  }
  // Also set when the folder already existed, so a later failure removes it either way.
  tempMade_ = true;
  saves_->SaveGame(kRestartSlot);
  UnpackMusic(*archives_, data_.archivePassword, world_.Console);

  std::string why;
  device_ = host.OpenScreen(screen_, why);
  if (device_ == nullptr) {
    // The console gets the device's own reason, while the error box shows the fixed text.
    AddConsoleLine(world_.Console, StatusLine(why));
    return Fail(host, kGraphicsFailed);
  }
  LoadStartupMedia(host);
  host.MakeRenderTargets();

  audio_ = &host.OpenSound(!settings_.noEax);
  world_.sound.EaxAvailable = !settings_.noEax && audio_->ReverbAvailable();
  sounds_ = std::make_unique<SoundCache>(world_, *archives_, *audio_);
  saves_->SetAudio(audio_);
  OpenWalkSounds(world_, *archives_, *audio_);
  audio_->SetVolume(world_.sound.MusicSlots[1].stream, 0.0F);
  audio_->SetVolume(world_.sound.MusicSlots[1].module, 0.0F);

  // A marker that cannot be written is only logged; the game starts all the same.
  if (!WriteRunningMarker(gameFolder_, &message)) {
    AddConsoleLine(world_.Console, StatusLine(message));
  }
  AddConsoleLine(world_.Console, StatusLine("Starting first cutscene..."));
  AddConsoleLine(world_.Console, StatusLine(std::string(36, '.')));
  running_ = true;
  host.StartFrameTimer();
  return true;
}

// Takes three draws from the shared generator, so with a fixed seed, moving this call changes the
// numbers that later users get.
void GameSession::ResetRun() {
  ResetRunState(world_);
  for (int i = 1; i <= 3; ++i) {
    world_.ScreenEffects.super8LineX[i] = random_.Next(world_.game.GameWidth);
  }
}

void GameSession::LoadStartupMedia(StartupHost& host) {
  // The callback keeps a reference to the host, so the host must live as long as the image cache
  // may report errors.
  images_ = std::make_unique<ImageCache>(world_, *archives_, *device_,
                                         [&host](const std::string& text) { host.ShowErrorBox(text); });
  images_->LoadHolePicture();
  std::string error;
  // A game whose fonts cannot be read still runs; its texts are not drawn.
  if (!LoadFonts(world_, *archives_, *device_, error)) {
    AddConsoleLine(world_.Console, StatusLine(error));
    host.ShowErrorBox(error);
  }
  LoadPermanentImages(world_, *images_);
}

void GameSession::RemoveFolderFiles() {
  RemoveRunningMarker(gameFolder_);
  if (archives_) platform::RemoveFolderTree(archives_->tempFolder());
  tempMade_ = false;
}

void GameSession::CloseDevices(StartupHost& host) {
  // The save service lets go of the audio device first, and the caches are freed while the screen
  // and sound they were built on are still open.
  if (saves_) saves_->SetAudio(nullptr);
  images_.reset();
  sounds_.reset();
  host.CloseScreen(desktop_);
  device_ = nullptr;
  host.CloseSound();
  audio_ = nullptr;
  RemoveFolderFiles();
}

// running_ is true only after Startup has filled the caches and the device, so they are used here
// without null checks. Clearing it first makes a second call do nothing. The script command runs
// before CloseDevices because it still needs the sound output.
void GameSession::Shutdown(StartupHost& host) {
  if (!running_) return;
  running_ = false;
  host.StopFrameTimer();
  world_.view.CharacterCache = CharacterCache{};
  world_.TextMode.rows.clear();
  world_.UnsetWarnings.clear();
  images_->FreeAllImages();
  FreeFonts(world_, *device_);
  sounds_->FreeAllSounds();
  host.ExecuteScriptCommand("seteax (off)");
  CloseDevices(host);
}

void GameSession::QuitAtOnce(StartupHost& host) {
  if (!running_) return;
  running_ = false;
  host.StopFrameTimer();
  CloseDevices(host);
}

}  // namespace quenplay
