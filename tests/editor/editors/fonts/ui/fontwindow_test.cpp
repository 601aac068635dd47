// The font window in the editor: Add, Remove and the arrows over the project's fonts, the
// setting controls writing the selected font, the selection kept between showings, showing
// without editing, the project reset and OK.
#include "editor/editors/fonts/ui/fontwindow.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"
#include "tests/editor/ui/editorharness.h"

namespace {

using quendrel::FontWindow;
using quendrel::UiText;
using testsupport::EditorHarness;

// Reads the rows as the user sees them, so that one comparison covers the order, the number, the
// name and the size of the fonts.
QStringList Entries(const FontWindow& w) {
  QStringList out;
  for (int i = 0; i < w.ListBox1->count(); ++i) out << w.ListBox1->item(i)->text();
  return out;
}

// Starts the editor before it takes the window's address. The pointer does not own the window,
// which belongs to the program inside the harness, so it is good only while this struct lives.
struct FontEditor {
  FontEditor() {
    editor.StartAndActivate();
    window = &editor.program().fontwindow();
  }
  void Open() { editor.form().Action("openfonts")->trigger(); }
  // Writes straight into the project's slots from 1 upward, past the window, so ProjectModified
  // stays false and a test can tell the window's own edits from this setup. The tests call it
  // before Open, which shows the fonts in the list. Size 10 is what appears as "(10)" in the
  // entries.
  void AddFonts(std::initializer_list<const char*> names) {
    int slot = 1;
    for (const char* name : names) {
      quendrel::RFont& f = *editor.project().Fonts.Edit(slot++);
      f.name = name;
      f.size = 10;
    }
  }
  // Two of the setting controls stand for the whole group here; both must be on.
  bool Enabled() const { return window->fontbox->isEnabled() && window->size->isEnabled(); }
  EditorHarness editor;
  FontWindow* window = nullptr;
};

// Counts exact white, adding each comparison as 0 or 1. Smoothed glyph edges blend with the
// background and do not count, so tests compare against zero or a low bound, not an exact number.
int WhitePixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(255, 255, 255);
  return n;
}

TEST(FontWindow, AddOnAnEmptyListSelectsTheNewFontWithEverythingOff) {
  FontEditor f;
  f.Open();
  FontWindow& w = *f.window;
  EXPECT_EQ(w.windowTitle(), UiText(382));
  EXPECT_TRUE(Entries(w).isEmpty());
  EXPECT_FALSE(f.Enabled());
  // Without a selected font the preview holds no text at all.
  EXPECT_EQ(WhitePixels(w.PreviewImage()), 0);

  QTest::mouseClick(w.Button1, Qt::LeftButton);
  EXPECT_EQ(Entries(w), QStringList{"1 - Arial (12)"});
  EXPECT_EQ(w.SelectedEntry(), 0);
  EXPECT_TRUE(f.Enabled());
  EXPECT_TRUE(f.editor.project().ProjectModified);
  EXPECT_EQ(w.size->currentText(), "12");
  EXPECT_FALSE(w.bold->isChecked());
  // Id 0 is the "off" button in the three groups, matching a font without outline, shadow or fill.
  EXPECT_EQ(w.style->checkedId(), 0);
  EXPECT_EQ(w.schatten->checkedId(), 0);
  EXPECT_EQ(w.fill->checkedId(), 0);
  EXPECT_EQ(w.zeichensatz->currentIndex(), 0);
  EXPECT_EQ(w.Label5->text(), UiText(241));
  EXPECT_EQ(w.fontbox->currentText(), "Arial");
  EXPECT_EQ(f.editor.project().Fonts[1].name, "Arial");  // showing kept the stored face
  EXPECT_GT(WhitePixels(w.PreviewImage()), 50);          // three lines in white on grey
}

TEST(FontWindow, RemoveAndTheArrows) {
  FontEditor f;
  f.AddFonts({"a", "b", "c", "d"});
  f.Open();
  FontWindow& w = *f.window;
  // Row 1 is slot 2, the font "b": rows count from 0, slots from 1.
  w.ListBox1->setCurrentRow(1);
  QTest::mouseClick(w.Button2, Qt::LeftButton);
  EXPECT_EQ(Entries(w), (QStringList{"1 - a (10)", "2 - c (10)", "3 - d (10)"}));
  // The row number is kept, so the selection passes to "c", which moved up into the gap.
  EXPECT_EQ(w.SelectedEntry(), 1);
  // Removing closes the gap: "c" and "d" move to slots 2 and 3, and slot 4 becomes free.
  EXPECT_FALSE(f.editor.project().Fonts.Used(4));

  w.ListBox1->setCurrentRow(2);
  QTest::mouseClick(w.Button2, Qt::LeftButton);
  EXPECT_EQ(w.SelectedEntry(), 1);  // the new last entry

  QTest::mouseClick(w.UpDown1Down, Qt::LeftButton);  // on the last: nothing
  EXPECT_EQ(Entries(w), (QStringList{"1 - a (10)", "2 - c (10)"}));
  // The two fonts trade slots. The numbers belong to the positions, so "c" now reads as 1.
  QTest::mouseClick(w.UpDown1Up, Qt::LeftButton);
  EXPECT_EQ(Entries(w), (QStringList{"1 - c (10)", "2 - a (10)"}));
  EXPECT_EQ(w.SelectedEntry(), 0);  // the moved font stays selected
  QTest::mouseClick(w.UpDown1Up, Qt::LeftButton);  // on the first: nothing
  EXPECT_EQ(Entries(w), (QStringList{"1 - c (10)", "2 - a (10)"}));

  w.ListBox1->setCurrentRow(-1);
  // The clicks above have set the flag; it is cleared so that the check below speaks for this last
  // click alone.
  f.editor.project().ProjectModified = false;
  QTest::mouseClick(w.Button2, Qt::LeftButton);  // no selection: nothing
  EXPECT_EQ(Entries(w).size(), 2);
  EXPECT_FALSE(f.editor.project().ProjectModified);
}

TEST(FontWindow, ControlsWriteTheSelectedFont) {
  FontEditor f;
  f.AddFonts({"DejaVu Sans", "DejaVu Serif"});
  f.Open();
  FontWindow& w = *f.window;
  w.ListBox1->setCurrentRow(1);
  // Selecting loads the font into the controls, and that must not count as an edit by the user.
  EXPECT_FALSE(f.editor.project().ProjectModified);
  const QImage before = w.PreviewImage();

  // Index 14 is the entry for size 20, as the stored size below shows.
  w.size->setCurrentIndex(14);
  w.bold->setChecked(true);
  w.kursiv->setChecked(true);
  w.zeichensatz->setCurrentIndex(2);
  // button() looks up by id, not by position, and the id is the value that ends up in the font.
  w.style->button(3)->click();
  w.schatten->button(2)->click();
  w.fill->button(1)->click();
  // Taken before the fade bar moves, so that the later comparison isolates the bar's effect.
  const QImage drawn = w.PreviewImage();
  w.fadebar->setValue(299);

  const quendrel::RFont& font = f.editor.project().Fonts[2];
  EXPECT_EQ(font.size, 20);
  EXPECT_TRUE(font.bold && font.italic);
  EXPECT_EQ(font.charset, 2);
  EXPECT_EQ(font.outline, 3);
  EXPECT_EQ(font.shadow, 2);
  EXPECT_EQ(font.fill, 1);
  EXPECT_EQ(font.fadeTime, 299);
  // The label follows the fade value: a new font shows text 241, a fade time of 299 shows text
  // 429.
  EXPECT_EQ(w.Label5->text(), UiText(429));
  EXPECT_EQ(Entries(w), (QStringList{"1 - DejaVu Sans (10)", "2 - DejaVu Serif (20)"}));
  EXPECT_TRUE(f.editor.project().ProjectModified);
  EXPECT_NE(drawn, before);
  EXPECT_EQ(w.PreviewImage(), drawn);  // the fade bar does not redraw
  EXPECT_EQ(f.editor.project().Fonts[1].size, 10);  // the other font is untouched
}

TEST(FontWindow, ShowingKeepsTheSelectionWhileTheListHasItAndEditsNothing) {
  FontEditor f;
  f.AddFonts({"a", "b", "c"});
  f.Open();
  FontWindow& w = *f.window;
  // Activating the window and running the event loop once lets focus events arrive before the
  // check, since a list view that gains focus can choose a current row by itself.
  QApplication::setActiveWindow(&w);
  QTest::qWait(0);
  EXPECT_EQ(w.SelectedEntry(), -1);  // nothing chosen yet: nothing selected
  EXPECT_FALSE(f.Enabled());
  w.ListBox1->setCurrentRow(2);
  QTest::mouseClick(w.OK, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(f.editor.form().isEnabled());

  f.Open();
  EXPECT_EQ(w.SelectedEntry(), 2);
  EXPECT_TRUE(f.Enabled());
  w.close();
  EXPECT_TRUE(f.editor.form().isEnabled());

  // Frees the last font while the window is closed. The remembered row 2 then lies past the two
  // entries left, and the selection falls back to none instead of moving to a neighbour.
  f.editor.project().Fonts.Free(3);
  f.Open();
  EXPECT_EQ(Entries(w).size(), 2);
  EXPECT_EQ(w.SelectedEntry(), -1);
  EXPECT_FALSE(f.Enabled());
  EXPECT_FALSE(f.editor.project().ProjectModified);
}

TEST(FontWindow, AddIsDisabledAtNinetyNineFonts) {
  FontEditor f;
  // One font short of the limit, so a single click takes the button from enabled to disabled.
  for (int s = 1; s <= 98; ++s) f.editor.project().Fonts.Edit(s)->name = "f";
  f.Open();
  FontWindow& w = *f.window;
  EXPECT_TRUE(w.Button1->isEnabled());
  QTest::mouseClick(w.Button1, Qt::LeftButton);
  EXPECT_EQ(Entries(w).size(), 99);
  EXPECT_FALSE(w.Button1->isEnabled());
  // The font just added is the selected one, so Remove has something to take and brings the count
  // back to 98.
  QTest::mouseClick(w.Button2, Qt::LeftButton);
  EXPECT_TRUE(w.Button1->isEnabled());
}

TEST(FontWindow, TheProjectResetEmptiesTheList) {
  FontEditor f;
  f.AddFonts({"a", "b"});
  f.Open();
  FontWindow& w = *f.window;
  w.ListBox1->setCurrentRow(0);
  // The window is closed before the reset and not opened again afterwards: the reset itself has to
  // clear the list and switch the controls off.
  QTest::mouseClick(w.OK, Qt::LeftButton);
  f.editor.form().Action("projectNew")->trigger();
  EXPECT_TRUE(Entries(w).isEmpty());
  EXPECT_FALSE(f.Enabled());
}

}  // namespace
