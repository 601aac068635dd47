/*
 * Puts pictures into a project and synthesises the input for tests of frame editor windows.
 * AddImage makes a picture both a file and a project entry, while the drag builders hang a new
 * node in the media tree and have the pool view wrap it. DragOver and Drop feed that data to a
 * widget, and WaitFor lets a mailbox empty before results are checked.
 */
#include "tests/editor/editors/frames/ui/frameeditorharness.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/pools/ui/mediapoolview.h"
#include "editor/tree/pooltrees.h"
#include "editor/ui/mainwindow.h"
#include "platform/image/pngcodec.h"

namespace testsupport {

FrameEditorHarness::FrameEditorHarness() { editor.StartAndActivate(); }

void FrameEditorHarness::AddImage(const std::string& name, int width, int height, QColor colour) {
  platform::Image picture = platform::MakeImage(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = picture.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(colour.red());
      p[1] = static_cast<std::uint8_t>(colour.green());
      p[2] = static_cast<std::uint8_t>(colour.blue());
      p[3] = 255;
    }
  std::string png;
  // A failed assertion returns from AddImage alone, so the caller carries on without the picture.
  ASSERT_TRUE(platform::EncodePng(picture, png));
  ASSERT_TRUE(WriteFileBytes(media / (name + ".png"), png));
  quendrel::Project& p = project();
  *p.Images.Edit(p.Images.FirstFree()) = {name, (media / (name + ".png")).string()};
}

std::unique_ptr<QMimeData> FrameEditorHarness::MediaDrag(int category, int kind, const std::string& name) {
  // The name is not looked up in the project here, and the new node stays in the tree.
  quendrel::TreeNode* root = editor.program().trees().media.Root(category);
  return std::unique_ptr<QMimeData>(editor.form().mediapool()->DragData(root->AddChild(name, kind)));
}

std::unique_ptr<QMimeData> FrameEditorHarness::ImageDrag(const std::string& name) {
  return MediaDrag(0, quendrel::kImageNode, name);
}

std::unique_ptr<QMimeData> FrameEditorHarness::SoundDrag(const std::string& name) {
  return MediaDrag(2, quendrel::kSoundNode, name);
}

QWidget* FrameEditorHarness::Open(const char* action, const char* formName) {
  editor.form().Action(action)->trigger();
  return editor.form().MdiChildByName(formName);
}

void FrameEditorHarness::WaitFor(const quendrel::Mailbox& box) {
  // qWaitFor keeps processing events, so timers can run; a box still full after 2000 ms counts as
  // a failure, but the test goes on.
  EXPECT_TRUE(QTest::qWaitFor([&] { return box.empty(); }, 2000));
}

bool DragOver(QWidget& target, const QMimeData& data, QPoint at) {
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&target, &enter);
  return enter.isAccepted();
}

bool Drop(QWidget& target, const QMimeData& data, QPoint at) {
  // Qt sends no drop to a widget that refused the enter.
  if (!DragOver(target, data, at)) return false;
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&target, &drop);
  return drop.isAccepted();
}

QColor GrabbedPixel(QWidget& widget, int x, int y) { return widget.grab().toImage().pixelColor(x, y); }

}  // namespace testsupport
