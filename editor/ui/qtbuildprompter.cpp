/*
 * Connects the build code's questions to Qt: byte strings are converted to Unicode, and messages
 * go to the shared message service. The save dialog sits in a function member, so it can be
 * replaced without touching ChooseGameExecutable.
 */
#include "editor/ui/qtbuildprompter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "editor/ui/qtfileprompter.h"
#include "editor/ui/uimessages.h"
#include "editor/ui/uitext.h"

namespace quendrel {

// Carriage returns serve as line breaks in these texts, so "a\rb" is shown on two lines.
QString BuildMessageText(const std::string& text) { return FromCp1252(text).replace('\r', '\n'); }

QtBuildPrompter::QtBuildPrompter(UiMessages& messages) : messages_(messages) {
  saveGameDialog = [](const QString& folder, const QString& name) {
    // Without a folder the bare name is the suggestion; with folder "/g" and name "play" it is
    // "/g/play".
    const QString start = folder.isEmpty() ? name : QDir(folder).filePath(name);
    // The game's executable has no extension here: every file is shown.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), UiText(96), start, "Executable (*)");
  };
}

void QtBuildPrompter::ShowError(const std::string& text) { messages_.Error(BuildMessageText(text)); }

bool QtBuildPrompter::AskYesNo(const std::string& text) { return messages_.Confirm(BuildMessageText(text)); }

std::optional<std::filesystem::path> QtBuildPrompter::ChooseGameExecutable(const std::filesystem::path& folder,
                                                                           const std::string& fileName) {
  const QString chosen = saveGameDialog(PathToQString(folder), FromCp1252(fileName));
  // Qt returns an empty string when the user cancels, which becomes no value instead of an empty
  // path.
  if (chosen.isEmpty()) return std::nullopt;
  return QStringToPath(chosen);
}

}  // namespace quendrel
