/*
 * Draws the frame bar and the state bar into images and checks chosen pixels for borders, dots,
 * labels and the current cell. The helper Bar supplies a picture of the bar's size and a painter,
 * and the tests pass the drawing call to it. Both bars are also drawn with nothing to show, where
 * a current cell is still passed in but must not appear.
 */
#include "editor/editors/frames/framebars.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "editor/editors/frames/frameanimation.h"
#include "editor/model/project.h"

namespace {

using quendrel::kBarCurrent;
using quendrel::kBarGrey;

// The magenta ground is a colour the bars do not use, so a pixel the drawing leaves out cannot
// pass for white or grey.
QImage Bar(const quendrel::BarGeometry& bar, const std::function<void(QPainter&)>& draw) {
  QImage image(bar.width(), quendrel::BarGeometry::Height, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter p(&image);
  draw(p);
  return image;
}

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

TEST(FrameBars, FrameCellsShowTheirMarks) {
  quendrel::Project p;
  quendrel::Robj& object = *p.Objects.Edit(1);
  object.name = "o";
  auto a = quendrel::ObjectFrames(p, 1);
  object.frames.Edit(1, 2)->image1 = "a";
  object.frames.Edit(1, 3)->script = "x";
  // An image in state 2, which must not show while state 1 is drawn.
  object.frames.Edit(2, 5)->image2 = "other state";
  const QImage bar =
      Bar(quendrel::kObjectFrameBar, [&](QPainter& p) { quendrel::DrawFrameBar(p, quendrel::kObjectFrameBar, a.get(), 1, 2); });
  // The cells lie 10 apart from x 1 and are 9 wide: frame 2 starts at 11, frame 3 covers 21 to 29
  // and frame 30 covers 291 to 299.
  const struct {
    const char* what;
    int x, y;
    QColor colour;
  } cases[] = {
      {"outside the cells", 0, 0, Qt::white},
      {"empty frame's border", 1, 1, kBarGrey},
      {"empty frame inside", 5, 15, Qt::white},
      {"filled frame's border", 11, 10, Qt::black},
      {"current frame inside", 12, 4, kBarCurrent},
      {"image dot", 15, 14, Qt::black},
      {"script-only frame's border", 29, 19, Qt::black},
      {"script dot", 25, 5, Qt::black},
      {"no image dot without an image", 25, 14, Qt::white},
      {"another state's frame", 45, 14, Qt::white},
      {"last cell's right border", 299, 10, kBarGrey},
  };
  for (const auto& c : cases) EXPECT_EQ(At(bar, c.x, c.y), c.colour) << c.what;

  // Nothing shown: only grey borders, no current frame.
  const QImage empty =
      Bar(quendrel::kObjectFrameBar, [&](QPainter& p) { quendrel::DrawFrameBar(p, quendrel::kObjectFrameBar, nullptr, 1, 2); });
  EXPECT_EQ(At(empty, 11, 10), kBarGrey);
  EXPECT_EQ(At(empty, 12, 4), QColor(Qt::white));
}

TEST(FrameBars, StateCellsShowTheirLabels) {
  const std::vector<std::string> labels = quendrel::NumberLabels(10);
  const QImage bar = Bar(quendrel::kItemStateBar,
                         [&](QPainter& p) { quendrel::DrawStateBar(p, quendrel::kItemStateBar, labels, 3); });
  EXPECT_EQ(At(bar, 1, 1), QColor(Qt::black));
  EXPECT_EQ(At(bar, 20, 16), QColor(Qt::white));
  EXPECT_EQ(At(bar, 70, 16), kBarCurrent);  // cell 3 spans 51 .. 74
  EXPECT_EQ(At(bar, 74, 10), QColor(Qt::black));
  // Each label is black on light grey, the current one black on blue.
  auto colours = [&](int left) {
    // Gathers the colours of a patch near the cell's left edge, because the exact pixels of a
    // digit depend on the font. Asking whether a colour occurs is enough to tell the two
    // backgrounds apart.
    std::set<QRgb> seen;
    for (int y = 6; y < 18; ++y)
      for (int x = left + 2; x < left + 9; ++x) seen.insert(bar.pixel(x, y));
    return seen;
  };
  EXPECT_TRUE(colours(1).count(QColor(220, 220, 220).rgb()));
  EXPECT_TRUE(colours(1).count(QColor(Qt::black).rgb()));
  EXPECT_FALSE(colours(51).count(QColor(220, 220, 220).rgb()));
  EXPECT_TRUE(colours(51).count(QColor(Qt::black).rgb()));

  // Without labels the borders turn grey and cell 3 is not marked as current.
  const QImage empty =
      Bar(quendrel::kItemStateBar, [&](QPainter& p) { quendrel::DrawStateBar(p, quendrel::kItemStateBar, {}, 3); });
  EXPECT_EQ(At(empty, 1, 1), kBarGrey);
  EXPECT_EQ(At(empty, 70, 16), QColor(Qt::white));
}

}  // namespace
