/*
 * Carries project texts between an archive file and memory. ReadProjectContainer and
 * WriteProjectContainer deal only with the archive and its members; OpenProjectFile and
 * SaveProjectFile add the step between texts and model. Members are chosen by extension, so the
 * rest of their name need not match the project. An open never changes the current project: the
 * result builds up in OpenedProject, which the caller takes over only after true.
 */
#include "editor/files/projectcontainer.h"

#include "platform/archive/archivereader.h"
#include "platform/archive/archivewriter.h"
#include "platform/fs/barename.h"
#include "platform/fs/diskname.h"

namespace quendrel {

namespace {

// The first member with a bare name matching the extension; false when there is none.
bool ReadMember(const platform::ArchiveReader& archive, const std::string& ext, std::optional<ProjectTextFile>& out,
                std::string& error) {
  for (int index : archive.MatchMembers("*" + ext)) {
    const platform::ArchiveMember& member = archive.Members()[static_cast<size_t>(index)];
    // Passed over without a word here, since ReadProjectContainer has already made a note of such
    // members.
    if (!platform::IsBareFileName(member.name)) continue;
    ProjectTextFile file{member.name, {}};
    std::string why;
    if (!archive.ReadMember(index, file.bytes, {}, &why)) {
      error = "The member " + member.name + " cannot be read: " + why;
      return false;
    }
    out = std::move(file);
    return true;
  }
  // Finding no member is not an error at this level: out stays empty and the caller decides
  // whether the file is required.
  return true;
}

}  // namespace

bool ReadProjectContainer(const std::filesystem::path& file, ProjectTexts& texts, std::vector<std::string>& notes,
                          std::string& error) {
  const std::string shown = platform::FromDiskName(file);
  platform::ArchiveReader archive;
  std::string why;
  if (!archive.OpenFile(file, &why)) {
    error = "The project " + shown + " cannot be opened: " + why;
    return false;
  }
  for (const platform::ArchiveMember& member : archive.Members())
    if (!platform::IsBareFileName(member.name))
      notes.push_back("The member \"" + member.name + "\" of " + shown + " is not a bare file name; it is left out.");
  std::optional<ProjectTextFile> found[4];
  const char* exts[] = {".001", ".002", ".003", ".004"};
  for (int i = 0; i < 4; ++i) {
    if (!ReadMember(archive, exts[i], found[i], why)) {
      error = "The project " + shown + " cannot be opened: " + why;
      return false;
    }
    // Only the language file, index 3, may be absent; texts.languages then stays empty. The check
    // also makes the three dereferences below valid.
    if (i < 3 && !found[i]) {
      error = "The project " + shown + " cannot be opened: it holds no " + exts[i] + " file.";
      return false;
    }
  }
  texts.settings = std::move(*found[0]);
  texts.entities = std::move(*found[1]);
  texts.scripts = std::move(*found[2]);
  texts.languages = std::move(found[3]);
  return true;
}

bool WriteProjectContainer(const std::filesystem::path& file, const ProjectTexts& texts, std::string& error) {
  // The container at this path is replaced only by Commit, so returning early after a failed
  // member leaves the old one as it was.
  platform::ArchiveWriter writer(file, platform::Compression::Deflate9);
  std::string why;
  // Without a language file the last pointer is null and the loop skips it.
  for (const ProjectTextFile* f : {&texts.settings, &texts.entities, &texts.scripts, texts.languages ? &*texts.languages : nullptr}) {
    if (f && !writer.AddMemory(f->name, f->bytes, std::nullopt, &why)) {
      error = "The project cannot be saved as " + platform::FromDiskName(file) + ": " + why;
      return false;
    }
  }
  if (!writer.Commit(&why)) {
    error = "The project cannot be saved as " + platform::FromDiskName(file) + ": " + why;
    return false;
  }
  return true;
}

bool OpenProjectFile(const std::filesystem::path& file, const std::string& projectName, const Project& current,
                     OpenedProject& opened, std::string& error) {
  ProjectTexts texts;
  if (!ReadProjectContainer(file, texts, opened.notes, error)) return false;
  // Has to come before the texts are read, because the readers fill tables from slot 1 and expect
  // an empty project.
  opened.project = FreshProject(current, projectName);
  ReadReport report;
  // After a failure here opened may be partly filled, so the caller must not use its project or
  // trees.
  if (!ReadProjectTexts(texts, file.parent_path(), opened.project, opened.trees, report)) {
    error = "The project " + platform::FromDiskName(file) + " cannot be opened: " + report.error;
    return false;
  }
  // The archive's own notes come first, then those from reading the texts.
  opened.notes.insert(opened.notes.end(), report.notes.begin(), report.notes.end());
  return true;
}

bool SaveProjectFile(const Project& project, const PoolTrees& trees, const std::filesystem::path& file,
                     std::string& error) {
  // Only writes the container: the project is const, so its modified flag stays as it is, and no
  // backup is made.
  return WriteProjectContainer(file, WriteProjectTexts(project, trees), error);
}

}  // namespace quendrel
