#pragma once
// The media pool's four kinds and the operations on their tables: the media name of a file,
// storing and removing an entry, and finding a file's entry.
//
//   kind  root         entry image  table   builder mark    completion list
//   0     images       4            Images  ImagesChanged   none
//   1     music        2            Music   MusicChanged    8
//   2     sounds       6            Sounds  SoundsChanged   9
//   3     videos       20           Movies  MoviesChanged   10 for ".swf" paths, 11 others
#include <array>
#include <string>
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

enum MediaKind : int { kImageMedia = 0, kMusicMedia = 1, kSoundMedia = 2, kVideoMedia = 3 };
inline constexpr int kMediaKindCount = 4;

struct MediaKindInfo {
  int kind;
  int image;        // TreeKind of the entries
  int titleText;    // title of the add dialog
  int fullText;     // message when the table is full
  const char* filter;
  mediaspeicher Project::*table;
  bool ProjectVariables::*changed;  // builder mark
};

extern const std::array<MediaKindInfo, kMediaKindCount> kMediaKinds;

// The media name of a file, in the file's own case: its file name (after the last "\" or "/")
// without the extension. When the fourth character from the end is ".", the last four go; else
// when the fifth is ".", the last five; else the last three (a two-letter extension with its
// dot; a name without any of these loses its last three characters all the same).
std::string MediaName(std::string_view path);

// The last slot of `table` that holds the media name of `fileName` (lower case); -1 when none.
int FindMediaSlot(const mediaspeicher& table, std::string_view fileName);

// Stores a file in the first free slot of the kind's table: the media name in lower case and
// the path. Sounds join list 9 and music list 8 (each then sorted), videos list 10 or 11 (not
// sorted). The slot, or 0 when the table is full.
int mediaadd(Project& project, int kind, std::string_view path);

// Clears the first slot of the kind's table named `name` in lower case, sets the kind's
// builder mark and removes the name from the kind's completion list.
void mediadelete(Project& project, int kind, std::string_view name);

}  // namespace quendrel
