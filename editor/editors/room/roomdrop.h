#pragma once
// Drops from the main window's trees onto the room view: an image from the media pool is offered
// as the room's background or parallax background (the window's menu, see roombackgrounds.h);
// an object or a character from the game pool becomes a new instance in the edited room.
//
// A new instance goes into the first free slot (object slots of the room 1..200, RoomChars
// 1..300), named T, T1, T2, ... after its definition T, the first that no instance of its kind
// bears, compared without regard to case (object instances of every room, or every RoomChars
// entry); its name joins completion list 16 (objects) or 14 (characters), which is sorted. The
// drop point becomes its top-left corner in the room. An object is in state 1 on the front layer
// with its baseline at the row of its top edge; a character faces front, movable. The first
// frames of the definition's states (actions) are loaded into the picture cache. Nothing is
// selected afterwards.
//
// Every drop marks the project modified, also one that places nothing (no free slot, or a node
// that names no definition, such as a folder).
#include <string>
#include <string_view>

#include "editor/model/project.h"
#include "editor/pools/pooldrag.h"

namespace quendrel {

struct RoomEditorState;
class RoomImageCache;

// The first of T, T1, T2, ... that no object instance of any room bears (ignoring case).
std::string NewObjectInstanceName(const Project& project, std::string_view definition);
// The same over every RoomChars entry.
std::string NewCharacterInstanceName(const Project& project, std::string_view definition);

// Whether the view takes the drag: only while a room is open; an image of the media pool; an
// object or a character of the game pool unless the walkmap, depth or inventory-field mode is on.
bool AcceptsPoolDrag(const Project& project, const RoomEditorState& state, const PoolDrag& drag);

struct DropResult {
  enum class Kind { Nothing, ImageMenu, Object, Character };
  Kind kind = Kind::Nothing;
  int slot = 0;      // the object slot or RoomChars entry placed
  std::string name;  // the new instance's name
};

// A drop at view point (x, y) (halved in 320-wide games) of a drag AcceptsPoolDrag took.
DropResult DropPoolNode(Project& project, RoomEditorState& state, RoomImageCache& cache, const PoolDrag& drag, int x,
                        int y);

}  // namespace quendrel
