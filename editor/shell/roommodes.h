#pragma once
// The room editor's four editing modes, switched by the main window: at most one is on.
#include <array>

#include "editor/model/session.h"

namespace quendrel {

enum class RoomMode { Walkmap, Depth, ItemField, FxShape };

inline constexpr std::array<RoomMode, 4> kRoomModes = {RoomMode::Walkmap, RoomMode::Depth,
                                                       RoomMode::ItemField, RoomMode::FxShape};

bool RoomModeOn(const EditorSession& session, RoomMode mode);

// A mode that is on goes off; a mode that is off goes on and the three others off.
void ToggleRoomMode(EditorSession& session, RoomMode mode);

// UI text of the mode's menu caption: the "on" text (what choosing it does) while the mode is
// off, the "off" text while it is on.
int RoomModeCaption(RoomMode mode, bool on);

}  // namespace quendrel
