/*
 * Asks for the file to export to or import from and reports the outcome, turning the CP-1252 texts
 * it is given into Unicode for Qt. The constructor puts Qt's own file dialogs into the two
 * replaceable functions. The Choose methods call whatever function is stored by then, so neither
 * may be empty at that moment: calling an empty std::function throws.
 */
#include "editor/ui/qtexchangeprompter.h"

#include <QApplication>
#include <QFileDialog>

#include "editor/ui/qtfileprompter.h"
#include "editor/ui/uimessages.h"
#include "editor/ui/uitext.h"

namespace quendrel {

QString ExchangeFilter(ExchangeFile kind) {
  switch (kind) {
    case ExchangeFile::Project: return "Adventure Export File (*.adz)";
    case ExchangeFile::Character: return "Character Export File (*.adc)";
    case ExchangeFile::Room: break;
  }
  // Rooms leave the switch by break and share this return, so the function ends with a filter on
  // every path.
  return "Room Export File (*.adr)";
}

QtExchangePrompter::QtExchangePrompter(UiMessages& messages) : messages_(messages) {
  saveDialog = [](ExchangeFile kind, const QString& fileName) {
    // Projects have a caption of their own, 93; characters and rooms share 21.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), UiText(kind == ExchangeFile::Project ? 93 : 21),
                                        fileName, ExchangeFilter(kind));
  };
  openDialog = [](ExchangeFile kind) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), UiText(kind == ExchangeFile::Project ? 92 : 20),
                                        QString(), ExchangeFilter(kind));
  };
}

std::optional<std::filesystem::path> QtExchangePrompter::ChooseExportFile(ExchangeFile kind, const std::string& fileName) {
  const QString chosen = saveDialog(kind, FromCp1252(fileName));
  if (chosen.isEmpty()) return std::nullopt;
  return QStringToPath(chosen);
}

std::optional<std::filesystem::path> QtExchangePrompter::ChooseImportFile(ExchangeFile kind) {
  const QString chosen = openDialog(kind);
  if (chosen.isEmpty()) return std::nullopt;
  return QStringToPath(chosen);
}

void QtExchangePrompter::ShowError(const std::string& text) { messages_.Error(FromCp1252(text)); }

void QtExchangePrompter::ShowInformation(const std::string& text) { messages_.Information(FromCp1252(text)); }

}  // namespace quendrel
