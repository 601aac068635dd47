/*
 * Turns the interpreter's requests into calls on the session's services. Requests for images,
 * sounds, archives, saves and the graphics device fetch the service from the session at the moment
 * of the call, and do nothing or give an empty path when the session has none. The pointer
 * handlers are lent from outside instead, and their requests are dropped while none are set.
 */
#include "engine/app/sessionscripthost.h"

#include <chrono>
#include <ctime>

#include "engine/input/pointerinput.h"
#include "engine/media/imagecache.h"
#include "engine/media/mediaarchives.h"
#include "engine/media/soundcache.h"
#include "engine/render/rendercontext.h"
#include "engine/render/rendertargets.h"
#include "engine/saves/savegames.h"
#include "engine/startup/gamesession.h"
#include "engine/world/console.h"
#include "engine/world/world.h"
#include "platform/fs/storedpath.h"

namespace quenplay {

void SessionScriptHost::AddConsoleLine(const std::string& text) {
  // The qualified name is needed: inside the class the member of the same name hides the free
  // function.
  quenplay::AddConsoleLine(session_.world().Console, text);
}

void SessionScriptHost::PointerMoved(int x, int y) {
  if (pointer_ != nullptr) pointer_->MouseMove(x, y);
}

void SessionScriptHost::RepeatClick() {
  if (pointer_ != nullptr) pointer_->Nochmal();
}

void SessionScriptHost::LoadImage(const std::string& name) {
  if (ImageCache* images = session_.images()) images->loadimage(name);
}

void SessionScriptHost::LoadSound(const std::string& name, int mode) {
  if (SoundCache* sounds = session_.sounds()) sounds->loadsound(name, mode);
}

platform::AudioDevice* SessionScriptHost::Audio() { return session_.audio(); }

std::filesystem::path SessionScriptHost::UnpackedSound(const std::string& file) {
  MediaArchives* archives = session_.archives();
  if (archives == nullptr) return {};
  // An empty path is also the answer when Unpacked gives none, so callers have a single failure
  // value to test for.
  return archives->Unpacked("sfx.dat", file).value_or(std::filesystem::path());
}

std::filesystem::path SessionScriptHost::MusicFile(const std::string& file) {
  MediaArchives* archives = session_.archives();
  if (archives == nullptr) return {};
  const std::filesystem::path temp = archives->tempFolder();
  // Without a match the plain joined path is returned, so a non-empty result does not prove that
  // the file exists.
  return platform::FindFileInFolder(temp, file).value_or(temp / file);
}

std::filesystem::path SessionScriptHost::UnpackedMovie(const std::string& file) {
  MediaArchives* archives = session_.archives();
  if (archives == nullptr) return {};
  return archives->Unpacked("movie.dat", file).value_or(std::filesystem::path());
}

void SessionScriptHost::MakeEffectTargets(std::string_view effect) {
  if (platform::GraphicsDevice* device = session_.device()) {
    MakeTargetsForEffect(session_.world(), *device, effect);
  }
}

void SessionScriptHost::MakeMirrorTargets() {
  if (platform::GraphicsDevice* device = session_.device()) {
    MakeTargets(session_.world(), *device, TargetGroup::Mirrors);
  }
}

void SessionScriptHost::CaptureRoomPicture() {
  platform::GraphicsDevice* device = session_.device();
  if (device == nullptr) return;
  RenderContext context(session_.world(), *device);
  // May be null; only a missing graphics device stops the capture.
  context.images = session_.images();
  CaptureFadeSnapshot(context);
}

void SessionScriptHost::SaveGame(int slot) {
  if (SaveGames* saves = session_.saves()) saves->SaveGame(slot);
}

void SessionScriptHost::LoadGame(int slot) {
  if (SaveGames* saves = session_.saves()) saves->LoadGame(slot);
}

script::LocalTime SessionScriptHost::Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // localtime_r gives whole seconds only, so the part below a second is taken from the clock and
  // added back. For example 13:30:15.25 becomes 46800 + 1800 + 15 + 0.25 = 48615.25.
  const double fraction =
      std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds)).count();
  script::LocalTime time;
  // std::tm counts years from 1900 and months from 0.
  time.year = local.tm_year + 1900;
  time.month = local.tm_mon + 1;
  time.day = local.tm_mday;
  time.secondsOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
  // A leap second can make tm_sec 60, and 23:59:60 would then give 86400; the cap keeps the value
  // inside the day.
  if (time.secondsOfDay >= 86400.0) time.secondsOfDay = 86399.999;
  return time;
}

int SessionScriptHost::Random(int range) { return session_.random().Next(range); }

}  // namespace quenplay
