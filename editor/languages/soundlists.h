#pragma once
// The language tool's "Create Soundlists": the names of the sounds and music that the scripts
// play, each name once, in "sounds.txt" (playsound), "loopsounds.txt" (loopsound) and
// "musictracks.txt" (playmusic), one " - " + name line per name.
//
// The scripts are read in the language tools' order (projectscripts.h), every position of every
// line tested for the included command words in the order playsound, loopsound, playmusic; the
// name is the command's first argument, lower-cased. A name is listed once over all three
// lists, under the kind of the command met first.
#include <filesystem>
#include <string>

#include "editor/languages/exportfiles.h"
#include "editor/model/project.h"

namespace quendrel {

struct SoundListOptions {
  bool playsound = true;
  bool loopsound = true;
  bool playmusic = true;
  bool skipInPool = true;  // CheckBox5: names the pool has (Sounds, or Music for playmusic) are left out
};

inline constexpr char kSoundsFile[] = "sounds.txt";
inline constexpr char kLoopSoundsFile[] = "loopsounds.txt";
inline constexpr char kMusicTracksFile[] = "musictracks.txt";

ExportFiles CollectSoundLists(const Project& project, const SoundListOptions& options);

// Collects and writes into `folder` (made when missing); the list of an included kind from an
// earlier run is deleted when this run lists nothing for it, that of a kind not included is left
// as it is. False with the message.
bool ExportSoundLists(const Project& project, const SoundListOptions& options, const std::filesystem::path& folder,
                      std::string* error = nullptr);

}  // namespace quendrel
