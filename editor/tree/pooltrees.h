#pragma once
// The two trees of a project: the media pool (roots images, music, sounds, videos) and the game
// pool (roots characters, scripts, items, objects, rooms). They are saved in the settings file
// and are replaced together with the project's tables.
#include "editor/tree/treemodel.h"

namespace quendrel {

struct PoolTrees {
  TreeModel media;
  TreeModel game;
};

inline constexpr int kMediaRootCount = 4;  // UI texts 6..9
inline constexpr int kGameRootCount = 5;   // UI texts 1..5

// The trees of a new project: the roots with their UI texts, image index 11, nothing else; the
// first root of each tree selected.
void ResetPoolTrees(PoolTrees& trees);

// Gives the roots, in their order, the UI texts of the editor's current language; roots that
// are missing are added. The first root is selected.
void NameMediaRoots(TreeModel& media);
void NameGameRoots(TreeModel& game);

// Removes trailing "." characters from the text of every folder node (a text of dots only
// becomes empty), as saving the media tree requires.
void TrimFolderDots(TreeModel& tree);

}  // namespace quendrel
