/*
 * Starts a program through QProcess as a detached process, so that it keeps running when the local
 * QProcess object goes away on return.
 */
#include "editor/builder/gamelauncher.h"

#include <QProcess>
#include <QStringList>

#include "platform/fs/diskname.h"

namespace quendrel {

bool StartGameDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const std::filesystem::path& folder, std::string* error) {
  QProcess process;
  process.setProgram(QString::fromStdString(program.string()));
  QStringList args;
  for (const std::string& a : arguments) args << QString::fromStdString(a);
  process.setArguments(args);
  process.setWorkingDirectory(QString::fromStdString(folder.string()));
  // The program finds its input at an end at once instead of sharing the editor's.
  process.setStandardInputFile(QProcess::nullDevice());
  if (process.startDetached()) return true;
  if (error) *error = "Cannot start " + platform::FromDiskName(program) + ": " + process.errorString().toStdString();
  return false;
}

}  // namespace quendrel
