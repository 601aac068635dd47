#pragma once
// The main window's side of the game builder: the project save action, the busy popup, the
// status bar's panel 2, the main window disabled while the game folder is written, the hourglass
// cursor and the 100 ms timer `delay` between the two phases.
#include "editor/builder/buildprompter.h"

class QTimer;

namespace quendrel {

class MainWindow;

class MainBuildHost : public BuildHost {
public:
  // `delay` is the main window's build timer; its ticks go to the builder.
  MainBuildHost(MainWindow& form, QTimer& delay);
  ~MainBuildHost() override;

  void RunProjectSave() override;
  void ShowBusyPopup(const std::string& text) override;
  void HideBusyPopup() override;
  void SetStatusText(const std::string& text) override;
  void SetMainWindowEnabled(bool enabled) override;
  void SetBusyCursor(bool busy) override;
  void SetBuildTimer(bool on) override;

private:
  MainWindow& form_;
  QTimer& delay_;
  bool busyCursor_ = false;
};

}  // namespace quendrel
