#pragma once
// The project exchange archive (".adz"): a project file with every media file of its media
// pool, grouped by pool folder, and its game icon, for carrying a whole project to another
// machine.
//
//   gfx.dat, sfx.dat, music.dat, movie.dat  one per media kind that has files: a stored zip of
//                                           one stored zip per pool folder ("<folder>.zip")
//                                           holding the folder's files under bare names
//   <project name>.adv                      the project file as last saved
//   <icon file name>                        the game icon, when set and present
//
// A folder is the media pool node above the media nodes (a pool folder or the kind's root, so
// entries directly under the images root go to "IMAGES.zip" with the English UI texts).
// Folders whose names are equal ignoring case share one archive, and of two files of one name
// in one folder the one met last in the tree is taken. The outer archive is stored; a project
// without any media file gets it deflated. The whole archive is written in one pass beside the
// target and renamed over it.
//
// Unpacking is the other way round, with every member name from the archive treated as
// outside input: only bare names are written, the folder archives become sub-folders of the
// target folder named after them, and nothing is written anywhere else.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/model/project.h"
#include "editor/tree/treemodel.h"

namespace quendrel {

// The kind archives in the order the exchange archive holds them, with their media kind
// (mediatables.h) and the status texts of packing and unpacking them.
struct KindArchive {
  const char* member;
  int kind;
  int zippingText;    // "Zipping Images..."
  int unzippingText;  // "Unzipping Images..."
};
inline constexpr std::array<KindArchive, 4> kKindArchives = {{
    {"gfx.dat", 0, 172, 163},
    {"sfx.dat", 2, 174, 164},
    {"music.dat", 1, 173, 165},
    {"movie.dat", 3, 175, 166},
}};

// The media of one pool folder as the archive will hold them.
struct ExportFolder {
  std::string name;  // the folder node's text (CP-1252)
  struct File {
    std::string member;        // bare file name of the stored path
    std::filesystem::path file;
  };
  std::vector<File> files;
};

struct ExportMedia {
  std::array<std::vector<ExportFolder>, 4> folders;  // by media kind
  std::vector<std::string> missing;                  // stored paths of entries whose file is not there
};

// Walks the media pool's kinds (images, music, sounds, videos) in tree order. Each media node
// stands for the first entry of its kind's table named like its text lower-cased (a node
// without one is passed over); the entry's file is found as stored paths are (below
// `projectDir` for relative and foreign names). `copying` is told each file name taken.
ExportMedia CollectExportMedia(const Project& project, const TreeModel& media, const std::filesystem::path& projectDir,
                               const std::function<void(const std::string& fileName)>& copying = {});

// Writes the exchange archive: the media, then `projectFile` as "<project name>.adv", then the
// icon when given. `packing` is told each kind archive as its writing starts. False with the
// message, the target untouched, when a folder name cannot be a folder, a file cannot be read
// or the archive cannot be written.
bool WriteProjectArchive(const ExportMedia& media, const std::filesystem::path& projectFile,
                         const std::string& projectName, const std::filesystem::path& iconFile,
                         const std::filesystem::path& target,
                         const std::function<void(const KindArchive&)>& packing = {}, std::string* error = nullptr);

// What an unpacking wrote.
struct UnpackedMedia {
  int kind = 0;
  std::string fileName;         // the member's name (CP-1252)
  std::filesystem::path path;   // where it was written
};
struct UnpackedProject {
  std::filesystem::path projectFile;  // the first ".adv" member
  std::filesystem::path iconFile;     // the first ".ico" member; empty when none
  std::vector<UnpackedMedia> media;
  std::vector<std::string> skipped;   // members that were not written, and why
};

// Unpacks an exchange archive into `target` (made when missing): every other member with a
// bare name into the folder itself, and each folder archive of each kind archive into the
// sub-folder of its name. `unpacking` is told each kind archive as its turn comes. False with
// the message when the archive cannot be read, holds no project file, or a file cannot be
// written; the files written before stay.
bool UnpackProjectArchive(const std::filesystem::path& archive, const std::filesystem::path& target,
                          UnpackedProject& unpacked, const std::function<void(const KindArchive&)>& unpacking = {},
                          std::string* error = nullptr);

// Points every media entry at its unpacked file: for each file, the first entry of its kind's
// table named like the file's media name (lower case) gets the file's path; an entry named by
// no file keeps its path. The icon, when there is one, becomes GameIconFile.
void PointAtUnpackedMedia(Project& project, const UnpackedProject& unpacked);

// True when no file can be made in `folder`: a probe file is made there and removed again. The
// probe takes a fresh name, so no file of the user's is ever replaced or deleted.
bool IsFolderReadOnly(const std::filesystem::path& folder);

// The folder a project import unpacks into: beside the archive, in a folder named after it
// without its last four characters; inside `fallback` when the archive's folder cannot be
// written.
std::filesystem::path ImportTargetFolder(const std::filesystem::path& archive, const std::filesystem::path& fallback);

}  // namespace quendrel
