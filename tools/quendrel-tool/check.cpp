/*
 * Opens a project, checks its scripts and reports the verdict as text and as exit code.
 */
#include <ostream>

#include "editor/checker/checkallscripts.h"
#include "editor/files/filecommands.h"
#include "editor/files/projectcontainer.h"
#include "tools/quendrel-tool/subcommands.h"

namespace quendrel::tool {

int Check(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << "usage: quendrel-tool check IN.adv\n";
    return 1;
  }
  OpenedProject opened;
  std::string error;
  if (!OpenProjectFile(args[0], ProjectNameOf(args[0]), Project{}, opened, error)) {
    err << error << "\n";
    return 1;
  }
  // Notes from opening go to the error stream and don't stop the check, which leaves the output
  // stream to the verdict alone.
  for (const std::string& note : opened.notes) err << note << "\n";
  const ScriptCheckResult result = CheckAllScripts(opened.project);
  out << NoticeOf(result).text << "\n";
  return result.passed ? 0 : 1;
}

}  // namespace quendrel::tool
