#include "editor/ui/aboutbox.h"

#include <QFont>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace quendrel {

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
  auto* version = new QLabel("Version 2.9.6", this);
  version->setObjectName("version");
  version->setAlignment(Qt::AlignCenter);
  auto* credits = new QLabel(
      "Sound: OpenAL Soft, libsndfile, libopenmpt\n"
      "Graphics: SDL2, OpenGL, Qt\n"
      "Archives: libzip",
      this);
  credits->setAlignment(Qt::AlignCenter);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OK");
  layout->addWidget(title);
  layout->addWidget(version);
  layout->addWidget(credits);
  layout->addWidget(ok);
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

void AboutBox::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

void AboutBox::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous() && onClosed_) onClosed_();
}

}  // namespace quendrel
