/*
 * Brings a room into the editor or leaves it with none, in both cases by resetting the shared
 * RoomEditorState and emptying the RoomImageCache. RoomReady is lowered before the cache is
 * touched and, when a room opens, raised again once the cache is filled, so drawing and pointer
 * code that test it do not work on a half-filled cache. The two backgrounds go to fixed slots
 * first; object pictures are then obtained by name.
 */
#include "editor/editors/room/roomopening.h"

#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/roomimagecache.h"
#include "editor/editors/room/roomlookups.h"
#include "editor/texts/uitexts.h"

namespace quendrel {
namespace {

// The pen menu back to pen size 1 when the script paster or eraser was on.
void ResetPen(RoomEditorState& state) {
  if (!state.ScriptPen && !state.ScriptEraser) return;
  state.PenSize = 1;
  state.ScriptPen = state.ScriptEraser = false;
}

void LoadInto(RoomImageCache& cache, int slot, const std::string& name) {
  if (name.empty()) return;
  cache.SetName(slot, name);
  cache.Load(slot);
}

}  // namespace

std::string OpenRoom(const Project& project, RoomEditorState& state, RoomImageCache& cache, std::string_view name) {
  state.RoomReady = false;
  state.CopiedScriptCell = {-1, -1};
  ResetPen(state);
  // A result of 0 counts as no match and leaves EditedRoom as it was, so the steps below reload
  // that room.
  if (const int index = project.Rooms.FindExact(name)) state.EditedRoom = index;
  const Rroom& room = project.Rooms[state.EditedRoom];

  cache.Clear();
  LoadInto(cache, 1, room.background);
  LoadInto(cache, 2, room.parallax);
  room.objects.ForEachUsed([&](int, const Rroomobj& o) {
    const int index = FindObjectIndex(project, o.objName);
    if (index < 0) return;
    for (int s = 1; s <= Robj::States; ++s) {
      const Rframe& frame = project.Objects[index].frames(s, 1);
      cache.Obtain(frame.image1);
      cache.Obtain(frame.image2);
    }
  });

  state.RoomSelection.clear();
  state.PanelRefresh = "free";
  state.RoomReady = true;
  return GetLangText(209) + std::string(name) + ")";
}

std::string ResetRoom(RoomEditorState& state, RoomImageCache& cache) {
  state.CopiedScriptCell = {-1, -1};
  ResetPen(state);
  state.RoomReady = false;
  cache.Clear();
  state.RoomSelection.clear();
  state.PanelRefresh = "free";
  return GetLangText(210);
}

}  // namespace quendrel
