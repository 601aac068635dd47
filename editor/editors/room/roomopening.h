#pragma once
// Opening a room in the room editor and resetting it to no room, as its mailbox asks: the edited
// room, the picture cache, the selection and the ready flag.
#include <string>
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;
class RoomImageCache;

// Opens the room named `name` (compared exactly): the cache is emptied, the room's background
// goes into slot 1 and its parallax into slot 2, the first frames of its objects' states are
// loaded, the selection is dropped and the room is ready. A name no room has keeps the room
// edited before. Returns the window caption ("Room (" + name + ")", CP-1252).
std::string OpenRoom(const Project& project, RoomEditorState& state, RoomImageCache& cache, std::string_view name);

// No room: nothing is drawn, the cache is emptied, the selection dropped. Returns the window
// caption ("Room (none)").
std::string ResetRoom(RoomEditorState& state, RoomImageCache& cache);

}  // namespace quendrel
