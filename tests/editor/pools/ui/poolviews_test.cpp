/*
 * Operates the two pool views as a user would, with mouse, keys and context menu, and checks the
 * results in the shared project, trees and host. The views are shown for real because row
 * positions and the in-place editor depend on a laid out widget. Creating something leaves an
 * editor open, so a test types a name before it goes on. The tree's selection and the view's
 * current row have to stay in step throughout.
 */
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "editor/pools/ui/gamepoolview.h"
#include "editor/pools/ui/mediafiledialog.h"
#include "editor/pools/ui/mediapoolview.h"
#include "editor/tree/treefile.h"
#include "tests/editor/pools/poolfixture.h"
#include "tests/editor/pools/ui/typeinrename.h"
#include "tests/support/tempdir.h"

namespace quendrel {
namespace {

using testing_pools::FakePoolHost;

class PoolViews : public testing::Test {
protected:
  PoolViews() {
    // The views are members and exist already, so they live through this reset and have to follow
    // it.
    ResetPoolTrees(trees);
    game.setGeometry(0, 0, 250, 400);
    media.setGeometry(300, 0, 250, 400);
    game.show();
    media.show();
  }

  // The view's row of a node, as the user sees it.
  QPoint Centre(PoolPanel& view, TreeNode* node) {
    // A row in a closed folder has no rectangle, so the node is brought into view before its
    // position is asked for.
    view.Reveal(node);
    return view.tree()->visualRect(view.itemModel()->IndexOf(node)).center();
  }
  void ClickNode(PoolPanel& view, TreeNode* node, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at = Centre(view, node);
    QTest::mouseMove(view.tree()->viewport(), at);
    QTest::mouseClick(view.tree()->viewport(), button, {}, at);
  }
  void TypeIntoEditor(PoolPanel& view, const QString& text) { testing_pools::TypeInRename(view, text); }
  QStringList MenuItems(PoolPanel& view) {
    QStringList names;
    // Object names identify the actions independently of the captions shown.
    for (QAction* a : view.contextMenu()->actions()) names << a->objectName();
    return names;
  }
  QAction* MenuItem(PoolPanel& view, const QString& name) {
    for (QAction* a : view.contextMenu()->actions())
      if (a->objectName() == name) return a;
    // Callers trigger the result directly, so they ask for actions the node is known to offer.
    return nullptr;
  }

  Project p;
  PoolTrees trees;
  FakePoolHost host;
  GamePoolView game{p, trees, host};
  MediaPoolView media{p, trees, host};
};

TEST_F(PoolViews, PlusInsertsIntoTheSelectionAndStartsTheRename) {
  trees.game.Select(trees.game.Root(kRoomCategory));
  QTest::mouseClick(game.plusButton(), Qt::LeftButton);
  ASSERT_TRUE(game.tree()->Renaming());
  // The room is in the table under a default name before the user types; the rename then changes
  // that slot.
  EXPECT_EQ(p.Rooms[1].name, "Room1");
  TypeIntoEditor(game, " Cellar; ");
  // Blanks at both ends and the semicolon are removed, and table and node get the same cleaned
  // name.
  EXPECT_EQ(p.Rooms[1].name, "Cellar");
  EXPECT_EQ(trees.game.Root(kRoomCategory)->Child(0)->text, "Cellar");
  EXPECT_EQ(game.itemModel()->rowCount(game.itemModel()->IndexOf(trees.game.Root(kRoomCategory))), 1);
  EXPECT_TRUE(game.tree()->isExpanded(game.itemModel()->IndexOf(trees.game.Root(kRoomCategory))));

  // A click hands the room to its windows.
  ClickNode(game, trees.game.Root(kRoomCategory)->Child(0));
  EXPECT_EQ(p.RoomRequest.text(), "Cellar");
  EXPECT_EQ(p.ScriptRequest.text(), "8Cellar");
  EXPECT_EQ(host.hint, "Gamepool : Here are all game elements.");
}

TEST_F(PoolViews, TheContextMenuOffersWhatTheNodeAllows) {
  game.Insert(kRoomCategory);
  TypeIntoEditor(game, "hall");
  // Kept as a pointer to the node, which remains usable while copies and folders are added around
  // it.
  TreeNode* hall = trees.game.Selected();
  ClickNode(game, hall, Qt::RightButton);
  ASSERT_NE(game.contextMenu(), nullptr);
  EXPECT_EQ(MenuItems(game), (QStringList{"Rename", "NewSubfolder", "Duplicate", "Delete", "Export"}));
  MenuItem(game, "Duplicate")->trigger();
  // The copy takes the next free slot and the original's name with a number, then opens its own
  // rename.
  EXPECT_EQ(p.Rooms[2].name, "hall1");
  ASSERT_TRUE(game.tree()->Renaming());
  TypeIntoEditor(game, "HALL");  // another room's name in other capitals
  EXPECT_EQ(host.messages.back(), "E:The Room \"HALL\" already exists.");
  // Names are compared without regard to case. After the refusal the copy keeps hall1, while the
  // message quotes what was typed.
  EXPECT_EQ(p.Rooms[2].name, "hall1");

  ClickNode(game, trees.game.Root(kRoomCategory), Qt::RightButton);
  EXPECT_EQ(MenuItems(game), QStringList{"NewSubfolder"});
  MenuItem(game, "NewSubfolder")->trigger();
  TypeIntoEditor(game, "Upstairs");
  EXPECT_EQ(trees.game.Selected()->text, "Upstairs");

  // Del deletes the selection after the question.
  ClickNode(game, hall);
  QTest::keyClick(game.tree(), Qt::Key_Delete);
  EXPECT_EQ(host.messages.back(), "Q:Delete hall ?");
  EXPECT_FALSE(p.Rooms.Used(1));
  // hall1 follows hall in the sorted level, so it inherits the selection.
  EXPECT_EQ(trees.game.Selected()->text, "hall1");
  EXPECT_EQ(game.tree()->currentIndex(), game.itemModel()->IndexOf(trees.game.Selected()));
}

TEST_F(PoolViews, TheViewsShowTheTreesThatAreSavedAndOpened) {
  game.Insert(kItemCategory);
  TypeIntoEditor(game, "key");
  const std::vector<std::string> saved = SaveTreeLines(trees.game);
  EXPECT_EQ(saved[3], "\"01key");

  // Opening replaces the trees under the views, which follow at once; the main window's
  // RebuildRoots then names the roots and sorts the levels, keeping what was read.
  TreeModel opened;
  // Eight nodes: five roots, Box below the third, and two entries in Box written out of order, so
  // that sorting can be seen.
  ASSERT_TRUE(LoadTreeLines({"11A", "11B", "11C", "\"11Box", "\"\"01zeta", "\"\"01alpha", "11D", "11E"}, opened));
  trees.game = std::move(opened);
  // After the assignment the roots are still called A to E; this call gives them their proper
  // texts.
  game.RebuildRoots();
  EXPECT_EQ(game.NodeCount(), 8);
  EXPECT_EQ(trees.game.Root(2)->Child(0)->Child(0)->text, "alpha");  // levels sorted
  EXPECT_EQ(trees.game.Root(0)->text, "1) CHARACTER");
  EXPECT_EQ(game.tree()->currentIndex(), game.itemModel()->IndexOf(trees.game.Root(0)));
  EXPECT_FALSE(game.grab().isNull());

  // The project reset leaves the roots.
  ResetPoolTrees(trees);
  // The reset changes the tree, and this brings the view back to its five top rows.
  game.RebuildRoots();
  EXPECT_EQ(game.NodeCount(), 5);
  EXPECT_EQ(game.itemModel()->rowCount(), 5);
  EXPECT_FALSE(game.grab().isNull());
}

TEST_F(PoolViews, MediaFilesArriveInTheSelectedFolder) {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "Boom.wav", "x");
  testsupport::WriteFileBytes(dir / "bang.ogg", "x");
  // The folder button creates the folder below the selected node, and the new folder then receives
  // the files.
  trees.media.Select(trees.media.Root(kSoundMedia));
  QTest::mouseClick(media.folderButton(), Qt::LeftButton);
  TypeIntoEditor(media, "Fx");
  host.files = {dir / "Boom.wav", dir / "bang.ogg"};
  QTest::keyClick(media.tree(), Qt::Key_Insert);
  TreeNode* fx = trees.media.Root(kSoundMedia)->Child(0);
  // Boom was listed first but bang sorts before it, as capitals do not count in the order.
  EXPECT_EQ(testing_pools::Outline(*fx), "Fx(bang,Boom)");
  EXPECT_TRUE(media.tree()->isExpanded(media.itemModel()->IndexOf(fx)));
  EXPECT_EQ(p.CompletionLists[kSoundWords].Items(), (std::vector<std::string>{"bang", "boom"}));

  ClickNode(media, fx->Child(1));
  EXPECT_EQ(p.PreviewRequest.text(), "Boom");
  // Up moves from the second child to the first, and the preview has to follow the keyboard as it
  // does the mouse.
  QTest::keyClick(media.tree(), Qt::Key_Up);
  EXPECT_EQ(p.PreviewRequest.text(), "bang");
  ClickNode(media, fx, Qt::RightButton);
  // A media folder offers neither Duplicate nor Export.
  EXPECT_EQ(MenuItems(media), (QStringList{"Rename", "NewSubfolder", "Delete"}));
  EXPECT_EQ(host.hint, "Mediapool : Here are all images, sounds, musicfiles and movies.");
}

TEST(MediaNameFilters, PoolFiltersBecomeQtFilters) {
  // The input alternates label and patterns, so four parts make two filters. Each pattern is
  // repeated in capitals to match files such as X.WAV where case counts, and the label keeps its
  // own brackets.
  EXPECT_EQ(MediaNameFilters("Wave (*.wav)|*.wav|All Formats|*.wav;*.mp3"),
            (QStringList{"Wave (*.wav) (*.wav *.WAV)", "All Formats (*.wav *.WAV *.mp3 *.MP3)"}));
}

}  // namespace
}  // namespace quendrel
