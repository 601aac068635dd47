#pragma once
// The exchange commands of the main window: Project > Export and Import (a whole project with
// its media as ".adz"), the game pool's Export of a character (".adc") or a room (".adr"), and
// Project > Import Character and Import Room. Every question and file choice goes through an
// ExchangePrompter and every window effect through an ExchangeHost, so the commands run without
// a screen (quendrel-tool runs them the same way).
//
// EditorBusy is set while a command works and always cleared at its end. A command that fails
// says why and never ends with its success message; the failure changes nothing that was
// there before: archives are written beside their target and renamed over it, imports read and
// check the whole file before they change the project.
#include <filesystem>
#include <string>

#include "editor/exchange/exchangeprompter.h"
#include "editor/files/filecommands.h"
#include "editor/model/project.h"
#include "editor/tree/pooltrees.h"

namespace quendrel {

class ExchangeCommands {
public:
  // `fallbackDir`: where a project import unpacks when the archive's folder is read-only (the
  // editor's folder when it is writable, else the user's configuration folder).
  ExchangeCommands(Project& project, PoolTrees& trees, ProjectFileCommands& files, ExchangePrompter& prompter,
                   ExchangeHost& host, std::filesystem::path fallbackDir);

  // Project > Export: saves the project, then packs it with its media into the file chosen.
  CommandResult exportierenExecute();
  // Project > Import: asks to save changes, takes the file chosen and imports it into the folder
  // named after it beside it (or in the fallback folder when that is read-only).
  CommandResult importierenExecute();
  // The import into `target` (made when missing): the archive is unpacked, its project opened
  // there, the media pointed at the unpacked files, the icon taken, and the project saved.
  CommandResult ImportProjectInto(const std::filesystem::path& archive, const std::filesystem::path& target);

  // The game pool's Export: the selected character or room.
  CommandResult gamepoolexportClick();
  CommandResult ExportCharacter(const std::string& name);
  CommandResult ExportRoom(const std::string& name);

  // Project > Import Character / Import Room: the file chosen, added under its file name.
  CommandResult importcharExecute();
  CommandResult importroomExecute();
  CommandResult ImportCharacterFile(const std::filesystem::path& file);
  CommandResult ImportRoomFile(const std::filesystem::path& file);

private:
  class Busy;
  CommandResult Fail(const std::string& message);
  // The checks before an import of `file` as a character or room: the cleaned name, or empty
  // after the message.
  std::string ImportName(const std::filesystem::path& file, int category);
  std::filesystem::path ImageFolder(const std::string& name) const;
  std::filesystem::path ProjectFolder() const;
  void Done(const std::vector<std::string>& notes);

  Project& p_;
  PoolTrees& trees_;
  ProjectFileCommands& files_;
  ExchangePrompter& prompter_;
  ExchangeHost& host_;
  std::filesystem::path fallbackDir_;
};

// The name of an exported file: `chosen` with `extension` (".adz") appended unless its last
// four characters are exactly that (letter case counts: "x.ADZ" becomes "x.ADZ.adz").
std::filesystem::path WithExtension(const std::filesystem::path& chosen, const std::string& extension);

}  // namespace quendrel
