#pragma once
// The room's two background pictures as the room editor's menus set and remove them.
#include <string_view>

#include "editor/editors/room/roomorder.h"
#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;
class RoomImageCache;

enum class RoomPicture { Background, Parallax };

// "Remove Background" / "Remove Parallax Background": after the question (skipped while
// SilentDelete is set) the name is emptied and the project marked modified. False on No.
bool RemoveRoomPicture(Project& project, const RoomEditorState& state, RoomPicture which, const ConfirmFn& confirm);

// "Add as Background" / "Add as Parallax Background" of the dropped image `image`: it becomes
// the room's picture when the cache holds it loaded or can load it now; a picture that cannot be
// loaded (or a full cache) leaves the room as it was. True when the room took it.
bool SetRoomPicture(Project& project, const RoomEditorState& state, RoomImageCache& cache, RoomPicture which,
                    std::string_view image);

}  // namespace quendrel
