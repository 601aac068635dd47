// The loader as a whole: the archive, the console summary, the password file and every input it
// refuses, which leave the previous world as it was.
#include "engine/loader/gameloader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/file/archivepassword.h"
#include "engine/world/console.h"
#include "tests/engine/loader/loadfixture.h"

namespace {

using fixturegame::Game;
using fixturegame::Lines;
using fixturegame::Members;

// Builds expected lines with the engine's own formatter, so these tests check the wording and not
// how a status line is marked.
std::string Status(const std::string& text) { return quenplay::StatusLine(text); }

TEST(GameLoader, ConsoleSummaryAndTitle) {
  Game g;
  g.rooms = {fixturegame::Room{}, fixturegame::Room{}};
  g.rooms[0].name = "a";
  g.rooms[1].name = "b";
  g.items = {fixturegame::Item{"Key", {}, 20}};
  // The default game already has one cutscene, which makes the 2 scripts of the summary. The
  // item's script block is not counted.
  g.cutscenes.push_back({"second", {}});
  testsupport::TempDir dir;
  ASSERT_TRUE(fixturegame::WriteGame(dir.path(), g));
  fixturegame::Loaded loaded;
  // Stands for a line entered before loading. It must stay first in the log, and the typed count
  // must stay 1 although the loader adds eight lines.
  quenplay::AddConsoleLine(loaded.world->Console, "typed before");
  // The window title comes from the program name; its extension is dropped even in capitals.
  const quenplay::GameDataRequest request{dir.path(), {}, "My Game.EXE"};
  ASSERT_TRUE(quenplay::LoadGameData(*loaded.world, request, loaded.data, loaded.error))
      << loaded.error;
  EXPECT_EQ(loaded.w().Console.log,
            (std::vector<std::string>{"typed before",
                                      Status("Game.dat opened.. Fileversion : 3.2."),
                                      Status("All Game Data read :"), Status("   2 Rooms."),
                                      Status("   0 Characters."), Status("   1 Items."),
                                      Status("   0 Objects."), Status("   2 Scripts.")}));
  EXPECT_EQ(loaded.w().Console.typedCount, 1);
  EXPECT_EQ(loaded.data.windowTitle, "My Game");
  EXPECT_EQ(loaded.data.archiveName, "game.dat");
  EXPECT_EQ(loaded.data.dataFolder, dir / "data");
  EXPECT_EQ(loaded.data.archivePassword, "");
  EXPECT_EQ(loaded.w().game.GameFolder, dir.path().string());
}

TEST(GameLoader, ArchiveSwitchInTheFirstSixArguments) {
  // The last switch among the first six arguments wins: a.dat comes first but b.dat, the sixth, is
  // taken. As a seventh argument the switch is ignored and the default name remains.
  const struct {
    std::vector<std::string> arguments;
    std::string name;
  } cases[] = {
      {{}, "game.dat"},
      {{"-devmode", "-file:other.dat"}, "other.dat"},
      {{"-file:a.dat", "x", "x", "x", "x", "-file:b.dat"}, "b.dat"},
      {{"x", "x", "x", "x", "x", "x", "-file:late.dat"}, "game.dat"},
  };
  for (const auto& c : cases) EXPECT_EQ(quenplay::GameArchiveName(c.arguments), c.name);

  testsupport::TempDir dir;
  // Stored as Other.DAT but asked for as other.dat; the result keeps the name as it was asked for.
  ASSERT_TRUE(fixturegame::WriteArchive(dir.path(), fixturegame::Files(Game{}), "Other.DAT"));
  const auto loaded = fixturegame::LoadFolder(dir.path(), {"-file:other.dat"});
  EXPECT_TRUE(loaded.ok) << loaded.error;
  EXPECT_EQ(loaded.data.archiveName, "other.dat");

  // Folder and archive are found whatever their letter case on disk.
  testsupport::TempDir upper;
  ASSERT_TRUE(fixturegame::WriteArchive(upper.path(), fixturegame::Files(Game{}), "GAME.DAT"));
  std::filesystem::rename(upper / "data", upper / "Data");
  const auto found = fixturegame::LoadFolder(upper.path());
  EXPECT_TRUE(found.ok) << found.error;
  // The folder, unlike the archive name, is reported as it is spelled on disk.
  EXPECT_EQ(found.data.dataFolder, upper / "Data");
  // The first folder holds only Other.DAT, so the default name finds nothing there.
  EXPECT_EQ(fixturegame::LoadFolder(dir.path()).error, "data\\game.dat could not be found!");
}

TEST(GameLoader, PasswordFromGame005) {
  auto members = fixturegame::Files(Game{});
  // The line end after the encoded text must not become part of the password.
  members.push_back({"game.005", common::EncodeArchivePassword("Ab7cPaTk2mGAzi1gWoEd") + "\r\n"});
  auto loaded = fixturegame::LoadMembers(members);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  EXPECT_EQ(loaded.data.archivePassword, "Ab7cPaTk2mGAzi1gWoEd");
  // The password may be handed back to the caller but must not appear in the console log.
  for (const auto& line : loaded.w().Console.log) {
    EXPECT_EQ(line.find("Ab7cPaTk2mGAzi1gWoEd"), std::string::npos) << line;
  }
}

// A copy of the fixture's files with line `index` (0-based, negative from the end) of member
// `member` replaced.
Members Edited(const Game& g, int member, int index, const std::string& line) {
  // Starts from an intact set, so exactly one member differs and an error can come only from the
  // edit. Only 0, 1 and 2 are valid for the member.
  Members members = fixturegame::Files(g);
  Lines lines = member == 0   ? fixturegame::Settings(g)
                : member == 1 ? fixturegame::Entities(g)
                              : fixturegame::Scripts(g);
  // For example, -1 is the last line and -3 the one two before it. An index outside the lines is
  // not caught.
  const auto at = static_cast<std::size_t>(index < 0 ? static_cast<int>(lines.size()) + index
                                                     : index);
  lines[at] = line;
  members[static_cast<std::size_t>(member)].second = common::JoinLines(lines);
  return members;
}

// The same with the first line equal to `from` replaced.
Members Replaced(const Game& g, int member, const std::string& from, const std::string& to) {
  Lines lines = member == 0   ? fixturegame::Settings(g)
                : member == 1 ? fixturegame::Entities(g)
                              : fixturegame::Scripts(g);
  // If no line matches, the files stay intact and load, so a mistyped search text makes the case
  // fail instead of passing unnoticed.
  for (auto& line : lines) {
    if (line == from) {
      line = to;
      break;
    }
  }
  Members members = fixturegame::Files(g);
  members[static_cast<std::size_t>(member)].second = common::JoinLines(lines);
  return members;
}

// The same with game.002 cut after its first `keep` lines.
Members Truncated(const Game& g, std::size_t keep) {
  Lines lines = fixturegame::Entities(g);
  // Only shortens as long as there are more lines than are kept; a larger number would add empty
  // lines.
  lines.resize(keep);
  Members members = fixturegame::Files(g);
  members[1].second = common::JoinLines(lines);
  return members;
}

// Works on its own copy, so the caller's members stay complete.
Members Without(Members members, const std::string& name) {
  std::erase_if(members, [&](const auto& m) { return m.first == name; });
  return members;
}

// The room is the last block of game.002 and has no objects, so its walk map is the last line of
// the file and its inventory flag the third from the end. Cases that edit by negative index depend
// on this.
Game OneRoom(const std::string& walkmap) {
  Game g;
  fixturegame::Room room;
  room.name = "hall";
  room.walkmap = walkmap;
  g.rooms = {room};
  return g;
}

TEST(GameLoader, RefusedInputLeavesThePreviousWorld) {
  Game plain;
  Game verbs;
  // Together with the default verb this makes 22, above the limit of 20.
  for (int i = 1; i <= 21; ++i) verbs.verbs.push_back({"v" + std::to_string(i), "V"});
  Game crowded = OneRoom(fixturegame::WalkmapLine());
  for (int i = 1; i <= 201; ++i) crowded.rooms[0].objects.push_back({"o" + std::to_string(i), "x", 0, 0, 1, 1, 10, {}});
  Game fonts;
  fonts.fonts.assign(100, "Arial;0;0;10;0;0;0;0;0");
  Game languages;
  // The origin does not count as a language: twelve names are listed, and eleven of them are over
  // the limit of 10.
  languages.languages = fixturegame::Languages(
      {{"origin", {}}, {"l1", {}}, {"l2", {}}, {"l3", {}}, {"l4", {}}, {"l5", {}}, {"l6", {}},
       {"l7", {}}, {"l8", {}}, {"l9", {}}, {"l10", {}}, {"l11", {}}});
  Game cell = OneRoom(fixturegame::WalkmapLine());
  // The first column past the right edge of the grid.
  cell.rooms[0].cells = {{193, 1, {"x()"}, false}};
  const std::string full = fixturegame::WalkmapLine();
  // The only game.001 sits under a path, with the right content. It must be passed over and
  // reported as missing, not taken by its last name part.
  Members hostile = Without(fixturegame::Files(plain), "game.001");
  hostile.insert(hostile.begin(), {"../game.001", fixturegame::Files(plain)[0].second});

  const struct {
    const char* what;
    Members members;
    std::string error;  // the message, or a part of it
  } cases[] = {
      {"no game.001", Without(fixturegame::Files(plain), "game.001"),
       "game.001 could not be found in data\\game.dat!"},
      {"no game.002", Without(fixturegame::Files(plain), "game.002"),
       "game.002 could not be found in data\\game.dat!"},
      {"no game.003", Without(fixturegame::Files(plain), "game.003"),
       "game.003 could not be found in data\\game.dat!"},
      {"only a member with a folder", hostile, "game.001 could not be found in data\\game.dat!"},
      {"resolution code", Replaced(plain, 0, "Resolution X : 1024", "Resolution X : 999"),
       "game.001, line 4: unknown resolution code 999"},
      {"no integer", Edited(plain, 1, 2 + 25, "abc"),
       "game.002, line 28: 'abc' is not a valid integer value"},
      {"no flag", Edited(OneRoom(full), 1, -3, "maybe"),
       "game.002, line 328: 'maybe' is not a valid boolean value"},
      {"missing section", Replaced(plain, 0, "Images :", "Images"), "the line \"Images :\" is missing"},
      {"unknown block", Replaced(OneRoom(full), 1, "//Room hall", "//Thing hall"),
       "game.002, line 293: a block header"},
      {"cut short", Truncated(OneRoom(full), 300), "game.002, line 301: the file ends too early"},
      {"walk map too short", Edited(OneRoom(full), 1, -1, std::string(9215, '0')),
       "9215 characters, 9216 expected for 96 x 48 cells"},
      {"walk map short of the full grid", Edited(OneRoom(full), 1, -1, std::string(15001, '0')),
       "15001 characters, 36864 expected for 192 x 96 cells"},
      {"walk map too long", Edited(OneRoom(full), 1, -1, full + "00"),
       "36866 characters, more than the 36864"},
      {"walk-map script outside the grid", fixturegame::Files(cell),
       "the walk-map cell 193, 1 of \"//Walkmap #193001hall\" lies outside the 192 x 96 grid"},
      {"21 verbs", fixturegame::Files(verbs), "more than 20 verbs"},
      {"201 objects in a room", fixturegame::Files(crowded), "more than 200 objects in one room"},
      {"100 fonts", fixturegame::Files(fonts), "more than 99 fonts"},
      {"11 languages", fixturegame::Files(languages), "more than 10 languages"},
      {"damaged password file",
       [&] {
         auto m = fixturegame::Files(plain);
         m.push_back({"game.005", "123\r\n"});
         return m;
       }(),
       "game.005 is damaged"},
  };
  // A fresh folder and world for each case, so nothing carries over from the one before.
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    ASSERT_TRUE(fixturegame::WriteArchive(dir.path(), c.members)) << c.what;
    fixturegame::Loaded loaded;
    // The count, the console line and the title are marks set before the load. A loader that
    // filled the world step by step and failed halfway would overwrite one of them or add to the
    // log.
    loaded.world->RoomCount = 77;
    quenplay::AddConsoleLine(loaded.world->Console, "before");
    loaded.data.windowTitle = "kept";
    const quenplay::GameDataRequest request{dir.path(), {}, "game"};
    EXPECT_FALSE(quenplay::LoadGameData(*loaded.world, request, loaded.data, loaded.error))
        << c.what;
    // Searches for a part, so a case can leave out the text around the message.
    EXPECT_NE(loaded.error.find(c.error), std::string::npos)
        << c.what << ": " << loaded.error;
    EXPECT_EQ(loaded.w().RoomCount, 77) << c.what;
    EXPECT_EQ(loaded.w().Console.log, std::vector<std::string>{"before"}) << c.what;
    EXPECT_EQ(loaded.data.windowTitle, "kept") << c.what;
  }
}

TEST(GameLoader, ArchiveItselfMissingOrDamaged) {
  testsupport::TempDir dir;
  EXPECT_EQ(fixturegame::LoadFolder(dir.path()).error, "data\\game.dat could not be found!");
  // The name appears in the message just as it was given, path and all.
  EXPECT_EQ(fixturegame::LoadFolder(dir.path(), {"-file:../game.dat"}).error,
            "data\\../game.dat could not be found!");
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "data/game.dat", "not a zip"));
  const auto loaded = fixturegame::LoadFolder(dir.path());
  EXPECT_FALSE(loaded.ok);
  // A find from the end limited to position 0 tests for a prefix. The text in the brackets is left
  // open, since only the start of the message matters here.
  EXPECT_EQ(loaded.error.rfind("data\\game.dat is no game archive (", 0), 0U) << loaded.error;
}

TEST(GameLoader, MemberWithAFolderIsSkipped) {
  Members members = fixturegame::Files(Game{});
  // Put first, so the loader meets it before the real files. Loading goes on, and the note about
  // the skipped member comes ahead of the summary in the log.
  members.insert(members.begin(), {"sub/evil.001", "garbage"});
  const auto loaded = fixturegame::LoadMembers(members);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  EXPECT_EQ(loaded.w().Console.log.front(),
            Status("Archive member sub/evil.001 skipped: its name is no bare file name."));
}

}  // namespace
