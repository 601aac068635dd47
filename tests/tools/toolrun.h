#pragma once
// Runs the built quenplay-tool as a program, for the tests of its fields, events and frames.
// Every run gets the test's own folder as its runtime folder: "frames" starts a game, which
// takes the single-instance lock there, and tests running at once must not see each other's.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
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

// The command line that runs the tool with its runtime folder in `runtime`.
inline std::string ToolCommand(const std::filesystem::path& runtime) {
  return "XDG_RUNTIME_DIR='" + runtime.string() + "' '" + QUENPLAY_TOOL_PATH + "'";
}

// The tool with the arguments (quoted, the command first); stdout and stderr together into
// `outFile`, returned in `out`; the exit status.
inline int RunTool(const std::vector<std::string>& arguments, const std::filesystem::path& outFile,
                   std::string& out) {
  std::string command = ToolCommand(outFile.parent_path());
  for (const std::string& a : arguments) command += " '" + a + "'";
  command += " > '" + outFile.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  out = testsupport::ReadFileBytes(outFile);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The tool's steps with the arguments (quoted), its stdout and stderr (kept in `dir`).
inline ToolRun Tool(const std::vector<std::string>& arguments, const testsupport::TempDir& dir) {
  std::string command = ToolCommand(dir.path()) + " steps";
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

// The steps of the game in dir/game with the events of dir/events.txt, then `options`.
inline ToolRun Steps(const testsupport::TempDir& dir, int steps, const std::vector<std::string>& options) {
  std::vector<std::string> arguments = {(dir / "game").string(), std::to_string(steps), "--events",
                                        (dir / "events.txt").string()};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return Tool(arguments, dir);
}

}  // namespace toolrun
