#pragma once
// Runs a program with its arguments (no shell: the arguments reach it as they are), its output
// discarded, and waits for it.
#include <string>
#include <vector>

namespace platform {

// True when the program (argv[0], looked up on PATH) ran and exited with 0.
bool RunQuietly(const std::vector<std::string>& argv);

}  // namespace platform
