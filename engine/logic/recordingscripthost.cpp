/*
 * Notes commands and queued blocks in two growing lists, executing nothing. The world argument is
 * ignored throughout, and no call here empties a list, so entries pile up across steps.
 */
#include "engine/logic/recordingscripthost.h"

namespace quenplay {

void RecordingScriptHost::ExecuteScriptCommand(World&, const std::string& line) {
  commands.push_back(line);
}

std::string RecordingScriptHost::ExpandText(World&, const std::string& text) { return text; }

void RecordingScriptHost::QueueScriptBlock(World&, const StringList& script,
                                           const std::string& event, int mode,
                                           const std::string& keyword) {
  queued.push_back(QueuedBlock{script, event, mode, keyword});
}

}  // namespace quenplay
