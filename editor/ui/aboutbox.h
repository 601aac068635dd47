#pragma once
// The about box: a tool window with the program's name, its version and the libraries it is
// built on, and an OK button. Closing it runs `onClosed` (the main window is enabled again).
#include <QWidget>
#include <functional>

namespace quendrel {

class AboutBox : public QWidget {
  Q_OBJECT
public:
  explicit AboutBox(std::function<void()> onClosed);

protected:
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  std::function<void()> onClosed_;
};

}  // namespace quendrel
