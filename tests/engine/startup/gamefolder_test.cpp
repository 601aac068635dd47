// The files of the game folder that start-up looks for and makes.
#include "engine/startup/gamefolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/mediaarchives.h"
#include "engine/world/input.h"
#include "tests/engine/loader/fixturegame.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::TempDir;

// The winner follows from a fixed order of extensions, not from the order in which the files were
// written: LOADING.GIF is written first and still beats loading.bmp. Names match in any letter
// case, but loading.jpeg and a picture of another name do not count.
TEST(GameFolder, SplashPictureIsTheLastThatExists) {
  struct Case {
    std::vector<std::string> files;
    std::string expected;  // empty: none
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{"loading.bmp"}, "loading.bmp"},
      {{"loading.bmp", "loading.png"}, "loading.png"},
      {{"loading.jpg", "loading.gif", "loading.tga"}, "loading.tga"},
      {{"LOADING.GIF", "loading.bmp"}, "LOADING.GIF"},
      {{"loading.jpeg", "intro.png"}, ""},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::filesystem::create_directories(dir / "data");
    for (const std::string& name : c.files) testsupport::WriteFileBytes(dir / ("data/" + name), "x");
    const auto found = quenplay::FindSplashPicture(dir.path());
    // The file name comes back as it is spelled on disk. No picture is turned into an empty string
    // here, so that one comparison serves both outcomes.
    EXPECT_EQ(found ? found->filename().string() : "", c.expected) << c.files.size();
  }
}

TEST(GameFolder, GameArchiveCheckNamesTheMissingArchive) {
  TempDir dir;
  testsupport::WriteFileBytes(dir / "Data/Game.dat", "zip");
  testsupport::WriteFileBytes(dir / "Data/extra.dat", "zip");
  struct Case {
    std::vector<std::string> arguments;
    bool found;
    std::string message;
  };
  // The last two arguments name a place outside a bare file name in the data folder.
  // "..\Data\Game.dat" is refused although Game.dat was written above, so the result does not
  // depend on whether the target exists.
  const std::vector<Case> cases = {
      {{}, true, ""},
      {{"-file:extra.dat"}, true, ""},
      {{"-file:other.dat"}, false, "data\\other.dat could not be found!"},
      {{"-file:..\\Data\\Game.dat"}, false, "data\\..\\Data\\Game.dat could not be found!"},
      {{"-file:/etc/passwd"}, false, "data\\/etc/passwd could not be found!"},
  };
  for (const Case& c : cases) {
    std::string message;
    EXPECT_EQ(quenplay::CheckGameArchive(dir.path(), c.arguments, message), c.found);
    EXPECT_EQ(message, c.message);
  }
  // A game folder without even a data folder gives the same kind of message, with the default name
  // in lower case.
  TempDir empty;
  std::string message;
  EXPECT_FALSE(quenplay::CheckGameArchive(empty.path(), {}, message));
  EXPECT_EQ(message, "data\\game.dat could not be found!");
}

TEST(GameFolder, SavesFolderAndSlotNamesMadeOnlyWhenMissing) {
  TempDir dir;
  ASSERT_TRUE(quenplay::MakeSavesFolder(dir.path()));
  // A new saves.ini holds ten slot names, save1 to save10, each ended by CR LF.
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "saves/saves.ini"),
            "save1\r\nsave2\r\nsave3\r\nsave4\r\nsave5\r\nsave6\r\nsave7\r\nsave8\r\nsave9\r\n"
            "save10\r\n");

  // The player's slot names stay, in a folder of any letter case.
  TempDir named;
  testsupport::WriteFileBytes(named / "Saves/SAVES.INI", "kitchen\r\n");
  ASSERT_TRUE(quenplay::MakeSavesFolder(named.path()));
  EXPECT_EQ(testsupport::ReadFileBytes(named / "Saves/SAVES.INI"), "kitchen\r\n");
  // The existing "Saves" must be used as it is; a second folder in lower case beside it would
  // split the player's saves.
  EXPECT_FALSE(std::filesystem::exists(named / "saves"));

  // A plain file already holds the name "saves", so the folder cannot be made and the call has to
  // report that through its error text.
  TempDir blocked;
  testsupport::WriteFileBytes(blocked / "saves", "a file");
  std::string error;
  EXPECT_FALSE(quenplay::MakeSavesFolder(blocked.path(), &error));
  EXPECT_FALSE(error.empty());
}

TEST(GameFolder, RunningMarkerComesAndGoes) {
  TempDir dir;
  ASSERT_TRUE(quenplay::WriteRunningMarker(dir.path()));
  EXPECT_TRUE(std::filesystem::exists(dir / "ichlaufe.txt"));
  // The marker carries no content; its presence alone is the signal.
  EXPECT_EQ(std::filesystem::file_size(dir / "ichlaufe.txt"), 0u);
  quenplay::RemoveRunningMarker(dir.path());
  EXPECT_FALSE(std::filesystem::exists(dir / "ichlaufe.txt"));
}

// Members are unpacked into data/temp. A name with a folder part is skipped and logged, and the
// remaining members are still handled, so one odd name does not cost the game its music.
TEST(GameFolder, MusicUnpacksBareNamesOnly) {
  TempDir dir;
  ASSERT_TRUE(fixturegame::WriteArchive(dir.path(),
                                        {{"theme.mod", "music"},
                                         {"../escaped.mod", "x"},
                                         {"sub/inner.ogg", "y"}},
                                        "music.dat"));
  quenplay::MediaArchives archives(dir / "data", "");
  quenplay::Rkonsole console;
  quenplay::UnpackMusic(archives, "", console);
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "data/temp/theme.mod"), "music");
  // Seen from data/temp, "../escaped.mod" would land in data itself, which is why that path is
  // looked at.
  EXPECT_FALSE(std::filesystem::exists(dir / "data/escaped.mod"));
  EXPECT_FALSE(std::filesystem::exists(dir / "data/temp/sub"));
  // ASSERT rather than EXPECT, because the next check indexes the log and must not run on an empty
  // one.
  ASSERT_EQ(console.log.size(), 2u);  // one line per skipped member
  EXPECT_NE(console.log[0].find("escaped.mod"), std::string::npos);

  // A game without music unpacks nothing and says nothing.
  TempDir silent;
  std::filesystem::create_directories(silent / "data");
  quenplay::MediaArchives none(silent / "data", "");
  quenplay::Rkonsole quiet;
  quenplay::UnpackMusic(none, "", quiet);
  EXPECT_FALSE(std::filesystem::exists(silent / "data/temp"));
  EXPECT_TRUE(quiet.log.empty());
}

}  // namespace
