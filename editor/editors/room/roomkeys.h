#pragma once
// The keys of the room view after a click in it.
//
// With an object or a character selected: Page Down / Page Up select the next / previous
// instance of the ring made of the room's objects in slot order followed by the room's
// characters (RoomChars entries standing in the room) in entry order; the arrows move the
// instance by one pixel unless it is locked, keeping 0 <= x < width - 10 and 0 <= y < height - 10;
// Delete removes it. With nothing (or a baseline handle) selected, Delete removes the room's
// background when it has one, and the other keys do nothing.
//
// A selection by key is made as a click makes it: RoomSelection, HoverKey and PanelRefresh name
// it and its script is requested.
#include "editor/editors/room/roomorder.h"
#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;

enum class RoomKey { PageDown, PageUp, Left, Right, Up, Down, Delete };

enum class RoomKeyResult { Nothing, Selected, Moved, Removed, BackgroundRemoved };

RoomKeyResult RoomKeyDown(Project& project, RoomEditorState& state, RoomKey key, const ConfirmFn& confirm);

}  // namespace quendrel
