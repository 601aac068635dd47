#pragma once
// The exchange commands' dialogs and messages as the editor shows them: the save and open
// dialogs of the three exchange files and the editor's message boxes. The dialogs are
// replaceable functions, so that a test can choose (or cancel) instead of a person.
#include <QString>
#include <functional>

#include "editor/exchange/exchangeprompter.h"

namespace quendrel {

class UiMessages;

class QtExchangePrompter : public ExchangePrompter {
public:
  explicit QtExchangePrompter(UiMessages& messages);

  // Each returns the chosen file, or an empty text when the dialog was cancelled.
  std::function<QString(ExchangeFile kind, const QString& fileName)> saveDialog;
  std::function<QString(ExchangeFile kind)> openDialog;

  std::optional<std::filesystem::path> ChooseExportFile(ExchangeFile kind, const std::string& fileName) override;
  std::optional<std::filesystem::path> ChooseImportFile(ExchangeFile kind) override;
  void ShowError(const std::string& text) override;
  void ShowInformation(const std::string& text) override;

private:
  UiMessages& messages_;
};

// The dialogs' file filter of each kind ("Adventure Export File (*.adz)").
QString ExchangeFilter(ExchangeFile kind);

}  // namespace quendrel
