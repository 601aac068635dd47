/*
 * Runs the commands for opening, saving and starting projects on real files in temporary folders,
 * with queued answers in place of dialogs. An Editor joins a project, its trees, the prompter and
 * a recording host to the commands; a test queues answers, calls a command and looks at the
 * project, the log, the host's calls and the disk. Where nothing may change, Snapshot and Listing
 * are taken before and compared after. An open that shows the missing files dialog leaves
 * EditorBusy set until MissingFilesClosed. Backup names and the search for missing files are also
 * tested directly.
 */
#include "editor/files/filecommands.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <functional>

#include "editor/files/backups.h"
#include "editor/files/projectcontainer.h"
#include "editor/texts/uitexts.h"
#include "platform/archive/archivereader.h"
#include "tests/editor/files/sampleproject.h"
#include "tests/editor/files/scriptedprompter.h"
#include "tests/support/tempdir.h"

namespace {

using namespace quendrel;
namespace fs = std::filesystem;
using Answer = FilePrompter::Answer;

// Every file below a folder with its size, for checking that nothing was written.
std::string Listing(const fs::path& folder) {
  std::string out;
  std::vector<std::string> entries;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    entries.push_back(fs::relative(e.path(), folder).string() + (e.is_regular_file() ? ":" + std::to_string(e.file_size()) : "/"));
  // Directory iteration has no fixed order, so two listings of the same folder could differ
  // without the sort.
  std::sort(entries.begin(), entries.end());
  for (const auto& e : entries) out += e + " ";
  return out;
}

// A zip made with libzip directly, so that members may carry any name.
void WriteZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& members) {
  int err = 0;
  // ZIP_TRUNCATE drops what an existing file held, so the archive contains just the given members.
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, bytes] : members) {
    // The last argument 0 means that libzip does not own the buffer. It reads the bytes when the
    // archive is closed, so they must live until then; they do, as they belong to the caller's
    // vector.
    zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << name;
  }
  // The file is written here, not when members are added.
  ASSERT_EQ(zip_close(z), 0);
}

// The commands are built from the members declared above them, and members are initialised in
// order of declaration. Keep commands last.
struct Editor {
  testsupport::TempDir dir;
  Project p;
  PoolTrees trees;
  testsupport::ScriptedPrompter prompter;
  testsupport::RecordingHost host;
  ProjectFileCommands commands{p, trees, prompter, host, FileCommandOptions{dir / "backups", Clock()}};

  Editor() {
    fs::create_directories(dir / "games");
    // Off unless a test turns it on, so that listings of the folder show no copies from saving.
    p.gamesetup.makebackup = false;
    ResetPoolTrees(trees);
  }
  static std::function<std::chrono::system_clock::time_point()> Clock() {
    // A fixed moment, so that two saves in one test fall into the same thousandth of a day and get
    // the same backup name.
    return [] { return std::chrono::system_clock::from_time_t(1798286400); };  // 2026-12-26 12:00 UTC
  }
  // A saved sample project in games/, opened.
  void SavedSample(const std::string& name = "Castle") {
    // Works on a project and trees of its own. The editor's project stays as it is, so the test
    // still has to open the file.
    Project s;
    PoolTrees t;
    testsupport::FillSampleProject(s, t, "");
    s.gamesetup.projectname = name;
    std::string error;
    ASSERT_TRUE(SaveProjectFile(s, t, dir / "games" / (name + ".adv"), error)) << error;
  }
  // Joins what the writer would store with the project folder and two flags, so one comparison
  // covers the project. It relies on the writer supplying the languages text, which is optional.
  std::string Snapshot() const {
    const ProjectTexts t = WriteProjectTexts(p, trees);
    return t.settings.bytes + t.entities.bytes + t.scripts.bytes + t.languages->bytes + p.ProjectDir +
           (p.ProjectModified ? "M" : "-") + (p.EditorBusy ? "B" : "-");
  }
};

TEST(ProjectContainer, HoldsTheFourFilesDeflatedUnderBareNames) {
  Editor e;
  e.SavedSample();
  platform::ArchiveReader archive;
  ASSERT_TRUE(archive.OpenFile(e.dir / "games/Castle.adv"));
  std::string names;
  for (const auto& m : archive.Members()) {
    names += m.name + " ";
    // 8 is the zip format's number for deflate.
    EXPECT_EQ(m.method, 8) << m.name;
    EXPECT_FALSE(m.encrypted);
  }
  EXPECT_EQ(names, "Castle.001 Castle.002 Castle.003 Castle.004 ");
  // The container is written under a temporary name first; none may remain.
  EXPECT_EQ(Listing(e.dir / "games").find("tmp"), std::string::npos);
}

TEST(FileCommands, OpenReplacesTheProjectAndReopensWindows) {
  Editor e;
  e.SavedSample();
  // File and members now have different names and the ending is in capitals. The members must be
  // found by their endings, and the project takes its name from the file.
  fs::rename(e.dir / "games/Castle.adv", e.dir / "games/Renamed.ADV");  // members keep their names
  e.host.open = {ProjectWindow::Cursor, ProjectWindow::Room, ProjectWindow::Script};
  e.p.ProjectModified = true;
  // Answers the question about unsaved changes, which comes before the file dialog.
  e.prompter.answers = {Answer::No};
  e.prompter.files = {e.dir / "games/Renamed.ADV"};
  e.p.LastOpenDir = (e.dir / "last").string();
  ASSERT_EQ(e.commands.Open(), CommandResult::Done) << e.prompter.log.back();
  EXPECT_EQ(e.prompter.log[0], "ask Confirmation: Save changes for Neues Projekt ?");
  EXPECT_EQ(e.prompter.log[1], "open dialog in " + (e.dir / "last").string());
  EXPECT_EQ(e.p.ProjectName(), "Renamed");
  EXPECT_EQ(e.p.ProjectDir, (e.dir / "games").string());
  // The folder of the opened file becomes the place where the next dialog starts.
  EXPECT_EQ(e.p.LastOpenDir, e.p.ProjectDir);
  EXPECT_EQ(e.p.Rooms[1].name, "hall");
  EXPECT_EQ(e.p.GameWidth, 800);
  EXPECT_FALSE(e.p.ProjectModified);
  EXPECT_TRUE(e.p.ImagesChanged && e.p.MoviesChanged);
  EXPECT_EQ(e.host.status, GetLangText(103));
  // The 640-wide room window was closed by the settings reader, not by the reset: it stays shut.
  const std::vector<std::string> calls = {"close cursor", "close script", "close room", "loaded", "reopen cursor", "reopen script"};
  EXPECT_EQ(e.host.calls, calls);
  // The sample's media are nowhere on disk: the dialog is up and keeps EditorBusy set.
  EXPECT_EQ(e.host.missingShown, 1);
  EXPECT_TRUE(e.p.EditorBusy);
  EXPECT_EQ(e.commands.Missing().Count(), 6);
  // Closing the dialog is what ends the busy state; the open itself returned before.
  e.commands.MissingFilesClosed();
  EXPECT_FALSE(e.p.EditorBusy);
}

TEST(FileCommands, CancelledOpenDialogChangesNothing) {
  Editor e;
  e.p.ProjectModified = true;
  e.p.Rooms.Edit(1)->name = "kept";
  e.host.status = "before";
  e.prompter.answers = {Answer::No};
  // An empty entry stands for a cancelled dialog.
  e.prompter.files = {std::nullopt};
  const std::string before = e.Snapshot();
  // The changes were given up with No, but that takes effect only once a file is chosen; until
  // then the project and its modified flag stay.
  EXPECT_EQ(e.commands.Open(), CommandResult::Cancelled);
  EXPECT_EQ(e.Snapshot(), before);
  EXPECT_EQ(e.host.status, "before");
  EXPECT_TRUE(e.host.calls.empty());
}

TEST(FileCommands, BrokenContainersLeaveTheProjectAndTheDiskAlone) {
  Editor e;
  e.SavedSample();
  const std::string good = testsupport::ReadFileBytes(e.dir / "games/Castle.adv");
  OpenedProject sample;
  std::string error;
  ASSERT_TRUE(OpenProjectFile(e.dir / "games/Castle.adv", "Castle", Project{}, sample, error)) << error;
  // The texts of a good project, from which the cases below put together containers with one thing
  // wrong.
  const ProjectTexts texts = WriteProjectTexts(sample.project, sample.trees);
  auto member = [&](const std::string& name, const ProjectTextFile& f) { return std::make_pair(name, f.bytes); };
  // Puts a word where a number is due, so the container opens and the failure comes from parsing.
  // If the sample no longer had these numbers, find would fail and replace would throw.
  std::string badEntities = texts.entities.bytes;
  badEntities.replace(badEntities.find("\r\n120\r\n240\r\n"), 11, "\r\nwide\r\n240\r\n");

  const struct { std::string what; std::function<void(const fs::path&)> make; std::string message; } cases[] = {
      {"not a zip", [](const fs::path& f) { testsupport::WriteFileBytes(f, "Castle.001 Castle.002"); }, "cannot be opened"},
      {"empty file", [](const fs::path& f) { testsupport::WriteFileBytes(f, ""); }, "cannot be opened"},
      {"cut short", [&](const fs::path& f) { testsupport::WriteFileBytes(f, good.substr(0, good.size() / 2)); }, "cannot be opened"},
      {"missing file", [](const fs::path& f) { fs::remove(f); }, "cannot be opened"},
      {"no .002", [&](const fs::path& f) { WriteZip(f, {member("Castle.001", texts.settings), member("Castle.003", texts.scripts)}); },
       "holds no .002 file"},
      {"hostile names only",
       [&](const fs::path& f) {
         // Each name has a folder or drive in front, so none counts as a project file. The message
         // names .001, the first one looked for, although two members end that way.
         WriteZip(f, {member("../Castle.001", texts.settings), member("sub/Castle.002", texts.entities),
                      member("/tmp/Castle.003", texts.scripts), member("C:\\x\\Castle.001", texts.settings)});
       },
       "holds no .001 file"},
      {"bad integer", [&](const fs::path& f) {
         WriteZip(f, {member("Castle.001", texts.settings), member("Castle.002", {"", badEntities}), member("Castle.003", texts.scripts)});
       }, "Castle.002, line"},
      {"cut settings", [&](const fs::path& f) {
         // The first 900 bytes of the settings, so reading stops in the middle of the values.
         WriteZip(f, {member("Castle.001", {"", texts.settings.bytes.substr(0, 900)}), member("Castle.002", texts.entities),
                      member("Castle.003", texts.scripts)});
       }, "the file ends early"},
  };
  for (const auto& c : cases) {
    // A new editor for each case, filled with the sample, so that a partly replaced project would
    // show in the snapshot.
    Editor ed;
    Project s;
    testsupport::FillSampleProject(s, ed.trees, "");
    ed.p = s;
    ed.p.gamesetup.makebackup = false;
    // Nothing unsaved, so the one message expected below is the error.
    ed.p.ProjectModified = false;
    const fs::path file = ed.dir / "games/Castle.adv";
    c.make(file);
    // Taken after the case has made its file, so the comparison sees what the open does and not
    // the preparation.
    const std::string before = ed.Snapshot(), disk = Listing(ed.dir.path());
    EXPECT_EQ(ed.commands.OpenFile(file), CommandResult::Failed) << c.what;
    EXPECT_EQ(ed.Snapshot(), before) << c.what;
    EXPECT_EQ(Listing(ed.dir.path()), disk) << c.what;
    ASSERT_EQ(ed.prompter.Messages(), 1) << c.what;
    EXPECT_NE(ed.prompter.log.back().find(c.message), std::string::npos) << c.what << ": " << ed.prompter.log.back();
    // No window was closed, so the file must be read in full before the current project is
    // touched.
    EXPECT_TRUE(ed.host.calls.empty()) << c.what;
  }
}

TEST(FileCommands, HostileMemberNamesBesideGoodOnesAreLeftOutWithANote) {
  Editor e;
  e.SavedSample();
  OpenedProject sample;
  std::string error;
  ASSERT_TRUE(OpenProjectFile(e.dir / "games/Castle.adv", "Castle", Project{}, sample, error)) << error;
  const ProjectTexts t = WriteProjectTexts(sample.project, sample.trees);
  // Two levels down, so that "../../evil.001" would land in the folder listed below and be
  // noticed.
  fs::create_directories(e.dir / "games/inner");
  const fs::path file = e.dir / "games/inner/Castle.adv";
  WriteZip(file, {{"../../evil.001", "x"}, {"Castle.001", t.settings.bytes}, {"Castle.002", t.entities.bytes},
                  {"Castle.003", t.scripts.bytes}, {"/tmp/evil.sh", "rm"}});
  const std::string disk = Listing(e.dir.path());
  ASSERT_EQ(e.commands.OpenFile(file), CommandResult::Done);
  EXPECT_EQ(Listing(e.dir.path()), disk);
  EXPECT_EQ(e.p.Rooms[1].name, "hall");
  EXPECT_EQ(e.p.Languages.UsedTranslations(), 0);  // no .004 member
  // One message for both names, not one each.
  ASSERT_EQ(e.prompter.Messages(), 1);
  EXPECT_NE(e.prompter.log[0].find("\"../../evil.001\""), std::string::npos) << e.prompter.log[0];
  EXPECT_NE(e.prompter.log[0].find("\"/tmp/evil.sh\""), std::string::npos);
}

TEST(FileCommands, UnsavedChangesQuestion) {
  // The answers and files are used up in order. reset says whether the project was emptied, saved
  // whether the file was written first. Yes leads to a save dialog because this project has no
  // file yet.
  const struct { std::vector<Answer> answers; std::vector<std::optional<fs::path>> files; CommandResult result; bool reset, saved; } cases[] = {
      {{Answer::Cancel}, {}, CommandResult::Cancelled, false, false},
      {{Answer::No}, {}, CommandResult::Done, true, false},
      {{Answer::Yes}, {fs::path("games/Mine.adv")}, CommandResult::Done, true, true},
      // Yes, then cancelling the save dialog, stops the command: nothing is lost.
      {{Answer::Yes}, {std::nullopt}, CommandResult::Cancelled, false, false},
  };
  for (const auto& c : cases) {
    Editor e;
    e.p.Rooms.Edit(1)->name = "hall";
    e.p.ProjectModified = true;
    e.prompter.answers = {c.answers.begin(), c.answers.end()};
    // The table holds relative paths, as each editor has its own temporary folder.
    for (const auto& f : c.files) e.prompter.files.push_back(f ? std::optional<fs::path>(e.dir / *f) : std::nullopt);
    EXPECT_EQ(e.commands.New(), c.result);
    EXPECT_EQ(e.p.Rooms.UsedCount() == 0, c.reset);
    EXPECT_EQ(fs::exists(e.dir / "games/Mine.adv"), c.saved);
    // A cancelled command must leave the flag set, or the next one would discard the changes
    // without asking.
    EXPECT_EQ(e.p.ProjectModified, !c.reset);
  }
}

TEST(FileCommands, SaveRenamesTheNewContainerOverTheOldAndKeepsLooseFilesOnlyForTheBuilder) {
  Editor e;
  e.SavedSample();
  ASSERT_EQ(e.commands.OpenFile(e.dir / "games/Castle.adv"), CommandResult::Done);
  // The sample's media are not on disk, so the open left EditorBusy set. It is cleared here so
  // that the check after the save starts from false.
  e.commands.MissingFilesClosed();
  e.p.Rooms.Edit(1)->background = "changed";
  e.p.ProjectModified = true;
  ASSERT_EQ(e.commands.Save(), CommandResult::Done);
  EXPECT_FALSE(e.p.ProjectModified);
  EXPECT_FALSE(e.p.EditorBusy);
  EXPECT_EQ(e.host.status, GetLangText(104));
  // The four texts must be in the container and not lie beside it.
  EXPECT_EQ(Listing(e.dir / "games").find("Castle.00"), std::string::npos);
  OpenedProject back;
  std::string error;
  ASSERT_TRUE(OpenProjectFile(e.dir / "games/Castle.adv", "Castle", Project{}, back, error)) << error;
  EXPECT_EQ(back.project.Rooms[1].background, "changed");

  // For a build the same save also leaves the four texts as loose files.
  e.p.SaveForBuild = true;
  ASSERT_EQ(e.commands.Save(), CommandResult::Done);
  for (const char* ext : {".001", ".002", ".003", ".004"}) EXPECT_TRUE(fs::exists(e.dir / "games" / (std::string("Castle") + ext)));

  // A container that cannot be replaced: the save fails, the project stays modified.
  e.p.SaveForBuild = false;
  e.p.ProjectModified = true;
  e.p.gamesetup.projectname = "Blocked";
  // A folder that is not empty stands where the container should go. A file cannot be renamed over
  // it, so the failure comes at the last step of the save.
  fs::create_directories(e.dir / "games/Blocked.adv/inside");
  EXPECT_EQ(e.commands.Save(), CommandResult::Failed);
  EXPECT_TRUE(e.p.ProjectModified);
  EXPECT_FALSE(e.p.EditorBusy);
  EXPECT_TRUE(fs::is_directory(e.dir / "games/Blocked.adv/inside"));
}

TEST(FileCommands, SaveWritesBackToTheFileThatWasOpenedOrChosen) {
  Editor e;
  e.SavedSample();
  // Where file names are case sensitive, Castle.ADV and Castle.adv are two files. A save that put
  // the name together again with ".adv" would make a second one.
  fs::rename(e.dir / "games/Castle.adv", e.dir / "games/Castle.ADV");
  ASSERT_EQ(e.commands.OpenFile(e.dir / "games/Castle.ADV"), CommandResult::Done);
  e.commands.MissingFilesClosed();
  // The steps build on each other in one editor: the third saves to the file chosen in the second.
  const struct {
    const char* name;
    std::function<CommandResult(Editor&)> save;
    const char* file;     // where the project is now
    const char* notFile;  // what must not have been made
  } steps[] = {
      {"save after open", [](Editor& ed) { return ed.commands.Save(); }, "games/Castle.ADV", "games/Castle.adv"},
      {"save as",
       [](Editor& ed) {
         ed.prompter.files = {ed.dir / "games/Tower.Adv"};
         return ed.commands.SaveAs();
       },
       "games/Tower.Adv", "games/Tower.adv"},
      {"save after save as", [](Editor& ed) { return ed.commands.Save(); }, "games/Tower.Adv", "games/Tower.adv"},
  };
  int n = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    // A different text for each step, so reading it back shows that this step wrote the file.
    const std::string background = "changed " + std::to_string(++n);
    e.p.Rooms.Edit(1)->background = background;
    e.p.ProjectModified = true;
    ASSERT_EQ(step.save(e), CommandResult::Done);
    EXPECT_FALSE(fs::exists(e.dir / step.notFile));
    OpenedProject back;
    std::string error;
    ASSERT_TRUE(OpenProjectFile(e.dir / step.file, ProjectNameOf(step.file), Project{}, back, error)) << error;
    EXPECT_EQ(back.project.Rooms[1].background, background);
  }
  EXPECT_EQ(e.p.ProjectName(), "Tower");
}

TEST(FileCommands, SaveAsNamesTheProjectAfterTheFile) {
  Editor e;
  e.p.Rooms.Edit(1)->name = "hall";
  // The dots go on saving, in the tree as well as in the settings text checked at the end.
  e.trees.media.Root(0)->AddChild("Props..", kFolderNode);
  e.prompter.files = {e.dir / "games/Tower.adv"};
  ASSERT_EQ(e.commands.Save(), CommandResult::Done);  // never saved: Save acts as Save as
  EXPECT_EQ(e.trees.media.Root(0)->Child(0)->text, "Props");  // saved, and renamed, without the dots
  // The folder is empty because the project has none yet.
  EXPECT_EQ(e.prompter.log[0], "save dialog Neues Projekt in ");
  EXPECT_EQ(e.p.ProjectName(), "Tower");
  EXPECT_EQ(e.p.ProjectDir, (e.dir / "games").string());
  platform::ArchiveReader archive;
  ASSERT_TRUE(archive.OpenFile(e.dir / "games/Tower.adv"));
  // The members carry the new name, so it must be set before the container is written.
  EXPECT_EQ(archive.Members()[0].name, "Tower.001");
  std::string settings;
  ASSERT_TRUE(archive.ReadMember(0, settings));
  EXPECT_NE(settings.find("\r\n\"11Props\r\n"), std::string::npos);
}

TEST(Backups, NamesByDateAndThousandthOfTheDay) {
  // The fourth value is the part of the day gone by. It is multiplied by 1000 and cut, not
  // rounded, then padded to three digits: 0.05 gives 050, 0.123999 gives 123. The last case must
  // stay at 999, as 1000 would need a fourth digit.
  const struct { LocalTime t; std::string path; } cases[] = {
      {{2026, 12, 5, 0.5}, "2026 Dec/05/Castle 500.adv"},
      {{2026, 1, 31, 0.0}, "2026 Jan/31/Castle 000.adv"},
      {{2027, 6, 9, 0.05}, "2027 Jun/09/Castle 050.adv"},
      {{2027, 6, 9, 0.123999}, "2027 Jun/09/Castle 123.adv"},
      {{2027, 6, 9, 0.00001}, "2027 Jun/09/Castle 000.adv"},
      {{2027, 6, 9, 0.9999999999999999}, "2027 Jun/09/Castle 999.adv"},
  };
  for (const auto& c : cases) EXPECT_EQ(BackupPath("b", "Castle", c.t).string(), "b/" + c.path);
}

TEST(Backups, EverySaveCopiesTheContainerKeepingItsDate) {
  Editor e;
  e.p.gamesetup.makebackup = true;
  // With folder and name set, Save has a target and needs no file dialog.
  e.p.ProjectDir = (e.dir / "games").string();
  e.p.gamesetup.projectname = "Castle";
  ASSERT_EQ(e.commands.Save(), CommandResult::Done);
  e.p.Rooms.Edit(1)->name = "hall";
  ASSERT_EQ(e.commands.Save(), CommandResult::Done);  // same thousandth of the day: replaces the copy
  // Converted the same way as in the commands, so the expected path does not depend on the
  // machine's time zone.
  const LocalTime t = LocalTimeOf(Editor::Clock()());
  const fs::path copy = BackupPath(e.dir / "backups", "Castle", t);
  ASSERT_TRUE(fs::exists(copy)) << copy;
  // The second save added a room, so equal bytes also show that the copy was replaced.
  EXPECT_EQ(testsupport::ReadFileBytes(copy), testsupport::ReadFileBytes(e.dir / "games/Castle.adv"));
  EXPECT_EQ(fs::last_write_time(copy), fs::last_write_time(e.dir / "games/Castle.adv"));
  int copies = 0;
  for (const auto& entry : fs::recursive_directory_iterator(e.dir / "backups")) copies += entry.is_regular_file();
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(e.prompter.Messages(), 0);
}

TEST(MissingFiles, SearchRepairsPathsBelowTheProjectFolder) {
  Editor e;
  const fs::path games = e.dir / "games";
  // Differs from the pool's door.png in case and lies two folders down; the search must find it by
  // file name alone.
  testsupport::WriteFileBytes(games / "art/deep/Door.PNG", "png");
  testsupport::WriteFileBytes(games / ".hidden/step.wav", "wav");
  testsupport::WriteFileBytes(e.dir / "elsewhere/theme.ogg", "ogg");
  testsupport::WriteFileBytes(games / "present.png", "png");
  fs::create_directory_symlink(games, games / "art/loop");  // a loop the search must not follow
  Project& p = e.p;
  *p.Images.Edit(1) = {"door", "C:\\Old\\Art\\door.png"};
  *p.Images.Edit(2) = {"present", (games / "present.png").string()};
  *p.Sounds.Edit(1) = {"step", "C:\\Old\\step.wav"};
  *p.Music.Edit(1) = {"theme", "D:\\music\\THEME.ogg"};
  MissingFiles missing;
  missing.Collect(p, games);
  // door, step and theme. The fourth entry has a path that exists.
  ASSERT_EQ(missing.Count(), 3);
  EXPECT_EQ(missing.Entries()[1].kind, 'S');
  missing.SearchInAdvFolder(p, games);
  // The search finds the door. The step is in a hidden folder and the theme outside the project,
  // so two remain.
  EXPECT_EQ(missing.CountLabel(), "(2)");
  EXPECT_EQ(p.Images[1].path, (games / "art/deep/Door.PNG").string());
  EXPECT_TRUE(p.ProjectModified);
  EXPECT_TRUE(missing.AddFolder(p, e.dir / "elsewhere"));
  // A folder that was added before is refused, so it is not searched twice.
  EXPECT_FALSE(missing.AddFolder(p, e.dir / "elsewhere"));
  EXPECT_EQ(p.Music[1].path, (e.dir / "elsewhere/theme.ogg").string());
  ASSERT_EQ(missing.Count(), 1);
  EXPECT_EQ(missing.Entries()[0].name, "step");  // hidden folders are not entered
}

TEST(MissingFiles, OpenRepairsWithoutTheDialogAndCountsAsModified) {
  Editor e;
  Project s;
  PoolTrees t;
  ResetPoolTrees(t);
  s.gamesetup.projectname = "Castle";
  *s.Images.Edit(1) = {"door", "C:\\Old\\door.png"};
  std::string error;
  ASSERT_TRUE(SaveProjectFile(s, t, e.dir / "games/Castle.adv", error)) << error;
  // Added after the save, so the container still has the old path and the open has to repair it.
  testsupport::WriteFileBytes(e.dir / "games/gfx/door.png", "png");
  ASSERT_EQ(e.commands.OpenFile(e.dir / "games/Castle.adv"), CommandResult::Done);
  EXPECT_EQ(e.host.missingShown, 0);
  EXPECT_FALSE(e.p.EditorBusy);
  // The repaired path exists in memory but not in the container, so the project counts as changed.
  EXPECT_TRUE(e.p.ProjectModified);
  EXPECT_EQ(e.p.Images[1].path, (e.dir / "games/gfx/door.png").string());

  // The import's open skips the check and leaves EditorBusy for the import to clear.
  e.p.ImportOpening = true;
  // The container was not saved again and still has the old path. With the file gone, this open
  // has something missing and yet shows no dialog.
  fs::remove(e.dir / "games/gfx/door.png");
  ASSERT_EQ(e.commands.OpenFile(e.dir / "games/Castle.adv"), CommandResult::Done);
  EXPECT_TRUE(e.p.EditorBusy);
  EXPECT_EQ(e.host.missingShown, 0);

  // Add in the dialog searches the chosen file's folder.
  e.p.ImportOpening = false;
  // The same file with the import flag off: now the dialog appears.
  ASSERT_EQ(e.commands.OpenFile(e.dir / "games/Castle.adv"), CommandResult::Done);
  EXPECT_EQ(e.host.missingShown, 1);
  testsupport::WriteFileBytes(e.dir / "other/door.png", "png");
  // This file does not exist; its folder is what counts.
  e.prompter.files = {e.dir / "other/any.txt"};
  e.commands.MissingFilesAdd();
  EXPECT_EQ(e.commands.Missing().Count(), 0);
  EXPECT_EQ(e.commands.Missing().Folders().size(), 1u);
}

}  // namespace
