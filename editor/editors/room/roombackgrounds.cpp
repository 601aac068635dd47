/*
 * Sets or clears the name of a room's background or parallax picture. Both operations open the
 * edited room for writing, give up if there is none, and use one helper to choose the field, so
 * they differ only in the check made before the write: a confirmation or a loaded image.
 */
#include "editor/editors/room/roombackgrounds.h"

#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/roomimagecache.h"
#include "editor/texts/uitexts.h"

namespace quendrel {
namespace {

std::string& PictureOf(Rroom& room, RoomPicture which) {
  return which == RoomPicture::Background ? room.background : room.parallax;
}

}  // namespace

bool RemoveRoomPicture(Project& project, const RoomEditorState& state, RoomPicture which, const ConfirmFn& confirm) {
  Rroom* room = project.Rooms.Edit(state.EditedRoom);
  if (!room) return false;
  if (!project.SilentDelete && !confirm(GetLangText(which == RoomPicture::Background ? 218 : 219))) return false;
  project.ProjectModified = true;
  PictureOf(*room, which).clear();
  return true;
}

bool SetRoomPicture(Project& project, const RoomEditorState& state, RoomImageCache& cache, RoomPicture which,
                    std::string_view image) {
  Rroom* room = project.Rooms.Edit(state.EditedRoom);
  if (!room) return false;
  const int slot = cache.Obtain(image);
  // The slot is tested first because a negative one cannot index the cache. The name is stored
  // only after both tests pass.
  if (slot < 0 || cache[slot].image.isNull()) return false;
  PictureOf(*room, which) = image;
  return true;
}

}  // namespace quendrel
