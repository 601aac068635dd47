/*
 * Drives the game settings dialog through its real widgets, found by object name, and checks what
 * reaches the project's gamesetup, the project's flags, the main form and the recorded messages.
 * Each test starts an editor, opens the dialog with the setup action, then clicks, types or sends
 * mouse events. Two tests run tables of cases, with a new editor for each case so that no setting
 * carries over. Values put into gamesetup before Show test the filling of the controls; changes
 * made after it test the way back.
 */
#include "editor/ui/gamesettingsdialog.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "editor/ui/colorshape.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"
#include "tests/editor/ui/editorharness.h"

namespace {

using quendrel::GameSettingsDialog;
using quendrel::UiText;
using testsupport::EditorHarness;

// An editor with the settings dialog shown through the main window's setup action.
struct Dialog {
  // Only the editor is started here. The dialog stays closed until Show, so a test can first
  // prepare the project it will be filled from.
  explicit Dialog(const std::string& fixture = "") : editor(fixture) { editor.StartAndActivate(); }
  void Show() {
    editor.form().Action("setupgame")->trigger();
    // Lets events queued by the opening run before the test touches the controls.
    QCoreApplication::processEvents();
  }
  template <class W>
  W* Get(const char* name) {
    W* w = dialog().findChild<W*>(name);
    // ASSERT_NE can't be used in a function that returns a value, so a wrong name or type is
    // recorded as a failure that names the widget. Callers use the pointer at once, so the name
    // must exist with exactly this widget type.
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QRadioButton* Choice(const char* group, int index) {
    // The buttons of a group are named by group and index: Choice("screenchange", 6) looks for
    // "screenchange_6".
    return Get<QRadioButton>((std::string(group) + "_" + std::to_string(index)).c_str());
  }
  GameSettingsDialog& dialog() { return editor.program().gamesetup(); }
  quendrel::Project& project() { return editor.project(); }

  EditorHarness editor;
};

TEST(GameSettingsDialog, ShowingFillsTheControlsWithoutEditing) {
  Dialog d;
  quendrel::GameSettings& s = d.project().gamesetup;
  s.projectname = "Castle";
  s.gameres = 2;
  s.bedienfeld = false;
  s.Edit1 = "120";
  s.CheckBox5 = true;
  s.Image3Top = 20;
  s.fadebarmenu = 700;
  // Colours keep red in the lowest byte, so this is pure red and not blue.
  s.bordercolor = 0x0000FF;
  s.RadioGroup1 = 1;
  s.oben = true;
  s.unten = false;
  d.Show();
  EXPECT_TRUE(d.dialog().isVisible());
  EXPECT_FALSE(d.editor.form().isEnabled());
  // Filling changes the same controls that a user edits, yet it must not count as an edit.
  EXPECT_FALSE(d.project().ProjectModified);
  EXPECT_EQ(d.Get<QLineEdit>("projectname")->text(), "Castle");
  EXPECT_EQ(d.Get<QComboBox>("gameres")->currentIndex(), 2);
  EXPECT_FALSE(d.Get<QCheckBox>("bedienfeld")->isChecked());
  // With bedienfeld off the task bar's controls are disabled, but they are still filled: Edit1
  // shows its 120 below.
  EXPECT_FALSE(d.Get<QLineEdit>("Edit1")->isEnabled());
  EXPECT_FALSE(d.Get<QGroupBox>("bedienpopup")->isEnabled());
  EXPECT_EQ(d.Get<QLineEdit>("Edit1")->text(), "120");
  EXPECT_TRUE(d.Get<QRadioButton>("oben")->isChecked());
  EXPECT_TRUE(d.Choice("RadioGroup1", 1)->isChecked());
  EXPECT_EQ(d.Get<QLabel>("Label22")->text(), UiText(431));
  EXPECT_EQ(d.Get<QLabel>("Label24")->text(), UiText(241));
  EXPECT_EQ(d.Get<quendrel::ColorShape>("bordercolor")->Color(), 0x0000FF);
  EXPECT_TRUE(d.Get<QLineEdit>("coinroom")->isEnabled());
  // The top comes from the 20 set above; the left of 90 is what the project holds when the test
  // doesn't set it.
  EXPECT_EQ(d.Get<QLabel>("Image3")->pos(), QPoint(90, 20));
  EXPECT_FALSE(d.Get<QLineEdit>("Edit2")->isEnabled());
  EXPECT_EQ(d.Get<QLabel>("Image1")->text(), UiText(292));
  // Filling raised no notice either (the coin notice belongs to the user's click).
  EXPECT_TRUE(d.editor.messages.notices.isEmpty());
  // The caption follows typing in the name field, not the filling: "Castle" is in the field by
  // now, but the caption still has its old text.
  EXPECT_EQ(d.editor.form().windowTitle(), "Quendrel (" + UiText(100) + ")");
}

TEST(GameSettingsDialog, EveryChangeWritesItsSettingAndMarksTheProject) {
  struct Case {
    const char* what;
    std::function<void(Dialog&)> act;
    // Runs after act on the same dialog, so it can look at the project, the controls and the
    // messages together.
    std::function<bool(Dialog&)> check;
    // The expected ProjectModified after act. It is compared in both directions, so a case with
    // false fails if the project gets marked.
    bool modifies;
  };
  const Case cases[] = {
      {"project name follows into the caption",
       [](Dialog& d) { QTest::keyClicks(d.Get<QLineEdit>("projectname"), "X"); },
       [](Dialog& d) {
         // The key is added at the end of the name that a new project starts with.
         return d.project().gamesetup.projectname == "New ProjectX" &&
                d.editor.form().windowTitle() == "Quendrel (New ProjectX)";
       },
       true},
      {"check box", [](Dialog& d) { d.Get<QCheckBox>("noanti")->click(); },
       [](Dialog& d) { return d.project().gamesetup.noanti; }, true},
      {"radio group", [](Dialog& d) { d.Choice("screenchange", 6)->click(); },
       [](Dialog& d) { return d.project().gamesetup.screenchange == 6; }, true},
      {"side of the task bar", [](Dialog& d) { d.Get<QRadioButton>("oben")->click(); },
       [](Dialog& d) { return d.project().gamesetup.oben && !d.project().gamesetup.unten; }, true},
      {"task bar off disables its controls", [](Dialog& d) { d.Get<QCheckBox>("bedienfeld")->click(); },
       [](Dialog& d) {
         return !d.project().gamesetup.bedienfeld && !d.Get<QLineEdit>("bedienraum")->isEnabled() &&
                !d.Get<QCheckBox>("taskhide")->isEnabled();
       },
       true},
      {"task bar height keeps digits and normalises on Enter",
       [](Dialog& d) {
         QLineEdit* e = d.Get<QLineEdit>("Edit1");
         e->clear();
         // The letter is dropped while typing, which leaves 75. Enter then turns this into 80, so
         // the stored height is not always the typed one.
         QTest::keyClicks(e, "7a5");
         EXPECT_EQ(e->text(), "75");
         QTest::keyClick(e, Qt::Key_Return);
       },
       [](Dialog& d) { return d.project().gamesetup.Edit1 == "80"; }, true},
      {"action text height keeps digits and minus, empty becomes 0",
       [](Dialog& d) {
         QLineEdit* e = d.Get<QLineEdit>("Edit3");
         e->selectAll();
         // The typed keys replace the selected text and the x is dropped, which leaves -2. The
         // field is then cleared before Enter, so the value that gets stored is 0 and not -2.
         QTest::keyClicks(e, "-x2");
         EXPECT_EQ(e->text(), "-2");
         e->clear();
         QTest::keyClick(e, Qt::Key_Return);
       },
       [](Dialog& d) { return d.project().gamesetup.Edit3 == "0"; }, true},
      {"fade bar word", [](Dialog& d) { d.Get<QSlider>("coinfadebar")->setValue(1450); },
       [](Dialog& d) {
         return d.project().gamesetup.coinfadebar == 1450 && d.Get<QLabel>("Label31")->text() == UiText(433);
       },
       true},
      {"transparency hint", [](Dialog& d) { d.Get<QSlider>("transany")->setValue(35); },
       [](Dialog& d) { return d.Get<QSlider>("transany")->toolTip() == "35 %"; }, true},
      {"silent delete with its notice", [](Dialog& d) { d.Get<QCheckBox>("CheckBox1")->click(); },
       [](Dialog& d) {
         // The whole list is compared, so a second notice for the one click would fail the case.
         return d.project().SilentDelete && d.editor.messages.notices == QStringList{UiText(276)};
       },
       true},
      {"info line", [](Dialog& d) { d.Get<QCheckBox>("infozeile")->click(); },
       [](Dialog& d) { return !d.project().InfoLine; }, true},
      {"symbol choices", [](Dialog& d) { d.Choice("RadioGroup1", 1)->click(); },
       [](Dialog& d) { return d.project().MultipleChoice; }, true},
      {"protection repacks every media archive",
       [](Dialog& d) {
         // All four flags are cleared first; one that was already set would let the check pass
         // without the click having done anything.
         d.project().ImagesChanged = d.project().SoundsChanged = d.project().MusicChanged =
             d.project().MoviesChanged = false;
         d.Get<QCheckBox>("protect")->click();
       },
       [](Dialog& d) {
         const quendrel::Project& p = d.project();
         return p.gamesetup.protect && p.ImagesChanged && p.SoundsChanged && p.MusicChanged && p.MoviesChanged;
       },
       true},
      {"custom menu room enabled with its box", [](Dialog& d) { d.Get<QCheckBox>("CheckBox2")->click(); },
       [](Dialog& d) { return d.Get<QLineEdit>("Edit2")->isEnabled(); }, true},
      {"colour shape",
       [](Dialog& d) {
         // Takes the place of the colour dialog, which would wait for a user. Red goes into the
         // lowest byte, so the colour 1, 2, 3 is stored as 0x030201.
         d.dialog().colorPicker = [](const QColor&) { return std::optional<QColor>(QColor(1, 2, 3)); };
         QTest::mouseClick(d.Get<quendrel::ColorShape>("targacolor"), Qt::LeftButton);
       },
       [](Dialog& d) { return d.project().gamesetup.targacolor == 0x030201; }, true},
      {"colour dialog cancelled still counts as a change",
       [](Dialog& d) {
         // An empty optional stands for Cancel. The colour stays at 0x00FF00, but the project is
         // still marked as modified.
         d.dialog().colorPicker = [](const QColor&) { return std::optional<QColor>(); };
         QTest::mouseClick(d.Get<quendrel::ColorShape>("textcolor"), Qt::LeftButton);
       },
       [](Dialog& d) { return d.project().gamesetup.textcolor == 0x00FF00; }, true},
      {"editor option is no project change", [](Dialog& d) { d.Get<QCheckBox>("fitimage")->click(); },
       [](Dialog& d) { return !d.project().gamesetup.fitimage; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dialog d;
    d.Show();
    // Makes sure that the flag compared after act was set by act and not by opening the dialog.
    ASSERT_FALSE(d.project().ProjectModified);
    c.act(d);
    EXPECT_TRUE(c.check(d));
    EXPECT_EQ(d.project().ProjectModified, c.modifies);
  }
}

TEST(GameSettingsDialog, OkChecksTheNamesAndTheResolution) {
  struct Case {
    const char* what;
    std::function<void(Dialog&)> act;  // then OK, or the frame's close
    // True closes the window itself instead of clicking Button1. The names are checked on this way
    // out too, so an empty name keeps the dialog open.
    bool byFrame;
    QStringList errors;
    QStringList notices;
    bool staysOpen;
  };
  const Case cases[] = {
      {"a valid project", [](Dialog&) {}, false, {}, {}, false},
      {"slash in the project name", [](Dialog& d) { d.Get<QLineEdit>("projectname")->setText("a/b"); }, false,
       {UiText(269)}, {}, true},
      {"comma in the start script", [](Dialog& d) { d.Get<QLineEdit>("startskript")->setText("in,tro"); }, false,
       {UiText(271)}, {}, true},
      {"semicolon in the task bar room", [](Dialog& d) { d.Get<QLineEdit>("bedienraum")->setText("bar;"); }, false,
       {UiText(272)}, {}, true},
      {"empty name, closed by the frame", [](Dialog& d) { d.Get<QLineEdit>("projectname")->clear(); }, true,
       {UiText(270)}, {}, true},
      {"high resolution on a small screen", [](Dialog& d) { d.Get<QComboBox>("gameres")->setCurrentIndex(4); },
       false, {}, {UiText(274)}, false},
      {"320x240 never gets the notice", [](Dialog& d) { d.Get<QComboBox>("gameres")->setCurrentIndex(2); }, false,
       {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dialog d;
    d.Show();
    c.act(d);
    if (c.byFrame)
      d.dialog().close();
    else
      QTest::mouseClick(d.Get<QPushButton>("Button1"), Qt::LeftButton);
    // Both lists are compared whole: a refused name must give its one error and no notice, and the
    // resolution notice must come without an error.
    EXPECT_EQ(d.editor.messages.errors, c.errors);
    EXPECT_EQ(d.editor.messages.notices, c.notices);
    EXPECT_EQ(d.dialog().isVisible(), c.staysOpen);
    // The main form is enabled exactly when the dialog is gone, so a refused OK must leave it
    // disabled.
    EXPECT_EQ(d.editor.form().isEnabled(), !c.staysOpen);
  }
}

TEST(GameSettingsDialog, ResolutionSetsTheGameSizeClosesRoomWindowsAndLimitsTheTaskbar) {
  Dialog d;
  // Opens a room window, so that the change of resolution has one to close.
  d.editor.form().Action("windowroom")->trigger();
  d.Show();
  d.Get<QComboBox>("gameres")->setCurrentIndex(1);
  // The size is already in force here, before OK: index 1 gives 320 by 200 with 20 rows.
  EXPECT_EQ(d.project().GameWidth, 320);
  EXPECT_EQ(d.project().GameHeight, 200);
  EXPECT_EQ(d.project().GameRows, 20);
  EXPECT_EQ(d.editor.form().FindMdiChildByName("room"), -1);
  EXPECT_EQ(d.editor.form().Action("windowroom")->text(), UiText(36));
  QTest::mouseClick(d.Get<QPushButton>("Button1"), Qt::LeftButton);
  // The task bar height is looked at only after OK, when it must fit the smaller game: 100 at a
  // game height of 200.
  EXPECT_EQ(d.project().gamesetup.Edit1, "100");
  EXPECT_FALSE(d.dialog().isVisible());
}

TEST(GameSettingsDialog, ResolutionIsLockedOnceTheProjectHasAnEntity) {
  Dialog d;
  d.Show();
  EXPECT_TRUE(d.Get<QComboBox>("gameres")->isEnabled());
  QTest::mouseClick(d.Get<QPushButton>("Button1"), Qt::LeftButton);
  d.project().Rooms.Edit(1)->name = "hall";
  // The room gets both its record and its node in the game tree, as these are two separate
  // structures.
  d.editor.program().trees().game.Root(4)->AddChild("hall", quendrel::kRoomNode);
  // The dialog is opened again because the lock is expected when it is shown with a room in the
  // project.
  d.Show();
  EXPECT_FALSE(d.Get<QComboBox>("gameres")->isEnabled());
  EXPECT_FALSE(d.Get<QLabel>("Label2")->isEnabled());
}

TEST(GameSettingsDialog, CoinInterfaceNoticeOnceAndMarkerKeptNearItsPanel) {
  Dialog d;
  d.Show();
  QCheckBox* coin = d.Get<QCheckBox>("CheckBox5");
  QLabel* marker = d.Get<QLabel>("Image3");
  // isHidden reads the marker's own flag, so the result doesn't depend on whether its parents are
  // on screen.
  EXPECT_TRUE(marker->isHidden());
  coin->click();
  EXPECT_FALSE(marker->isHidden());
  EXPECT_EQ(d.editor.messages.notices, QStringList{UiText(469)});
  EXPECT_EQ(d.editor.ConfigValue("CoinInfo"), "yes");
  // Off and on again: switching the coin interface on a second time must not repeat the notice, so
  // the count stays at 1.
  coin->click();
  coin->click();
  EXPECT_EQ(d.editor.messages.notices.size(), 1);

  // Positions are relative to the marker's own corner, and buttons tells which buttons are held
  // during the event.
  const auto send = [marker](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, marker->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(marker, &event);
  };
  // The clicks above have marked the project, so the flag is cleared to show that dragging sets it
  // by itself.
  d.project().ProjectModified = false;
  send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
  // The marker was gripped at 5, 5, so this is a move of 10 to the right and 20 up: left goes from
  // 90 to 100 and top from 65 to 45.
  send(QEvent::MouseMove, QPoint(15, -15), Qt::LeftButton);
  EXPECT_EQ(d.project().gamesetup.Image3Left, 100);
  EXPECT_EQ(d.project().gamesetup.Image3Top, 45);
  // Far beyond the allowed area: the left stops at 189 and the top at -11, in the settings as well
  // as on screen.
  send(QEvent::MouseMove, QPoint(500, -500), Qt::LeftButton);
  EXPECT_EQ(d.project().gamesetup.Image3Left, 189);
  EXPECT_EQ(d.project().gamesetup.Image3Top, -11);
  EXPECT_EQ(marker->pos(), QPoint(189, -11));
  send(QEvent::MouseMove, QPoint(-100, 100), Qt::NoButton);  // released: no move
  EXPECT_EQ(marker->pos(), QPoint(189, -11));
  EXPECT_TRUE(d.project().ProjectModified);

  Dialog seen("");
  // Written when the editor is already running, so the entry has to be read from the file later
  // than at the start.
  testsupport::WriteFileBytes(seen.editor.configDir() / "config.ini", "CoinInfo = yes\r\n");
  seen.Show();
  seen.Get<QCheckBox>("CheckBox5")->click();
  EXPECT_TRUE(seen.editor.messages.notices.isEmpty());
}

TEST(GameSettingsDialog, GameIcon) {
  testsupport::TempDir dir;
  const QString good = QString::fromStdString((dir / "game.png").string());
  QPixmap picture(32, 32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(good));
  const QString bad = QString::fromStdString((dir / "broken.ico").string());
  // Bytes that no image format accepts, so the file exists but can't be loaded as a picture.
  testsupport::WriteFileBytes(dir / "broken.ico", "not an icon");

  Dialog d;
  d.Show();
  QLabel* image = d.Get<QLabel>("Image1");
  // An empty path stands for a cancelled choice. Unlike a cancelled colour dialog, it leaves the
  // project unmarked.
  d.dialog().iconPicker = [] { return QString(); };
  QTest::mouseClick(image, Qt::LeftButton);
  EXPECT_FALSE(d.project().ProjectModified);
  d.dialog().iconPicker = [&] { return good; };
  QTest::mouseClick(image, Qt::LeftButton);
  EXPECT_EQ(d.project().GameIconFile, good.toStdString());
  EXPECT_FALSE(image->pixmap().isNull());
  EXPECT_TRUE(d.project().ProjectModified);
  d.dialog().iconPicker = [&] { return bad; };
  QTest::mouseClick(image, Qt::LeftButton);
  EXPECT_EQ(d.project().GameIconFile, bad.toStdString());  // kept, as the dialog reports the fault
  EXPECT_EQ(d.editor.messages.errors.size(), 1);
  // The good picture from the step before must not stay: the label goes back to the text it shows
  // when there is no icon.
  EXPECT_EQ(image->text(), UiText(292));
}

}  // namespace
