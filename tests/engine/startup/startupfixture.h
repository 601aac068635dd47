#pragma once
// A small game folder for the start-up tests and benchmark: game.dat of a game at one of the
// five resolutions, the built-in font (font.dat), the two images start-up loads (gfx.dat) and
// a music archive with one track and one member whose name tries to leave data/temp.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/archive/archivewriter.h"
#include "platform/image/bmpcodec.h"
#include "platform/image/image.h"
#include "platform/image/pngcodec.h"
#include "tests/engine/loader/fixturegame.h"

namespace startupfixture {

// The metrics of a built-in font with one page of 8 x 14 cells.
inline std::string FontMetrics() {
  std::vector<std::string> lines = {"1", "8", "14", "32", "18"};
  for (int c = 32; c <= 255; ++c) lines.push_back("8");
  return common::JoinLines(lines);
}

inline std::string Picture(int width, int height, bool png) {
  platform::Image image = platform::MakeImage(width, height);
  std::string bytes;
  if (png) {
    platform::EncodePng(image, bytes);
  } else {
    platform::EncodeBmp16(image, bytes);
  }
  return bytes;
}

inline fixturegame::Game GameAt(const std::string& resolution) {
  fixturegame::Game game;
  game.resolution = resolution;
  game.fonts = {};
  // The cursor and the text-scene background are loaded at start-up.
  game.images = {{"arrow", "C:\\art\\arrow.png"}, {"sceneback", "C:\\art\\sceneback.png"}};
  return game;
}

// Writes the game folder of `game` (GameAt gives what start-up needs), with `pictures`
// (member name, file bytes) added to gfx.dat; false when a file could not be written.
inline bool WriteGameFolder(const std::filesystem::path& folder, const fixturegame::Game& game,
                            const std::vector<std::pair<std::string, std::string>>& pictures = {}) {
  if (!fixturegame::WriteGame(folder, game)) return false;
  const std::filesystem::path data = folder / "data";
  platform::ArchiveWriter font(data / "font.dat", platform::Compression::Deflate9);
  font.AddMemory("fontsta.bm1", Picture(256, 256, false));
  font.AddMemory("fontsta.al1", Picture(256, 256, false));
  font.AddMemory("fontdata.sta", FontMetrics());
  if (!font.Commit()) return false;
  platform::ArchiveWriter gfx(data / "gfx.dat", platform::Compression::Store);
  gfx.AddMemory("arrow.png", Picture(16, 16, true));
  gfx.AddMemory("sceneback.png", Picture(64, 32, true));
  for (const auto& [name, bytes] : pictures) gfx.AddMemory(name, bytes);
  if (!gfx.Commit()) return false;
  return fixturegame::WriteArchive(folder,
                                   {{"theme.mod", std::string(64, 'm')},
                                    {"../escaped.mod", std::string(8, 'x')}},
                                   "music.dat");
}

inline bool WriteGameFolder(const std::filesystem::path& folder,
                            const std::string& resolution = "640") {
  return WriteGameFolder(folder, GameAt(resolution));
}

}  // namespace startupfixture
