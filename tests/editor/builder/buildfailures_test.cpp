// Builds that must not happen, and builds that fail on the way: each shows its message, never
// the success message, and leaves the game built before as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "editor/builder/gamebuilder.h"
#include "tests/editor/builder/buildfixture.h"

namespace {

namespace fs = std::filesystem;
using buildtest::DemoBuild;
using quendrel::BuildOutcome;

// The success message is a yes/no question, so it is looked for among the questions and not among
// the errors. Only its start is compared.
bool AskedSuccess(const DemoBuild& b) { return b.prompter.Asked("Game was created"); }

// One row of the table: arrange spoils a fresh demo build before it is started, and the other
// members say how the build has to end.
struct Refusal {
  const char* name;
  std::function<void(DemoBuild&)> arrange;
  // A function and not a string, because many messages contain paths in the temporary folder,
  // which exist only once the row's DemoBuild is made.
  std::function<std::string(const DemoBuild&)> message;  // the error shown; empty: none
  BuildOutcome outcome = BuildOutcome::Failed;
};

std::string Text(const char* t) { return t; }

// Each row breaks one thing, runs the whole build and then checks the same set of facts: the
// outcome, the one message, untouched game and editor folders, and an editor that is free again.
TEST(GameBuilderRefusals, NothingIsWrittenAndTheMessageTellsWhy) {
  const Refusal cases[] = {
      {"missing image file", [](DemoBuild& b) { fs::remove(b.mediaDir / "door.png"); },
       [](const DemoBuild& b) { return "The File " + (b.mediaDir / "door.png").string() + " is not existent."; }},
      {"missing sound file", [](DemoBuild& b) { fs::remove(b.mediaDir / "creak.wav"); },
       [](const DemoBuild& b) { return "The File " + (b.mediaDir / "creak.wav").string() + " is not existent."; }},
      {"text-scene image not in the pool",
       [](DemoBuild& b) {
         b.project.gamesetup.CheckBox3 = true;
         b.project.gamesetup.textscenebg = "Nowhere";
       },
       [](const DemoBuild&) { return Text("The specified textscene image does not exist."); }},
      {"loading image not in the pool", [](DemoBuild& b) { b.project.LoadingImage = "nowhere"; },
       [](const DemoBuild&) { return Text("The specified loading image is not present in the mediapool!"); }},
      {"no game font", [](DemoBuild& b) { b.project.Fonts.Free(1); },
       [](const DemoBuild&) { return Text("You have to define a font first."); }},
      {"no start cutscene", [](DemoBuild& b) { b.project.gamesetup.startskript.clear(); },
       [](const DemoBuild&) { return Text("You have to enter a cutscene as startscript."); }},
      {"start cutscene names no script", [](DemoBuild& b) { b.project.gamesetup.startskript = "outro"; },
       [](const DemoBuild&) { return Text("Start Cutscene : is not existent."); }},
      {"task bar without a room", [](DemoBuild& b) { b.project.gamesetup.bedienraum.clear(); },
       [](const DemoBuild&) { return Text("You have to define a room for the taskbar."); }},
      {"coin interface without a room", [](DemoBuild& b) { b.project.gamesetup.CheckBox5 = true; },
       [](const DemoBuild&) { return Text("There has to be a room for the coin-interface."); }},
      {"custom menu without a room", [](DemoBuild& b) { b.project.gamesetup.CheckBox2 = true; },
       [](const DemoBuild&) { return Text("You have to define a room for the Custommenu."); }},
      {"script error", [](DemoBuild& b) { b.project.Cutscenes.Edit(2)->script = {"wlak(hero)"}; },
       [](const DemoBuild&) { return Text("Cutscene \"main\" : Unknown Command : wlak (Line 1)"); }},
      {"project not saved",
       [](DemoBuild& b) { b.project.ProjectDir.clear(); },  // Save as is cancelled
       [](const DemoBuild&) { return Text("You have to save your project first."); }},
      {"target is the editor's folder", [](DemoBuild& b) { b.prompter.executable = b.editorDir / "Demo"; },
       [](const DemoBuild&) { return Text("Please select not the folder of the Quendrel Editor!"); }},
      {"the editor's folder by another spelling",
       [](DemoBuild& b) {
         // The folder has to exist for "games/.." to resolve. The path then leads to the editor's
         // folder although its text differs, so a plain comparison of path strings would let it
         // through.
         fs::create_directories(b.editorDir / "games");
         b.prompter.executable = b.editorDir / "games" / ".." / "Demo";
       },
       [](const DemoBuild&) { return Text("Please select not the folder of the Quendrel Editor!"); }},
      {"target whose data folder is the install's",
       [](DemoBuild& b) {
         // With EditorDir pointing elsewhere, a comparison with the project's editor folder finds
         // nothing. The game's data folder would still be editorDir/data, the very folder the
         // builder was given as its install data, and that alone has to stop the build.
         b.project.EditorDir = (b.dir / "elsewhere").string();
         b.prompter.executable = b.editorDir / "Demo";
       },
       [](const DemoBuild&) { return Text("Please select not the folder of the Quendrel Editor!"); }},
      {"dialog cancelled", [](DemoBuild& b) { b.prompter.executable.reset(); },
       [](const DemoBuild&) { return Text(""); }, BuildOutcome::Cancelled},
      {"an existing folder as the game's name",
       [](DemoBuild& b) { fs::create_directories(b.game); },
       [](const DemoBuild& b) {
         return b.game.string() + " is a folder. Choose a file name for the game, not a folder.";
       }},
      {"no name for the game", [](DemoBuild& b) { b.prompter.executable = b.game.parent_path() / ""; },
       [](const DemoBuild& b) {
         // The path in this row ends in a separator, so its file name is empty while its parent is
         // still the game's folder.
         return "No file name was given for the game in " + b.game.parent_path().string() + ".";
       }},
      {"a file where the data folder goes",
       [](DemoBuild& b) { testsupport::WriteFileBytes(b.Data(), "not a folder"); },
       [](const DemoBuild& b) {
         return "The game's data folder " + b.Data().string() + " cannot be made: a file of that name is there.";
       }},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each row, so that no row sees the damage done by the one before.
    DemoBuild b;
    // Has to come before any use of the builder: when the setup fails, the constructor returns
    // early and the builder pointer is still null.
    ASSERT_EQ(b.setupError, "");
    c.arrange(b);
    // Taken after arrange, because some rows put a file or folder of their own into the game's
    // folder, and these have to survive too.
    const std::vector<std::string> gameFiles = b.GameFiles();
    EXPECT_EQ(b.Build(), c.outcome);
    const std::string message = c.message(b);
    // The whole list is compared, so a second message after the right one fails the row as well.
    EXPECT_EQ(b.prompter.Errors(), message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message});
    EXPECT_FALSE(AskedSuccess(b));
    EXPECT_EQ(b.GameFiles(), gameFiles) << "nothing written into the game's folder";
    // Only regular files are listed, since one row makes an empty games folder here. What remains
    // has to be the two files the fixture wrote; sorting is needed because directory iteration has
    // no fixed order.
    std::vector<std::string> editorFiles;
    for (const auto& e : fs::recursive_directory_iterator(b.editorDir))
      if (e.is_regular_file()) editorFiles.push_back(fs::relative(e.path(), b.editorDir).string());
    std::sort(editorFiles.begin(), editorFiles.end());
    EXPECT_EQ(editorFiles, (std::vector<std::string>{"data/engine.dat", "data/font.dat"}));
    EXPECT_FALSE(fs::exists(b.projectDir / "Demo.001")) << "no loose text file stays behind";
    // A refused build has to hand the editor back: not busy, and with no timer left running that
    // could start the next phase.
    EXPECT_FALSE(b.project.EditorBusy);
    EXPECT_FALSE(b.Builder().TimerEnabled());
  }
}

// The counterpart of the refused targets: only the editor's folder itself is forbidden. Here the
// data folder becomes editor/games/data, which does not collide with the install's editor/data.
TEST(GameBuilderRefusals, AGamesFolderBelowTheEditorsFolderIsAllowed) {
  DemoBuild b;
  ASSERT_EQ(b.setupError, "");
  fs::create_directories(b.editorDir / "games");
  b.prompter.executable = b.editorDir / "games" / "Demo";
  EXPECT_EQ(b.Build(), BuildOutcome::Created);
  EXPECT_EQ(b.prompter.Errors(), std::vector<std::string>{});
  EXPECT_TRUE(fs::exists(b.editorDir / "games" / "data" / "game.dat"));
  EXPECT_TRUE(fs::exists(b.editorDir / "games" / "Demo"));
}

// Limits the size of every file this process writes, as a full disk does.
class FileSizeLimit {
public:
  // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
  // the soft one again without special rights.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, whose text
    // is the "File too large" the test looks for. It is set before the limit drops, so no write
    // meets the limit unprepared.
    old_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back before the signal handler, so the default handler is never in force
    // while the lowered limit still holds.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_);
  }

private:
  rlimit saved_{};
  sighandler_t old_{};
};

struct Failure {
  const char* name;
  // Root is not bound by permission bits, so a row that relies on them would not fail for root.
  bool needsNonRoot;
  // Between phase 1 and phase 2 of a rebuild; what it returns undoes it.
  std::function<std::function<void()>(DemoBuild&)> arrange;
  // Only a part is compared, since the rest of the message may hold temporary paths.
  std::string messagePart;
};

// Builds the game once with success, then drives a rebuild by hand and breaks something between
// its two phases. The files of the first build have to come through unchanged, byte for byte.
TEST(GameBuilderFailures, ThePreviousGameStaysWhole) {
  const Failure cases[] = {
      {"full disk", false,
       [](DemoBuild&) {
         // The limit begins here and lasts until undo resets the pointer. It is held by a
         // shared_ptr because std::function needs a callable that can be copied.
         auto limit = std::make_shared<FileSizeLimit>(16 * 1024);
         return [limit]() mutable { limit.reset(); };
       },
       "File too large"},
      {"unwritable data folder", true,
       [](DemoBuild& b) {
         // Read and execute still allow listing and reading the folder, but no file in it can be
         // made, renamed or removed.
         fs::permissions(b.Data(), fs::perms::owner_read | fs::perms::owner_exec);
         return [&b] { fs::permissions(b.Data(), fs::perms::owner_all); };
       },
       "Permission denied"},
      {"engine missing from the install", false,
       [](DemoBuild& b) {
         fs::remove(b.installData / "engine.dat");
         return [] {};
       },
       "engine.dat is not existent."},
      {"image file gone before phase 2", false,
       [](DemoBuild& b) {
         fs::remove(b.mediaDir / "hall.png");
         return [] {};
       },
       "hall.png is not existent."},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsNonRoot && geteuid() == 0) continue;  // root writes anywhere
    DemoBuild b;
    ASSERT_EQ(b.setupError, "");
    // This first build has to succeed, or there is no earlier game whose survival could be
    // checked.
    ASSERT_EQ(b.Build(), BuildOutcome::Created);
    const std::vector<std::string> files = b.GameFiles();
    std::map<std::string, std::string> before;
    // The list also names folders, which have no bytes to read, so contents are kept for regular
    // files only.
    for (const std::string& f : files)
      if (fs::is_regular_file(b.game.parent_path() / f)) before[f] = testsupport::ReadFileBytes(b.game.parent_path() / f);

    // The first build has already logged its own questions. Left in the log, its success message
    // would make the AskedSuccess check below fail.
    b.prompter.log.clear();
    // The rebuild's first question is answered Yes, the second No, and any further one No because
    // the queue is then empty.
    b.prompter.answers = {true, false};
    // Set so that the check at the end means something: a failed rebuild must not clear the flag.
    b.project.ImagesChanged = true;
    b.Builder().projectmakegameExecute();
    ASSERT_EQ(b.Builder().Outcome(), BuildOutcome::Waiting);
    {
      // Done only now, with phase 1 finished, so that the fault strikes in phase 2 and is not
      // caught by the checks made beforehand.
      std::function<void()> undo = c.arrange(b);
      // The recording host only notes that the timer was switched on, so the test has to supply
      // the ticks itself.
      b.Builder().delayTimer();
      b.Builder().delayTimer();
      // Called before the first check, because a failing ASSERT leaves the function and would keep
      // the size limit or the closed folder in place.
      undo();
    }
    EXPECT_EQ(b.Builder().Outcome(), BuildOutcome::Failed);
    const std::vector<std::string> errors = b.prompter.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.messagePart), std::string::npos) << errors[0];
    EXPECT_FALSE(AskedSuccess(b));
    EXPECT_EQ(b.GameFiles(), files) << "no marker and no staging folder stay behind";
    // Compared inside EXPECT_TRUE so that a mismatch prints the file's name and not its binary
    // contents.
    for (const auto& [f, bytes] : before) EXPECT_TRUE(testsupport::ReadFileBytes(b.game.parent_path() / f) == bytes) << f;
    EXPECT_TRUE(b.project.ImagesChanged) << "the next build repacks";
    EXPECT_FALSE(b.project.EditorBusy);
    EXPECT_FALSE(fs::exists(b.projectDir / "Demo.001"));
  }
}

// With no earlier game to keep, a failure in phase 2 has to remove the data folder again. Only
// what the row itself placed in the game's folder may remain.
TEST(GameBuilderFailures, AFailedFirstBuildTakesAwayWhatItMade) {
  const struct {
    const char* name;
    std::function<void(DemoBuild&)> arrange;  // between phase 1 and phase 2
    std::vector<std::string> left;            // the game folder's files afterwards
    std::string messagePart;
  } cases[] = {
      {"image file gone before phase 2", [](DemoBuild& b) { fs::remove(b.mediaDir / "hall.png"); }, {},
       "hall.png is not existent."},
      // The data folder is complete by then; the engine cannot take the folder's place.
      {"a folder took the executable's place", [](DemoBuild& b) { fs::create_directories(b.game / "inside"); },
       {"Demo", "Demo/inside"}, "Is a directory"},
      {"a folder took the settings program's place",
       [](DemoBuild& b) {
         // With engine.da2 in the install the build also writes Settings.exe. The folder made on
         // the next line takes that name, so the program cannot be put there.
         testsupport::WriteFileBytes(b.installData / "engine.da2", "settings program");
         fs::create_directories(b.game.parent_path() / "Settings.exe" / "inside");
       },
       {"Settings.exe", "Settings.exe/inside"}, "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DemoBuild b;
    ASSERT_EQ(b.setupError, "");
    b.Builder().projectmakegameExecute();
    ASSERT_EQ(b.Builder().Outcome(), BuildOutcome::Waiting);
    c.arrange(b);
    b.Builder().delayTimer();
    b.Builder().delayTimer();
    EXPECT_EQ(b.Builder().Outcome(), BuildOutcome::Failed);
    ASSERT_EQ(b.prompter.Errors().size(), 1u);
    EXPECT_NE(b.prompter.Errors()[0].find(c.messagePart), std::string::npos) << b.prompter.Errors()[0];
    EXPECT_EQ(b.GameFiles(), c.left) << "no data folder of this build stays behind";
  }
}

TEST(GameBuilderFailures, UnwritableTargetStopsBeforeAnythingIsWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  DemoBuild b;
  ASSERT_EQ(b.setupError, "");
  fs::permissions(b.game.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(b.Build(), BuildOutcome::Failed);
  // Given back before the checks, since a failing ASSERT would leave the test with the folder
  // still closed.
  fs::permissions(b.game.parent_path(), fs::perms::owner_all);
  ASSERT_EQ(b.prompter.Errors().size(), 1u);
  EXPECT_NE(b.prompter.Errors()[0].find("Permission denied"), std::string::npos);
  EXPECT_EQ(b.GameFiles(), std::vector<std::string>{});
}

}  // namespace
