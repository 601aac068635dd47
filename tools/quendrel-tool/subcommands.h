#pragma once
// The subcommands of quendrel-tool. Each takes its own arguments (after the subcommand's name),
// writes what it has to say to `out` and its errors to `err`, and returns the exit code.
#include <iosfwd>
#include <string>
#include <vector>

namespace quendrel::tool {

using Arguments = std::vector<std::string>;

struct Subcommand {
  const char* name;
  const char* usage;  // the arguments, for the usage text
  const char* summary;
  int (*run)(const Arguments& args, std::ostream& out, std::ostream& err);
};

// resave IN.adv OUT.adv: opens a project with the project reader and saves it with the writer.
int Resave(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace quendrel::tool
