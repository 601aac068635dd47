/*
 * Turns the effects a caller asks of its host into text entries in call order, so a test can
 * compare the whole sequence with an expected list. FrameRate only answers from a field and leaves
 * no entry.
 */
#pragma once
// An InputHost that notes every call ("run stopavi()", "save 3", "pause", "close" ...).
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/inputhost.h"

namespace inputtest {

class RecordingInputHost final : public quenplay::InputHost {
 public:
  void ExecuteScriptCommand(std::string_view line) override {
    calls.push_back("run " + std::string(line));
  }
  void SaveGame(int slot) override { calls.push_back("save " + std::to_string(slot)); }
  void LoadGame(int slot) override { calls.push_back("load " + std::to_string(slot)); }
  void PauseSound() override { calls.push_back("pause"); }
  void ResumeSound() override { calls.push_back("resume"); }
  void StopSound(quenplay::SoundHandle sound) override {
    // A handle that tests false leaves no entry.
    if (sound) calls.push_back("stop " + std::to_string(sound.id));
  }
  void CloseGame() override { calls.push_back("close"); }
  int FrameRate() override { return frameRate; }

  std::vector<std::string> calls;
  // A test may set this before the call that asks for it.
  int frameRate = 60;
};

}  // namespace inputtest
