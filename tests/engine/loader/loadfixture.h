#pragma once
// Loads a fixture game written into a temporary folder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/loader/gameloader.h"
#include "engine/world/world.h"
#include "tests/engine/loader/fixturegame.h"
#include "tests/support/tempdir.h"

namespace fixturegame {

struct Loaded {
  std::unique_ptr<quenplay::World> world = std::make_unique<quenplay::World>();
  quenplay::GameData data;
  std::string error;
  bool ok = false;

  const quenplay::World& w() const { return *world; }
};

inline Loaded LoadFolder(const std::filesystem::path& folder,
                         std::vector<std::string> arguments = {}) {
  Loaded loaded;
  quenplay::GameDataRequest request{folder, std::move(arguments), "mygame.exe"};
  loaded.ok = quenplay::LoadGameData(*loaded.world, request, loaded.data, loaded.error);
  return loaded;
}

inline Loaded LoadMembers(const Members& members) {
  testsupport::TempDir dir;
  if (!WriteArchive(dir.path(), members)) {
    Loaded failed;
    failed.error = "fixture not written";
    return failed;
  }
  return LoadFolder(dir.path());
}

inline Loaded Load(const Game& game) { return LoadMembers(Files(game)); }

// A value read from the loaded world, with what it is when the game is written in file version
// 0 ("4.0"), 17 ("2.7"), 22 ("3.2") and 99 ("9.9").
struct VersionCase {
  const char* what;
  std::function<std::string(const quenplay::World&)> get;
  std::string v0, v17, v22, v99;
};

// Loads the game `game` makes for each version text and checks every case against it.
inline void ExpectByFileVersion(const std::function<Game(const std::string&)>& game,
                                std::span<const VersionCase> cases) {
  const char* versions[] = {"4.0", "2.7", "3.2", "9.9"};
  for (int k = 0; k < 4; ++k) {
    const auto loaded = Load(game(versions[k]));
    ASSERT_TRUE(loaded.ok) << versions[k] << ": " << loaded.error;
    for (const VersionCase& c : cases) {
      const std::string expected[] = {c.v0, c.v17, c.v22, c.v99};
      EXPECT_EQ(c.get(loaded.w()), expected[k]) << c.what << " in version " << versions[k];
    }
  }
}

}  // namespace fixturegame
