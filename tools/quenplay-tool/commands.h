#pragma once
// The subcommands of quenplay-tool. Each takes the arguments after its name and returns the
// process exit code; messages for the user go to stderr.
#include <string>
#include <vector>

namespace quenplaytool {

using Arguments = std::vector<std::string>;

struct Command {
  const char* name;
  const char* usage;  // the arguments after the name
  const char* help;
  int (*run)(const Arguments& arguments);
};

// load GAMEDIR [ENGINE-ARGUMENTS...]
int RunLoad(const Arguments& arguments);
// frames GAMEDIR N OUT.png [--events FILE]
int RunFrames(const Arguments& arguments);

// steps GAMEDIR N [--events FILE] [--seed S] [--print FIELD]...
int RunSteps(const Arguments& arguments);

}  // namespace quenplaytool
