/*
 * Shows a bare window with its name and an OK button, whose click closes the window and so ends in
 * hideEvent, where the callback runs.
 */
#include "editor/ui/companionstandin.h"

#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quendrel {

CompanionStandIn::CompanionStandIn(const QString& formName, std::function<void()> onHidden)
    : QWidget(nullptr, Qt::Window), onHidden_(std::move(onHidden)) {
  setObjectName(formName);
  setWindowTitle(formName);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(formName, this));
  auto* close = new QPushButton("OK", this);
  layout->addWidget(close);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void CompanionStandIn::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A spontaneous hide comes from the window system, such as minimising; the callback must not run
  // for it.
  if (!event->spontaneous() && onHidden_) onHidden_();
}

}  // namespace quendrel
