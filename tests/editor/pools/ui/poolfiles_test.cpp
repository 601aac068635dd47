// The pool views under the project file commands: what the views create is saved, New leaves
// the roots, Open brings the saved trees back into the same views.
#include <gtest/gtest.h>

#include "editor/files/filecommands.h"
#include "editor/pools/ui/gamepoolview.h"
#include "editor/pools/ui/mediapoolview.h"
#include "tests/editor/files/scriptedprompter.h"
#include "tests/editor/pools/poolfixture.h"
#include "tests/editor/pools/ui/typeinrename.h"
#include "tests/support/tempdir.h"

namespace quendrel {
namespace {

// The main window's part: its tree hooks reach both views, as the shell's do.
struct ViewsHost : testsupport::RecordingHost {
  // Both views need the call, since New and Open replace the contents of both trees.
  void RebuildTrees() override {
    for (PoolView* view : views) view->RebuildRoots();
  }
  void ProjectLoaded() override { RebuildTrees(); }
  std::vector<PoolView*> views;
};

void Rename(PoolPanel& view, const QString& text) { testing_pools::TypeInRename(view, text); }

TEST(PoolViewsAndFiles, SavedTreesComeBackIntoTheViews) {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "media/Boom.wav", "x");
  Project p;
  PoolTrees trees;
  ResetPoolTrees(trees);
  testing_pools::FakePoolHost poolHost;
  GamePoolView game(p, trees, poolHost);
  MediaPoolView media(p, trees, poolHost);
  game.show();
  media.show();
  ViewsHost host;
  host.views = {&game, &media};
  testsupport::ScriptedPrompter prompter;
  // The commands share the project and trees with the views, so what the views create is what gets
  // saved.
  ProjectFileCommands commands(p, trees, prompter, host, FileCommandOptions{dir / "backups"});

  trees.game.Select(trees.game.Root(kItemCategory));
  // Folder and entry insertion each open the in-place editor, and the helper has to find it; the
  // rename therefore follows at once. Tools stays selected afterwards, which puts Key inside it.
  game.FolderPressed();
  Rename(game, "Tools");
  game.Insert(kItemCategory);
  Rename(game, "Key");
  game.Insert(kRoomCategory);
  Rename(game, "Hall");
  // The media insertion takes its file from this list in place of a real dialog.
  poolHost.files = {dir / "media/Boom.wav"};
  media.Insert(kSoundMedia);
  const std::string gameShape = testing_pools::Outline(*trees.game.Root(kItemCategory));
  EXPECT_EQ(gameShape, "3) ITEMS(Tools(Key))");

  p.gamesetup.makebackup = false;
  prompter.files = {dir / "Castle.adv"};
  // The later steps build on the saved file, so a failure stops the test here and prints the
  // prompter's last entry.
  ASSERT_EQ(commands.SaveAs(), CommandResult::Done) << prompter.log.back();

  ASSERT_EQ(commands.New(), CommandResult::Done);
  // What remains are the roots, five for the game and four for the media.
  EXPECT_EQ(game.NodeCount(), 5);
  EXPECT_EQ(media.NodeCount(), 4);
  EXPECT_EQ(game.itemModel()->rowCount(game.itemModel()->IndexOf(trees.game.Root(kItemCategory))), 0);
  // Grabbing paints the whole view, which makes it walk the replaced tree and would bring out
  // references to old nodes.
  EXPECT_FALSE(game.grab().isNull());

  ASSERT_EQ(commands.OpenFile(dir / "Castle.adv"), CommandResult::Done);
  EXPECT_EQ(testing_pools::Outline(*trees.game.Root(kItemCategory)), gameShape);
  EXPECT_EQ(testing_pools::Outline(*trees.media.Root(kSoundMedia)), "SOUNDS(Boom)");
  EXPECT_EQ(p.Items[1].name, "Key");
  EXPECT_EQ(p.Sounds[1].name, "boom");
  // Reads the folder through the Qt item model, because a correct tree alone would not show that
  // the view's model followed it.
  const QModelIndex tools = game.itemModel()->index(0, 0, game.itemModel()->IndexOf(trees.game.Root(kItemCategory)));
  EXPECT_EQ(tools.data().toString(), "Tools");
  EXPECT_FALSE(game.grab().isNull());
  EXPECT_FALSE(media.grab().isNull());

  // The opened tree is the one the pool edits.
  trees.game.Select(trees.game.Root(kRoomCategory)->Child(0));
  // The click acts on the tree's selection, so the request shows that the view works on the loaded
  // nodes.
  game.Clicked();
  EXPECT_EQ(p.RoomRequest.text(), "Hall");
}

}  // namespace
}  // namespace quendrel
