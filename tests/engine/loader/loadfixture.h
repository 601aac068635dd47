#pragma once
// Loads a fixture game written into a temporary folder.
#include <memory>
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

}  // namespace fixturegame
