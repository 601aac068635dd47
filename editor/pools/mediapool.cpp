/*
 * Runs the media pool's commands, keeping the media tables in step with the tree. Insert asks the
 * host for files and passes them to AddFiles, which checks every file, stores it in its kind's
 * table and adds a node under the selected folder or the kind's root. Delete goes the other way
 * and then sweeps out entries that no node shows. After a click or a delete the selection is sent
 * to the preview through PreviewRequest, with "free" for a folder.
 */
#include "editor/pools/mediapool.h"

#include <unordered_set>

#include "common/text/lowercase.h"
#include "editor/pools/entityrename.h"
#include "editor/texts/uitexts.h"
#include "platform/fs/diskname.h"
#include "platform/image/pngcodec.h"

namespace quendrel {

namespace {

bool HasPngExtension(std::string_view path) {
  const size_t dot = path.find_last_of('.');
  // A separator after the last dot means the dot belongs to a folder name, so "shots.png/readme"
  // has no extension.
  return dot != std::string_view::npos && path.find_first_of("\\/", dot) == std::string_view::npos &&
         common::SameText(path.substr(dot + 1), "png");
}

// Colour types 4 (grey with alpha) and 6 (truecolour with alpha).
bool PngHasAlphaChannel(const std::filesystem::path& file) {
  const int type = platform::PngColourTypeOfFile(file);
  return type == 4 || type == 6;
}

// Deletes by node text at every depth, so it has to run while the subtree is still in the tree.
void DeleteEntriesBelow(Project& p, const TreeNode& node, int kind) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    const TreeNode& child = *node.Child(i);
    if (IsFolder(&child))
      DeleteEntriesBelow(p, child, kind);
    else
      mediadelete(p, kind, child.text);
  }
}

}  // namespace

TreeNode* MediaPool::Insert(int kind) {
  if (kind < 0 || kind >= kMediaKindCount) return nullptr;
  const MediaKindInfo& k = kMediaKinds[static_cast<size_t>(kind)];
  // Checked before the dialog, so nobody picks files for a table that has no room.
  if ((p_.*k.table).FirstFree() == 0) {
    host_.ShowError(GetLangText(k.fullText));
    return nullptr;
  }
  const std::vector<std::filesystem::path> files = host_.ChooseMediaFiles(GetLangText(k.titleText), k.filter);
  if (files.empty()) return nullptr;
  return AddFiles(kind, files);
}

TreeNode* MediaPool::AddFiles(int kind, const std::vector<std::filesystem::path>& files) {
  if (kind < 0 || kind >= kMediaKindCount || tree_.RootCount() <= kind) return nullptr;
  const MediaKindInfo& k = kMediaKinds[static_cast<size_t>(kind)];
  mediaspeicher& table = p_.*k.table;
  TreeNode* folder = nullptr;
  for (const std::filesystem::path& file : files) {
    // Checked again for each file, as every addition takes a slot. Files added before the table
    // filled up stay, and the steps after the loop still run for them.
    if (table.FirstFree() == 0) {
      host_.ShowError(GetLangText(k.fullText));
      break;
    }
    const std::string path = platform::FromDiskName(file);
    // Applies to images with a png extension; a file of another type is passed on without this
    // test. A refused file is skipped and the rest continue.
    if (kind == kImageMedia && HasPngExtension(path) && !PngHasAlphaChannel(file)) {
      host_.ShowError(GetLangText(381));
      continue;
    }
    const std::string name = MediaName(path);
    // A file already in the table is reported and skipped, so it gets no second node.
    if (FindMediaSlot(table, path) >= 0) {
      const std::string text = name + " " + GetLangText(147);
      if (kind == kVideoMedia)
        host_.ShowInformation(text);
      else
        host_.ShowError(text);
      continue;
    }
    p_.*k.changed = true;
    mediaadd(p_, kind, path);
    // The selection does not change inside the loop, so all files of one call land in the same
    // folder.
    TreeNode* selected = tree_.Selected();
    if (selected && NodeCategoryIndex(tree_, selected) == kind)
      folder = IsFolder(selected) ? selected : selected->Parent();
    else
      folder = tree_.Root(kind);
    tree_.InsertChild(folder, folder->ChildCount(), name, k.image);
    p_.ProjectModified = true;
  }
  // Still null when no file was added; the tree and its selection are then unchanged.
  if (!folder) return nullptr;
  host_.RefreshStatusBar();
  SortLevel(tree_, folder);
  // Selects the first node of the sorted level, which need not be one of the added files. It
  // exists because at least one node was just inserted.
  tree_.Select(folder->Child(0));
  return folder;
}

TreeNode* MediaPool::NewFolder() {
  TreeNode* folder = AddNewFolder(tree_, p_.MediaFolderCounter);
  if (folder) p_.ProjectModified = true;
  return folder;
}

void MediaPool::RouteToPreview() {
  const TreeNode* node = tree_.Selected();
  // With nothing selected the previous request stays in place.
  if (node) p_.PreviewRequest = IsFolder(node) ? std::string("free") : node->text;
}

void MediaPool::Click() {
  SortBelowRoots(tree_);
  RouteToPreview();
}

bool MediaPool::DoubleClick() {
  const TreeNode* node = tree_.Selected();
  if (!node) return false;
  if (IsFolder(node)) return node->Depth() == 1 && node->ChildCount() == 0;
  if (!host_.IsWindowOpen(PoolWindow::Preview)) host_.OpenWindow(PoolWindow::Preview);
  // Asked again after opening, so a window that was just opened comes to the front as well.
  if (host_.IsWindowOpen(PoolWindow::Preview)) host_.BringToFront(PoolWindow::Preview);
  return false;
}

bool MediaPool::Delete() {
  TreeNode* node = tree_.Selected();
  if (!node || node->Depth() == 0) return false;
  const int kind = NodeCategoryIndex(tree_, node);
  if (kind >= kMediaKindCount) return false;
  if (!IsFolder(node)) {
    if (!p_.SilentDelete && !host_.Confirm(GetLangText(137) + " " + node->text + " " + GetLangText(138))) return false;
    mediadelete(p_, kind, node->text);
    RemoveNode(node);
  } else {
    if (node->ChildCount() > 0 && !p_.SilentDelete &&
        !host_.Confirm(GetLangText(139) + " " + node->text + " " + GetLangText(140)))
      return false;
    // Entries go first, since their names are read from the child nodes that RemoveNode takes
    // away.
    DeleteEntriesBelow(p_, *node, kind);
    RemoveNode(node);
    // Slots that no node of their kind shows any more are cleared.
    for (const MediaKindInfo& k : kMediaKinds) {
      // Built after the folder is gone and for every media kind, not just the folder's own. Names
      // are lower-cased on both sides, so a difference in case does not make an entry look unused.
      std::unordered_set<std::string> shown;
      tree_.ForEachTopDown([&](const TreeNode& n, int) {
        if (n.image == k.image) shown.insert(common::LowerCase(n.text));
      });
      mediaspeicher& table = p_.*k.table;
      table.ForEachUsed([&](int slot, const MediaEntry& e) {
        if (!shown.count(common::LowerCase(e.name))) table.Free(slot);
      });
    }
  }
  host_.RefreshStatusBar();
  RouteToPreview();
  return true;
}

std::string MediaPool::RenameEnded(TreeNode* node, std::string_view text) {
  p_.ProjectModified = true;
  const std::string old = oldNodeName_;
  std::string s = CleanMediaFolderName(text);
  if (s != old) {
    bool taken = false;
    tree_.ForEachTopDown([&](const TreeNode& n, int) {
      // Folder names are compared across the whole tree, whatever the kind; media entries are
      // ignored. A taken name falls back to the old one without a message.
      if (IsFolder(&n) && common::SameText(n.text, s)) taken = true;
    });
    if (taken) s = old;
  }
  if (s.empty()) s = old;
  tree_.SetText(node, s);
  // A root has no parent and so no level to sort.
  if (node->Parent()) SortLevel(tree_, node->Parent());
  return s;
}

MediaPoolMenu MediaPool::MenuFor(const TreeNode* node) {
  MediaPoolMenu m;
  if (!node) return m;
  m.remove = node->Depth() > 0;
  m.rename = IsFolder(node);
  return m;
}

}  // namespace quendrel
