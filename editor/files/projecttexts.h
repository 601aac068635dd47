#pragma once
// The four text files of a project as a whole: written from the tables and trees, read back
// into a fresh project (parse first; the caller swaps the result in only on success).
#include <filesystem>
#include <optional>
#include <string>

#include "editor/files/textlines.h"
#include "editor/model/project.h"
#include "editor/tree/pooltrees.h"

namespace quendrel {

struct ProjectTextFile {
  std::string name;   // file name, for messages (e.g. "Castle.002")
  std::string bytes;  // CP-1252 lines, CR LF
};

struct ProjectTexts {
  ProjectTextFile settings;                 // .001
  ProjectTextFile entities;                 // .002
  ProjectTextFile scripts;                  // .003
  std::optional<ProjectTextFile> languages; // .004, optional on reading
};

// The four files of the project named `project.ProjectName()`.
ProjectTexts WriteProjectTexts(const Project& project, const PoolTrees& trees);

// A project for reading into: the current project's settings and editor state that survive a
// reset, every table empty (allesneu applied, no windows involved), named `projectName`.
Project FreshProject(const Project& current, const std::string& projectName);

// Reads the files in their order into `project` (fresh, see FreshProject) and `trees`. False
// with report.error at the first bad value; project and trees must then be thrown away.
// Stored paths that the reading checks (the game icon) are found relative to `projectDir`.
bool ReadProjectTexts(const ProjectTexts& texts, const std::filesystem::path& projectDir, Project& project,
                      PoolTrees& trees, ReadReport& report);

}  // namespace quendrel
