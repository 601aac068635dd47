/*
 * Appends each request to the list of its kind, so order is kept within a list but not between
 * commands, blocks and scans.
 */
#include "engine/logic/recordingstepscripts.h"

namespace quenplay {

void RecordingStepScripts::ExecuteScriptCommand(std::string_view line) {
  commands.emplace_back(line);
}

std::string RecordingStepScripts::ExpandText(std::string_view text) { return std::string(text); }

void RecordingStepScripts::QueueScriptBlock(const StringList& script, std::string_view event,
                                            int mode, std::string_view keyword) {
  // The views are copied into strings, since the record may outlive the caller's text.
  queued.push_back(QueuedBlock{script, std::string(event), mode, std::string(keyword)});
}

void RecordingStepScripts::ScanLoopBlocks(int kind, std::string_view text) {
  scans.emplace_back(kind, std::string(text));
}

}  // namespace quenplay
