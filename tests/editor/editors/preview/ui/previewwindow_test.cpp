// The media preview window in the editor: its toggle, size and keys, what a click in the media
// pool shows, the missing-file message, the buttons' place and the status hint; and the real
// decoders behind it on a generated wave, module and clip.
#include "editor/editors/preview/ui/previewwindow.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/editors/preview/ui/devicemediabackend.h"
#include "editor/pools/ui/mediapoolview.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"
#include "platform/audio/nullaudiodevice.h"
#include "tests/editor/ui/editorharness.h"
#include "tests/support/mediaclips.h"
#include "tools/make-demo/demomedia.h"

namespace {

namespace fs = std::filesystem;
using quendrel::PreviewWindow;
using quendrel::UiText;
using testsupport::EditorHarness;

// The action is a toggle, so it is triggered only while the window is closed; a second trigger
// would close it. The result is null if no such window came up, which callers check before using
// it.
PreviewWindow* OpenPreview(EditorHarness& editor) {
  if (!editor.form().MdiChildByName("Form2")) editor.form().Action("windowpreview")->trigger();
  return qobject_cast<PreviewWindow*>(editor.form().MdiChildByName("Form2"));
}

QLabel* Label(PreviewWindow& w, const char* name) { return w.findChild<QLabel*>(name); }
QPushButton* Button(PreviewWindow& w, const char* name) { return w.findChild<QPushButton*>(name); }

// The order of the members matters: writing the demo project needs dir and fills media, and the
// editor is then started with the resulting path. Moving adv above either, or editor above adv,
// would use members that are not yet built.
struct DemoPreview {
  DemoPreview() : adv(testsupport::WriteDemoProject(dir / "demo", &media)), editor("", {adv.string()}) {
    editor.StartAndActivate();
    window = OpenPreview(editor);
  }
  // Selects the node `name` below media root `root` and clicks it, as the author does.
  void Click(int root, const std::string& name) {
    quendrel::TreeModel& tree = editor.program().trees().media;
    // The tests use root 0 for pictures, 1 for music and 2 for sounds. If no child has the given
    // name, node stays the root, which is how an empty name clicks the folder itself.
    quendrel::TreeNode* node = tree.Root(root);
    // The loop has no break: after a match node is the child, and a leaf has no children, so the
    // condition ends the loop.
    for (int i = 0; i < node->ChildCount(); ++i)
      if (node->Child(i)->text == name) node = node->Child(i);
    tree.Select(node);
    editor.form().mediapool()->Clicked();
    // The click only leaves a request in the project. Polling by hand handles it at once instead
    // of waiting for the window's 250 ms timer.
    window->PollMailbox();
  }
  testsupport::TempDir dir;
  quendrel::demo::DemoMedia media;
  fs::path adv;
  EditorHarness editor;
  PreviewWindow* window = nullptr;
};

TEST(PreviewWindow, ToggleSizeAndKeys) {
  EditorHarness editor;
  editor.StartAndActivate();
  PreviewWindow* window = OpenPreview(editor);
  ASSERT_NE(window, nullptr);
  // Size and place belong to the MDI frame around the window, not to the window itself, so the
  // frame is what is measured and moved.
  QWidget* frame = window->parentWidget();
  EXPECT_EQ(window->windowTitle(), UiText(318));
  EXPECT_EQ(editor.form().Action("windowpreview")->text(), UiText(45));
  EXPECT_EQ(window->mailboxTimer().interval(), 250);
  EXPECT_EQ(frame->size(), QSize(241, 180));
  EXPECT_EQ(frame->pos(), QPoint(604, 462));
  EXPECT_TRUE(Label(*window, "Label1")->isVisible());
  EXPECT_EQ(Label(*window, "Label1")->text(), UiText(319));
  EXPECT_FALSE(Button(*window, "BitBtn1")->isVisible());

  // These values all differ from the defaults checked above, so the reopened window can only have
  // them from the stored settings.
  frame->setGeometry(20, 30, 300, 220);
  editor.form().Action("windowpreview")->trigger();
  // Lets pending events run, so that the closed window is gone before it is looked up.
  QTest::qWait(0);
  EXPECT_EQ(editor.form().MdiChildByName("Form2"), nullptr);
  EXPECT_EQ(editor.form().Action("windowpreview")->text(), UiText(44));
  // The four values are written when the window closes, as text and in the frame's own
  // coordinates.
  EXPECT_EQ(editor.ConfigValue("Vorschau Left"), "20");
  EXPECT_EQ(editor.ConfigValue("Vorschau Top"), "30");
  EXPECT_EQ(editor.ConfigValue("Vorschau Width"), "300");
  EXPECT_EQ(editor.ConfigValue("Vorschau Height"), "220");

  // Opened again: the stored place and size.
  window = OpenPreview(editor);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parentWidget()->geometry(), QRect(20, 30, 300, 220));
}

TEST(PreviewWindow, AClickInTheMediaPoolShowsTheEntry) {
  DemoPreview demo;
  ASSERT_NE(demo.window, nullptr);
  PreviewWindow& w = *demo.window;
  demo.Click(0, "hall");
  // A handled request is emptied, or the next poll would show the same entry again.
  EXPECT_TRUE(demo.editor.project().PreviewRequest.empty());
  EXPECT_EQ(Label(w, "Label2")->text(), "hall.png (640*480)");
  EXPECT_EQ(w.Picture().size(), QSize(640, 480));
  EXPECT_FALSE(Label(w, "Label1")->isVisible());
  EXPECT_FALSE(Button(w, "BitBtn1")->isVisible());

  demo.Click(2, "step");
  EXPECT_EQ(Label(w, "Label2")->text(), "step.wav");
  // The picture of the previous entry must go when a sound takes its place.
  EXPECT_TRUE(w.Picture().isNull());
  EXPECT_TRUE(Button(w, "BitBtn1")->isVisible());
  EXPECT_TRUE(Button(w, "BitBtn2")->isVisible());
  EXPECT_TRUE(w.preview().Stream());
  QTest::mouseClick(Button(w, "BitBtn1"), Qt::LeftButton);  // plays on the null device

  demo.Click(2, "");  // the sounds folder itself
  // Clicking the folder releases the sound just started and brings back the empty state: the
  // centre text returns, the file name and the buttons go.
  EXPECT_FALSE(w.preview().Stream());
  EXPECT_TRUE(Label(w, "Label1")->isVisible());
  EXPECT_EQ(Label(w, "Label2")->text(), "");
  EXPECT_FALSE(Button(w, "BitBtn1")->isVisible());
  // Looking at media must not mark the project as changed.
  EXPECT_FALSE(demo.editor.project().ProjectModified);
  EXPECT_TRUE(demo.editor.messages.errors.isEmpty());
}

TEST(PreviewWindow, AMissingFileIsReported) {
  DemoPreview demo;
  ASSERT_NE(demo.window, nullptr);
  const quendrel::Project& p = demo.editor.project();
  const std::string path = p.Sounds[p.Sounds.FindExact("creak")].path;
  // Deleted after the project is loaded, so the entry still has its path and only the preview
  // notices that the file is gone.
  fs::remove(path);
  demo.Click(2, "creak");
  QTest::qWait(0);
  // The stored path is in code page 1252 and has to be converted before it is compared with the
  // text shown. The list comparison also proves that the error comes just once.
  EXPECT_EQ(demo.editor.messages.errors, QStringList{quendrel::FromCp1252(path) + " " + UiText(116)});
}

TEST(PreviewWindow, ButtonsStandAboveTheBottomEdgeAndThePictureGivesItsHint) {
  DemoPreview demo;
  ASSERT_NE(demo.window, nullptr);
  PreviewWindow& w = *demo.window;
  demo.Click(1, "theme");
  QWidget* frame = w.parentWidget();
  // The default size and a larger one, so that a fixed button position would fail. The distance is
  // measured in the frame, title bar included: y is the frame's height less kButtonRise.
  for (const QSize size : {QSize(241, 180), QSize(420, 333)}) {
    frame->resize(size);
    QTest::qWait(0);
    for (const char* name : {"BitBtn1", "BitBtn2"})
      EXPECT_EQ(Button(w, name)->mapTo(frame, QPoint(0, 0)).y(), size.height() - PreviewWindow::kButtonRise)
          << name << " at " << size.height();
  }
  QWidget* picture = w.findChild<QWidget*>("Image1");
  ASSERT_NE(picture, nullptr);
  QTest::mouseMove(picture, QPoint(20, 20));
  QMouseEvent move(QEvent::MouseMove, QPointF(21, 21), QPointF(21, 21), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // This second move is sent straight to the widget and handled before the call returns, so the
  // hint does not depend on how the platform delivers the simulated pointer.
  QCoreApplication::sendEvent(picture, &move);
  EXPECT_EQ(demo.editor.form().StatusText(2), UiText(317));
}

// The decoders the editor plays through, on files made here: a wave and a module of the demo's
// own making and a clip with a sound track. The sound device is the null one, which still opens
// and decodes what it is given.
TEST(PreviewWindow, RealDecodersOpenAWaveAModuleAndAClip) {
  testsupport::TempDir dir;
  quendrel::demo::DemoMedia media;
  std::string error;
  ASSERT_TRUE(quendrel::demo::WriteDemoMedia(dir.path(), media, error)) << error;
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "tune.mod", quendrel::demo::DemoModule()));
  // The result is only remembered here, so that the wave and the module are still tested on a
  // machine that cannot make the clip.
  const bool clip = testsupport::WriteClip(dir / "clip.avi", {.width = 80, .height = 60, .fps = 10, .seconds = 1.0,
                                                              .colour = "0x10c040", .toneHz = 330});
  quendrel::Project p;
  *p.Sounds.Edit(1) = {"step", (dir / "step.wav").string()};
  *p.Music.Edit(1) = {"tune", (dir / "tune.mod").string()};
  *p.Movies.Edit(1) = {"clip", (dir / "clip.avi").string()};
  // Declared before the preview, which releases its sounds through it and so must be destroyed
  // first.
  quendrel::DeviceMediaBackend backend(std::make_unique<platform::NullAudioDevice>());
  quendrel::MediaPreview preview(p, backend);

  EXPECT_EQ(preview.Show("step", quendrel::PreviewKind::Sound), "");
  ASSERT_TRUE(preview.Stream());
  EXPECT_EQ(backend.Audio().SampleRate(preview.Stream()), 22050.0f);
  EXPECT_NEAR(backend.Audio().LengthSeconds(preview.Stream()), 0.15, 0.01);

  EXPECT_EQ(preview.Show("tune", quendrel::PreviewKind::Music), "");
  ASSERT_TRUE(preview.Music());
  EXPECT_TRUE(preview.MusicMode());
  // Two orders of 64 rows are 128 rows, and 15.36 s / 128 gives 0.12 s a row.
  EXPECT_NEAR(backend.Audio().LengthSeconds(preview.Music()), 15.36, 0.05);  // two orders of 64 rows

  if (!clip) GTEST_SKIP() << "ffmpeg is not installed";
  EXPECT_EQ(preview.Show("clip", quendrel::PreviewKind::Video), "");
  ASSERT_TRUE(preview.VideoOpen());
  const QImage& first = preview.screen().picture;
  ASSERT_EQ(first.size(), QSize(80, 60));
  // A pixel from the middle, away from the edges. The colour went through video compression and
  // colour conversion, so each channel may be off by up to 6.
  const QColor c = first.pixelColor(40, 30);
  EXPECT_NEAR(c.red(), 0x10, 6);
  EXPECT_NEAR(c.green(), 0xC0, 6);
  EXPECT_NEAR(c.blue(), 0x40, 6);
  ASSERT_TRUE(preview.VideoSound());
  EXPECT_NEAR(backend.Audio().LengthSeconds(preview.VideoSound()), 1.0, 0.05);
  preview.Play(0.0);
  EXPECT_TRUE(preview.VideoRunning());
  // Ten pictures at 10 a second last 1.0 s, so 5.0 s is well past the end and one call finishes
  // the run.
  preview.Advance(5.0);
  EXPECT_FALSE(preview.VideoRunning());  // ran through its ten pictures
}

}  // namespace
