#pragma once
// Moving placed instances in the drawing order and removing them, as the instance menus and the
// Delete key do. Within a layer or row the room is drawn (and hit) in slot order, so "back" is
// slot 1 and "front" the last used slot.
//
// Set to back: the instance's record goes to slot 1 and the records before it move up one slot.
// Set to front: it goes to the last used slot L and the records after it move down one. Objects
// move among the edited room's 200 slots, characters over the whole RoomChars table (entries of
// every room). Records move whole, script lists included. The selection follows the moved
// instance, and the script request is rewritten to its new slot, so a script window showing it
// stays on it.
//
// Remove: after the question (skipped while SilentDelete is set; No changes nothing) the name
// leaves completion list 16 (objects) or 14 (characters), the instance moves to the last used
// slot as by "Set to front", so the used slots stay contiguous, and that slot's name and script
// are emptied. Nothing is selected afterwards and the script window is told "free".
#include <functional>
#include <string>

#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;

// A Yes/No question (CP-1252 text); true for Yes.
using ConfirmFn = std::function<bool(const std::string& question)>;

// The selected object or character to the back or the front. Each marks the project modified;
// nothing more unless a room is open and the selection is an object or a character.
void SetSelectionToBack(Project& project, RoomEditorState& state);
void SetSelectionToFront(Project& project, RoomEditorState& state);

// Removes the selected object or character; false when nothing was removed.
bool RemoveSelection(Project& project, RoomEditorState& state, const ConfirmFn& confirm);

// The highest used object slot of the room (0 when none).
int LastUsedObjectSlot(const Rroom& room);
// The highest used RoomChars entry (0 when none).
int LastUsedCharacterEntry(const Project& project);

}  // namespace quendrel
