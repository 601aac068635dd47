#pragma once
// Base of the main window's MDI editor windows. A window is the content of an MDI sub-window;
// its object name is its form name ("room", "objbox", ...), by which the main window finds and
// closes it. When it closes it runs FormClose (its own config.ini keys) and the main window sets
// the window's toggle back to the "show" caption.
#include <QWidget>

namespace quendrel {

class MainWindow;

class MdiEditorWindow : public QWidget {
  Q_OBJECT
public:
  MdiEditorWindow(MainWindow& mainForm, const QString& formName);

  // The main window switched a room editing mode: the room editor drops its selection and its
  // panel request ("free"). Other windows ignore it.
  virtual void RoomModeSwitched() {}

protected:
  // Runs as the window closes.
  virtual void FormClose() {}
  void closeEvent(QCloseEvent* event) override;

  MainWindow& mainForm_;
};

}  // namespace quendrel
