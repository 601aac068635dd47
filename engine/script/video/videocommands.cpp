#include "engine/script/video/videocommands.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/interpreter.h"
#include "engine/script/sound/soundhelpers.h"
#include "platform/fs/barename.h"

namespace quenplay::script {

namespace {

// The file name of the first Movies entry of that name; nothing when there is none.
std::optional<std::string> MovieFile(const World& w, const std::string& name) {
  const int last = w.Movies.names.HighestSlot();
  for (int i = 1; i <= last; ++i) {
    if (w.Movies.names[i] != name) continue;
    std::string ext = w.Movies.exts[i];
    if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
    const std::string bare = platform::ReduceToBareName(name);
    if (bare.empty()) return std::nullopt;
    return bare + "." + ext;
  }
  return std::nullopt;
}

// Arguments first..first+3 as plain integers (no placeholders, no expressions) into the area;
// false at the first that is no integer.
bool AreaArguments(const CommandCall& call, int first, VideoArea& area) {
  int* fields[4] = {&area.x, &area.y, &area.width, &area.height};
  for (int k = 0; k < 4; ++k) {
    const auto value = common::StrToInt(call.Arg(first + k));
    if (!value) return false;
    *fields[k] = *value;
  }
  return true;
}

}  // namespace

CommandResult PlayAviCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  if (CutsceneSkipping(read)) return CommandResult::Continue;
  if (read.view.VideoCountdown > 0) interpreter.ExecuteScriptCommand("stopavi()");
  const std::string name = common::LowerCase(call.Arg(1));
  // Without a rectangle the video covers the whole window (twice the game size for
  // 320-pixel-wide games).
  VideoArea area{0, 0, read.game.ScreenWidth, read.game.ScreenHeight};
  if (!call.Arg(3).empty() && !AreaArguments(call, 3, area)) return CommandResult::Continue;
  w.view.VideoOffset = IntPoint{area.x, area.y};
  const auto file = MovieFile(read, name);
  if (!file) return CommandResult::Continue;

  ScriptHost& host = interpreter.host();
  const std::filesystem::path path = host.UnpackedMovie(*file);
  VideoPlayer* player = host.Video();
  std::string error = "not in the video archive";
  std::optional<double> seconds;
  if (!path.empty() && player != nullptr) {
    error = "no video playback";
    seconds = player->Play(path, area, &error);
  }
  if (!seconds) {
    // Nothing is shown and nothing waits for it.
    host.AddConsoleLine("Video " + *file + " could not be played: " + error);
    return CommandResult::Continue;
  }
  // One second more than the whole seconds of the video; one second when its length is unknown.
  const int countdown = static_cast<int>(std::floor(std::max(0.0, *seconds))) + 1;
  w.view.VideoCountdown = countdown;
  if (common::LowerCase(call.Arg(2)) == "true") {
    interpreter.ExecuteScriptCommand("wait (" + std::to_string(countdown) + ")");
  }
  w.view.VideoCountdown = countdown * 50;
  return CommandResult::Continue;
}

CommandResult StopAviCommand(Interpreter& interpreter, const CommandCall&) {
  World& w = interpreter.world();
  if (w.view.VideoCountdown <= 0) return CommandResult::Continue;
  if (VideoPlayer* player = interpreter.host().Video()) player->Stop();
  w.view.VideoCountdown = 0;
  return CommandResult::Continue;
}

CommandResult PlaySwfCommand(Interpreter& interpreter, const CommandCall&) {
  const World& read = interpreter.world();
  if (CutsceneSkipping(read)) return CommandResult::Continue;
  // No Flash player exists: the movie shown before goes, the new one has ended at once.
  if (read.view.SwfPlaying) interpreter.ExecuteScriptCommand("stopswf ()");
  return CommandResult::Continue;
}

CommandResult StopSwfCommand(Interpreter& interpreter, const CommandCall&) {
  interpreter.world().view.SwfPlaying = false;
  return CommandResult::Continue;
}

CommandResult TestCommand(Interpreter&, const CommandCall&) { return CommandResult::Continue; }

void RegisterVideoCommands(HandlerTable& table) {
  SetHandlerByName(table, "playavi", &PlayAviCommand);
  SetHandlerByName(table, "stopavi", &StopAviCommand);
  SetHandlerByName(table, "playswf", &PlaySwfCommand);
  SetHandlerByName(table, "stopswf", &StopSwfCommand);
  SetHandlerByName(table, "test", &TestCommand);
}

}  // namespace quenplay::script
