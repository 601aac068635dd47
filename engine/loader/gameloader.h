#pragma once
// The game data loader: reads the game archive data/game.dat (or the archive named by a
// "-file:" switch) into memory and its five text files game.001 .. game.005 into the world
// tables, then writes the summary to the developer console.
//
// The load parses into a fresh World and replaces the caller's World only when everything was
// read; a failed load leaves it as it was and returns the message to show. Nothing is unpacked
// to disk. It runs once, at start-up, before any device holds handles of the world.
#include <filesystem>
#include <string>
#include <vector>

namespace quenplay {

struct World;

struct GameDataRequest {
  std::filesystem::path gameFolder;    // the folder of the game's executable, holding data/
  std::vector<std::string> arguments;  // the command-line arguments after the program name
  std::string executableName;          // file name of the running program (the window title)
};

// What the load gives besides the world tables.
struct GameData {
  std::string windowTitle;      // the executable's name without ".exe"
  std::string archiveName;      // the game archive's file name inside data/
  std::filesystem::path dataFolder;  // the data folder as found on disk (the media archives')
  // The media archives' password from game.005; empty for a game without protection. Hand it to
  // the media cache only; it is never written to the console, a message or a file.
  std::string archivePassword;
};

// The archive name: "game.dat", or the rest of the last of the first six arguments that begins
// with "-file:".
std::string GameArchiveName(const std::vector<std::string>& arguments);

// Loads the game data into `world` (see above). On failure `error` holds the message for the
// error box and `world` and `data` are unchanged. The console log of `world` is kept and the
// loader's lines are appended to it; game.GameFolder is the request's folder.
bool LoadGameData(World& world, const GameDataRequest& request, GameData& data,
                  std::string& error);

}  // namespace quenplay
