// The demo project carried through its exchange archive into an empty folder builds the same
// game as the original.
#include <gtest/gtest.h>

#include "common/text/lines.h"
#include "editor/files/missingfiles.h"
#include "platform/archive/archivereader.h"
#include "platform/fs/barename.h"
#include "tests/editor/builder/buildfixture.h"
#include "tests/editor/exchange/exchangefixture.h"

namespace {

using namespace quendrel;
using namespace exchangetest;
using platform::ArchiveReader;

// Every member of an archive by name; a member that is a zip itself (the font archive's pages
// carry their build date) by its own members.
std::map<std::string, std::string> Contents(ArchiveReader& r) {
  std::map<std::string, std::string> out;
  for (size_t i = 0; i < r.Members().size(); ++i) {
    std::string bytes;
    EXPECT_TRUE(r.ReadMember(static_cast<int>(i), bytes));
    ArchiveReader inner;
    if (bytes.rfind("PK\x03\x04", 0) == 0 && inner.OpenMemory(bytes)) {
      for (const auto& [name, content] : Contents(inner)) out[r.Members()[i].name + "/" + name] = content;
      continue;
    }
    out[r.Members()[i].name] = bytes;
  }
  return out;
}

std::map<std::string, std::string> Contents(const fs::path& archive) {
  ArchiveReader r;
  EXPECT_TRUE(r.OpenFile(archive)) << archive;
  return Contents(r);
}

TEST(DemoExchange, ImportedDemoBuildsTheSameGame) {
  buildtest::DemoBuild original;
  ASSERT_TRUE(original.setupError.empty()) << original.setupError;

  ScriptedExchangePrompter prompter;
  RecordingExchangeHost host;
  host.files = original.commands.get();
  ExchangeCommands out(original.project, original.trees, *original.commands, prompter, host, {});
  const fs::path adz = original.dir / "carried" / "Demo.adz";
  fs::create_directories(adz.parent_path());
  prompter.files = {adz};
  ASSERT_EQ(out.exportierenExecute(), CommandResult::Done) << testing::PrintToString(prompter.log);
  ASSERT_EQ(original.Build(), BuildOutcome::Created) << testing::PrintToString(original.prompter.log);

  // Into an empty folder, opened there with no file missing, and built.
  const fs::path target = original.dir / "empty" / "Demo";
  Session in;
  ASSERT_EQ(in.commands.ImportProjectInto(adz, target), CommandResult::Done) << testing::PrintToString(in.prompter.log);
  MissingFiles missing;
  missing.Collect(in.project, target);
  EXPECT_EQ(missing.Count(), 0);
  in.project.EditorDir = original.project.EditorDir;
  buildtest::RecordingBuildPrompter buildPrompter;
  buildtest::RecordingBuildHost buildHost;
  buildHost.commands = &in.files;
  const fs::path game = original.dir / "game2" / "Demo";
  fs::create_directories(game.parent_path());
  buildPrompter.executable = game;
  GameBuilder builder(in.project, buildPrompter, buildHost, BuilderOptions{original.installData});
  ASSERT_EQ(RunBuild(builder), BuildOutcome::Created) << testing::PrintToString(buildPrompter.log);

  // The same archives with the same members; the game text files differ only where they name
  // a media file's path, which now lies in the import's folder.
  const fs::path data1 = original.Data(), data2 = game.parent_path() / "data";
  std::vector<std::string> archives;
  for (const auto& e : fs::directory_iterator(data1))
    if (e.path().extension() == ".dat") archives.push_back(e.path().filename().string());
  std::sort(archives.begin(), archives.end());
  int pathLines = 0;
  EXPECT_EQ(archives, (std::vector<std::string>{"font.dat", "fonts.dat", "game.dat", "gfx.dat", "music.dat", "sfx.dat"}));
  for (const std::string& archive : archives) {
    SCOPED_TRACE(archive);
    if (archive == "font.dat") continue;  // the built-in font, copied from the editor
    const auto a = Contents(data1 / archive), b = Contents(data2 / archive);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
      ASSERT_TRUE(b.count(name)) << name;
      if (bytes == b.at(name)) continue;
      const std::vector<std::string> la = common::SplitLines(bytes), lb = common::SplitLines(b.at(name));
      ASSERT_EQ(la.size(), lb.size()) << name;
      for (size_t i = 0; i < la.size(); ++i) {
        if (la[i] == lb[i]) continue;
        EXPECT_EQ(platform::ReduceToBareName(la[i]), platform::ReduceToBareName(lb[i])) << name << " line " << i + 1;
        EXPECT_EQ(lb[i].rfind(target.string() + "/", 0), 0u) << lb[i];
        ++pathLines;
      }
    }
  }
  const Project& p = in.project;
  EXPECT_EQ(pathLines, p.Images.UsedCount() + p.Sounds.UsedCount() + p.Music.UsedCount() + p.Movies.UsedCount());
}

}  // namespace
