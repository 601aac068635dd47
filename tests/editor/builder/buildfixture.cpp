#include "tests/editor/builder/buildfixture.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "editor/builder/builtinfont.h"
#include "platform/fs/diskname.h"
#include "tools/make-demo/demoproject.h"

namespace buildtest {

namespace {

// The built-in font, drawn once per test program.
const std::string& BuiltInFontBytes() {
  // Drawn on the first call only. The temporary folder lives just inside the lambda, so the bytes
  // are read before it goes.
  static const std::string bytes = [] {
    testsupport::TempDir tmp;
    quendrel::WriteBuiltInFontArchive(tmp / "font.dat");
    return testsupport::ReadFileBytes(tmp / "font.dat");
  }();
  return bytes;
}

// Notes its working folder, its own path and its arguments in started.txt there.
constexpr char kStandInEngine[] = "#!/bin/sh\n{ pwd; echo \"$0\"; echo \"$@\"; } > started.txt\n";

}  // namespace

// Picks the entries ShowError logged and cuts off their six-character prefix: "error No font"
// becomes "No font".
std::vector<std::string> RecordingBuildPrompter::Errors() const {
  std::vector<std::string> errors;
  for (const std::string& l : log)
    if (l.rfind("error ", 0) == 0) errors.push_back(l.substr(6));
  return errors;
}

bool RecordingBuildPrompter::Asked(const std::string& start) const {
  return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind("ask " + start, 0) == 0; });
}

DemoBuild::DemoBuild() {
  editorDir = dir / "editor";
  installData = editorDir / "data";
  projectDir = dir / "project";
  mediaDir = projectDir / "media";
  game = dir / "game" / "Demo";
  fs::create_directories(mediaDir);
  fs::create_directories(game.parent_path());
  testsupport::WriteFileBytes(installData / "engine.dat", kStandInEngine);
  fs::permissions(installData / "engine.dat", fs::perms::owner_all);
  testsupport::WriteFileBytes(installData / "font.dat", BuiltInFontBytes());

  // From here on an early return leaves commands and builder null.
  if (!quendrel::demo::WriteDemoMedia(mediaDir, media, setupError)) return;
  quendrel::demo::BuildDemoProject(media, project, trees);
  project.ProjectDir = platform::FromDiskName(projectDir);
  project.EditorDir = platform::FromDiskName(editorDir);
  project.ProjectModified = true;

  commands = std::make_unique<quendrel::ProjectFileCommands>(project, trees, filePrompter, fileHost,
                                                             quendrel::FileCommandOptions{});
  // The host only borrows this pointer and follows it without a check when the builder asks for a
  // save, so it is set before any build can run.
  host.commands = commands.get();
  prompter.executable = game;
  builder = std::make_unique<quendrel::GameBuilder>(project, prompter, host, quendrel::BuilderOptions{installData});
}

quendrel::BuildOutcome DemoBuild::Build() { return quendrel::RunBuild(*builder); }

// A missing game folder gives an empty list: the error code keeps the first iterator from throwing
// and makes it equal to the end.
std::vector<std::string> DemoBuild::GameFiles() const {
  std::vector<std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(game.parent_path(), ec); it != fs::recursive_directory_iterator();
       ++it)
    files.push_back(fs::relative(it->path(), game.parent_path()).string());
  std::sort(files.begin(), files.end());
  return files;
}

// Within single quotes the shell takes everything literally except the quote itself, which is
// closed, escaped and reopened: it's becomes 'it'\''s'.
std::string Quote(const fs::path& p) {
  std::string out = "'";
  for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

bool HaveTool(const std::string& tool) { return RunQuietly("command -v " + tool) == 0; }

int RunQuietly(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  // A command ended by a signal, or one that could not be started, has no exit status and gives
  // -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> UnzipListing(const fs::path& archive) {
  std::vector<std::string> members;
  FILE* pipe = popen(("unzip -v " + Quote(archive) + " 2>/dev/null").c_str(), "r");
  if (!pipe) return members;
  std::string text;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) text.append(buffer.data(), n);
  // The output is read to its end before this, so the tool cannot block on a full pipe. A failing
  // status discards what was read.
  if (pclose(pipe) != 0) return {};
  // Member lines lie between the two dashed rules: length, method, size, ratio, date, time,
  // CRC, name.
  std::istringstream lines(text);
  std::string line;
  int rules = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("--------", 0) == 0) {
      ++rules;
      continue;
    }
    // Skips the headings before the first rule and the totals after the second.
    if (rules != 1) continue;
    std::istringstream fields(line);
    std::string length, method, size, ratio, date, time, crc, name;
    fields >> length >> method >> size >> ratio >> date >> time >> crc;
    // The name is the rest of the line, so blanks inside it are kept: "my door.pnj" stored gives
    // "my door.pnj Stored".
    std::getline(fields >> std::ws, name);
    members.push_back(name + " " + method);
  }
  return members;
}

}  // namespace buildtest
