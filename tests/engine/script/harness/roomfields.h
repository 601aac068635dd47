#pragma once
// The harness's fields of rooms, room objects, overlays, inventories and the two-object
// command, for "set" actions and probes of the scenario games.
#include <optional>
#include <string>
#include <string_view>

#include "engine/world/world.h"

namespace quenplay::script::testing {

// set FIELD VALUE: GroupItems, CoinInterfaceOn, FadeStyle, SavedFadeStyle, CurrentInventory,
// Hotspot, ClickedHotspot, ClickedItem, CurrentCommand, LastCommand, LastActionLabel,
// LinkText, GiveLinkText, Mouse <x> <y>, CoinRoom <room>, CoinCenter <x> <y>,
// CoinBounds <l> <t> <r> <b>, CoinOpen, CoinHotspot, CustomMenuRoom, RightMode,
// Cursor <slot> <command code>, AnywhereRoom <room>, first <owner> <n> <index>,
// background <room> <image>, objdef <object> <definition> (a definition with image
// "<definition><state>" in frame 1 of states 1 and 2), barrier <room> <x1,y1> ... <x4,y4>,
// room size <room> <w> <h>, direction <char> <1..4>, take <char> (the character has
// take animations 15 and 16). False when the field is none of these.
bool SetRoomField(World& world, const std::string& field, std::string_view value);

// Probes: view:FIELD (CurrentRoom FadeState FadeLevel FadeStyle SavedFadeStyle DeferredCommand
// DeferredCountdown FadeSnapshotReady ScrollSpeed FollowCamera ViewPush ShakeX ShakeY
// JiggleTime JiggleStrength Jiggle TaskbarOn ActionTextShown SubRoom SubroomShown SubroomFade
// MenuRoomShown CoinSubRoom CoinShown CoinFade CoinOpen CoinOffset CoinHotspot
// CurrentInventory Cursor LinkItem LinkCursorItem LinkItemText GiveItem HotspotName
// LastHoverName deferredRoom Barrier), objpos:NAME, objtarget:NAME, objmove:NAME (speed and
// factors), objqueue:NAME, objbase:NAME, objtint:NAME, objlive:NAME (0 once removed),
// light:ROOM, scroll:ROOM, walk:ROOM:X:Y, group:NAME, inv:OWNER:N ("off" the global ones),
// first:OWNER:N, item:NAME (state and queue), anim:CHAR (animation/return animation).
// Nothing for other names.
std::optional<std::string> ProbeRoomField(const World& world, std::string_view probe);

}  // namespace quenplay::script::testing
