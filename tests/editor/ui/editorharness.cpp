/*
 * Supplies what a widget test of the editor needs: project files on disk, queued answers for
 * message boxes, and an EditorProgram that works in temporary folders. The constructor only
 * prepares folders and options; Start creates the forms, so it has to run before ShowAndActivate,
 * CloseMainForm or form. Qt events are pumped by hand at the points where a running event loop
 * would otherwise do it.
 */
#include "tests/editor/ui/editorharness.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "common/config/configfile.h"
#include "editor/editors/preview/ui/devicemediabackend.h"
#include "editor/files/projectcontainer.h"
#include "editor/ui/mainwindow.h"
#include "tools/make-demo/demoproject.h"

namespace testsupport {

quendrel::Answer RecordingMessages::Question(const QString& text) {
  questions.append(text);
  // Without a queued answer the question counts as cancelled, so an unexpected box shows up in
  // questions and does not block the test.
  if (answers.empty()) return quendrel::Answer::Cancel;
  const quendrel::Answer a = answers.front();
  answers.pop_front();
  return a;
}

// Goes through Question, so a confirmation is recorded there and uses up a queued answer; No and
// Cancel both give false.
bool RecordingMessages::Confirm(const QString& text) { return Question(text) == quendrel::Answer::Yes; }

void WriteProject(const std::filesystem::path& file, const std::string& name,
                  const std::function<void(quendrel::Project&)>& fill) {
  quendrel::Project project;
  quendrel::PoolTrees trees;
  quendrel::ResetPoolTrees(trees);
  project.gamesetup.projectname = name;
  // Runs after the name is set, so the callback can also replace the name.
  if (fill) fill(project);
  std::filesystem::create_directories(file.parent_path());
  std::string error;
  // ADD_FAILURE marks the test as failed but does not stop it, so the caller still carries on.
  if (!quendrel::SaveProjectFile(project, trees, file, error)) ADD_FAILURE() << error;
}

std::filesystem::path WriteDemoProject(const std::filesystem::path& folder, quendrel::demo::DemoMedia* media) {
  quendrel::demo::DemoMedia written;
  std::string error;
  std::filesystem::create_directories(folder / "media");
  if (!quendrel::demo::WriteDemoMedia(folder / "media", written, error)) ADD_FAILURE() << error;
  quendrel::Project project;
  quendrel::PoolTrees trees;
  // Needs the record of files that WriteDemoMedia filled, so the media have to be written first.
  quendrel::demo::BuildDemoProject(written, project, trees);
  const std::filesystem::path file = folder / (std::string(quendrel::demo::kDemoName) + ".adv");
  if (!quendrel::SaveProjectFile(project, trees, file, error)) ADD_FAILURE() << error;
  if (media) *media = written;
  return file;
}

EditorHarness::EditorHarness(const std::string& fixture, std::vector<std::string> args) : args_(std::move(args)) {
  std::filesystem::create_directories(editorDir());
  std::filesystem::create_directories(configDir());
  std::filesystem::create_directories(runtimeDir());
  if (!fixture.empty())
    std::filesystem::copy_file(FixturesDir("editor/ui") / fixture / "config.ini", configDir() / "config.ini");
  // The program's path goes in front of the test's arguments, in the place of argv[0].
  args_.insert(args_.begin(), (editorDir() / "quendrel").string());
  quendrel::EditorOptions options;
  options.editorDir = editorDir();
  options.configDir = configDir();
  options.runtimeDir = runtimeDir();
  options.arguments = args_;
  // The program gets a pointer to this object's member, so the harness must outlive it and stay
  // where it is.
  options.messages = &messages;
  // The null backend lets previews run without a sound or video device.
  options.previewBackend = [] { return std::make_unique<quendrel::NullMediaBackend>(); };
  program_ = std::make_unique<quendrel::EditorProgram>(options);
}

EditorHarness::~EditorHarness() {
  // Ends the program while the recorder and the temporary folder still exist, and before the flush
  // below, so deletions it posts are covered too.
  program_.reset();
  // Windows closed with deleteLater go now, before the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool EditorHarness::Start() { return program_->Start(); }

void EditorHarness::ShowAndActivate() {
  program_->Show();
  QCoreApplication::processEvents();
  form().FormActivate();  // does nothing when the posted activation already ran
}

bool EditorHarness::CloseMainForm() {
  // The result is kept before the flush, because the form may be deleted by it.
  const bool closed = form().close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return closed;
}

quendrel::MainWindow& EditorHarness::form() { return program_->mainForm(); }

std::string EditorHarness::ConfigValue(const std::string& key) const {
  // Reads the file on each call, so a test sees what the editor has written and not what it holds
  // in memory.
  return common::ReadConfigValue("config.ini", configDir(), key);
}

}  // namespace testsupport
