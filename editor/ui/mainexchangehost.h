#pragma once
// The main window's side of the exchange commands: its save action, the busy popup, the
// hourglass with the window disabled, and the status bar.
#include "editor/exchange/exchangeprompter.h"

namespace quendrel {

class MainWindow;

class MainExchangeHost : public ExchangeHost {
public:
  explicit MainExchangeHost(MainWindow& form) : form_(form) {}

  void RunProjectSave() override;
  void SetBusy(bool busy) override;
  void ShowBusyPopup(const std::string& text) override;
  void HideBusyPopup() override;
  void SetStatusText(const std::string& text) override;
  void RefreshStatusBar() override;

private:
  MainWindow& form_;
  bool busy_ = false;
};

}  // namespace quendrel
