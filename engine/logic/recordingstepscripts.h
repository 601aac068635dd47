#pragma once
// A script host that runs nothing and records what the logic step asked of it: the command
// lines in order, the blocks it queued and the loop texts it scanned. Texts expand to
// themselves. For tests, benchmarks and runs without the interpreter.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/logic/logicservices.h"

namespace quenplay {

class RecordingStepScripts : public StepScripts {
 public:
  struct QueuedBlock {
    StringList script;
    std::string event;
    int mode = 0;
    std::string keyword;
  };

  void ExecuteScriptCommand(std::string_view line) override;
  std::string ExpandText(std::string_view text) override;
  void QueueScriptBlock(const StringList& script, std::string_view event, int mode,
                        std::string_view keyword) override;
  void ScanLoopBlocks(int kind, std::string_view text) override;

  std::vector<std::string> commands;
  std::vector<QueuedBlock> queued;
  std::vector<std::pair<int, std::string>> scans;  // kind and text of each ScanLoopBlocks
};

}  // namespace quenplay
