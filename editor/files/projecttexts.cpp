/*
 * Turns a project into the bytes of its four text files and fills a project from such bytes.
 * FreshProject supplies the emptied target that ReadProjectTexts expects. The settings are read
 * first because the version found there is handed on to the entity reader.
 */
#include "editor/files/projecttexts.h"

#include "editor/files/entityreader.h"
#include "editor/files/entitywriter.h"
#include "editor/files/languagefile.h"
#include "editor/files/projectheader.h"
#include "editor/files/scriptfile.h"
#include "editor/files/settingsreader.h"
#include "editor/files/settingswriter.h"
#include "editor/model/allesneu.h"

namespace quendrel {

ProjectTexts WriteProjectTexts(const Project& project, const PoolTrees& trees) {
  const std::string& name = project.ProjectName();
  ProjectTexts t;
  t.settings = {name + std::string(kSettingsExt), WriteSettingsFile(project, trees)};
  t.entities = {name + std::string(kEntityExt), WriteEntityFile(project)};
  t.scripts = {name + std::string(kScriptExt), WriteScriptFile(project)};
  t.languages = ProjectTextFile{name + std::string(kLanguageExt), WriteLanguageFile(project)};
  return t;
}

Project FreshProject(const Project& current, const std::string& projectName) {
  Project fresh;
  // The casts assign just these two base-class parts of `current`, not the whole project.
  static_cast<ProjectVariables&>(fresh) = current;
  static_cast<EditorSession&>(fresh) = current;
  fresh.gamesetup = current.gamesetup;
  fresh.commandlist = current.commandlist;
  fresh.CompletionLists = current.CompletionLists;
  // Runs after the copies, so whatever it resets wins over the values taken from `current`.
  allesneu(fresh, projectName, nullptr);
  return fresh;
}

bool ReadProjectTexts(const ProjectTexts& t, const std::filesystem::path& projectDir, Project& project,
                      PoolTrees& trees, ReadReport& report) {
  int version = 0;
  // The `||` chain stops at the first reader that fails, leaving `project` and `trees` partly
  // filled.
  if (!ReadSettingsFile(t.settings.bytes, t.settings.name, projectDir, project, trees, version, report) ||
      !ReadEntityFile(t.entities.bytes, t.entities.name, version, project, report) ||
      !ReadScriptFile(t.scripts.bytes, t.scripts.name, project, report))
    return false;
  if (t.languages) return ReadLanguageFile(t.languages->bytes, t.languages->name, project, report);
  // A project without a language text still reads successfully.
  project.CompletionLists[kLanguageWords].Sort();
  return true;
}

}  // namespace quendrel
