// savegame and loadgame of a running game: what a load brings back, its two phases, and the
// files it refuses without changing anything.
#include "engine/saves/savegames.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/saves/savereader.h"
#include "engine/saves/savewriter.h"
#include "tests/engine/saves/savefixture.h"

namespace {

using quenplay::World;
using savefixture::SavedGame;

// Changes a bit of everything the save holds.
void Scramble(World& w) {
  w.view.FocusCharacter = "\"none\"";
  w.view.CurrentRoom = 2;
  w.speech.TextSpeed = 4;
  w.GameBools[1].value = false;
  w.GameVars[1].value = 99;
  w.GameVars[3].name = "later";
  w.FunctionSlots[1].name.clear();
  w.ScriptTimers[1] = {"quit()", 3};
  w.TextLines[3].shown = "changed";
  w.Items[1].state = 7;
  w.Rooms[1].scrollX = 0;
  w.Rooms[1].walkmap.cell(2, 60).blocked = 1;
  w.Rooms[1].objects[1].state = 0;
  w.Rooms[1].objects[1].x = 5.0F;
  w.Groups[1].name.clear();
  w.RoomChars[1].room = "garden";
  w.RoomChars[1].x = 1.0F;
  w.RoomChars[1].inventories[1].clear();
  w.Inventories[1].names.clear();
  w.TextMode.flags.Set(2, 1, 3, 0);
  w.ScreenEffects.fog = true;
  w.view.RunningFactor = 2.0;
}

TEST(SaveGames, SaveLoadSaveGivesTheSameFile) {
  SavedGame g;
  // Texts that need escaping come back as they were.
  g.world->GameVars[2].text = " semi;colon \"quoted\" 100% ";
  g.world->TextLines[3].source = "a;b";
  ASSERT_TRUE(g.saves.SaveGame(3));
  const std::string first = g.Bytes("saves/save.003");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(g.world->Console.log.back(), "\xA6Game saved to slot 3.");

  Scramble(*g.world);
  g.commands.clear();
  g.saves.LoadGame(3);
  EXPECT_EQ(g.world->Console.log.back(), "\xA6Saveslot 3 loaded.");
  ASSERT_TRUE(g.saves.SaveGame(4));
  EXPECT_EQ(g.Bytes("saves/save.004"), first);

  const World& w = *g.world;
  EXPECT_EQ(w.view.FocusCharacter, "hero");
  EXPECT_EQ(w.GameVars[1].value, 5);
  EXPECT_EQ(w.GameVars[2].text, " semi;colon \"quoted\" 100% ");
  EXPECT_TRUE(w.GameVars[3].name.empty());
  EXPECT_EQ(w.TextLines[3].source, "a;b");
  EXPECT_EQ(w.FunctionSlots[1].name, "talk");
  EXPECT_EQ(w.FunctionSlots[1].lines, w.Cutscenes[2].script);
  EXPECT_EQ(w.RoomChars[1].x, 320.5F);
  EXPECT_EQ(w.RoomChars[1].walkedTarget, (quenplay::IntPoint{99, 99}));
  EXPECT_EQ(w.RoomChars[1].inventories[1], (quenplay::StringList{"key"}));
  EXPECT_EQ(w.Rooms[1].walkmap.cell(2, 60).blocked, 0);
  EXPECT_EQ(w.TextMode.flags.Get(2, 1, 3), 1);
  EXPECT_EQ(w.TextMode.state, 1);  // the rows are built anew
  EXPECT_EQ(g.commands,
            (std::vector<std::string>{"setparticles (nix;-1;151;0;0;0)", "loadroom (hall)"}));
}

TEST(SaveGames, AfterwardsASubroomIsClosed) {
  SavedGame g;
  g.world->view.SubroomShown = true;
  g.world->view.MenuRoomShown = true;
  g.saves.SaveGame(1);
  EXPECT_EQ(g.commands, (std::vector<std::string>{"return()"}));
  EXPECT_FALSE(g.world->view.MenuRoomShown);
}

TEST(SaveGames, SlotFileNames) {
  SavedGame g;
  for (const int slot : {1, 9, 10, 100}) g.saves.SaveGame(slot);
  g.saves.SaveGame(99);
  for (const char* name : {"saves/save.001", "saves/save.009", "saves/save.010", "saves/save.0100",
                           "data/temp/restart.sav"}) {
    EXPECT_TRUE(std::filesystem::exists(g.File(name))) << name;
  }
  EXPECT_FALSE(g.saves.SaveGame(-2));
  EXPECT_FALSE(std::filesystem::exists(g.File("saves/save.00-2")));
}

// Damaged and foreign files: the load refuses with a console line and nothing changes.
TEST(SaveGames, RefusedFilesChangeNothing) {
  SavedGame source;
  source.saves.SaveGame(3);
  const std::string good = source.Bytes("saves/save.003");
  World other;
  other.Rooms[1].name = "cellar";
  other.Rooms[2].name = "attic";
  const std::string foreign = quenplay::WriteSaveGame(other);
  const auto replaced = [&](const std::string& what, const std::string& with) {
    std::string bytes = good;
    bytes.replace(bytes.find(what), what.size(), with);
    return bytes;
  };
  struct Case {
    const char* label;
    std::string bytes;
    const char* why;
  };
  const Case cases[] = {
      {"truncated in a section", good.substr(0, good.find("\r\n", good.find("c;hero")) + 2),
       "ends before"},
      {"truncated in a line", good.substr(0, good.find("c;hero") + 20), "no number"},
      {"truncated between sections", good.substr(0, good.find("\r\nx\r\n") + 2), "last sections"},
      {"cut in the head", good.substr(0, 30), "ends before"},
      {"bad number", replaced("b;seen;-1", "b;seen;yes"), "no number"},
      {"bad number in a head line", replaced("1;1000;1", "1;loud;1"), "no number"},
      {"shifted fields", replaced("i;apples;5;no;;5", "i;apples;a;b;5;no;;5"), "no number"},
      {"damaged walk map", replaced("22222222221010", "2222222222101"), "walk map"},
      {"unknown section", replaced("m;key;2", "q;key;2"), "unknown section"},
      {"text x past the integers", replaced("Score: 5;10;21;", "Score: 5;1e240;21;"), "a text x out of range"},
      {"object x past the integers", replaced("o;hall;door;2;-1;100;200;100;", "o;hall;door;2;-1;100;200;-1e300;"),
       "an object position out of range"},
      {"character y past the integers", replaced("c;hero;hall;320.5;400;", "c;hero;hall;320.5;3e9;"),
       "a character position out of range"},
      {"another game", foreign, "another game"},
      {"empty file", "", "ends before"},
  };
  for (const Case& c : cases) {
    SavedGame g;
    Scramble(*g.world);
    ASSERT_TRUE(testsupport::WriteFileBytes(g.File("saves/save.005"), c.bytes));
    const std::string before = quenplay::WriteSaveGame(*g.world);
    g.saves.LoadGame(5);
    EXPECT_EQ(quenplay::WriteSaveGame(*g.world), before) << c.label;
    const std::string& line = g.world->Console.log.back();
    EXPECT_EQ(line.rfind("\xA6Saveslot 5 not loaded: ", 0), 0u) << c.label << ": " << line;
    EXPECT_NE(line.find(c.why), std::string::npos) << c.label << ": " << line;
    // A room is shown again only after a fade-out of the load's own.
    EXPECT_EQ(g.commands, (std::vector<std::string>{"loadroom (garden)"})) << c.label;
  }
}

// A file the fuzzer found: a text slot line with no slot number and an x of 1e19. The line is
// refused, and the x, which no integer holds, is never rounded into the slot's target.
TEST(SaveGames, TextPositionPastTheIntegersIsRefused) {
  const std::string bytes = testsupport::ReadFileBytes(testsupport::FixturesDir("engine/saves") /
                                                       "text-position-out-of-range/save.001");
  ASSERT_FALSE(bytes.empty());
  SavedGame g;
  quenplay::SaveGameData data;
  std::string error;
  EXPECT_FALSE(quenplay::ReadSaveGame(bytes, *g.world, data, error));
  EXPECT_NE(error.find("line 16: a text slot is no number"), std::string::npos) << error;
}

TEST(SaveGames, MissingSlotChangesNothing) {
  SavedGame g;
  const std::size_t lines = g.world->Console.log.size();
  g.saves.LoadGame(6);
  g.world->view.FadeState = "voll";
  g.saves.LoadGame(6);
  EXPECT_EQ(g.world->Console.log.size(), lines);
  EXPECT_EQ(g.world->view.FadeState, "voll");
  EXPECT_TRUE(g.commands.empty());
}

// While a room is shown a load only fades out; a second request replaces the first, and the
// room change's loadgame(-1) reads the slot asked for last.
TEST(SaveGames, LoadWhileARoomIsShownFadesOutFirst) {
  SavedGame g;
  g.saves.SaveGame(3);
  g.world->GameVars[1].value = 44;
  g.saves.SaveGame(4);
  g.world->GameVars[1].value = 0;
  quenplay::ViewState& view = g.world->view;
  view.FadeState = "voll";
  view.FadeStyle = 3;
  g.saves.LoadGame(3);
  EXPECT_EQ(view.FadeState, "fadeout");
  EXPECT_EQ(view.DeferredCommand, "\"loadgame\"");
  EXPECT_EQ(view.FadeLevel, 255);
  EXPECT_EQ(view.FadeStyle, 0);
  EXPECT_EQ(view.LoadSlotPending, 3);
  EXPECT_EQ(g.world->GameVars[1].value, 0);
  g.saves.LoadGame(4);
  EXPECT_EQ(view.LoadSlotPending, 4);
  view.FadeState = "leer";
  g.saves.LoadGame(-1);
  EXPECT_EQ(g.world->GameVars[1].value, 44);
  EXPECT_EQ(g.world->Console.log.back(), "\xA6Saveslot 4 loaded.");
  EXPECT_EQ(view.FadeStyle, 0);  // as it was when saved
}

TEST(SaveGames, DamagedFileIsRefusedBeforeTheFadeOut) {
  SavedGame g;
  ASSERT_TRUE(testsupport::WriteFileBytes(g.File("saves/save.002"), "hero\r\n"));
  g.world->view.FadeState = "voll";
  g.saves.LoadGame(2);
  EXPECT_EQ(g.world->view.FadeState, "voll");
  EXPECT_TRUE(g.world->view.DeferredCommand.empty());
}

TEST(SaveGames, TimersComeBackInOrderAndOthersEnd) {
  SavedGame g;
  for (int n = 1; n <= 12; ++n) g.world->ScriptTimers[n + 5] = {"timer" + std::to_string(n), n};
  g.world->ScriptTimers[30] = {"stopped", 0};
  g.saves.SaveGame(3);
  g.world->ScriptTimers[40] = {"started later", 8};
  g.saves.LoadGame(3);
  const World& w = *g.world;
  EXPECT_EQ(w.ScriptTimers[1].command, "setbool(seen;false)");
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(w.ScriptTimers[n + 1].command, "timer" + std::to_string(n));
    EXPECT_EQ(w.ScriptTimers[n + 1].steps, n);
  }
  for (int n = 14; n <= 100; ++n) EXPECT_EQ(w.ScriptTimers[n].steps, 0) << n;
}

TEST(SaveGames, RestartSnapshotLoadsNoRoom) {
  SavedGame g;
  g.saves.SaveGame(99);
  g.world->GameVars[1].value = 1;
  g.saves.LoadGame(99);
  EXPECT_EQ(g.world->GameVars[1].value, 5);
  EXPECT_EQ(g.commands, (std::vector<std::string>{"setparticles (nix;-1;151;0;0;0)"}));
  EXPECT_EQ(g.world->Console.log.back(), "\xA6Saveslot 99 loaded.");
}

// Names a save does not have keep their state; names the game does not have are skipped.
TEST(SaveGames, WhatTheSaveDoesNotNameKeepsItsState) {
  SavedGame g;
  g.saves.SaveGame(3);
  World& w = *g.world;
  w.GameBools[1].value = false;
  w.GameBools[3] = {"newflag", true};
  w.Rooms[3].name = "new room";
  w.Rooms[3].scrollX = 77;
  w.Rooms[1].name = "renamed";  // the save's "hall" is skipped with its walk map and objects
  g.saves.LoadGame(3);
  EXPECT_TRUE(w.GameBools[1].value);
  EXPECT_TRUE(w.GameBools[3].value);
  EXPECT_EQ(w.Rooms[3].scrollX, 77);
  EXPECT_EQ(w.Rooms[1].scrollX, 40);
  EXPECT_EQ(w.Rooms[1].walkmap.cell(2, 60).blocked, 0);
}

TEST(SaveGames, OlderWalkMapLayoutFillsTheTopLeft) {
  SavedGame g;
  g.saves.SaveGame(3);
  std::string bytes = g.Bytes("saves/save.003");
  // Row 1 of 72 free cells, the other 47 rows blocked.
  const std::string older = std::string(72, '0') + std::string(47, '2');
  const std::size_t at = bytes.find("\r\n", bytes.find("r;hall;")) + 2;
  bytes.replace(at, bytes.find("\r\n", at) - at, older);
  ASSERT_TRUE(testsupport::WriteFileBytes(g.File("saves/save.003"), bytes));
  World& w = *g.world;
  w.Rooms[1].walkmap.cell(100, 1).blocked = 0;
  g.saves.LoadGame(3);
  EXPECT_EQ(w.Console.log.back(), "\xA6Saveslot 3 loaded.");
  EXPECT_EQ(w.Rooms[1].walkmap.cell(1, 1).blocked, 0);
  EXPECT_EQ(w.Rooms[1].walkmap.cell(72, 1).blocked, 0);
  EXPECT_EQ(w.Rooms[1].walkmap.cell(1, 2).blocked, 1);
  EXPECT_EQ(w.Rooms[1].walkmap.cell(100, 1).blocked, 0);  // outside the older grid
  EXPECT_EQ(w.Rooms[1].walkmap.cell(3, 60).blocked, 1);
}

TEST(SaveGames, MapBlockedButForTwoRowsReadsBackInTheCurrentLayout) {
  SavedGame g;
  quenplay::Walkmap& map = g.world->Rooms[2].walkmap;
  map.cell(5, 1).blocked = 0;
  map.cell(192, 96).blocked = 0;
  g.saves.SaveGame(3);
  map.Clear();
  g.saves.LoadGame(3);
  EXPECT_EQ(map.cell(5, 1).blocked, 0);
  EXPECT_EQ(map.cell(192, 96).blocked, 0);
  EXPECT_EQ(map.cell(6, 1).blocked, 1);
}

// A world whose save takes a while to write: big walk maps in many rooms.
void MakeBig(World& w, int variant, int rooms = 120) {
  for (int r = 3; r <= rooms; ++r) {
    w.Rooms[r].name = "room" + std::to_string(r);
    for (int x = 1; x <= 192; ++x) {
      for (int y = 1; y <= 96; ++y) w.Rooms[r].walkmap.cell(x, y).blocked = (x + y + r) % 3 == 0;
    }
  }
  w.GameVars[1].value = variant;
}

// A save killed half-way, or whose writing fails, never leaves a damaged file: the old file or
// the new one is there, whole.
TEST(SaveGames, KilledWhileSavingLeavesTheOldOrTheNewFile) {
  SavedGame g;
  MakeBig(*g.world, 1);
  const std::string one = quenplay::WriteSaveGame(*g.world);
  g.world->GameVars[1].value = 2;
  const std::string two = quenplay::WriteSaveGame(*g.world);
  ASSERT_TRUE(testsupport::WriteFileBytes(g.File("saves/save.003"), one));
  // Each round kills the saving child as soon as its temporary file shows, so the kill falls
  // into the writing of the file (or just after it).
  const auto temporary = [&] {
    for (const auto& entry : std::filesystem::directory_iterator(g.File("saves"))) {
      if (entry.path().filename().string().rfind(".save.003.", 0) == 0) return true;
    }
    return false;
  };
  int cutShort = 0;  // kills that left a temporary file behind
  for (int round = 0; round < 8; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int n = 0;; ++n) {
        g.world->GameVars[1].value = 1 + n % 2;
        g.saves.SaveGame(3);
      }
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!temporary() && std::chrono::steady_clock::now() < until) {
    }
    if (round % 2 == 1) std::this_thread::sleep_for(std::chrono::microseconds(300 * round));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string now = g.Bytes("saves/save.003");
    EXPECT_TRUE(now == one || now == two) << "round " << round << ": " << now.size() << " bytes";
    for (const auto& entry : std::filesystem::directory_iterator(g.File("saves"))) {
      if (entry.path().filename().string().rfind(".save.003.", 0) == 0) {
        ++cutShort;
        std::filesystem::remove(entry.path());
      }
    }
  }
  EXPECT_GT(cutShort, 0);
}

TEST(SaveGames, FailedWriteKeepsTheOldFile) {
  SavedGame g;
  MakeBig(*g.world, 1, 12);
  ASSERT_TRUE(g.saves.SaveGame(3));
  const std::string old = g.Bytes("saves/save.003");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Files may grow to 64 KB only: the write fails half-way (also for root).
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    g.world->GameVars[1].value = 2;
    const bool saved = g.saves.SaveGame(3);
    const bool said = g.world->Console.log.back().find("not saved") != std::string::npos;
    _exit(!saved && said ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(g.Bytes("saves/save.003"), old);
}

}  // namespace
