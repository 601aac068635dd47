/*
 * Reads a project into memory and writes it out again under a second path, together with the trees
 * that came with it. Notes from opening are printed without failing the run, while a failed open
 * or save prints its reason and returns 1.
 */
#include <ostream>

#include "editor/files/filecommands.h"
#include "editor/files/projectcontainer.h"
#include "tools/quendrel-tool/subcommands.h"

namespace quendrel::tool {

int Resave(const Arguments& args, std::ostream&, std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: quendrel-tool resave IN.adv OUT.adv\n";
    return 1;
  }
  const std::filesystem::path in = args[0], out = args[1];
  OpenedProject opened;
  std::string error;
  if (!OpenProjectFile(in, ProjectNameOf(in), Project{}, opened, error)) {
    err << error << "\n";
    return 1;
  }
  for (const std::string& note : opened.notes) err << note << "\n";
  // The members are named after the new container, as Save as names them.
  opened.project.gamesetup.projectname = ProjectNameOf(out);
  if (!SaveProjectFile(opened.project, opened.trees, out, error)) {
    err << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quendrel::tool
