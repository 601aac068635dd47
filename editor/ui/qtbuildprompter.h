#pragma once
// The game builder's questions as the editor shows them: errors and questions through the
// editor's message boxes, the game's executable through a save dialog. The dialog is a
// replaceable function, so that a test can choose (or cancel) instead of a person.
#include <QString>
#include <functional>

#include "editor/builder/buildprompter.h"

namespace quendrel {

class UiMessages;

class QtBuildPrompter : public BuildPrompter {
public:
  explicit QtBuildPrompter(UiMessages& messages);

  // The save dialog `savegame` (UI text 96, asks before overwriting): the chosen file, or an
  // empty text when it was cancelled.
  std::function<QString(const QString& folder, const QString& name)> saveGameDialog;

  void ShowError(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  std::optional<std::filesystem::path> ChooseGameExecutable(const std::filesystem::path& folder,
                                                            const std::string& fileName) override;

private:
  UiMessages& messages_;
};

// A builder text for a message box: CP-1252 to Unicode, its carriage returns as line breaks.
QString BuildMessageText(const std::string& text);

}  // namespace quendrel
