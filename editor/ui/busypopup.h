#pragma once
// The busy popup: a borderless 248 x 55 panel with one line of bold text, centred on the screen,
// shown before a long operation blocks the message loop.
#include <QWidget>

class QLabel;

namespace quendrel {

class BusyPopup : public QWidget {
  Q_OBJECT
public:
  BusyPopup();

  // Puts the text on the panel and shows the popup painted at once.
  void ShowBusyPopup(const QString& text);
  void HideBusyPopup();

  QString Text() const;

private:
  QLabel* panel_ = nullptr;
};

}  // namespace quendrel
