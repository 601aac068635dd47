#pragma once
// The media archives of a game: gfx.dat, sfx.dat, music.dat and movie.dat in its data folder.
// Each is a zip of the files of one media table in slot order, stored (media are compressed
// already), each member under the bare file name of its stored path; with protection every
// member carries the zip format's traditional password encryption. An image that is a PNG
// with an alpha channel is stored as two JPEGs of quality 96 instead: "<name>.pnj" with its
// colour and "<name>.pna" with its alpha as grey, named after the PNG's file name without its
// last three characters ("door.png" gives door.pnj and door.pna).
#include <filesystem>
#include <string>

#include "editor/builder/gametexts.h"
#include "editor/fonts/renderfontatlas.h"
#include "editor/model/media.h"

namespace quendrel {

struct MediaArchiveKind {
  const char* file;  // the archive's name in the data folder
  int statusText;    // UI text of its progress ("Creating gfx.dat...")
};
inline constexpr MediaArchiveKind kMediaArchives[] = {
    {"gfx.dat", 129}, {"sfx.dat", 130}, {"music.dat", 131}, {"movie.dat", 132}};

// The member names of a colour and alpha pair for an image's stored path.
std::string PairColourName(const std::string& storedPath);

struct MediaPackRequest {
  const mediaspeicher* table = nullptr;
  const AlphaPngs* alpha = nullptr;     // the images packed as pairs (gfx.dat only)
  std::filesystem::path projectDir;     // relative stored paths are found below it
  std::filesystem::path scratch;        // a temporary folder for the pairs
  std::filesystem::path archive;        // where the archive is written
  std::string password;                 // empty: no encryption
  int statusText = 0;
};

// Packs the archive (see above). `written` is false when the table lists no file: no archive is
// made then. False with the message when a listed file is missing, cannot be read or decoded,
// or the archive cannot be written; nothing is left at `archive` then.
bool PackMediaArchive(const MediaPackRequest& request, bool& written, const BuildStatus& status = {},
                      std::string* error = nullptr);

}  // namespace quendrel
