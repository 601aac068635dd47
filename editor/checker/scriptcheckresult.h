#pragma once
// The outcome of a script check, ready to print: whether every script passed, and the message
// lines to show (the first error found; nothing when everything passed).
#include <string>
#include <utility>
#include <vector>

namespace quendrel {

struct ScriptCheckResult {
  bool passed = true;
  std::vector<std::string> lines;

  static ScriptCheckResult Passed() { return {}; }
  static ScriptCheckResult Failed(std::string message) { return {false, {std::move(message)}}; }
};

}  // namespace quendrel
