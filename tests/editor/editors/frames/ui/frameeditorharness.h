#pragma once
// What the object and item editor window tests share: an editor with pictures written as PNG
// files and entered in Images, media pool drags built by the media pool itself, and drops sent
// to a widget as a drag would deliver them.
#include <QColor>
#include <QMimeData>
#include <QPoint>
#include <QWidget>
#include <memory>
#include <string>

#include "tests/editor/ui/editorharness.h"
#include "tests/support/tempdir.h"

namespace testsupport {

struct FrameEditorHarness {
  FrameEditorHarness();

  quendrel::Project& project() { return editor.project(); }
  // A picture file "<name>.png" of one colour entered in Images.
  void AddImage(const std::string& name, int width, int height, QColor colour);
  // What a drag of a media pool node carries: category 0 images, 2 sounds; `kind` its image.
  std::unique_ptr<QMimeData> MediaDrag(int category, int kind, const std::string& name);
  std::unique_ptr<QMimeData> ImageDrag(const std::string& name);
  std::unique_ptr<QMimeData> SoundDrag(const std::string& name);
  // The window of that form name, opened through its toggle.
  QWidget* Open(const char* action, const char* formName);
  // Waits until the mailbox has been read.
  void WaitFor(const quendrel::Mailbox& box);

  EditorHarness editor;
  TempDir media;
};

// Enters a drag carrying `data` at `at` (widget pixels): whether the widget takes it.
bool DragOver(QWidget& target, const QMimeData& data, QPoint at);
// The drag's enter and drop: whether the drop was taken.
bool Drop(QWidget& target, const QMimeData& data, QPoint at);
// The colour of a pixel of the widget as grabbed.
QColor GrabbedPixel(QWidget& widget, int x, int y);

}  // namespace testsupport
