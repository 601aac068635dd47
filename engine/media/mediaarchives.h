#pragma once
// The game's packed media in its data folder (gfx.dat, sfx.dat, fonts.dat, font.dat) and the
// unpacking folder data/temp. Each archive is opened once, on first use, and read member by
// member; the password of game.005 applies to every member read (members without encryption
// ignore it). Only bare member names are ever written to disk, and only into data/temp.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/archive/archivereader.h"

namespace quenplay {

class MediaArchives {
 public:
  // `dataFolder` is the game's data folder; `password` the archive password (empty: none). The
  // password is kept in memory only and never appears in a message.
  MediaArchives(std::filesystem::path dataFolder, std::string password);

  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  std::filesystem::path tempFolder() const { return dataFolder_ / "temp"; }

  // The archive `name` of the data folder, or null when it is missing or no zip (`error`).
  const platform::ArchiveReader* Archive(std::string_view name, std::string* error = nullptr);

  // Reads the member `member` (letter case ignored) of archive `archive` into `bytes`; false
  // when the archive or the member is missing or cannot be unpacked (a wrong password too).
  bool ReadMember(std::string_view archive, std::string_view member, std::string& bytes,
                  std::string* error = nullptr);

  // The file `file` (a bare name) in data/temp; when it is not there, the member of that name
  // is unpacked from `archive` first. Nothing when the name is not bare or the member is
  // missing or cannot be unpacked.
  std::optional<std::filesystem::path> Unpacked(std::string_view archive, std::string_view file,
                                                std::string* error = nullptr);

 private:
  std::filesystem::path dataFolder_;
  std::string password_;
  std::map<std::string, std::unique_ptr<platform::ArchiveReader>, std::less<>> archives_;
};

}  // namespace quenplay
