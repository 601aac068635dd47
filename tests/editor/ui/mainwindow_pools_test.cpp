// The main window over the demo project: its two trees, the Insert menu and tool bar, and
// "Create Game..." driving the builder on the window's timer.
#include <QAction>
#include <algorithm>
#include <functional>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/builder/builtinfont.h"
#include "editor/builder/gamebuilder.h"
#include "editor/pools/ui/gamepoolview.h"
#include "editor/pools/ui/mediapoolview.h"
#include "editor/ui/mainpoolhost.h"
#include "editor/ui/qtbuildprompter.h"
#include "editor/ui/qtfileprompter.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/busypopup.h"
#include "tests/editor/ui/editorharness.h"

namespace {

namespace fs = std::filesystem;
using quendrel::BuildOutcome;
using testsupport::EditorHarness;

// What a pool's view shows: one line per category root, its text and then the path of every
// node below it, depth first ("2) SCRIPTS: main Story Story/intro").
QStringList Shown(quendrel::PoolPanel& view) {
  // Reads the model behind the view and not the widget, so nodes that are folded up are listed
  // too.
  const QAbstractItemModel& model = *view.itemModel();
  QStringList lines;
  // A std::function because the lambda calls itself, which it can't do through an auto variable of
  // its own.
  std::function<void(const QModelIndex&, const QString&, QStringList&)> below =
      [&](const QModelIndex& parent, const QString& prefix, QStringList& out) {
        for (int row = 0; row < model.rowCount(parent); ++row) {
          const QModelIndex index = model.index(row, 0, parent);
          const QString path = prefix + index.data().toString();
          // The node is added before its children, so "Story" comes ahead of "Story/intro".
          out << path;
          below(index, path + "/", out);
        }
      };
  for (int row = 0; row < model.rowCount(); ++row) {
    const QModelIndex root = model.index(row, 0);
    QStringList nodes;
    // Starts with an empty prefix, so the category's own text is not part of the paths.
    below(root, "", nodes);
    // A category without nodes ends at the colon with no space after it, as in "VIDEO:".
    lines << (root.data().toString() + ":" + (nodes.isEmpty() ? "" : " " + nodes.join(' ')));
  }
  return lines;
}

// An editor started on the demo project, as `tools/run.sh` starts it.
struct DemoEditor {
  // The project file is handed over as a start argument, so the demo is already open when the
  // constructor ends.
  DemoEditor() : adv(testsupport::WriteDemoProject(dir / "demo", &media)), editor("", {adv.string()}) {
    editor.StartAndActivate();
  }
  quendrel::MainWindow& form() { return editor.form(); }

  // The order of these members matters, as they are built from top to bottom: adv writes into dir
  // and fills media, and editor needs adv. They are destroyed in reverse, so the editor is gone
  // before its folder is removed.
  testsupport::TempDir dir;
  quendrel::demo::DemoMedia media;
  fs::path adv;
  EditorHarness editor;
};

TEST(MainWindowPools, TheTreesShowTheOpenedProject) {
  DemoEditor demo;
  ASSERT_EQ(demo.form().windowTitle(), "Quendrel (Demo)");
  EXPECT_TRUE(demo.editor.messages.errors.isEmpty()) << demo.editor.messages.errors.join("\n").toStdString();
  EXPECT_EQ(Shown(*demo.form().gamepool()),
            (QStringList{"1) CHARACTER: guide hero",
                         "2) SCRIPTS: main Story Story/guidetalk Story/intro Story/painting",
                         "3) ITEMS: key oil", "4) OBJECTS: door lamp oilcan painting rustykey",
                         "5) ROOMS: cellar hall taskbar"}));
  // The demo may come without music, and then the category is expected to be empty.
  const QString music = demo.media.music.empty() ? "MUSIC:" : "MUSIC: theme";
  // The pictures by name, as the pool sorts them.
  QStringList pictures;
  for (const auto& f : demo.media.images) pictures << QString::fromStdString(f.name);
  pictures.sort();
  // Makes sure that the expected list holds known pictures; otherwise two equally incomplete lists
  // could match.
  ASSERT_TRUE(pictures.contains("hall") && pictures.contains("hero") && pictures.contains("cursorlook"));
  EXPECT_EQ(Shown(*demo.form().mediapool()),
            (QStringList{"IMAGES: " + pictures.join(' '), music, "SOUNDS: creak step", "VIDEO:"}));
  EXPECT_EQ(demo.form().StatusText(0), QString("IMAGES: %1 |SOUNDS: 2 |MUSIC: %2 |VIDEO: 0")
                                           .arg(pictures.size())
                                           .arg(demo.media.music.size()));
  // The counts agree with the tree above. The four scripts are main and the three below Story; the
  // folder Story itself is not counted.
  EXPECT_EQ(demo.form().StatusText(1), "Item: 2 |Object: 5 |Character: 2 |Script: 4 |Room: 3");
  // Opening a project must not mark it as modified.
  EXPECT_FALSE(demo.editor.project().ProjectModified);
}

TEST(MainWindowPools, InsertMenuAndToolBarAddEntriesAndOpenTheirWindows) {
  struct Case {
    const char* action;
    int category;
    const char* name;
    const char* window;
    const char* counts;
  };
  // The menu and the tool bar must do the same, as the two room cases show with equal results. In
  // each row one count is higher by one than in the opened demo, for example rooms going from 3 to
  // 4.
  const Case cases[] = {
      {"insertroom", quendrel::kRoomCategory, "Room1", "room",
       "Item: 2 |Object: 5 |Character: 2 |Script: 4 |Room: 4"},
      {"toolbarroom", quendrel::kRoomCategory, "Room1", "room",
       "Item: 2 |Object: 5 |Character: 2 |Script: 4 |Room: 4"},
      {"insertobject", quendrel::kObjectCategory, "Object1", "objbox",
       "Item: 2 |Object: 6 |Character: 2 |Script: 4 |Room: 3"},
      {"toolbarchar", quendrel::kCharacterCategory, "Character1", "charbox",
       "Item: 2 |Object: 5 |Character: 3 |Script: 4 |Room: 3"},
      {"insertitem", quendrel::kItemCategory, "Item1", "itembox",
       "Item: 3 |Object: 5 |Character: 2 |Script: 4 |Room: 3"},
      {"toolbarscript", quendrel::kScriptCategory, "Script1", "skriptwindow",
       "Item: 2 |Object: 5 |Character: 2 |Script: 5 |Room: 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // A new demo for each case keeps the starting counts the same and lets each new name end in 1.
    DemoEditor demo;
    quendrel::GamePoolView& pool = *demo.form().gamepool();
    const quendrel::TreeNode* root = demo.editor.program().trees().game.Root(c.category);
    // Read before the command runs. It counts only the nodes directly below the category, so the
    // Story folder counts as one.
    const int before = root->ChildCount();
    demo.form().Action(c.action)->trigger();
    ASSERT_EQ(root->ChildCount(), before + 1);
    // The new entry is expected to be selected, so the test can find it without searching for its
    // name.
    const quendrel::TreeNode* added = demo.editor.program().trees().game.Selected();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Parent(), root);
    EXPECT_EQ(added->text, c.name);
    // The view's model has to follow the tree: it must show the added row as well.
    EXPECT_EQ(pool.itemModel()->rowCount(pool.itemModel()->IndexOf(root)), before + 1);
    // The new entry is open for renaming straight away, with its window already there.
    EXPECT_TRUE(pool.tree()->Renaming());
    EXPECT_TRUE(demo.editor.project().ProjectModified);
    EXPECT_NE(demo.form().MdiChildByName(c.window), nullptr);
    EXPECT_EQ(demo.form().StatusText(1), c.counts);
  }
}

TEST(MainWindowPools, InsertSoundAddsTheChosenFiles) {
  DemoEditor demo;
  // The capital letter is on purpose: the tree shows the name as "Knock", while the project stores
  // it as "knock".
  const fs::path knock = demo.dir / "more" / "Knock.wav";
  testsupport::WriteFileBytes(knock, "RIFF");
  std::vector<std::string> dialogs;
  // Stands in for the file dialog: it keeps the title for the check below and returns the one
  // sound.
  demo.form().poolHost().mediaFilesDialog = [&](const std::string& title, const std::string&) {
    dialogs.push_back(title);
    return std::vector<fs::path>{knock};
  };
  demo.form().Action("toolbarsound")->trigger();
  EXPECT_EQ(dialogs, std::vector<std::string>{"Add Soundfile"});
  // The third line is the sounds. The names are sorted without regard to case, since a plain
  // comparison would put the capital K ahead of "creak".
  EXPECT_EQ(Shown(*demo.form().mediapool())[2], "SOUNDS: creak Knock step");
  // The sound takes the slot after creak and step, so its place in the project is not its place in
  // the sorted tree.
  EXPECT_EQ(demo.editor.project().Sounds[3].name, "knock");
  EXPECT_TRUE(demo.editor.project().ProjectModified);
  EXPECT_EQ(demo.form().StatusText(0), QString("IMAGES: %1 |SOUNDS: 3 |MUSIC: %2 |VIDEO: 0")
                                           .arg(demo.media.images.size())
                                           .arg(demo.media.music.size()));

  // A cancelled dialog adds nothing.
  demo.form().poolHost().mediaFilesDialog = [](const std::string&, const std::string&) {
    return std::vector<fs::path>{};
  };
  demo.form().Action("insertsound")->trigger();
  // Still the three sounds from before: creak, step and knock.
  EXPECT_EQ(demo.editor.project().Sounds.UsedCount(), 3);
}

// The install's data folder of the test's editor: the built-in font and a stand-in engine.
void InstallBuildData(const fs::path& editorDir) {
  const fs::path data = quendrel::InstallDataFolder(editorDir);
  testsupport::WriteFileBytes(data / "engine.dat", "#!/bin/sh\n");
  fs::permissions(data / "engine.dat", fs::perms::owner_all);
  std::string error;
  ASSERT_TRUE(quendrel::WriteBuiltInFontArchive(data / "font.dat", &error)) << error;
}

TEST(MainWindowBuild, CreateGameBuildsTheGameFolderOnTheTimer) {
  DemoEditor demo;
  InstallBuildData(demo.editor.editorDir());
  const fs::path game = demo.dir / "game" / "Demo";
  // Only the folder around the game is made here. The game file itself must come from the build.
  fs::create_directories(game.parent_path());
  QStringList dialogs;
  // Joins both arguments with a bar, so the "|Demo" below means that no folder was proposed and
  // the project's name was.
  demo.form().buildPrompter().saveGameDialog = [&](const QString& folder, const QString& name) {
    dialogs << folder + "|" + name;
    return quendrel::PathToQString(game);
  };

  demo.form().Action("projectmakegame")->trigger();
  quendrel::GameBuilder& builder = demo.form().builder();
  // The command returns while the build is still waiting; the rest happens when the window's timer
  // fires.
  ASSERT_EQ(builder.Outcome(), BuildOutcome::Waiting) << demo.editor.messages.errors.join("\n").toStdString();
  EXPECT_EQ(dialogs, QStringList{"|Demo"});
  EXPECT_TRUE(demo.form().delay().isActive());
  EXPECT_EQ(demo.form().delay().interval(), 100);
  // This file is there while the build waits and must be gone once the game is created.
  EXPECT_TRUE(fs::exists(game.parent_path() / "zovodover"));

  // Waits with the event loop running, as the timer couldn't fire otherwise. It ends as soon as
  // the outcome changes, after 60 seconds at the latest.
  ASSERT_TRUE(QTest::qWaitFor([&] { return builder.Outcome() != BuildOutcome::Waiting; }, 60000));
  EXPECT_EQ(builder.Outcome(), BuildOutcome::Created) << demo.editor.messages.errors.join("\n").toStdString();
  EXPECT_FALSE(demo.form().delay().isActive());
  EXPECT_TRUE(fs::exists(game.parent_path() / "data" / "game.dat"));
  EXPECT_TRUE(fs::exists(game));
  EXPECT_FALSE(fs::exists(game.parent_path() / "zovodover"));
  // The "created" question, answered No: no test run.
  EXPECT_EQ(demo.editor.messages.questions,
            QStringList{"Game was created under " + quendrel::PathToQString(game) + " .\n\nStart now?"});
  EXPECT_EQ(demo.form().StatusText(2), "Game was created.");
  // The form, the popup and the busy flag all have to be released at the end, or the editor
  // couldn't be used after a build.
  EXPECT_TRUE(demo.form().isEnabled());
  EXPECT_FALSE(demo.editor.program().busyPopup().isVisible());
  EXPECT_FALSE(demo.editor.project().EditorBusy);
  EXPECT_TRUE(demo.editor.project().GameBuiltBefore);
}

TEST(MainWindowBuild, AMissingMediaFileStopsTheBuildBeforeAnythingIsWritten) {
  DemoEditor demo;
  InstallBuildData(demo.editor.editorDir());
  const fs::path game = demo.dir / "game" / "Demo";
  bool dialogShown = false;
  demo.form().buildPrompter().saveGameDialog = [&](const QString&, const QString&) {
    dialogShown = true;
    return quendrel::PathToQString(game);
  };
  const auto door = std::find_if(demo.media.images.begin(), demo.media.images.end(),
                                 [](const quendrel::demo::MediaFile& f) { return f.name == "door"; });
  // Stops the test if the demo has no such picture, as the iterator is dereferenced next.
  ASSERT_NE(door, demo.media.images.end());
  // The picture is removed after the project was opened, so it is the build that finds it gone.
  fs::remove(door->path);

  demo.form().Action("toolbarmakegame")->trigger();
  // No waiting is needed here: the build has failed by the time the command returns.
  EXPECT_EQ(demo.form().builder().Outcome(), BuildOutcome::Failed);
  EXPECT_EQ(demo.editor.messages.errors,
            QStringList{"The File " + quendrel::PathToQString(door->path) + " is not existent."});
  // The media files are checked before the user is asked where to save, so the dialog must not
  // appear.
  EXPECT_FALSE(dialogShown);
  EXPECT_FALSE(demo.form().delay().isActive());
  // Unlike the test above, this one doesn't create the folder, so its absence shows that the build
  // didn't either.
  EXPECT_FALSE(fs::exists(game.parent_path()));
  EXPECT_FALSE(fs::exists(demo.adv.parent_path() / "Demo.001"));
  EXPECT_FALSE(demo.editor.program().busyPopup().isVisible());
  EXPECT_TRUE(demo.form().isEnabled());
}

}  // namespace
