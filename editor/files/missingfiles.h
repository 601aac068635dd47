#pragma once
// The check for media files that no longer exist at their recorded paths, and the searches that
// repair them: through the project folder and its subfolders, and through folders the user adds
// in the missing-files dialog. This is the dialog's model: its lists are `missimages` (names),
// `extra` (kind letter and recorded path, index-aligned) and `newfolder` (folders added).
#include <filesystem>
#include <string>
#include <vector>

#include "editor/model/project.h"

namespace quendrel {

struct MissingEntry {
  std::string name;  // the media entry's name (missimages)
  char kind = 'I';   // "I" image, "S" sound, "M" music, "V" video
  std::string path;  // the recorded path (extra, after the kind letter)
};

class MissingFiles {
public:
  // Empties the lists and lists every used media entry (images, sounds, music, videos, each in
  // slot order) whose path names no existing file. Stored paths are resolved as the project's
  // media are (letter case ignored; relative ones against `projectDir`).
  void Collect(const Project& project, const std::filesystem::path& projectDir);

  const std::vector<MissingEntry>& Entries() const { return entries_; }
  const std::vector<std::filesystem::path>& Folders() const { return folders_; }
  int Count() const { return static_cast<int>(entries_.size()); }
  // The counter label: "(" + count + ")".
  std::string CountLabel() const { return std::string(1, '(').append(std::to_string(Count())).append(1, ')'); }

  // Looks in `folder` for the file name of every listed entry, letter case ignored. A found file
  // becomes the path of the first media entry of that kind and name (exact), the entry leaves
  // the lists and the project counts as modified.
  void PerformSearch(Project& project, const std::filesystem::path& folder);
  // PerformSearch in `folder` and in every real folder below it (links are not followed,
  // folders whose names begin with "." are hidden and not entered), in name order.
  void SearchInAdvFolder(Project& project, const std::filesystem::path& folder);
  // The dialog's Add: a folder not added before is listed and searched (without subfolders).
  // False when it was listed already.
  bool AddFolder(Project& project, const std::filesystem::path& folder);

private:
  std::vector<MissingEntry> entries_;
  std::vector<std::filesystem::path> folders_;
};

}  // namespace quendrel
