/*
 * Passes each script call of the step unchanged to one interpreter, so the step itself depends
 * only on the StepScripts interface.
 */
#pragma once
// The logic step's script calls on the engine's script interpreter.
#include "engine/logic/logicservices.h"
#include "engine/script/interpreter.h"

namespace quenplay {

class InterpreterScripts final : public StepScripts {
 public:
  // The interpreter is not owned and must outlive this adapter.
  explicit InterpreterScripts(script::Interpreter& interpreter) : interpreter_(interpreter) {}

  void ExecuteScriptCommand(std::string_view line) override {
    interpreter_.ExecuteScriptCommand(line);
  }
  std::string ExpandText(std::string_view text) override {
    return interpreter_.ExpandText(text);
  }
  void QueueScriptBlock(const StringList& script, std::string_view event, int mode,
                        std::string_view keyword) override {
    interpreter_.QueueScriptBlock(script, event, mode, keyword);
  }
  // Replaces the base class's empty default; without this override the loop blocks' brace cache
  // would not be filled through the step.
  void ScanLoopBlocks(int kind, std::string_view text) override {
    interpreter_.ScanLoopBlocks(kind, text);
  }

 private:
  script::Interpreter& interpreter_;
};

}  // namespace quenplay
