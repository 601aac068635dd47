#pragma once
// Runs the built quenplay-tool steps as a program, for the tests of its fields and events.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/tempdir.h"

namespace toolrun {

struct ToolRun {
  int status = 0;
  std::string out;
  std::string err;
};

// The tool with the arguments (quoted), its stdout and stderr (kept in `dir`).
inline ToolRun Tool(const std::vector<std::string>& arguments, const testsupport::TempDir& dir) {
  std::string command = std::string("'") + QUENPLAY_TOOL_PATH + "' steps";
  for (const std::string& a : arguments) command += " '" + a + "'";
  const std::filesystem::path errors = dir / "stderr.txt";
  command += " 2>'" + errors.string() + "'";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = testsupport::ReadFileBytes(errors);
  return run;
}

}  // namespace toolrun
