/*
 * Packs a project and its media into one nested zip and takes such a zip apart again. Going out,
 * CollectExportMedia turns the media tree into lists of folders and files, and WriteProjectArchive
 * stores those lists. Coming in, UnpackProjectArchive records where each media file goes, and
 * PointAtUnpackedMedia uses that record to rewrite the paths in the project's tables. Nothing is
 * kept between calls: ExportMedia and UnpackedProject carry all that one step hands to the next.
 */
#include "editor/exchange/projectarchive.h"

#include <unistd.h>

#include <map>
#include <system_error>

#include "common/file/atomicfile.h"
#include "common/text/lowercase.h"
#include "editor/pools/mediatables.h"
#include "editor/pools/pooltree.h"
#include "platform/archive/archivereader.h"
#include "platform/archive/archivewriter.h"
#include "platform/archive/storedarchive.h"
#include "platform/fs/barename.h"
#include "platform/fs/diskname.h"
#include "platform/fs/storedpath.h"

namespace quendrel {

namespace fs = std::filesystem;

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  // The size test must come first: with a shorter text the subtraction would wrap around and
  // substr would throw.
  return text.size() >= end.size() && common::SameText(text.substr(text.size() - end.size()), end);
}

// Adds the file to the folder of that name (equal names ignoring case share one), replacing a
// file of the same name taken before in that folder.
void AddToFolder(std::vector<ExportFolder>& folders, std::map<std::string, size_t>& index, const std::string& folder,
                 ExportFolder::File file) {
  // The index holds positions, not pointers, because `folders` may reallocate as it grows. A new
  // key gets the current size, which is the position the push_back below fills. "Birds" followed
  // by "BIRDS" gives the key "birds" twice, so both share one entry, spelled "Birds".
  auto [it, fresh] = index.try_emplace(common::LowerCase(folder), folders.size());
  if (fresh) folders.push_back({folder, {}});
  std::vector<ExportFolder::File>& files = folders[it->second].files;
  for (ExportFolder::File& f : files) {
    if (common::SameText(f.member, file.member)) {
      // Only the source file is exchanged; the member keeps its first spelling and place. "a.png"
      // followed by "A.PNG" leaves one member "a.png" with the second file's content.
      f.file = std::move(file.file);
      return;
    }
  }
  files.push_back(std::move(file));
}

// A folder archive's folder name: it becomes a folder on the machine that unpacks it.
bool UsableFolderName(const std::string& name) {
  // Both forms serve as names: the member is called "<folder>.zip", and unpacking makes a folder
  // of the part before it. UnpackProjectArchive puts both through the same test.
  return platform::IsBareFileName(name) && platform::IsBareFileName(name + ".zip");
}

}  // namespace

ExportMedia CollectExportMedia(const Project& p, const TreeModel& media, const fs::path& projectDir,
                               const std::function<void(const std::string&)>& copying) {
  ExportMedia out;
  for (int kind = 0; kind < kMediaKindCount && kind < media.RootCount(); ++kind) {
    const mediaspeicher& table = p.*kMediaKinds[static_cast<size_t>(kind)].table;
    std::vector<ExportFolder>& folders = out.folders[static_cast<size_t>(kind)];
    // One index per kind, so a folder name used by both images and sounds stays two folders here.
    std::map<std::string, size_t> index;
    // The category's nodes in tree order: each node before its children.
    std::function<void(const TreeNode&)> visit = [&](const TreeNode& node) {
      for (int i = 0; i < node.ChildCount(); ++i) {
        const TreeNode& child = *node.Child(i);
        // Nesting is flattened: a file goes under the text of its direct parent only. A file in
        // "Owls" inside "Birds" lands in "Owls", and "Birds" gets an entry only if it holds files
        // of its own.
        if (IsFolder(&child)) {
          visit(child);
          continue;
        }
        const int slot = table.FindExact(common::LowerCase(child.text));
        if (slot == 0) continue;
        const std::string& stored = table[slot].path;
        const std::string member = platform::ReduceToBareName(stored);
        const platform::ResolvedPath file = platform::ResolveStoredPath(stored, projectDir);
        // A lost file does not stop the export; its stored path is reported and the walk goes on.
        if (member.empty() || !file.found) {
          out.missing.push_back(stored);
          continue;
        }
        if (copying) copying(member);
        AddToFolder(folders, index, node.text, {member, file.path});
      }
    };
    visit(*media.Root(kind));
  }
  return out;
}

bool WriteProjectArchive(const ExportMedia& media, const fs::path& projectFile, const std::string& projectName,
                         const fs::path& iconFile, const fs::path& target,
                         const std::function<void(const KindArchive&)>& packing, std::string* error) {
  bool anyMedia = false;
  for (const auto& folders : media.folders) anyMedia = anyMedia || !folders.empty();
  const std::string adv = projectName + ".adv";
  if (!anyMedia) {
    // Nothing to store: the project file alone, deflated as a project save packs it.
    platform::ArchiveWriter writer(target, platform::Compression::Deflate9);
    // The chain stops at the first failure, so Commit is reached only when every file was added.
    return writer.AddFile(projectFile, adv, error) &&
           (iconFile.empty() || writer.AddFile(iconFile, {}, error)) && writer.Commit(error);
  }
  platform::StoredArchive archive;
  // Commit's callback is told just a member name; this map leads back to the kind's entry. Names
  // not in it, such as the project file's, are passed over. The pointers stay valid because
  // kKindArchives is a constant with static lifetime.
  std::map<std::string, const KindArchive*> kinds;
  for (const KindArchive& k : kKindArchives) {
    // Look up by `kind`, not by position: "sfx.dat" stands second in kKindArchives, but its
    // folders are at index 2.
    const std::vector<ExportFolder>& folders = media.folders[static_cast<size_t>(k.kind)];
    if (folders.empty()) continue;
    platform::StoredArchive* kindArchive = archive.AddArchive(k.member, error);
    if (!kindArchive) return false;
    kinds[k.member] = &k;
    for (const ExportFolder& folder : folders) {
      if (!UsableFolderName(folder.name)) {
        if (error) *error = "The media folder \"" + folder.name + "\" cannot be exported: its name cannot be the name of a folder.";
        return false;
      }
      platform::StoredArchive* folderArchive = kindArchive->AddArchive(folder.name + ".zip", error);
      if (!folderArchive) return false;
      for (const ExportFolder::File& f : folder.files)
        if (!folderArchive->AddFile(f.file, f.member, error)) return false;
    }
  }
  if (!archive.AddFile(projectFile, adv, error)) return false;
  if (!iconFile.empty() && !archive.AddFile(iconFile, {}, error)) return false;
  return archive.Commit(target,
                        [&](const std::string& member) {
                          const auto it = kinds.find(member);
                          if (it != kinds.end() && packing) packing(*it->second);
                        },
                        error);
}

bool UnpackProjectArchive(const fs::path& file, const fs::path& target, UnpackedProject& out,
                          const std::function<void(const KindArchive&)>& unpacking, std::string* error) {
  // Clears what an earlier call left, so its media and notes cannot mix with this archive's.
  out = UnpackedProject{};
  platform::ArchiveReader archive;
  if (!archive.OpenFile(file, error)) return false;
  const auto& members = archive.Members();
  int project = -1, icon = -1;
  std::vector<int> loose;
  // Members are sorted before anything is written, so an archive without a project file fails
  // before the target folder is made.
  for (size_t i = 0; i < members.size(); ++i) {
    const std::string& name = members[i].name;
    if (!platform::IsBareFileName(name)) {
      out.skipped.push_back("Archive member \"" + name + "\" skipped: it is not a bare file name.");
      continue;
    }
    bool isKind = false;
    for (const KindArchive& k : kKindArchives) isKind = isKind || common::SameText(name, k.member);
    if (isKind) continue;
    if (project < 0 && EndsWithIgnoringCase(name, ".adv")) project = static_cast<int>(i);
    if (icon < 0 && EndsWithIgnoringCase(name, ".ico")) icon = static_cast<int>(i);
    // Further ".adv" and ".ico" members are unpacked as well; they are just not the ones chosen.
    loose.push_back(static_cast<int>(i));
  }
  if (project < 0) {
    if (error) *error = platform::FromDiskName(file) + " holds no project file (.adv).";
    return false;
  }
  std::error_code ec;
  fs::create_directories(target, ec);
  if (ec || !fs::is_directory(target, ec)) {
    if (error) *error = "Cannot make the folder " + platform::FromDiskName(target) + ": " + ec.message();
    return false;
  }
  if (!archive.Extract(loose, target, {}, &out.skipped, error)) return false;
  out.projectFile = target / platform::ToDiskName(members[static_cast<size_t>(project)].name);
  if (icon >= 0) out.iconFile = target / platform::ToDiskName(members[static_cast<size_t>(icon)].name);

  for (const KindArchive& k : kKindArchives) {
    const int at = archive.FindMember(k.member);
    // A kind without files has no archive, since WriteProjectArchive leaves it out, so absence is
    // no error.
    if (at < 0) continue;
    if (unpacking) unpacking(k);
    platform::ArchiveReader kindArchive;
    if (!kindArchive.OpenMember(archive, at, error)) return false;
    const auto& folders = kindArchive.Members();
    for (size_t f = 0; f < folders.size(); ++f) {
      const std::string& name = folders[f].name;
      // Cuts four characters before the ending is known: "Birds.zip" gives "Birds", while a name
      // with another ending gives a useless folder that the next test rejects.
      const std::string folder = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
      if (!EndsWithIgnoringCase(name, ".zip") || !platform::IsBareFileName(name) || !platform::IsBareFileName(folder)) {
        out.skipped.push_back("Archive member \"" + std::string(k.member) + "\" / \"" + name +
                              "\" skipped: it is no folder archive with a bare name.");
        continue;
      }
      // The sub-folder must be a folder of its own: a link placed there would lead elsewhere.
      const fs::path sub = target / platform::ToDiskName(folder);
      // symlink_status looks at the link itself, where status would follow it and report a linked
      // folder as a directory.
      const fs::file_status status = fs::symlink_status(sub, ec);
      if (fs::exists(status) && !fs::is_directory(status)) {
        out.skipped.push_back("Folder archive \"" + name + "\" skipped: " + platform::FromDiskName(sub) +
                              " is there already and is no folder.");
        continue;
      }
      // A real folder already there is reused, as happens when two kinds have a pool folder of the
      // same name.
      if (!fs::exists(status) && !fs::create_directory(sub, ec)) {
        if (error) *error = "Cannot make the folder " + platform::FromDiskName(sub) + ": " + ec.message();
        return false;
      }
      platform::ArchiveReader folderArchive;
      if (!folderArchive.OpenMember(kindArchive, static_cast<int>(f), error)) return false;
      std::vector<int> all;
      for (size_t m = 0; m < folderArchive.Members().size(); ++m) {
        const std::string& member = folderArchive.Members()[m].name;
        all.push_back(static_cast<int>(m));
        // Only bare names are recorded, so PointAtUnpackedMedia never gets a path built from any
        // other name.
        if (platform::IsBareFileName(member)) out.media.push_back({k.kind, member, sub / platform::ToDiskName(member)});
      }
      if (!folderArchive.Extract(all, sub, {}, &out.skipped, error)) return false;
    }
  }
  return true;
}

void PointAtUnpackedMedia(Project& p, const UnpackedProject& unpacked) {
  for (const UnpackedMedia& m : unpacked.media) {
    mediaspeicher& table = p.*kMediaKinds.at(static_cast<size_t>(m.kind)).table;
    // Two unpacked files of one kind whose media names match find the same slot, and the later
    // one's path stays.
    const int slot = table.FindExact(common::LowerCase(MediaName(m.fileName)));
    if (slot != 0) table.Edit(slot)->path = platform::FromDiskName(m.path);
  }
  if (!unpacked.iconFile.empty()) p.GameIconFile = platform::FromDiskName(unpacked.iconFile);
}

bool IsFolderReadOnly(const fs::path& folder) {
  // Trying to make a file answers for permissions and read-only disks alike. Any other failure,
  // such as a folder that does not exist, counts as read-only too.
  const fs::path probe = common::CreateTempBeside(folder / "test.tst");
  if (probe.empty()) return true;
  ::unlink(probe.c_str());
  return false;
}

fs::path ImportTargetFolder(const fs::path& archive, const fs::path& fallback) {
  // A plain "game.adz" has an empty parent path; made absolute, it has a real folder to probe.
  const fs::path absolute = fs::absolute(archive);
  const std::string name = absolute.filename().string();
  // The ending is not looked at: "game.adz" gives "game", but "game.backup" gives "game.ba". Names
  // of four characters or fewer stay whole, so the folder name is not cut down to nothing.
  const fs::path folderName = name.size() > 4 ? name.substr(0, name.size() - 4) : name;
  const fs::path base = IsFolderReadOnly(absolute.parent_path()) ? fallback : absolute.parent_path();
  return base / folderName;
}

}  // namespace quendrel
