// The language tool's dialogue export and sound lists, compared byte for byte with the files
// expected in fixtures/dialogues/<case> and fixtures/soundlists/<case>.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/languages/dialogueexport.h"
#include "editor/languages/soundlists.h"
#include "editor/pools/mediatables.h"
#include "tests/support/tempdir.h"

namespace quendrel {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = testsupport::FixturesDir("editor/languages");

// Every file in a folder with its content.
std::map<std::string, std::string> Folder(const fs::path& folder) {
  // Keyed by file name, so the order in which the system lists the folder does not matter.
  // Comparing two such maps finds missing, extra and differing files at once. Subfolders are left
  // out.
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = testsupport::ReadFileBytes(e.path());
  return files;
}

// Scripts in three places of the project (a named script, a placed character, a frame script),
// read in that order.
Project DialogueProject() {
  // Each script line is a case of its own: a speaker in two spellings (hero, Hero), two commands
  // on one line, a line without a file, a speaker name with path parts in it, a voice file used
  // twice in different case, and a command that runs over a line break. The fixtures hold the
  // answer to each, so a change here needs all four fixture folders brought up to date.
  Project p;
  *p.Cutscenes.Edit(1) = Rcutscene{"intro",
                                   {"speech(hero; \"Hello.\"; Hero1)",
                                    "speech(Hero; \"Again.\"; hero2) speech(guide; \"Second on the line.\")",
                                    "speechvolume(50)",
                                    "offspeech(10; 20; \"Off you go.\"; off1)",
                                    "speech(guide; \"No file here.\")",
                                    "speech(../../evil; \"Escape?\"; evil1)",
                                    "speech(hero; \"Used file again.\"; hero1)",
                                    "speech(hero; \"Pool voice.\"; creak)",
                                    "speech(hero; \"Wait.\"; dontwait)",
                                    "speech(hero; \"Over",
                                    "two lines.\"; hero3)"}};
  Rroomchar& guide = *p.RoomChars.Edit(1);
  guide.name = "guide1";
  // The speech sits indented inside an event block, so the export has to find commands below the
  // top level of a script.
  guide.script = {"on (talk)", "{", "  speech(guide; \"From the guide.\"; guide1)", "}"};
  Robj& door = *p.Objects.Edit(1);
  door.name = "door";
  // The frame holds two commands on one line; offspeech names no speaker, unlike speech.
  door.frames.Edit(1, 1)->script = "playsound(creak; 80); offspeech(1; 1; \"Creak!\")";
  // Puts creak into the sound pool. The line "Pool voice." names the same file without folder and
  // extension, so its voice counts as already in the project.
  mediaadd(p, kSoundMedia, "C:\\sfx\\creak.wav");

  // A translation of two of the texts (the origin with the marks an update leaves).
  RLang& origin = p.Languages[0];
  // Entry i of speech belongs to entry i of voicespeech, and " " stands for no file. "Hello."
  // occurs twice, once with hero1 and once without a file, so the text alone does not identify an
  // entry.
  origin.speech = {"*NEU*Hello.", "Again.", "Hello."};
  origin.voicespeech = {"hero1", "hero2", " "};
  RLang& german = p.Languages[1];
  german.name = "Deutsch";
  // The translations sit at the same indexes as the origin's entries: "Hello." with hero1 becomes
  // "Hallo.", the one without a file "Hallo ohne Datei.". The second still carries a mark.
  german.speech = {"Hallo.", "*NEU*Nochmal.", "Hallo ohne Datei."};
  german.voicespeech = {"hallo1", "nochmal", " "};
  return p;
}

TEST(DialogueExport, WritesOneFilePerSpeakerAsExpected) {
  struct Case {
    const char* folder;
    DialogueExportOptions options;
  };
  // The last number picks the language: 0 keeps the origin's texts, 1 takes those of the German
  // slot filled above. The keep_all case leaves speech files on and turns the other three switches
  // off.
  const Case cases[] = {
      {"plain", {}},
      {"speechfiles", {true, true, true, true, 0}},
      {"speechfiles_keep_all", {true, false, false, false, 0}},
      {"translated", {true, true, true, true, 1}},
  };
  const Project p = DialogueProject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // A new folder for each case, so that no case finds files written by the one before.
    testsupport::TempDir dir;
    // From an earlier run: replaced, deleted, or left alone.
    testsupport::WriteFileBytes(dir / "out" / "HERO.txt", "old hero\r\n");
    testsupport::WriteFileBytes(dir / "out" / "vergessen.txt", "old\r\n");
    testsupport::WriteFileBytes(dir / "out" / "notes.doc", "mine");
    std::string error;
    ASSERT_TRUE(ExportDialogues(p, c.options, dir / "out", &error)) << error;
    auto written = Folder(dir / "out");
    EXPECT_EQ(written["notes.doc"], "mine");
    // The foreign file is taken out after its own check, because the fixture folder lists only the
    // text files of the export and the maps must be equal.
    written.erase("notes.doc");
    EXPECT_EQ(written, Folder(kFixtures / "dialogues" / c.folder));
    // Nothing lands outside the target folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  }
}

TEST(DialogueExport, FolderThatCannotBeMadeIsAnError) {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "file", "x");
  std::string error;
  // A folder cannot be created below a regular file, so this fails on every platform without
  // needing special access rights. The message has to name the folder.
  EXPECT_FALSE(ExportDialogues(DialogueProject(), {}, dir / "file" / "out", &error));
  EXPECT_NE(error.find("out"), std::string::npos) << error;
}

TEST(SoundLists, EachNameOnceUnderTheKindMetFirst) {
  // "Creak" is met first in playsound and later, in lower case, in playmusic, so it tests that the
  // first kind wins and that case is ignored. The loopsound without a name has nothing to list.
  Project p;
  *p.Cutscenes.Edit(1) = Rcutscene{"intro", {"playsound(Creak; 80) loopsound(rain)", "playmusic(theme)", "loopsound()"}};
  *p.Items.Edit(1) = RItem{};
  p.Items.Edit(1)->name = "key";
  p.Items.Edit(1)->script = {"playmusic(creak)", "playsound(step; 5)", "playsound(thunder; 5)"};
  // step and theme are in the pools while creak, rain and thunder are not; this is the difference
  // the skip_pool case looks for.
  mediaadd(p, kSoundMedia, "C:\\sfx\\step.wav");
  mediaadd(p, kMusicMedia, "C:\\music\\theme.ogg");
  struct Case {
    const char* folder;
    SoundListOptions options;
  };
  // The first switch is for playsound and the last one leaves out names found in the pool. With
  // playsound off, a name can still be met through another command.
  const Case cases[] = {
      {"all", {true, true, true, false}},
      {"skip_pool", {true, true, true, true}},
      {"no_playsound", {false, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    testsupport::TempDir dir;
    // Old content under a name the export uses itself: the comparison of whole folders fails if it
    // is kept or added to.
    testsupport::WriteFileBytes(dir / "out" / "sounds.txt", "from before\r\n");
    std::string error;
    ASSERT_TRUE(ExportSoundLists(p, c.options, dir / "out", &error)) << error;
    EXPECT_EQ(Folder(dir / "out"), Folder(kFixtures / "soundlists" / c.folder));
  }
}

}  // namespace
}  // namespace quendrel
