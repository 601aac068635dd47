/*
 * Lists media entries whose file is gone and points them at a file of the same bare name found
 * elsewhere. Collect starts the list afresh, and each search then shrinks it. PerformSearch does
 * the matching for one folder, while SearchInAdvFolder and AddFolder only decide which folders it
 * sees. An entry remembers its table by kind letter and its media by name, so it holds no pointer
 * into the project.
 */
#include "editor/files/missingfiles.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "common/text/lowercase.h"
#include "editor/files/storedpath.h"
#include "platform/fs/barename.h"
#include "platform/fs/diskname.h"

namespace quendrel {

namespace {

struct Kind {
  char letter;
  mediaspeicher Project::*table;
};
// The order here is also the order in which Collect lists the kinds.
constexpr Kind kKinds[] = {{'I', &Project::Images}, {'S', &Project::Sounds}, {'M', &Project::Music}, {'V', &Project::Movies}};

mediaspeicher& TableOf(Project& p, char letter) {
  for (const Kind& k : kKinds)
    if (k.letter == letter) return p.*k.table;
  return p.Images;
}

// The regular files directly in a folder by their lower-cased CP-1252 names. Of several names
// equal but for letter case, each lookup prefers the exact spelling, else the smallest name.
class FolderIndex {
public:
  explicit FolderIndex(const std::filesystem::path& folder) {
    std::error_code ec;
    // With the error code a folder that is absent or unreadable ends the loop instead of throwing,
    // and the index stays empty or partial.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      // A separate code, so that a failed check on one file does not end the walk through the
      // folder.
      std::error_code sec;
      if (!it->is_regular_file(sec)) continue;
      const std::string name = platform::FromDiskName(it->path().filename());
      files_[common::LowerCase(name)].push_back({name, it->path()});
    }
    // Directory order is arbitrary; sorting makes the first file of each list the smallest name.
    for (auto& [key, list] : files_)
      std::sort(list.begin(), list.end(), [](const File& a, const File& b) { return a.name < b.name; });
  }
  const std::filesystem::path* Find(const std::string& name) const {
    auto it = files_.find(common::LowerCase(name));
    if (it == files_.end()) return nullptr;
    // With "Logo.bmp" and "logo.BMP" present, "logo.BMP" finds itself, while "LOGO.BMP" matches
    // neither exactly and gets "Logo.bmp", as "L" sorts before "l".
    for (const File& f : it->second)
      if (f.name == name) return &f.path;
    return &it->second.front().path;
  }
  bool Empty() const { return files_.empty(); }

private:
  struct File {
    std::string name;
    std::filesystem::path path;
  };
  std::map<std::string, std::vector<File>> files_;
};

}  // namespace

void MissingFiles::Collect(const Project& p, const std::filesystem::path& projectDir) {
  entries_.clear();
  // Forgetting the added folders lets the user add the same one again for the new list.
  folders_.clear();
  for (const Kind& k : kKinds) {
    (p.*k.table).ForEachUsed([&](int, const MediaEntry& e) {
      if (!StoredFileExists(e.path, projectDir)) entries_.push_back({e.name, k.letter, e.path});
    });
  }
}

void MissingFiles::PerformSearch(Project& p, const std::filesystem::path& folder) {
  if (entries_.empty()) return;
  const FolderIndex index(folder);
  if (index.Empty()) return;
  std::vector<MissingEntry> still;
  for (MissingEntry& e : entries_) {
    // The recorded folder plays no part in the match. A path that yields no bare name can match
    // nothing and stays listed.
    const std::string fileName = platform::ReduceToBareName(e.path);
    const std::filesystem::path* found = fileName.empty() ? nullptr : index.Find(fileName);
    if (!found) {
      still.push_back(std::move(e));
      continue;
    }
    p.ProjectModified = true;
    mediaspeicher& table = TableOf(p, e.kind);
    // When the table has no entry of that name any more, no path is changed and the entry just
    // leaves the list.
    if (int slot = table.FindExact(e.name)) table.Edit(slot)->path = platform::FromDiskName(*found);
  }
  entries_ = std::move(still);
}

void MissingFiles::SearchInAdvFolder(Project& p, const std::filesystem::path& folder) {
  // The folder itself comes before its subfolders, and found entries leave the list, so a file
  // here wins over one of the same name further down.
  PerformSearch(p, folder);
  std::vector<std::filesystem::path> subfolders;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code sec;
    // The link test is needed because is_directory follows links, and a link to a parent folder
    // would make the recursion endless.
    if (it->is_symlink(sec) || !it->is_directory(sec)) continue;
    if (it->path().filename().string().rfind('.', 0) == 0) continue;
    subfolders.push_back(it->path());
  }
  // Sorted so that the same subfolder wins each time when several hold the file.
  std::sort(subfolders.begin(), subfolders.end());
  for (const auto& sub : subfolders) {
    if (entries_.empty()) return;
    SearchInAdvFolder(p, sub);
  }
}

bool MissingFiles::AddFolder(Project& p, const std::filesystem::path& folder) {
  if (std::find(folders_.begin(), folders_.end(), folder) != folders_.end()) return false;
  folders_.push_back(folder);
  PerformSearch(p, folder);
  return true;
}

}  // namespace quendrel
