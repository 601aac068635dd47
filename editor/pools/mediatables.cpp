/*
 * Describes the media kinds in one table and stores, finds and removes files in whichever project
 * table a kind selects through its member pointers. Names are the key throughout: mediaadd stores
 * MediaName in lower case, and FindMediaSlot and mediadelete lower their argument before
 * comparing. Adding and removing also keep the completion lists in step with the tables.
 */
#include "editor/pools/mediatables.h"

#include "common/text/lowercase.h"
#include "editor/tree/treemodel.h"

namespace quendrel {

// mediaadd and mediadelete index this array by kind, so each row must stay at the position equal
// to its kind value.
const std::array<MediaKindInfo, kMediaKindCount> kMediaKinds = {{
    {kImageMedia, kImageNode, 88, 149,
     "Targa (*.tga)|*.tga|Bitmaps (*.bmp)|*.bmp|Jpeg (*.jpg;*.jpe)|*.jpg;*.jpe|Gif (*.gif)|*.gif|"
     "Portable Network Gfx|*.png|All Formats|*.bmp;*.jpg;*.jpe;*.gif;*.tga;*.png",
     &Project::Images, &ProjectVariables::ImagesChanged},
    {kMusicMedia, kMusicNode, 90, 146,
     "Wave (*.wav)|*.wav|Mpeg Audio (*.mp3,2,1)|*.mp3;*.mp2;*.mp1|Ogg Vorbis (*.ogg)|*.ogg|"
     "Module Track (*.it,*.xm,*.mod,*.s3m,*.mo3)|*.it;*.mod;*.xm;*.s3m;*.mo3;*.mtm|"
     "Unreal Music Format (*.umx)|*.umx|"
     "All Formats|*.wav;*.wma;*.mp3;*.mp2;*.mp1;*.ogg;*.it;*.mod;*.xm;*.s3m;*.mo3;*.umx;*.mtm;*.umx",
     &Project::Music, &ProjectVariables::MusicChanged},
    {kSoundMedia, kSoundNode, 89, 148,
     "Wave (*.wav)|*.wav|Mpeg Audio (*.mp3,2,1)|*.mp3;*.mp2;*.mp1|Ogg Vorbis (*.ogg)|*.ogg|"
     "All Formats|*.wav;*.wma;*.mp3;*.mp2;*.mp1;*.ogg",
     &Project::Sounds, &ProjectVariables::SoundsChanged},
    {kVideoMedia, kVideoNode, 91, 180,
     "AVI Video|*.avi|Shockwave Flash|*.swf|MPEG Video|*.mpg;*.mpeg|Windows Media Video|*.wmv|"
     "All Formats|*.wmv;*.mpg;*.mpeg;*.avi;*.swf",
     &Project::Movies, &ProjectVariables::MoviesChanged},
}};

namespace {

// A result of 0 means the kind has no completion list, and callers then skip the list step.
int WordListOf(int kind, std::string_view path) {
  switch (kind) {
    case kMusicMedia: return kMusicWords;
    case kSoundMedia: return kSoundWords;
    case kVideoMedia: return CompletionListSet::VideoListFor(path);
    default: return 0;
  }
}

}  // namespace

std::string MediaName(std::string_view path) {
  const size_t sep = path.find_last_of("\\/");
  std::string_view name = sep == std::string_view::npos ? path : path.substr(sep + 1);
  const size_t n = name.size();
  // "theme.ogg" has its dot fourth from the end and gives "theme"; "clip.mpeg" cuts five and gives
  // "clip"; "mod.it" matches neither test, cuts three and gives "mod". A name no longer than the
  // cut becomes empty.
  size_t cut = 3;
  if (n >= 4 && name[n - 4] == '.')
    cut = 4;
  else if (n >= 5 && name[n - 5] == '.')
    cut = 5;
  return std::string(name.substr(0, n > cut ? n - cut : 0));
}

int FindMediaSlot(const mediaspeicher& table, std::string_view fileName) {
  const std::string name = common::LowerCase(MediaName(fileName));
  int found = -1;
  table.ForEachUsed([&](int slot, const MediaEntry& e) {
    // No early stop, so a later slot with the same name overwrites an earlier one.
    if (e.name == name) found = slot;
  });
  return found;
}

int mediaadd(Project& p, int kind, std::string_view path) {
  const MediaKindInfo& k = kMediaKinds.at(static_cast<size_t>(kind));
  mediaspeicher& table = p.*k.table;
  const int slot = table.FirstFree();
  // Slot 0 stands for a full table, so nothing is stored or listed.
  if (slot == 0) return 0;
  MediaEntry& e = *table.Edit(slot);
  e.name = common::LowerCase(MediaName(path));
  e.path = std::string(path);
  if (const int list = WordListOf(kind, path)) {
    if (kind == kVideoMedia)
      p.CompletionLists.AddUnsorted(list, e.name);
    else
      p.CompletionLists.AddSorted(list, e.name);
  }
  return slot;
}

void mediadelete(Project& p, int kind, std::string_view name) {
  const MediaKindInfo& k = kMediaKinds.at(static_cast<size_t>(kind));
  mediaspeicher& table = p.*k.table;
  p.*k.changed = true;
  const std::string lower = common::LowerCase(name);
  const int slot = table.FindExact(lower);
  if (slot == 0) return;
  // The list is chosen from the stored path, so this must run before the slot is freed.
  if (const int list = WordListOf(kind, table[slot].path)) p.CompletionLists.Remove(list, lower);
  table.Free(slot);
}

}  // namespace quendrel
