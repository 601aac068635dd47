/*
 * Ties each room mode to one session flag, through which modes are read and switched. Turning a
 * mode on rewrites all four flags, which keeps them exclusive.
 */
#include "editor/shell/roommodes.h"

namespace quendrel {
namespace {

bool& Flag(EditorSession& s, RoomMode mode) {
  switch (mode) {
    case RoomMode::Walkmap: return s.WalkmapMode;
    case RoomMode::Depth: return s.DepthMode;
    case RoomMode::ItemField: return s.ItemFieldMode;
    case RoomMode::FxShape: break;
  }
  // FxShape leaves the switch to end here, so every path returns a reference.
  return s.FxShapeMode;
}

}  // namespace

bool RoomModeOn(const EditorSession& session, RoomMode mode) {
  // The cast lets reading share Flag with the toggle; nothing is written through it.
  return Flag(const_cast<EditorSession&>(session), mode);
}

void ToggleRoomMode(EditorSession& session, RoomMode mode) {
  if (Flag(session, mode)) {
    Flag(session, mode) = false;
    return;
  }
  for (RoomMode m : kRoomModes) Flag(session, m) = m == mode;
}

int RoomModeCaption(RoomMode mode, bool on) {
  switch (mode) {
    case RoomMode::Walkmap: return on ? 56 : 55;
    case RoomMode::Depth: return on ? 58 : 57;
    case RoomMode::ItemField: return on ? 60 : 59;
    case RoomMode::FxShape: break;
  }
  return on ? 474 : 473;
}

}  // namespace quendrel
