/*
 * Replaces the engine with a log: a noted call becomes one text of its name and arguments,
 * separated by spaces and kept in call order. Loading, saving and quitting do nothing more, while
 * the file queries also answer from fields. Console lines go to their own list, and Random leaves
 * no note.
 */
#include "engine/script/scripthost.h"

namespace quenplay::script {

void RecordingScriptHost::AddConsoleLine(const std::string& text) { console.push_back(text); }

void RecordingScriptHost::PointerMoved(int x, int y) {
  calls.push_back("PointerMoved " + std::to_string(x) + " " + std::to_string(y));
}

void RecordingScriptHost::RepeatClick() { calls.push_back("RepeatClick"); }

void RecordingScriptHost::LoadImage(const std::string& name) {
  calls.push_back("LoadImage " + name);
}

void RecordingScriptHost::LoadSound(const std::string& name, int mode) {
  calls.push_back("LoadSound " + name + " " + std::to_string(mode));
  // The hook is optional, and calling an empty std::function would throw.
  if (loadSound) loadSound(name, mode);
}

std::filesystem::path RecordingScriptHost::UnpackedSound(const std::string& file) {
  calls.push_back("UnpackedSound " + file);
  // Names must match exactly, letter case included; the first of several equal entries wins.
  for (const auto& [name, path] : soundFiles) {
    if (name == file) return path;
  }
  return {};
}

std::filesystem::path RecordingScriptHost::MusicFile(const std::string& file) {
  calls.push_back("MusicFile " + file);
  // The path is joined without checking that the file exists.
  return musicFolder.empty() ? std::filesystem::path() : musicFolder / file;
}

std::filesystem::path RecordingScriptHost::UnpackedMovie(const std::string& file) {
  calls.push_back("UnpackedMovie " + file);
  for (const auto& [name, path] : movieFiles) {
    if (name == file) return path;
  }
  return {};
}

void RecordingScriptHost::MakeEffectTargets(std::string_view effect) {
  calls.push_back("MakeEffectTargets " + std::string(effect));
}

void RecordingScriptHost::SaveGame(int slot) {
  calls.push_back("SaveGame " + std::to_string(slot));
}

void RecordingScriptHost::LoadGame(int slot) {
  calls.push_back("LoadGame " + std::to_string(slot));
}

void RecordingScriptHost::Quit() { calls.push_back("Quit"); }

void RecordingScriptHost::MakeMirrorTargets() { calls.push_back("MakeMirrorTargets"); }

void RecordingScriptHost::CaptureRoomPicture() { calls.push_back("CaptureRoomPicture"); }

int RecordingScriptHost::Random(int range) {
  // Keeps the upper bound below from going negative and leaves the generator untouched. A range of
  // 2 gives 0 or 1.
  if (range <= 1) return 0;
  return std::uniform_int_distribution<int>(0, range - 1)(random_);
}

void RecordingScriptHost::MoveSystemPointer(int x, int y) {
  // SystemPointer then answers with the new position.
  pointer = IntPoint{x, y};
  calls.push_back("MoveSystemPointer " + std::to_string(x) + " " + std::to_string(y));
}

}  // namespace quenplay::script
