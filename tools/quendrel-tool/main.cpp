// quendrel-tool: the editor's project files, its checker and its builder, run from the
// command line. Usage: quendrel-tool SUBCOMMAND ARGUMENTS...
#include <cstring>
#include <iostream>

#include "tools/quendrel-tool/subcommands.h"

namespace {

using quendrel::tool::Subcommand;

// Both the dispatch in main and the usage text read this table, so a new row is enough to make a
// subcommand runnable and listed. Rows are printed in this order.
constexpr Subcommand kSubcommands[] = {
    {"resave", "IN.adv OUT.adv", "open a project and save it again", quendrel::tool::Resave},
    {"check", "IN.adv", "check the scripts of a project", quendrel::tool::Check},
    {"build", quendrel::tool::kBuildUsage, quendrel::tool::kBuildSummary, quendrel::tool::Build},
    {"builtin-font", "OUT", "write the built-in font archive", quendrel::tool::BuiltInFont},
    {"export-project", "IN.adv OUT.adz", "export a project with its media", quendrel::tool::ExportProject},
    {"import-project", "IN.adz DIR", "import a project into DIR and save it there", quendrel::tool::ImportProject},
    {"export-room", "IN.adv ROOM OUT.adr", "export a room", quendrel::tool::ExportRoom},
    {"import-room", "IN.adv FILE.adr", "import a room into IN.adv and save IN.adv", quendrel::tool::ImportRoom},
    {"export-character", "IN.adv CHAR OUT.adc", "export a character", quendrel::tool::ExportCharacter},
    {"import-character", "IN.adv FILE.adc", "import a character into IN.adv and save IN.adv",
     quendrel::tool::ImportCharacter},
    {"export-dialogues", "IN.adv DIR", "write the dialogue files of a project into DIR", quendrel::tool::ExportDialogues},
};

// The caller picks the stream; both calls in main pass std::cerr, which keeps standard output free
// for what a subcommand writes to its out stream.
void Usage(std::ostream& out) {
  out << "usage: quendrel-tool SUBCOMMAND ARGUMENTS...\n";
  for (const Subcommand& c : kSubcommands) out << "  " << c.name << " " << c.usage << "  " << c.summary << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  // This test comes before argv[1] is compared below.
  if (argc < 2) {
    Usage(std::cerr);
    return 1;
  }
  // Names must match whole and in the same case. The subcommand gets only what follows its name:
  // "resave a.adv b.adv" gives it two arguments, and a bare "resave" an empty list. Its return
  // value becomes the exit code.
  for (const Subcommand& c : kSubcommands)
    if (std::strcmp(argv[1], c.name) == 0) return c.run(quendrel::tool::Arguments(argv + 2, argv + argc), std::cout, std::cerr);
  std::cerr << "quendrel-tool: unknown subcommand \"" << argv[1] << "\"\n";
  Usage(std::cerr);
  return 1;
}
