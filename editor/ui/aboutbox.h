#pragma once
// The about box: a tool window with the program's name, a picture, its version and the date
// of its program file, the libraries it is built on, and an OK button. Closing it runs
// `onClosed` (the main window is enabled again).
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace quendrel {

inline constexpr int kAboutPictureWidth = 300;
inline constexpr int kAboutPictureHeight = 120;

// The about box's picture, drawn by the program.
QPixmap AboutPicture();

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
