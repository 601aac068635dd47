// quenplay-tool load: the game data loader on a game folder.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "common/text/cp1252.h"
#include "engine/loader/gameloader.h"
#include "engine/world/world.h"
#include "tools/quenplay-tool/commands.h"

namespace quenplaytool {

namespace {

// Used entries of a media name table.
int UsedNames(const quenplay::Rmediaspeicher& table) {
  // Slots count from 1 and may have gaps, so HighestSlot is only an upper bound: with a highest
  // slot of 5 and two empty names the result is 3.
  int used = 0;
  for (int i = 1; i <= table.names.HighestSlot(); ++i) used += table.names[i].empty() ? 0 : 1;
  return used;
}

// Text from the game data is in code page 1252 and is converted here, so umlauts come out right on
// a UTF-8 terminal.
void Print(const std::string& cp1252) {
  std::printf("%s\n", common::Cp1252ToUtf8(cp1252).c_str());
}

}  // namespace

int RunLoad(const Arguments& arguments) {
  if (arguments.empty()) {
    std::fprintf(stderr, "usage: quenplay-tool load GAMEDIR [ENGINE-ARGUMENTS...]\n");
    return 2;
  }
  quenplay::GameDataRequest request;
  // Made absolute first because the executable name below is taken from the last part of this
  // path: "games/demo" gives "demo".
  request.gameFolder = std::filesystem::absolute(arguments[0]);
  // The check above guarantees a first element, so begin() + 1 is valid; with only a folder given
  // the list is empty.
  request.arguments.assign(arguments.begin() + 1, arguments.end());
  request.executableName = request.gameFolder.filename().string();

  auto world = std::make_unique<quenplay::World>();
  quenplay::GameData data;
  std::string error;
  // On failure only the error is printed, and none of the report below.
  if (!quenplay::LoadGameData(*world, request, data, error)) {
    std::fprintf(stderr, "%s\n", common::Cp1252ToUtf8(error).c_str());
    return 1;
  }
  const quenplay::World& w = *world;
  for (const std::string& line : w.Console.log) {
    // The leading mark is cut off so that only the text is shown; an empty line stays a blank
    // line.
    Print(!line.empty() && line[0] == quenplay::kConsoleStatusMark ? line.substr(1) : line);
  }
  std::printf("\n");
  // The password is only tested for being empty and is not printed.
  std::printf("archive: data/%s%s\n", common::Cp1252ToUtf8(data.archiveName).c_str(),
              data.archivePassword.empty() ? "" : " (media protected)");
  std::printf("resolution: %d x %d (screen %d x %d)\n", w.game.GameWidth, w.game.GameHeight,
              w.game.ScreenWidth, w.game.ScreenHeight);
  Print("start cutscene: " + w.game.StartCutscene);
  std::printf("rooms: %d\n", w.RoomCount);
  std::printf("objects: %d\n", w.ObjectCount);
  std::printf("characters: %d (placed: %d)\n", w.CharacterCount, w.RoomCharCount);
  std::printf("items: %d\n", w.ItemCount);
  std::printf("scripts: %d\n", w.CutsceneCount);
  std::printf("media: %d images, %d sounds, %d music, %d videos\n", UsedNames(w.Images),
              UsedNames(w.Sounds), UsedNames(w.Music), UsedNames(w.Movies));
  std::printf("fonts: %d\n", w.FontCount);
  return 0;
}

}  // namespace quenplaytool
