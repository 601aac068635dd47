/*
 * Packs an entity's data, scripts and image files into one exchange archive, and brings them back
 * into a project. On export the images first go into an inner archive held in memory, which then
 * becomes one member of the outer file. On import ReadEntityArchive must run first: it fills the
 * image list and opens the inner archive, and TakeImportedImages works through both, unpacking
 * files and adding them to the Images table and the media tree.
 */
#include "editor/exchange/entityarchive.h"

#include <functional>
#include <system_error>

#include "common/text/lines.h"
#include "common/text/lowercase.h"
#include "editor/pools/mediatables.h"
#include "editor/pools/pooltree.h"
#include "platform/archive/archivewriter.h"
#include "platform/archive/storedarchive.h"
#include "platform/fs/barename.h"
#include "platform/fs/diskname.h"
#include "platform/fs/storedpath.h"

namespace quendrel {

namespace fs = std::filesystem;

void AddImagePath(const Project& p, std::string_view image, std::vector<std::string>& paths) {
  if (image.empty()) return;
  // Slot 0 means that no entry has the name, so such an image adds no path.
  if (const int slot = p.Images.FindExact(common::LowerCase(image))) paths.push_back(p.Images[slot].path);
}

bool WriteEntityArchive(const fs::path& target, const EntityMembers& members, std::string data, std::string scripts,
                        const std::vector<std::string>& imagePaths, const fs::path& projectDir,
                        std::vector<std::string>& missing, std::string* error) {
  // The images under their bare names, the last of one name winning.
  std::vector<std::pair<std::string, fs::path>> files;
  for (const std::string& stored : imagePaths) {
    const std::string name = platform::ReduceToBareName(stored);
    const platform::ResolvedPath found = platform::ResolveStoredPath(stored, projectDir);
    if (name.empty() || !found.found) {
      // One image is often used by many frames, so a path already noted is not listed again.
      bool noted = false;
      for (const std::string& m : missing) noted = noted || m == stored;
      if (!noted) missing.push_back(stored);
      continue;
    }
    bool replaced = false;
    for (auto& [member, file] : files) {
      // Names are compared ignoring case: for "a/Door.png" and then "b/door.png" the archive gets
      // one member, "Door.png", with the content of the second file.
      if (common::SameText(member, name)) {
        file = found.path;
        replaced = true;
      }
    }
    if (!replaced) files.emplace_back(name, found.path);
  }
  platform::StoredArchive images;
  for (const auto& [member, file] : files)
    if (!images.AddFile(file, member, error)) return false;
  std::string imageBytes;
  if (!images.WriteToMemory(imageBytes, error)) return false;

  // Created only once the image archive is complete, so an unreadable image ends the export before
  // the writer exists.
  platform::ArchiveWriter writer(target, platform::Compression::Deflate9);
  if (!writer.AddMemory(members.data, std::move(data), {}, error) ||
      !writer.AddMemory(members.images, std::move(imageBytes), {}, error))
    return false;
  if (members.scripts && !writer.AddMemory(members.scripts, std::move(scripts), {}, error)) return false;
  // The list holds each path as given, also those whose file was not found, so an import can
  // report them as missing. Commit comes last, after every member was added.
  return writer.AddMemory(kImageListMember, common::JoinLines(imagePaths), {}, error) && writer.Commit(error);
}

bool ReadEntityArchive(const fs::path& file, const EntityMembers& members, EntityArchive& out, std::string* error) {
  if (!out.archive.OpenFile(file, error)) return false;
  auto read = [&](const char* name, std::string& bytes, bool needed) {
    const int at = out.archive.FindMember(name);
    // An absent member is an error only when it is needed; otherwise `bytes` stays as it was and
    // the read counts as a success.
    if (at < 0) {
      if (needed && error) *error = platform::FromDiskName(file) + " holds no \"" + name + "\": it is no exchange file of this kind.";
      return !needed;
    }
    return out.archive.ReadMember(at, bytes, {}, error);
  };
  std::string list;
  if (!read(members.data, out.data, true) || (members.scripts && !read(members.scripts, out.scripts, false)) ||
      !read(kImageListMember, list, false))
    return false;
  out.imageList = common::SplitLines(list);
  const int images = out.archive.FindMember(members.images);
  // Without an images member `out.images` stays closed, which TakeImportedImages tests before it
  // searches there.
  return images < 0 || out.images.OpenMember(out.archive, images, error);
}

bool TakeImportedImages(Project& p, TreeModel& media, const std::string& name, const EntityArchive& archive,
                        const fs::path& folder, TakenImages& taken, std::string* error) {
  TreeNode* root = media.RootCount() > kImageMedia ? media.Root(kImageMedia) : nullptr;
  if (!root) return true;
  TreeNode* mediaFolder = nullptr;
  // Searches depth first through all levels and stops at the first folder with the name, so a
  // folder the user moved below another one is still found.
  std::function<void(TreeNode&)> find = [&](TreeNode& node) {
    for (int i = 0; i < node.ChildCount() && !mediaFolder; ++i) {
      TreeNode& child = *node.Child(i);
      if (IsFolder(&child) && common::SameText(child.text, name)) mediaFolder = &child;
      if (!mediaFolder) find(child);
    }
  };
  find(*root);
  if (!mediaFolder) mediaFolder = media.InsertChild(root, 0, name, kFolderNode);

  bool folderMade = false;
  for (const std::string& line : archive.imageList) {
    const std::string fileName = platform::ReduceToBareName(line);
    // Also drops repeated lines of the list: once the first use has added an image, the next one
    // finds it in the pool.
    if (fileName.empty() || FindMediaSlot(p.Images, fileName) >= 0) continue;
    const int member = archive.images.IsOpen() ? archive.images.FindMember(fileName) : -1;
    if (member < 0) {
      taken.missing.push_back(fileName);
      continue;
    }
    // Tested before unpacking, so that no file is written for which the table has no slot. The
    // rest of the list is then left, and the import still succeeds.
    if (p.Images.FirstFree() == 0) {
      taken.full = true;
      break;
    }
    // The folder is made for the first image that is really unpacked; an import that brings
    // nothing new creates none.
    if (!folderMade) {
      std::error_code ec;
      fs::create_directories(folder, ec);
      if (ec) {
        if (error) *error = "Cannot make the folder " + platform::FromDiskName(folder) + ": " + ec.message();
        return false;
      }
      folderMade = true;
    }
    std::vector<std::string> skipped;
    if (!archive.images.Extract({member}, folder, {}, &skipped, error)) return false;
    const fs::path file = folder / platform::ToDiskName(archive.images.Members()[static_cast<size_t>(member)].name);
    const int slot = mediaadd(p, kImageMedia, platform::FromDiskName(file));
    media.InsertChild(mediaFolder, 0, p.Images[slot].name, kImageNode);
    p.ImagesChanged = true;
    ++taken.added;
  }
  // New nodes went in at the front, so the order is restored once at the end, in the folder and,
  // as the folder may be new, among the root's children.
  SortLevel(media, mediaFolder);
  SortLevel(media, root);
  return true;
}

}  // namespace quendrel
