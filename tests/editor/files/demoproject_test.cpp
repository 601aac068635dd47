// The demo project made by make-demo, and quendrel-tool resave, run as the programs they are.
#include <gtest/gtest.h>

#include <cstdlib>

#include "editor/files/missingfiles.h"
#include "editor/files/projectcontainer.h"
#include "platform/archive/archivereader.h"
#include "tests/support/tempdir.h"

namespace {

using namespace quendrel;
namespace fs = std::filesystem;

// The programs of the same build: the test binary runs from <build>/tests.
fs::path Program(const std::string& name) { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / name; }

// std::system returns a wait status, not the exit code. A program ended by a signal gives -1,
// which matches neither the 0 nor the 1 the tests expect.
int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Single quotes keep spaces and $ from the shell, so the path itself must not contain one. An
// empty path becomes '', which still counts as an argument; the empty target name of the build
// test relies on that.
std::string Quoted(const fs::path& p) { return std::string(1, '\'').append(p.string()).append(1, '\''); }

// Returns the contents in archive order without the names, so containers whose members are named
// differently can still compare equal. The checks are EXPECT because the fatal ones need a
// function returning void.
std::vector<std::string> MemberTexts(const fs::path& file) {
  platform::ArchiveReader archive;
  EXPECT_TRUE(archive.OpenFile(file)) << file;
  std::vector<std::string> texts;
  for (int i = 0; i < static_cast<int>(archive.Members().size()); ++i) {
    std::string bytes;
    EXPECT_TRUE(archive.ReadMember(i, bytes));
    texts.push_back(bytes);
  }
  return texts;
}

// Makes the demo, looks for the features it should show, then saves it by way of the library and
// by way of the tool and compares the members each time.
TEST(DemoProject, OpensWithItsMediaAndResavesByteIdentically) {
  testsupport::TempDir dir;
  // Checked by itself so that a program that was not built is reported by its path and not as a
  // shell error.
  ASSERT_TRUE(fs::exists(Program("make-demo"))) << Program("make-demo");
  ASSERT_EQ(Shell(Quoted(Program("make-demo")) + " " + Quoted(dir / "demo") + " > /dev/null"), 0);
  const fs::path demo = dir / "demo/Demo.adv";

  OpenedProject opened;
  std::string error;
  ASSERT_TRUE(OpenProjectFile(demo, "Demo", Project{}, opened, error)) << error;
  const Project& p = opened.project;
  EXPECT_TRUE(opened.notes.empty());
  EXPECT_EQ(p.Rooms.UsedCount(), 3);
  EXPECT_TRUE(p.Rooms[1].doubleWalkmap);
  EXPECT_EQ(p.Rooms[1].walkmap.ScriptCount(), 1);
  EXPECT_EQ(p.Characters.UsedCount(), 2);
  EXPECT_EQ(p.RoomChars[1].room, p.RoomChars[2].room);
  // A semicolon in a frame script has to be escaped in the file, so these two scripts make the
  // byte comparison below cover the escaping too.
  EXPECT_NE(p.Objects[2].frames(1, 2).script.find(';'), std::string::npos);
  EXPECT_NE(p.Characters[1].frames(4, 1).script.find(';'), std::string::npos);
  EXPECT_EQ(p.Languages.UsedTranslations(), 2);
  EXPECT_EQ(p.gamesetup.startskript, p.Cutscenes[1].name);
  EXPECT_GE(p.Images.UsedCount(), 9);
  MissingFiles missing;
  missing.Collect(p, demo.parent_path());
  // Paths are looked up from the demo's own folder; each media file it names must be there.
  EXPECT_EQ(missing.Count(), 0);

  // Through the writer again: the same four files.
  ASSERT_TRUE(SaveProjectFile(opened.project, opened.trees, dir / "again.adv", error)) << error;
  EXPECT_EQ(MemberTexts(dir / "again.adv"), MemberTexts(demo));

  // The same through quendrel-tool, which names the members after the new container.
  ASSERT_EQ(Shell(Quoted(Program("quendrel-tool")) + " resave " + Quoted(demo) + " " + Quoted(dir / "Demo2.adv")), 0);
  platform::ArchiveReader resaved;
  ASSERT_TRUE(resaved.OpenFile(dir / "Demo2.adv"));
  // Members count from 0, so this is the fourth. Its name follows the target Demo2 while the
  // contents stay those of Demo.
  EXPECT_EQ(resaved.Members()[3].name, "Demo2.004");
  OpenedProject again;
  ASSERT_TRUE(OpenProjectFile(dir / "Demo2.adv", "Demo", Project{}, again, error)) << error;
  ASSERT_TRUE(SaveProjectFile(again.project, again.trees, dir / "again2.adv", error)) << error;
  // Opening and saving the tool's output once more must still give the demo's bytes, so nothing
  // drifts over repeated saves.
  EXPECT_EQ(MemberTexts(dir / "again2.adv"), MemberTexts(demo));
}

// tools/run.sh in a copy of the tree whose build, package install, make-demo, editor, builder
// and game are stand-ins that note what they were asked.
TEST(RunScript, MakesTheDemoOnlyWhenItIsMissingOrAskedTo) {
  testsupport::TempDir root;
  const fs::path release = root / "build/release";
  // copy_file does not create folders, so tools must exist first.
  fs::create_directories(root / "tools");
  fs::copy_file(fs::path(QUENDREL_SOURCE_DIR) / "tools/run.sh", root / "tools/run.sh");
  // Goes into the scripts below with its quotes. In the text for printf they close and reopen the
  // surrounding quotes, so the game script gets the bare path. $(pwd) and $* stay unexpanded there
  // until the game itself runs.
  const std::string log = Quoted(root / "log");
  const struct {
    fs::path file;
    std::string text;
  } standIns[] = {
      {root / "tools/install-deps.sh", "exit 0\n"},
      {root / "bin/cmake", "#!/bin/sh\nexit 0\n"},
      {release / "tools/make-demo", "#!/bin/sh\necho make-demo >> " + log + "\nmkdir -p \"$1\"\necho new > \"$1/Demo.adv\"\n"},
      {release / "editor/quendrel", "#!/bin/sh\necho \"quendrel $*\" >> " + log + "\n"},
      // The builder's game notes the folder it runs in and its arguments.
      {release / "tools/quendrel-tool",
       "#!/bin/sh\necho \"quendrel-tool $*\" >> " + log + "\nmkdir -p \"$(dirname \"$3\")\"\n" +
           "printf '#!/bin/sh\\necho \"game $(pwd) $*\" >> " + log + "\\n' > \"$3\"\nchmod +x \"$3\"\n"},
  };
  for (const auto& s : standIns) {
    ASSERT_TRUE(testsupport::WriteFileBytes(s.file, s.text));
    fs::permissions(s.file, fs::perms::owner_all);
  }
  const fs::path demo = release / "demo/Demo.adv";
  // The order matters: the first run creates the demo that the later ones find. --new-demo and
  // --play are used up by the script, other arguments are passed on, and the game gets -window in
  // front of them.
  const struct {
    const char* name;
    const char* arguments;
    bool makesDemo;
    std::string started;  // what the editor or the game noted
  } runs[] = {
      {"first run", "", true, "quendrel " + demo.string() + "\n"},
      {"the demo is there", "-16bit", false, "quendrel " + demo.string() + " -16bit\n"},
      {"asked to make it anew", "--new-demo -16bit", true, "quendrel " + demo.string() + " -16bit\n"},
      {"played", "--play -config", false,
       "quendrel-tool build " + demo.string() + " " + (release / "demo-game/Demo").string() + "\ngame " +
           (release / "demo-game").string() + " -window -config\n"},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.name);
    // Each run starts with an empty log, so the comparison covers that run alone.
    fs::remove(root / "log");
    // Marks an existing demo. Afterwards the file shows whether it was left alone (this text) or
    // made again ("new"). On the first run there is none to mark.
    if (fs::exists(demo)) testsupport::WriteFileBytes(demo, "saved by the author\n");
    ASSERT_EQ(Shell("PATH=" + Quoted(root / "bin") + ":\"$PATH\" bash " + Quoted(root / "tools/run.sh") + " " +
                    r.arguments + " > /dev/null"),
              0);
    // The whole log is compared, so an extra call or another order fails as well.
    const std::string expected = std::string(r.makesDemo ? "make-demo\n" : "") + r.started;
    EXPECT_EQ(testsupport::ReadFileBytes(root / "log"), expected);
    EXPECT_EQ(testsupport::ReadFileBytes(demo), r.makesDemo ? "new\n" : "saved by the author\n");
  }
}

TEST(QuendrelTool, ResaveFailsWithTheErrorOnStderr) {
  testsupport::TempDir dir;
  // Exists and can be read, but is no archive, so the failure comes from opening the container.
  testsupport::WriteFileBytes(dir / "bad.adv", "no zip");
  const std::string tool = Quoted(Program("quendrel-tool"));
  EXPECT_EQ(Shell(tool + " resave " + Quoted(dir / "bad.adv") + " " + Quoted(dir / "out.adv") + " 2> " + Quoted(dir / "err")), 1);
  EXPECT_NE(testsupport::ReadFileBytes(dir / "err").find("cannot be opened"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "out.adv"));
  // An unknown command and a missing second path also end with 1, the same code as a failed
  // resave.
  EXPECT_EQ(Shell(tool + " frobnicate 2> /dev/null"), 1);
  EXPECT_EQ(Shell(tool + " resave only-one 2> /dev/null"), 1);
}

TEST(QuendrelTool, BuildChecksTheTargetFirstAndLeavesNoFoldersAfterAFailure) {
  testsupport::TempDir dir;
  const std::string tool = Quoted(Program("quendrel-tool"));
  ASSERT_EQ(Shell(Quoted(Program("make-demo")) + " " + Quoted(dir / "demo") + " > /dev/null"), 0);
  const fs::path demo = dir / "demo/Demo.adv";
  // An existing, empty folder with the name the second case asks for. It must still be there and
  // empty after each case.
  fs::create_directories(dir / "games/Demo");
  OpenedProject opened;
  std::string error;
  ASSERT_TRUE(OpenProjectFile(demo, "Demo", Project{}, opened, error)) << error;
  // Without its font the project still saves and opens, but its build is refused. That gives a
  // failure later than the checks of the target name.
  opened.project.Fonts.Free(1);
  ASSERT_TRUE(SaveProjectFile(opened.project, opened.trees, dir / "demo/NoFont.adv", error)) << error;
  // The trailing slash in the third case leaves the path without a file name. The last case has a
  // usable target in new/sub, two folders that do not exist yet and must not remain after the
  // failure.
  const struct {
    const char* name;
    fs::path project;
    std::string target;
    const char* message;
  } cases[] = {
      {"empty name", demo, "", "No file name was given for the game"},
      {"a folder as the game's name", demo, (dir / "games/Demo").string(), "is a folder"},
      {"a folder path without a name", demo, (dir / "new/sub").string() + "/", "No file name was given for the game"},
      {"a project that does not build", dir / "demo/NoFont.adv", (dir / "new/sub/Demo").string(),
       "You have to define a font first."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path err = dir / "err";
    EXPECT_EQ(Shell(tool + " build " + Quoted(c.project) + " " + Quoted(c.target) + " > /dev/null 2> " + Quoted(err)), 1);
    EXPECT_NE(testsupport::ReadFileBytes(err).find(c.message), std::string::npos) << testsupport::ReadFileBytes(err);
    EXPECT_FALSE(fs::exists(dir / "new")) << "no folder of a failed build stays";
    EXPECT_FALSE(fs::exists(dir / "games/data"));
    // is_empty throws if the folder is gone, so its removal would fail the test too.
    EXPECT_TRUE(fs::is_empty(dir / "games/Demo"));
  }
}

TEST(QuendrelTool, UsageSaysThatBuildSavesTheProject) {
  testsupport::TempDir dir;
  EXPECT_EQ(Shell(Quoted(Program("quendrel-tool")) + " 2> " + Quoted(dir / "usage")), 1);
  const std::string usage = testsupport::ReadFileBytes(dir / "usage");
  // Cuts out the one line that starts with "  build ", so the phrase does not count if it stands
  // under another command. If no line break follows, the count is very large and substr stops at
  // the end.
  const size_t build = usage.find("  build ");
  ASSERT_NE(build, std::string::npos) << usage;
  EXPECT_NE(usage.substr(build, usage.find('\n', build) - build).find("saves the project"), std::string::npos) << usage;
}

}  // namespace
