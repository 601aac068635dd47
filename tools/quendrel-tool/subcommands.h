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

// check IN.adv: the script check of a project; prints its message, exit 0 when every script
// passed.
int Check(const Arguments& args, std::ostream& out, std::ostream& err);

// build IN.adv GAMEDIR/NAME: builds the game with the editor's builder, the executable at
// GAMEDIR/NAME; as the editor's build does, it saves the project first (IN.adv is rewritten).
// The target is checked before anything is written; folders of GAMEDIR that do not exist are
// made, and taken away again when the build fails. Exit 0 only when the game was created.
int Build(const Arguments& args, std::ostream& out, std::ostream& err);
inline constexpr char kBuildUsage[] = "IN.adv GAMEDIR/NAME";
inline constexpr char kBuildSummary[] = "build the game of a project (saves the project first)";

// builtin-font OUT: writes the built-in font archive (the install's font.dat).
int BuiltInFont(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace quendrel::tool
