/*
 * Names the roots of the two pools and strips the dots at the end of folder names. ResetPoolTrees
 * empties both trees and then calls the same naming functions that serve a filled tree: existing
 * roots are renamed with their children kept, absent ones are appended.
 */
#include "editor/tree/pooltrees.h"

#include "editor/texts/uitexts.h"

namespace quendrel {

namespace {

void NameRoots(TreeModel& tree, int firstText, int count) {
  for (int i = 0; i < count; ++i) {
    std::string text = GetLangText(firstText + i);
    if (i < tree.RootCount())
      tree.Root(i)->text = std::move(text);
    else
      tree.AddRoot(std::move(text), kFolderNode);
  }
  tree.Select(tree.Root(0));
}

void TrimDots(TreeNode& node) {
  if (node.image == kFolderNode) {
    // "Intro.." finds the "o" at 4 and erases from 5; "..." finds nothing and erases from 0.
    size_t end = node.text.find_last_not_of('.');
    node.text.erase(end == std::string::npos ? 0 : end + 1);
  }
  for (int i = 0; i < node.ChildCount(); ++i) TrimDots(*node.Child(i));
}

}  // namespace

void NameMediaRoots(TreeModel& media) { NameRoots(media, 6, kMediaRootCount); }
void NameGameRoots(TreeModel& game) { NameRoots(game, 1, kGameRootCount); }

void ResetPoolTrees(PoolTrees& trees) {
  trees.media.Clear();
  trees.game.Clear();
  NameMediaRoots(trees.media);
  NameGameRoots(trees.game);
}

void TrimFolderDots(TreeModel& tree) {
  for (int i = 0; i < tree.RootCount(); ++i) TrimDots(*tree.Root(i));
}

}  // namespace quendrel
