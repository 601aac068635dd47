#pragma once
// A script host that runs nothing and records what the logic step asked of it: the command
// lines in order and the blocks it queued. Texts expand to themselves. For tests, benchmarks
// and runs without the interpreter.
#include <string>
#include <vector>

#include "engine/logic/logicservices.h"

namespace quenplay {

class RecordingScriptHost : public ScriptHost {
 public:
  struct QueuedBlock {
    StringList script;
    std::string event;
    int mode = 0;
    std::string keyword;
  };

  void ExecuteScriptCommand(World& world, const std::string& line) override;
  std::string ExpandText(World& world, const std::string& text) override;
  void QueueScriptBlock(World& world, const StringList& script, const std::string& event,
                        int mode, const std::string& keyword) override;

  std::vector<std::string> commands;
  std::vector<QueuedBlock> queued;
};

}  // namespace quenplay
