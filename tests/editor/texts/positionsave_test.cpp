/*
 * Checks that the main window's state survives the way through config.ini in a temporary folder.
 * positionsave writes the state as key lines and merges them into a file that may already hold
 * other keys, and ReadMainWindowState turns them back into a state. Some cases compare the raw
 * bytes, which fixes key order and line ends, while others compare fields, which fixes the
 * defaults used for missing or odd values.
 */
#include "editor/texts/positionsave.h"

#include <gtest/gtest.h>

#include "tests/support/tempdir.h"

namespace {

using quendrel::MainWindowState;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using testsupport::WriteFileBytes;

// Size, tool bar, backup, windows and folders all differ from what the reader returns without a
// config.ini, so a value lost on the way shows up in the round trip.
MainWindowState SampleState() {
  MainWindowState s;
  s.maximised = false;
  s.height = 740;
  s.width = 1100;
  s.toolbarVisible = false;
  s.fit = true;
  s.backup = false;
  // The positions follow the keys from Vorschau to Raum, so 0, 2 and 6 come out as an and the
  // other four as aus.
  s.windowOpen = {true, false, true, false, false, false, true};  // preview, script, room
  s.openPath = "/home/anna/Games/Castle";
  s.createPath = "/home/anna/Built/Castle";
  return s;
}

TEST(positionsave, WritesTheKeysInOrder) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(quendrel::positionsave(SampleState(), dir.path(), &error)) << error;
  EXPECT_EQ(ReadFileBytes(dir / "config.ini"),
            "Mainform = normal\r\n"
            "Mainform Height = 740\r\n"
            "Mainform Width = 1100\r\n"
            "Toolbar = aus\r\n"
            "Fit = an\r\n"
            "Backup = aus\r\n"
            "Vorschau = an\r\n"
            "Gegenstand = aus\r\n"
            "Skript = an\r\n"
            "Objekt = aus\r\n"
            "Character = aus\r\n"
            "Mauszeiger = aus\r\n"
            "Raum = an\r\n"
            "Openpath = /home/anna/Games/Castle\r\n"
            "Createpath = /home/anna/Built/Castle\r\n");
}

TEST(positionsave, KeepsOtherKeysAndTheirOrderAndSkipsUnknownFolders) {
  TempDir dir;
  // Raum Top begins with the name of another key, Raum. Keys must match as a whole: this line
  // keeps its 10, and Raum is appended as a line of its own.
  WriteFileBytes(dir / "config.ini",
                 "Lang = DE\r\nRaum Top = 10\r\nMainform = max\r\nOpenpath = /old\r\nRenameObj = yes\r\n");
  // The fields not set here keep their initial values, which is why the tool bar and both boxes
  // are appended as an, the windows as aus, and /old survives.
  MainWindowState s;
  s.maximised = true;
  s.height = 768;
  s.width = 1024;
  ASSERT_TRUE(quendrel::positionsave(s, dir.path()));
  // Lines that exist are replaced where they stand; new keys are appended in the writing order.
  // An empty folder is not written, so the one known before stays.
  EXPECT_EQ(ReadFileBytes(dir / "config.ini"),
            "Lang = DE\r\nRaum Top = 10\r\nMainform = max\r\nOpenpath = /old\r\nRenameObj = yes\r\n"
            "Mainform Height = 768\r\nMainform Width = 1024\r\nToolbar = an\r\nFit = an\r\nBackup = an\r\n"
            "Vorschau = aus\r\nGegenstand = aus\r\nSkript = aus\r\nObjekt = aus\r\nCharacter = aus\r\n"
            "Mauszeiger = aus\r\nRaum = aus\r\n");
}

TEST(positionsave, ReportsAFolderThatCannotBeWritten) {
  TempDir dir;
  std::string error;
  // The folder is never created by the test, and positionsave must report that instead of making
  // it.
  EXPECT_FALSE(quendrel::positionsave(SampleState(), dir / "missing", &error));
  EXPECT_FALSE(error.empty());
}

TEST(ReadMainWindowState, ReadsBackWhatWasSaved) {
  TempDir dir;
  const MainWindowState saved = SampleState();
  ASSERT_TRUE(quendrel::positionsave(saved, dir.path()));
  // Reading goes through the file on disk, so the writer and the reader have to agree on each key
  // and on the words an, aus, max and normal.
  const MainWindowState read = quendrel::ReadMainWindowState(dir.path());
  EXPECT_EQ(read.maximised, saved.maximised);
  EXPECT_EQ(read.height, saved.height);
  EXPECT_EQ(read.width, saved.width);
  EXPECT_EQ(read.toolbarVisible, saved.toolbarVisible);
  EXPECT_EQ(read.fit, saved.fit);
  EXPECT_EQ(read.backup, saved.backup);
  EXPECT_EQ(read.windowOpen, saved.windowOpen);
  EXPECT_EQ(read.openPath, saved.openPath);
  EXPECT_EQ(read.createPath, saved.createPath);
}

TEST(ReadMainWindowState, MissingAndUnusualValues) {
  TempDir dir;
  // No config.ini at all: tool bar shown, both boxes ticked, no windows, size not set.
  MainWindowState none = quendrel::ReadMainWindowState(dir.path());
  EXPECT_FALSE(none.maximised);
  EXPECT_EQ(none.height, -1);
  EXPECT_EQ(none.width, -1);
  EXPECT_TRUE(none.toolbarVisible);
  EXPECT_TRUE(none.fit);
  EXPECT_TRUE(none.backup);
  EXPECT_EQ(none.windowOpen, (std::array<bool, 7>{}));
  EXPECT_EQ(none.openPath, "");
  EXPECT_EQ(none.createPath, "");

  // Only "aus" clears a box or hides the tool bar, only "an" opens a window, only "max"
  // maximises; a size that is no number counts as not set.
  WriteFileBytes(dir / "config.ini",
                 "Mainform Height = 900\r\nMainform = MAX\r\nMainform Width = wide\r\nToolbar = off\r\n"
                 "Fit = aus\r\nBackup = \r\nRaum = An\r\nSkript = an\r\n");
  MainWindowState odd = quendrel::ReadMainWindowState(dir.path());
  // Mainform Height stands before Mainform in this file, so the lookup must not stop at a key that
  // only begins alike. The value found is MAX, which differs from max in case and does not count.
  EXPECT_FALSE(odd.maximised);
  EXPECT_EQ(odd.height, 900);
  EXPECT_EQ(odd.width, -1);
  EXPECT_TRUE(odd.toolbarVisible);
  EXPECT_FALSE(odd.fit);
  EXPECT_TRUE(odd.backup);
  // Skript = an opens position 2, while Raum = An leaves position 6 closed because of its capital
  // letter.
  EXPECT_EQ(odd.windowOpen, (std::array<bool, 7>{false, false, true, false, false, false, false}));
}

}  // namespace
