// The main window's exchange commands, its menu bar's look and the about box's picture.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "editor/exchange/exchangecommands.h"
#include "editor/languages/ui/languagetool.h"
#include <QTabWidget>
#include "editor/pools/gametables.h"
#include "editor/pools/ui/gamepoolview.h"
#include "editor/ui/aboutbox.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/menubarstyle.h"
#include "editor/ui/missingfilesdialog.h"
#include "editor/ui/qtexchangeprompter.h"
#include "editor/ui/qtfileprompter.h"
#include "editor/ui/uitext.h"
#include "tests/editor/ui/editorharness.h"

namespace {

namespace fs = std::filesystem;
using quendrel::ExchangeFile;
using quendrel::PathToQString;
using quendrel::UiText;
using testsupport::EditorHarness;

// Exports the project, then exports and imports a room, then imports the project, all in one
// editor. The order matters, as each import reads an archive that an earlier step put into the
// "carried" folder.
TEST(TForm1Exchange, ExportAndImportThroughTheProjectMenu) {
  EditorHarness editor;
  editor.StartAndActivate();
  testsupport::TempDir dir;
  const fs::path demo = testsupport::WriteDemoProject(dir / "demo");
  // Answers the file dialog with the demo's project file, so that the open command runs without a
  // user.
  editor.program().prompter().openDialog = [&](const QString&) { return PathToQString(demo); };
  editor.form().Action("projectOpen")->trigger();
  editor.program().missingfiles().close();
  editor.project().gamesetup.makebackup = false;

  quendrel::QtExchangePrompter& dialogs = editor.program().exchangePrompter();
  std::vector<std::string> asked;
  fs::create_directories(dir / "carried");
  dialogs.saveDialog = [&](ExchangeFile kind, const QString& name) {
    asked.push_back("save " + std::to_string(static_cast<int>(kind)) + " " + name.toStdString());
    // The project path is given without an extension; the notice below names Demo.adz, so the
    // export adds it.
    return PathToQString(dir / "carried" / (kind == ExchangeFile::Project ? "Demo" : "hall.adr"));
  };
  dialogs.openDialog = [&](ExchangeFile kind) {
    asked.push_back("open " + std::to_string(static_cast<int>(kind)));
    return PathToQString(dir / "carried" / (kind == ExchangeFile::Project ? "Demo.adz" : "annex.adr"));
  };

  editor.form().Action("exportieren")->trigger();
  // Has to stop the test on failure, since the next line reads the first notice.
  ASSERT_EQ(editor.messages.notices.size(), 1) << editor.messages.errors.join("\n").toStdString();
  EXPECT_EQ(editor.messages.notices[0], "Project was exported to " + PathToQString(dir / "carried" / "Demo.adz") + " .");
  EXPECT_EQ(editor.form().StatusText(2), UiText(176));
  EXPECT_TRUE(editor.form().isEnabled());
  EXPECT_FALSE(editor.project().EditorBusy);

  // The game pool's Export of the selected room, then Import Room under another file name.
  quendrel::TreeModel& game = editor.program().trees().game;
  // Export works on the selected node, so a room is selected first. Its name is kept because the
  // save dialog must propose it.
  game.Select(game.Root(quendrel::kRoomCategory)->Child(0));
  const std::string room = game.Selected()->text;
  editor.form().gamepool()->pool().Export();
  // An imported room is named after its file. The copy gives the same content a new name, so
  // "annex" can only come from the import.
  fs::copy_file(dir / "carried" / "hall.adr", dir / "carried" / "annex.adr");
  editor.form().Action("importroom")->trigger();
  EXPECT_NE(editor.project().Rooms.FindExact("annex"), 0);
  // The notice of the project export plus two more from the room's export and import.
  EXPECT_EQ(editor.messages.notices.size(), 3);
  EXPECT_TRUE(editor.messages.errors.isEmpty()) << editor.messages.errors.join("\n").toStdString();

  // Import asks about the unsaved room first (No), then replaces the project with the imported
  // one, saved in the folder named after the archive.
  editor.messages.answers = {quendrel::Answer::No};
  editor.form().Action("importieren")->trigger();
  EXPECT_EQ(editor.messages.questions.size(), 1);
  EXPECT_EQ(editor.project().ProjectDir, (dir / "carried" / "Demo").string());
  // The room "annex" was added after the project had been exported, so it isn't in the archive.
  // Not finding it (0) shows that the old project was replaced and not merged.
  EXPECT_EQ(editor.project().Rooms.FindExact("annex"), 0);
  EXPECT_TRUE(fs::exists(dir / "carried" / "Demo" / "Demo.adv"));
  EXPECT_EQ(editor.form().windowTitle(), "Quendrel (Demo)");
  EXPECT_EQ(editor.form().StatusText(2), UiText(167));
  // A project is logged as kind 0 and a room as kind 2. The project's export proposes no name, the
  // room's export proposes the room's name with .adr.
  EXPECT_EQ(asked, (std::vector<std::string>{"save 0 ", "save 2 " + room + ".adr", "open 2", "open 0"}));
  EXPECT_TRUE(editor.form().isEnabled());
}

// Checks the choice of colours on its own first, then that the real menu bar paints with them.
TEST(TForm1Look, MenuBarItemsDrawnInTheMenuColours) {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(10, 20, 30));
  palette.setColor(QPalette::Highlight, QColor(0, 0, 200));
  palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  palette.setColor(QPalette::Dark, QColor(128, 128, 128));
  // A plain item stands on the Window colour with black text, a selected one takes Highlight and
  // HighlightedText, and a disabled one keeps the background but has its text in Dark.
  const struct { bool selected, enabled; QColor background, text; } cases[] = {
      {false, true, QColor(10, 20, 30), QColor(0, 0, 0)},
      {true, true, QColor(0, 0, 200), QColor(255, 255, 255)},
      {false, false, QColor(10, 20, 30), QColor(128, 128, 128)},
  };
  for (const auto& c : cases) {
    const quendrel::MenuBarItemLook look = quendrel::MenuBarItemLookFor(palette, c.selected, c.enabled);
    EXPECT_EQ(look.background, c.background) << c.selected << c.enabled;
    EXPECT_EQ(look.text, c.text) << c.selected << c.enabled;
  }

  EditorHarness editor;
  editor.StartAndActivate();
  QMenuBar* bar = editor.form().menuBar();
  // Without this style on the bar, the pixel checks below would test some other drawing.
  ASSERT_NE(dynamic_cast<quendrel::MenuBarStyle*>(bar->style()), nullptr);
  bar->setPalette(palette);
  const QRect first = bar->actionGeometry(bar->actions().first());
  const QImage shot = bar->grab().toImage();
  // The item's corner holds the menu colour; its caption is drawn in black.
  EXPECT_EQ(shot.pixelColor(first.topLeft() + QPoint(1, 1)), QColor(10, 20, 30));
  // Where the letters fall depends on the font, so the item's whole rectangle is searched and one
  // pure black pixel is enough.
  bool black = false;
  for (int y = first.top(); y <= first.bottom(); ++y)
    for (int x = first.left(); x <= first.right(); ++x) black = black || shot.pixelColor(x, y) == QColor(0, 0, 0);
  EXPECT_TRUE(black);
}

TEST(TForm1Look, AboutBoxShowsItsPictureAndTheProgramDate) {
  EditorHarness editor;
  editor.StartAndActivate();
  const auto* picture = editor.program().about().findChild<QLabel*>("Image1");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->pixmap().size(), QSize(quendrel::kAboutPictureWidth, quendrel::kAboutPictureHeight));
  // Not one colour: something is drawn.
  const QImage image = picture->pixmap().toImage();
  EXPECT_NE(image.pixelColor(5, 5), image.pixelColor(100, 80));
  const auto* built = editor.program().about().findChild<QLabel*>("built");
  ASSERT_NE(built, nullptr);
  // The date differs between builds, so only its shape is checked: two, two and four digits joined
  // by underscores.
  EXPECT_TRUE(QRegularExpression("^\\d\\d_\\d\\d_\\d\\d\\d\\d$").match(built->text()).hasMatch()) << built->text().toStdString();

  // Runs only if the variable names a folder. It saves pictures for a person to look at and checks
  // nothing, so the test's result is the same without it.
  if (const QByteArray shots = qgetenv("QUENDREL_SCREENSHOT_DIR"); !shots.isEmpty()) {
    const QString folder = QString::fromLocal8Bit(shots);
    editor.form().Action("helpabout")->trigger();
    editor.program().about().grab().save(folder + "/quendrel-about.png");
    editor.program().about().close();
    editor.form().menuBar()->grab().save(folder + "/quendrel-menubar.png");
    quendrel::LanguageTool& tool = editor.program().languagetool();
    tool.show();
    for (int page : {0, 2}) {
      // The page number is also part of the file name, so the second picture doesn't overwrite the
      // first.
      tool.PageControl1->setCurrentIndex(page);
      tool.grab().save(folder + QString("/quendrel-languagetool-%1.png").arg(page));
    }
    tool.close();
  }
}

}  // namespace
