/*
 * Carries the file commands' questions to the message boxes and their file choices to replaceable
 * dialog functions, which the constructor fills with Qt's. The dialogs' answers come back through
 * Chosen, so a cancelled dialog looks the same for all three choices. Texts and proposed names are
 * CP-1252, while paths use Qt's file-name encoding; swapping the two conversions would change
 * names with accents.
 */
#include "editor/ui/qtfileprompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "editor/ui/uimessages.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

const QString kFilter = "Quendrel Adventure (*.adv)";

std::optional<std::filesystem::path> Chosen(const QString& file) {
  if (file.isEmpty()) return std::nullopt;
  return QStringToPath(file);
}

}  // namespace

// The native path is read as a C string and decoded by Qt's file-name rules; QStringToPath is the
// way back.
QString PathToQString(const std::filesystem::path& path) { return QFile::decodeName(path.native().c_str()); }

std::filesystem::path QStringToPath(const QString& text) { return std::filesystem::path(QFile::encodeName(text).toStdString()); }

QtFilePrompter::QtFilePrompter(UiMessages& messages) : messages_(messages) {
  openDialog = [](const QString& folder) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), UiText(94), folder, kFilter);
  };
  saveDialog = [](const QString& folder, const QString& name) {
    // With folder /games and name a.adv the dialog starts at /games/a.adv; without a folder just
    // the name is proposed.
    const QString start = folder.isEmpty() ? name : QDir(folder).filePath(name);
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), UiText(95), start, kFilter);
  };
  fileInFolderDialog = [] {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), "Choose a folder");
  };
}

FilePrompter::Answer QtFilePrompter::AskYesNoCancel(const std::string&, const std::string& text) {
  switch (messages_.Question(FromCp1252(text))) {
    // Inside this class a plain Answer means FilePrompter's enum, so the message box's one needs
    // its namespace.
    case quendrel::Answer::Yes: return Answer::Yes;
    case quendrel::Answer::No: return Answer::No;
    case quendrel::Answer::Cancel: break;
  }
  return Answer::Cancel;
}

void QtFilePrompter::ShowMessage(const std::string& text) { messages_.Error(FromCp1252(text)); }

std::optional<std::filesystem::path> QtFilePrompter::ChooseProjectToOpen(const std::filesystem::path& folder) {
  return Chosen(openDialog(PathToQString(folder)));
}

std::optional<std::filesystem::path> QtFilePrompter::ChooseProjectToSave(const std::filesystem::path& folder,
                                                                          const std::string& fileName) {
  return Chosen(saveDialog(PathToQString(folder), FromCp1252(fileName)));
}

std::optional<std::filesystem::path> QtFilePrompter::ChooseFileInFolder() { return Chosen(fileInFolderDialog()); }

}  // namespace quendrel
