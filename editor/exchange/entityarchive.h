#pragma once
// The character (".adc") and room (".adr") exchange files: deflated zip archives of bare-named
// members, in this order:
//
//   .adc  "char.dat", "gfx.chr", "list.gfx"
//   .adr  "room.dat", "gfx.roo", "script.dat", "list.gfx"
//
// "gfx.chr" / "gfx.roo" is a stored zip of the image files the entity shows, each under its
// bare file name; "list.gfx" lists, one line per image use and duplicates kept, the full path
// of each image as the exporting project's Images table holds it.
//
// What is common to both: collecting and packing the images, writing and reading the archive,
// and taking the images of an import into the media pool.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/project.h"
#include "editor/tree/treemodel.h"
#include "platform/archive/archivereader.h"

namespace quendrel {

// Appends the path of the Images entry named like `image` lower-cased, when there is one.
void AddImagePath(const Project& project, std::string_view image, std::vector<std::string>& paths);

// An exchange file's members in their order (the scripts member only for a room).
struct EntityMembers {
  const char* data;     // "char.dat", "room.dat"
  const char* images;   // "gfx.chr", "gfx.roo"
  const char* scripts;  // null, "script.dat"
};
inline constexpr EntityMembers kCharacterMembers{"char.dat", "gfx.chr", nullptr};
inline constexpr EntityMembers kRoomMembers{"room.dat", "gfx.roo", "script.dat"};
inline constexpr char kImageListMember[] = "list.gfx";

// Writes an exchange file: the data, the image archive of the files that `imagePaths` name
// (found as stored paths are, below `projectDir`; of two of one file name the last; a path
// whose file is missing is listed in `missing` and left out), the scripts when the kind has
// them, and the list. False with the message, the target untouched, on a read or write error.
bool WriteEntityArchive(const std::filesystem::path& target, const EntityMembers& members, std::string data,
                        std::string scripts, const std::vector<std::string>& imagePaths,
                        const std::filesystem::path& projectDir, std::vector<std::string>& missing,
                        std::string* error = nullptr);

// An exchange file read into memory; its image archive opened when it has one.
struct EntityArchive {
  platform::ArchiveReader archive;
  platform::ArchiveReader images;
  std::string data;
  std::string scripts;
  std::vector<std::string> imageList;
};
// False with the message when the file is no zip archive or holds no data member.
bool ReadEntityArchive(const std::filesystem::path& file, const EntityMembers& members, EntityArchive& out,
                       std::string* error = nullptr);

struct TakenImages {
  int added = 0;
  bool full = false;                 // the Images table filled up
  std::vector<std::string> missing;  // listed images the image archive does not hold
};

// Takes the images an import brings: the media pool folder named `name` (ignoring case) in the
// images category is used, or made as the first child of the images root. For each listed
// path whose file name no Images entry has yet, the file is unpacked from the image archive
// into `folder` (made when missing), added to Images and shown by a node in that media folder.
// An image already in the pool by name is not added again: the entity shows the pool's image.
bool TakeImportedImages(Project& project, TreeModel& media, const std::string& name, const EntityArchive& archive,
                        const std::filesystem::path& folder, TakenImages& taken, std::string* error = nullptr);

}  // namespace quendrel
