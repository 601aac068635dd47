// quenplay-tool: runs parts of the engine headless, for tests and for looking into a built game.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/quenplay-tool/commands.h"

namespace {

// The one list behind both lookup and help; each usage string here is display text, and the run
// function does its own parsing of the arguments.
const quenplaytool::Command kCommands[] = {
    {"load", "GAMEDIR [ENGINE-ARGUMENTS...]",
     "reads the game data of a game folder; prints the console lines and the tables' sizes",
     quenplaytool::RunLoad},
    {"steps", "GAMEDIR N [--events FILE] [--seed S] [--print FIELD]... [--trace] [-- ENGINE-SWITCHES...]",
     "runs N logic steps headless with the pointer and key events of FILE; prints the fields",
     quenplaytool::RunSteps},
    {"frames", "GAMEDIR N OUT.png [--events FILE] [--at K FILE.png]...",
     "runs N frames on a hidden screen and writes the last picture (and that of each frame K) as a PNG file",
     quenplaytool::RunFrames},
};

// Returns 2 so that main can end with it directly; RunLoad also uses 2 for wrong usage and 1 for a
// failed load.
int Usage() {
  std::fprintf(stderr, "usage: quenplay-tool COMMAND [ARGUMENTS...]\n\ncommands:\n");
  for (const auto& command : kCommands) {
    std::fprintf(stderr, "  %s %s\n      %s\n", command.name, command.usage, command.help);
  }
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  for (const auto& command : kCommands) {
    if (std::strcmp(argv[1], command.name) == 0) {
      // The command sees its arguments from index 0, without the program's or its own name: "load
      // DIR" arrives as one element, DIR.
      return command.run(quenplaytool::Arguments(argv + 2, argv + argc));
    }
  }
  std::fprintf(stderr, "quenplay-tool: unknown command \"%s\"\n", argv[1]);
  return Usage();
}
