#pragma once
// The font window "fontwindow": the list of the project's game fonts ("n - name (size)") with
// Add, Remove and the up/down arrows, and the selected font's face, size, bold, italic,
// character set, outline, shadow, fill and fade time, with a preview of three sample lines drawn
// with those settings. A long-lived tool window: the main window disables itself and shows it;
// OK and closing it hide it again and enable the main window. Every change writes the selected
// slot of `Fonts` and sets ProjectModified; showing the fonts (each activation) changes nothing.
#include <QWidget>
#include <functional>

#include "editor/model/project.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QToolButton;

namespace quendrel {

class FontWindow : public QWidget {
  Q_OBJECT
public:
  // `onHidden` runs whenever the window is hidden (OK, closing it): the main window is enabled.
  FontWindow(Project& project, std::function<void()> onHidden);

  // The project reset: the list emptied, the setting controls disabled.
  void Reset();

  // The handlers, as the controls run them.
  void Button1Click();  // Add
  void Button2Click();  // Remove
  void MoveClick(bool up);
  void ListBox1Click();

  // The list entry selected (from 0), -1 for none; the slot it shows, 0 for none.
  int SelectedEntry() const;
  int SelectedSlot() const;
  const QImage& PreviewImage() const { return preview_; }

  QListWidget* ListBox1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QToolButton* UpDown1Up = nullptr;
  QToolButton* UpDown1Down = nullptr;
  QFontComboBox* fontbox = nullptr;
  QCheckBox* bold = nullptr;
  QCheckBox* kursiv = nullptr;
  QComboBox* size = nullptr;
  QComboBox* zeichensatz = nullptr;
  QButtonGroup* style = nullptr;
  QButtonGroup* schatten = nullptr;
  QButtonGroup* fill = nullptr;
  QSlider* fadebar = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* previewLabel = nullptr;
  QPushButton* OK = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  // Rebuilds the list from the table and selects `entry` (-1: none), then shows that font.
  void FillList(int entry);
  // Shows the selected font in the setting controls (disabled without one) and draws the preview.
  void ShowSelected();
  void DrawPreview();
  void SetControlsEnabled(bool enabled);
  void UpdateAddButton();
  void RewriteEntry();
  // Writes into the selected font, redraws the preview and marks the project modified.
  template <class F>
  void Edit(F&& change, bool redraw = true);
  QGroupBox* RadioGroup(const QString& title, const QStringList& items, QButtonGroup*& group, const char* name);

  Project& project_;
  std::function<void()> onHidden_;
  QImage preview_;
  bool filling_ = false;
};

}  // namespace quendrel
