/*
 * Paints a picture in code and shows it in a small tool window with the version, the program
 * file's date and the credits. The constructor builds the widgets and ties OK to close. Closing
 * hides the window, which leads through hideEvent to the caller's callback, and each show centres
 * the window again.
 */
#include "editor/ui/aboutbox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QScreen>
#include <QVBoxLayout>

#include "editor/shell/shortdate.h"

namespace quendrel {

// Shapes are painted from back to front with fixed pixel coordinates, so the order of the calls
// decides what covers what. QPixmap needs a running QGuiApplication.
QPixmap AboutPicture() {
  // A small adventure scene: dusk over two hills, the moon, a cottage with a lit window and a
  // signpost on the path that leads to its door.
  QPixmap picture(kAboutPictureWidth, kAboutPictureHeight);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, kAboutPictureHeight);
  sky.setColorAt(0, QColor(24, 28, 72));
  // Below 70 percent of the height the sky keeps this last colour.
  sky.setColorAt(0.7, QColor(180, 96, 88));
  p.fillRect(picture.rect(), sky);
  QRadialGradient glow(250, 34, 26);
  glow.setColorAt(0, QColor(255, 250, 220));
  glow.setColorAt(0.5, QColor(255, 250, 220, 200));
  // The glow fades to full transparency at radius 26, the same radius as the circle drawn with it,
  // so no hard edge shows.
  glow.setColorAt(1, QColor(255, 250, 220, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(250, 34), 26, 26);
  p.setBrush(QColor(40, 70, 52));
  // This hill peaks at x 70, y 80, under the cottage; the next peaks at x 250, y 90 and covers it
  // where they overlap.
  p.drawEllipse(QRectF(-60, 80, 260, 120));
  p.setBrush(QColor(30, 56, 44));
  p.drawEllipse(QRectF(120, 90, 260, 110));
  // The cottage.
  p.setBrush(QColor(120, 84, 60));
  p.drawRect(QRectF(70, 62, 54, 38));
  QPainterPath roof;
  // The roof reaches 8 pixels past the walls on both sides (62 against 70, 132 against 124) and
  // overlaps their top by 2, which leaves no gap.
  roof.moveTo(62, 64);
  roof.lineTo(97, 40);
  roof.lineTo(132, 64);
  roof.closeSubpath();
  p.setBrush(QColor(150, 40, 36));
  p.drawPath(roof);
  p.setBrush(QColor(255, 214, 110));
  p.drawRect(QRectF(80, 72, 12, 10));
  p.setBrush(QColor(70, 44, 30));
  p.drawRect(QRectF(104, 78, 12, 22));
  // The path and the signpost.
  p.setBrush(QColor(196, 170, 120));
  QPainterPath path;
  // The path starts as wide as the door, x 104 to 116 at its bottom edge y 100, and widens to 30
  // pixels at the picture's lower edge.
  path.moveTo(104, 100);
  path.cubicTo(130, 112, 150, 112, 190, kAboutPictureHeight);
  path.lineTo(160, kAboutPictureHeight);
  path.cubicTo(130, 114, 116, 108, 116, 100);
  path.closeSubpath();
  p.drawPath(path);
  p.setBrush(QColor(90, 60, 40));
  p.drawRect(QRectF(205, 84, 4, 30));
  p.drawRect(QRectF(192, 86, 30, 9));
  return picture;
}

// Without a parent the box is a window of its own, and no parent widget deletes it; its labels and
// button are children and go with it.
AboutBox::AboutBox(std::function<void()> onClosed) : QWidget(nullptr, Qt::Tool), onClosed_(std::move(onClosed)) {
  setObjectName("Form12");
  setWindowTitle("Quendrel");
  setWindowOpacity(220.0 / 255.0);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("Quendrel", this);
  QFont big = title->font();
  big.setPointSize(big.pointSize() * 2);
  big.setBold(true);
  title->setFont(big);
  title->setAlignment(Qt::AlignCenter);
  auto* picture = new QLabel(this);
  picture->setObjectName("Image1");
  picture->setPixmap(AboutPicture());
  picture->setAlignment(Qt::AlignCenter);
  auto* version = new QLabel("Version 2.9.6", this);
  version->setObjectName("version");
  version->setAlignment(Qt::AlignCenter);
  // The date of the program file, written as the editor writes dates.
  const QFileInfo program(QCoreApplication::applicationFilePath());
  auto* built = new QLabel(this);
  built->setObjectName("built");
  built->setAlignment(Qt::AlignCenter);
  // If the program file is not found, the label stays empty.
  if (program.exists())
    built->setText(QString::fromStdString(ShortDateText(program.lastModified().toSecsSinceEpoch())));
  auto* credits = new QLabel(
      "Sound: OpenAL Soft, libsndfile, libopenmpt\n"
      "Graphics: SDL2, OpenGL, Qt\n"
      "Archives: libzip",
      this);
  credits->setAlignment(Qt::AlignCenter);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OK");
  layout->addWidget(title);
  layout->addWidget(picture);
  layout->addWidget(version);
  layout->addWidget(built);
  layout->addWidget(credits);
  layout->addWidget(ok);
  // The constructor does not set WA_DeleteOnClose, so closing only hides the box and it can be
  // shown again.
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

void AboutBox::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Subtracting the box's own centre gives its top left corner: 300 by 200 on a 1920 by 1080
  // screen at the origin lands at 810, 440.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

void AboutBox::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Spontaneous hides come from the window system, for example on minimising, and do not count as
  // closing.
  if (!event->spontaneous() && onClosed_) onClosed_();
}

}  // namespace quendrel
