// A project carried to another machine: exported with its media, imported into a folder of
// its own, every table and media file equal.
#include <gtest/gtest.h>

#include "editor/exchange/projectarchive.h"
#include "editor/files/projecttexts.h"
#include "editor/pools/mediatables.h"
#include "editor/texts/uitexts.h"
#include "platform/archive/archivereader.h"
#include "platform/fs/diskname.h"
#include "tests/editor/exchange/exchangefixture.h"
#include "tests/editor/files/sampleproject.h"

namespace {

using namespace quendrel;
using namespace exchangetest;
using platform::ArchiveReader;

// The media files of the sample project, found below its folder as its stored paths name them.
const std::vector<std::pair<std::string, std::string>> kSampleFiles = {
    {"hall.png", "hall picture"}, {"door.jpg", "door picture"}, {"step.wav", "step sound"},
    {"theme.ogg", "theme tune"},  {"intro.avi", "intro video"}, {"Castle.ico", "icon"}};

struct SampleExport : Session {
  testsupport::TempDir dir;
  fs::path source = dir / "source", adz = dir / "carried" / "Castle.adz";

  SampleExport() {
    fs::create_directories(source);
    fs::create_directories(adz.parent_path());
    for (const auto& [name, bytes] : kSampleFiles) testsupport::WriteFileBytes(source / name, bytes);
    testsupport::FillSampleProject(project, trees, (source / "Castle.ico").string());
    project.gamesetup.projectname = "Castle";
    project.ProjectDir = platform::FromDiskName(source);
    project.gamesetup.makebackup = false;
  }
  std::vector<std::string> Members(const fs::path& archive) {
    std::vector<std::string> names;
    ArchiveReader r;
    EXPECT_TRUE(r.OpenFile(archive));
    for (const auto& m : r.Members()) names.push_back(m.name + (m.method == 0 ? "" : " deflated"));
    return names;
  }
};

TEST(ProjectExchange, RoundTripKeepsEveryTableAndMediaFile) {
  SampleExport s;
  s.prompter.files = {s.adz};
  ASSERT_EQ(s.commands.exportierenExecute(), CommandResult::Done) << testing::PrintToString(s.prompter.log);
  EXPECT_EQ(s.host.calls.front(), "save");
  EXPECT_EQ(s.prompter.Messages("info"),
            std::vector<std::string>{"Project was exported to " + s.adz.string() + " ."});
  EXPECT_EQ(s.Members(s.adz), (std::vector<std::string>{"gfx.dat", "sfx.dat", "music.dat", "movie.dat", "Castle.adv",
                                                        "Castle.ico"}));
  EXPECT_FALSE(s.project.EditorBusy);

  Session other;
  const fs::path target = s.dir / "elsewhere" / "Castle";
  ASSERT_EQ(other.commands.ImportProjectInto(s.adz, target), CommandResult::Done)
      << testing::PrintToString(other.prompter.log) << testing::PrintToString(other.filePrompter.log);
  EXPECT_EQ(FilesBelow(target), (std::vector<std::string>{"Castle.adv", "Castle.ico", "IMAGES/door.jpg", "MUSIC/theme.ogg",
                                                          "SOUNDS/step.wav", "VIDEO/intro.avi", "backgrounds/hall.png"}));
  EXPECT_EQ(other.prompter.Messages("info"), std::vector<std::string>{"Project was imported to " + target.string() + " ."});
  const Project& in = other.project;
  EXPECT_FALSE(in.ProjectModified);
  EXPECT_FALSE(in.EditorBusy);
  EXPECT_EQ(in.ProjectDir, target.string());
  EXPECT_EQ(in.GameIconFile, (target / "Castle.ico").string());
  // Every entry the media pool shows points at its unpacked copy; logo has no node, so it was
  // not carried and keeps its path.
  const struct { const mediaspeicher& table; std::string name, path; } expected[] = {
      {in.Images, "hall", "backgrounds/hall.png"}, {in.Images, "door", "IMAGES/door.jpg"},
      {in.Sounds, "step", "SOUNDS/step.wav"},      {in.Music, "theme", "MUSIC/theme.ogg"},
      {in.Movies, "intro", "VIDEO/intro.avi"}};
  for (const auto& e : expected) {
    const int slot = e.table.FindExact(e.name);
    ASSERT_NE(slot, 0) << e.name;
    EXPECT_EQ(e.table[slot].path, (target / e.path).string());
  }
  EXPECT_EQ(in.Movies[in.Movies.FindExact("logo")].path, "C:\\Games\\video\\logo.SWF");

  // With the paths put back, the imported project writes the same four files as the original,
  // which the import saved in its new folder.
  Project back = in;
  for (mediaspeicher Project::*table : {&Project::Images, &Project::Sounds, &Project::Music, &Project::Movies})
    (back.*table).ForEachUsed([&](int slot, MediaEntry& e) { e.path = (s.project.*table)[slot].path; });
  back.GameIconFile = s.project.GameIconFile;
  const ProjectTexts a = WriteProjectTexts(s.project, s.trees), b = WriteProjectTexts(back, other.trees);
  EXPECT_EQ(a.settings.bytes, b.settings.bytes);
  EXPECT_EQ(a.entities.bytes, b.entities.bytes);
  EXPECT_EQ(a.scripts.bytes, b.scripts.bytes);
  EXPECT_EQ(a.languages->bytes, b.languages->bytes);
  for (const auto& e : expected)
    EXPECT_EQ(testsupport::ReadFileBytes(target / e.path),
              testsupport::ReadFileBytes(s.source / fs::path(e.path).filename()));
  EXPECT_EQ(testsupport::ReadFileBytes(target / "Castle.ico"), "icon");
}

TEST(ProjectExchange, FoldersOfOneNameShareAnArchiveAndTheLastFileOfANameWins) {
  SampleExport s;
  // Two folders "Art" and "art" in different branches, each with a file door.png: one archive
  // "Art.zip", holding the door met last.
  ResetPoolTrees(s.trees);
  s.project.Images.Clear();
  s.project.Sounds.Clear();
  s.project.Music.Clear();
  s.project.Movies.Clear();
  fs::create_directories(s.source / "a");
  fs::create_directories(s.source / "b");
  testsupport::WriteFileBytes(s.source / "a" / "door.png", "first door");
  testsupport::WriteFileBytes(s.source / "b" / "door.png", "second door");
  testsupport::WriteFileBytes(s.source / "b" / "tune.xm", "module");
  *s.project.Images.Edit(1) = {"door", (s.source / "a" / "door.png").string()};
  *s.project.Images.Edit(2) = {"door2", (s.source / "b" / "door.png").string()};
  *s.project.Music.Edit(1) = {"tune", (s.source / "b" / "tune.xm").string()};
  s.trees.media.Root(0)->AddChild("Art", kFolderNode)->AddChild("door", kImageNode);
  s.trees.media.Root(0)->AddChild("x", kFolderNode)->AddChild("art", kFolderNode)->AddChild("door2", kImageNode);
  s.trees.media.Root(1)->AddChild("tune", kMusicNode);
  s.prompter.files = {s.dir / "carried" / "Castle.ADZ"};
  ASSERT_EQ(s.commands.exportierenExecute(), CommandResult::Done) << testing::PrintToString(s.prompter.log);
  // The extension test is case-sensitive.
  const fs::path adz = s.dir / "carried" / "Castle.ADZ.adz";
  ASSERT_TRUE(fs::exists(adz));
  EXPECT_EQ(s.Members(adz), (std::vector<std::string>{"gfx.dat", "music.dat", "Castle.adv", "Castle.ico"}));
  ArchiveReader outer, gfx, art;
  ASSERT_TRUE(outer.OpenFile(adz));
  ASSERT_TRUE(gfx.OpenMember(outer, outer.FindMember("gfx.dat")));
  ASSERT_EQ(gfx.Members().size(), 1u);
  EXPECT_EQ(gfx.Members()[0].name, "Art.zip");
  ASSERT_TRUE(art.OpenMember(gfx, 0));
  ASSERT_EQ(art.Members().size(), 1u);
  std::string bytes;
  ASSERT_TRUE(art.ReadMember(0, bytes));
  EXPECT_EQ(bytes, "second door");

  // A two-letter extension: the music entry is found by its name without dot and extension.
  Session other;
  ASSERT_EQ(other.commands.ImportProjectInto(adz, s.dir / "in"), CommandResult::Done);
  EXPECT_EQ(other.project.Music[1].path, (s.dir / "in" / "MUSIC" / "tune.xm").string());
  // door.png names the entry door; door2, whose file was replaced in the archive, keeps its path.
  EXPECT_EQ(other.project.Images[1].path, (s.dir / "in" / "Art" / "door.png").string());
  EXPECT_EQ(other.project.Images[2].path, (s.source / "b" / "door.png").string());
}

TEST(ProjectExchange, ProjectWithoutMediaIsDeflatedAndImportsWithoutMediaSteps) {
  SampleExport s;
  ResetPoolTrees(s.trees);
  s.project.GameIconFile.clear();
  s.prompter.files = {s.adz};
  ASSERT_EQ(s.commands.exportierenExecute(), CommandResult::Done);
  EXPECT_EQ(s.Members(s.adz), std::vector<std::string>{"Castle.adv deflated"});
  Session other;
  ASSERT_EQ(other.commands.ImportProjectInto(s.adz, s.dir / "in"), CommandResult::Done);
  EXPECT_EQ(FilesBelow(s.dir / "in"), std::vector<std::string>{"Castle.adv"});
  for (const std::string& st : other.host.status) EXPECT_EQ(st.find("Unzipping"), std::string::npos) << st;
}

TEST(ProjectExchange, FailuresSayWhyAndNeverReportSuccess) {
  {
    // Never saved, and the save is cancelled: nothing is written.
    Session s;
    testsupport::TempDir dir;
    s.prompter.files = {dir / "x.adz"};
    EXPECT_EQ(s.commands.exportierenExecute(), CommandResult::Failed);
    EXPECT_EQ(s.prompter.Messages("error"), std::vector<std::string>{GetLangText(122)});
    EXPECT_TRUE(FilesBelow(dir.path()).empty());
  }
  {
    // A target that cannot be written: the error, no success message, EditorBusy clear.
    SampleExport s;
    testsupport::WriteFileBytes(s.dir / "file", "x");
    s.prompter.files = {s.dir / "file" / "Castle.adz"};
    EXPECT_EQ(s.commands.exportierenExecute(), CommandResult::Failed);
    EXPECT_EQ(s.prompter.Messages("error").size(), 1u);
    EXPECT_TRUE(s.prompter.Messages("info").empty());
    EXPECT_FALSE(s.project.EditorBusy);
    EXPECT_EQ(s.host.calls.back(), "idle");
  }
  {
    // An archive that is no zip, and one without a project file.
    testsupport::TempDir dir;
    testsupport::WriteFileBytes(dir / "broken.adz", "not a zip");
    Session s;
    s.project.gamesetup.projectname = "Kept";
    EXPECT_EQ(s.commands.ImportProjectInto(dir / "broken.adz", dir / "in"), CommandResult::Failed);
    EXPECT_EQ(s.project.ProjectName(), "Kept");
    EXPECT_TRUE(s.prompter.Messages("info").empty());
    EXPECT_FALSE(s.project.EditorBusy);
  }
}

TEST(ProjectExchange, CarriesTheProjectFileAsOpenedUnderItsProjectName) {
  SampleExport s;
  ASSERT_EQ(s.files.Save(), CommandResult::Done);
  fs::rename(s.source / "Castle.adv", s.source / "Castle.ADV");
  ASSERT_EQ(s.files.OpenFile(s.source / "Castle.ADV"), CommandResult::Done);
  s.files.MissingFilesClosed();
  s.project.gamesetup.makebackup = false;
  s.prompter.files = {s.adz};
  ASSERT_EQ(s.commands.exportierenExecute(), CommandResult::Done) << testing::PrintToString(s.prompter.log);
  EXPECT_EQ(s.Members(s.adz)[4], "Castle.adv");
  EXPECT_FALSE(fs::exists(s.source / "Castle.adv"));
}

TEST(ProjectExchange, ImportAsksAboutUnsavedChangesAndUnpacksBesideTheArchive) {
  SampleExport s;
  s.prompter.files = {s.adz};
  ASSERT_EQ(s.commands.exportierenExecute(), CommandResult::Done);

  Session other;
  other.project.ProjectModified = true;
  other.filePrompter.answers = {FilePrompter::Answer::Cancel};
  other.prompter.files = {s.adz};
  EXPECT_EQ(other.commands.importierenExecute(), CommandResult::Cancelled);
  EXPECT_FALSE(fs::exists(s.adz.parent_path() / "Castle"));

  other.filePrompter.answers = {FilePrompter::Answer::No};
  ASSERT_EQ(other.commands.importierenExecute(), CommandResult::Done);
  EXPECT_TRUE(fs::exists(s.adz.parent_path() / "Castle" / "Castle.adv"));
  EXPECT_EQ(ImportTargetFolder(s.adz, "/fallback"), s.adz.parent_path() / "Castle");
  // A folder no file can be made in sends the import to the fallback folder.
  EXPECT_EQ(ImportTargetFolder("/proc/Castle.adz", "/fallback"), fs::path("/fallback/Castle"));
}

}  // namespace
