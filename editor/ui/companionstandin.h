#pragma once
// Stand-in for a long-lived companion window that is not built yet (the commands-and-flags
// window, the font window, the frame-script entry): a top-level window with its form name and a
// close button. Hiding or closing it runs `onHidden`, which re-enables the main window for those
// shown with the main window disabled.
#include <QWidget>
#include <functional>

namespace quendrel {

class CompanionStandIn : public QWidget {
  Q_OBJECT
public:
  explicit CompanionStandIn(const QString& formName, std::function<void()> onHidden = {});

protected:
  void hideEvent(QHideEvent* event) override;

private:
  std::function<void()> onHidden_;
};

}  // namespace quendrel
