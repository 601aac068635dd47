#include "platform/fs/storedpath.h"

#include <gtest/gtest.h>

#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// A game folder as it lies on disk after a copy from Windows: letter case as the user had it.
class StoredPathTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* f : {"Data/Game.DAT", "Media/Door.png", "Media/door.PNG", "Media/Sub/x.wav",
                          "Media/\xC3\xA4rger.png"})
      ASSERT_TRUE(testsupport::WriteFileBytes(dir / f, "x"));
  }
  testsupport::TempDir dir;
};

TEST_F(StoredPathTest, ResolvesPartsIgnoringCaseAndSeparators) {
  const fs::path base = dir.path();
  struct Case { std::string stored; bool found; fs::path expected; };
  const Case cases[] = {
      {"data\\game.dat", true, base / "Data/Game.DAT"},
      {"DATA/GAME.DAT", true, base / "Data/Game.DAT"},
      {".\\data\\\\game.dat", true, base / "Data/Game.DAT"},
      {"media\\door.png", true, base / "Media/Door.png"},  // no exact spelling: the smallest
      {"media\\sub\\..\\door.png", true, base / "Media/Sub/../Door.png"},
      {"Media\\door.PNG", true, base / "Media/door.PNG"},            // the exact spelling first
      {"media\\\xC4RGER.PNG", true, base / "Media/\xC3\xA4rger.png"},  // CP-1252 letters too
      {"data", true, base / "Data"},
      // Absolute names from Windows: only the tail below the root means something here.
      {"C:\\Games\\x\\data\\game.dat", true, base / "Data/Game.DAT"},
      {"c:media\\sub\\x.wav", true, base / "Media/Sub/x.wav"},
      {"D:\\elsewhere\\door.png", false, base / "elsewhere/door.png"},
      {"\\\\server\\share\\media\\sub\\x.wav", true, base / "Media/Sub/x.wav"},
      // An absolute path of this machine, in any letter case below an exact base.
      {base.string() + "/MEDIA/SUB/X.WAV", true, base / "Media/Sub/x.wav"},
      // Missing: where the name would be, existing parts matched.
      {"data\\missing.dat", false, base / "Data/missing.dat"},
      {"data\\game.dat\\x", false, base / "Data/Game.DAT/x"},
      {"", false, {}},
      {"\\", false, {}},
      {"C:", false, {}},
  };
  for (const Case& c : cases) {
    platform::ResolvedPath r = platform::ResolveStoredPath(c.stored, base);
    EXPECT_EQ(r.found, c.found) << c.stored;
    EXPECT_EQ(r.path, c.expected) << c.stored;
  }
}

TEST_F(StoredPathTest, RelativeNameNeedsABaseFolder) {
  EXPECT_FALSE(platform::ResolveStoredPath("data\\game.dat", {}).found);
}

TEST_F(StoredPathTest, FindFileInFolderTakesBareNamesOfFilesOnly) {
  const fs::path media = dir / "Media";
  EXPECT_EQ(platform::FindFileInFolder(media, "DOOR.png"), media / "Door.png");
  EXPECT_EQ(platform::FindFileInFolder(media, "door.PNG"), media / "door.PNG");
  EXPECT_FALSE(platform::FindFileInFolder(media, "sub"));          // a folder
  EXPECT_FALSE(platform::FindFileInFolder(dir.path(), "media\\door.png"));  // not bare
  EXPECT_FALSE(platform::FindFileInFolder(media, "gone.png"));
}

}  // namespace
