#pragma once
// A whole editor for widget tests: its own editor, config and runtime folders in a temporary
// folder, message boxes answered by the test, and the program started as main() starts it.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/ui/editorprogram.h"
#include "editor/ui/uimessages.h"
#include "tests/support/tempdir.h"
#include "tools/make-demo/demomedia.h"

namespace testsupport {

// Records every box; questions take the queued answers (Cancel / No when none is queued).
class RecordingMessages : public quendrel::UiMessages {
public:
  void Error(const QString& text) override { errors.append(text); }
  void Information(const QString& text) override { notices.append(text); }
  quendrel::Answer Question(const QString& text) override;
  bool Confirm(const QString& text) override;

  QStringList errors, notices, questions;
  std::deque<quendrel::Answer> answers;
};

// Writes a project container named after `name` into `file`, with what `fill` puts in.
void WriteProject(const std::filesystem::path& file, const std::string& name,
                  const std::function<void(quendrel::Project&)>& fill = {});

// Writes the demo project (make-demo's) into `folder`: Demo.adv and its media in media/. The
// path of Demo.adv; `media` (optional) receives the media files written.
std::filesystem::path WriteDemoProject(const std::filesystem::path& folder,
                                       quendrel::demo::DemoMedia* media = nullptr);

class EditorHarness {
public:
  // `fixture` names a folder of tests/editor/ui/fixtures whose config.ini is copied into the
  // config folder; empty: no config.ini at all.
  explicit EditorHarness(const std::string& fixture = "", std::vector<std::string> args = {});
  ~EditorHarness();

  // Creates the forms; false when another editor holds the lock.
  bool Start();
  // Shows the main form and runs its first activation.
  void ShowAndActivate();
  void StartAndActivate() {
    Start();
    ShowAndActivate();
  }
  // Closes the main form as the user does; false when it stayed open.
  bool CloseMainForm();

  quendrel::EditorProgram& program() { return *program_; }
  quendrel::MainWindow& form();
  quendrel::Project& project() { return program_->project(); }

  std::filesystem::path editorDir() const { return dir_ / "editor"; }
  std::filesystem::path configDir() const { return dir_ / "config"; }
  std::filesystem::path runtimeDir() const { return dir_ / "runtime"; }
  std::string ConfigValue(const std::string& key) const;

  RecordingMessages messages;

private:
  TempDir dir_;
  std::vector<std::string> args_;
  std::unique_ptr<quendrel::EditorProgram> program_;
};

}  // namespace testsupport
