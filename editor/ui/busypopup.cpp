/*
 * Paints a one-line message without waiting for the event loop, so that it appears before the
 * caller starts blocking work; the one label made in the constructor is reused for each message.
 */
#include "editor/ui/busypopup.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace quendrel {

BusyPopup::BusyPopup()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("Form13");
  setFixedSize(248, 55);
  setWindowOpacity(230.0 / 255.0);
  panel_ = new QLabel(this);
  panel_->setAlignment(Qt::AlignCenter);
  panel_->setFrameShape(QFrame::Panel);
  panel_->setFrameShadow(QFrame::Raised);
  QFont font = panel_->font();
  font.setBold(true);
  font.setPixelSize(19);
  panel_->setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel_);
}

void BusyPopup::ShowBusyPopup(const QString& text) {
  panel_->setText(text);
  // For a 1920 x 1080 screen at (0, 0) the two centres are (959, 539) and (123, 27), so the popup
  // goes to (836, 512).
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
  panel_->repaint();
  show();
  repaint();
}

void BusyPopup::HideBusyPopup() { hide(); }

QString BusyPopup::Text() const { return panel_->text(); }

}  // namespace quendrel
