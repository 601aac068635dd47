#pragma once
// The frame script line dialog "skriptzeile", created at program start: a borderless box with
// the label `Label1`, the field `Edit1` and `Button1` ("Enter") that edits the one-line script of
// the current frame of the item, object or character editor. The line is stored as typed (the
// script check tests it later); there is no cancel, only Enter.
//
// A caller (the item, object or character editor) disables the main window and itself, then
// calls Ask. Enter stores the line into the target frame, hides the dialog, enables the main
// window and the target's editor window (found by its form name), gives that window the focus
// and runs `closed`.
#include <QWidget>
#include <functional>

#include "editor/editors/entries/framescriptline.h"
#include "editor/model/project.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quendrel {

class MainWindow;

class FrameScriptDialog : public QWidget {
  Q_OBJECT
public:
  FrameScriptDialog(Project& project, MainWindow& mainForm);

  // Shows the dialog for `target`: the field holds the frame's line, all of it selected;
  // `label` is the prompt (FrameLineLabel). Sets ProjectModified.
  void Ask(const FrameLineTarget& target, const QString& label, std::function<void()> closed = {});

  FrameLineTarget ScriptLineTarget;  // the frame the line goes to
  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button1 = nullptr;

  void Button1Click();

protected:
  void showEvent(QShowEvent* event) override;

private:
  Project& project_;
  MainWindow& mainForm_;
  std::function<void()> closed_;
};

}  // namespace quendrel
