// The pointer's moves: the hit tests in their order (a later hit overrides an earlier one), the
// text-scene row under the pointer, and the mouse / mouseout blocks of what it enters and
// leaves.
#include <string>

#include "engine/input/hittests.h"
#include "engine/input/pointerinput.h"
#include "engine/script/interpreter.h"

namespace quenplay {

namespace {

// A layer 1 object whose baseline, or a character whose HoverRow, lies outside 1 to 48 is never
// hit.
constexpr int kDepthLines = 48;

std::string Named(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// The band the task bar covers at the bottom (or top) of the screen holds game row y.
bool InTaskbarBand(const World& w, int y) {
  const ViewState& v = w.view;
  if (w.game.TaskbarTop) return y <= w.game.TaskbarHeight + v.TaskbarSlide;
  return y >= w.game.GameHeight - v.TaskbarPos + v.TaskbarSlide;
}

// Showing and hiding use different limits so that the bar does not flicker at an edge. With the
// bar at the bottom, height 480 and TaskbarPos 60, it shows from row 468 on and hides above row
// 388; in between it stays as it is. An open sub-room hides it and keeps it hidden.
void TaskbarPopup(World& w, int y) {
  const GameSettings& g = w.game;
  ViewState& v = w.view;
  if (!g.TaskbarOn) return;
  if (!g.TaskbarTop) {
    if (v.TaskbarShown && (y < g.GameHeight - v.TaskbarPos - g.GameHeight / 15 || v.SubroomShown)) {
      v.TaskbarShown = false;
    }
    if (!v.TaskbarShown && !v.SubroomShown && y > g.GameHeight - 13) v.TaskbarShown = true;
  } else {
    if (v.TaskbarShown && (y > g.GameHeight / 15 + g.TaskbarHeight || v.SubroomShown)) {
      v.TaskbarShown = false;
    }
    if (!v.TaskbarShown && !v.SubroomShown && y < 13) v.TaskbarShown = true;
  }
}

}  // namespace

// Both functions give the same world. Code here reads through the const one and takes the writable
// one for changes.
World& PointerInput::world() { return interpreter_.world(); }
const World& PointerInput::read() { return interpreter_.world(); }

// Queues the block for one event from the script of the hot spot's owner. A name without an owner,
// such as "walk", queues nothing.
void PointerInput::Queue(std::string_view hotspot, const HotspotRooms& rooms,
                         std::string_view event, int mode) {
  if (const StringList* script = OwnerScript(read(), hotspot, rooms)) {
    // The block is copied out first: queueing writes into the world the script lives in.
    const StringList lines = *script;
    interpreter_.QueueScriptBlock(lines, event, mode, "on");
  }
}

void PointerInput::MouseMove(int x, int y) {
  World& w = world();
  // The position is stored before any of the returns below, so it stays current even while
  // hovering is barred.
  w.pointer.MouseX = x;
  w.pointer.MouseY = y;
  if (read().menu.BuiltInMenuOpen) {
    if (menu_ != nullptr) menu_->MenuMouseMove(x, y);
    if (!read().menu.ConfirmShown) return;
  }
  if (read().pointer.MouseDisabled) return;
  if (read().EnterText.active && !read().view.MenuRoomShown) return;
  Hover(x, y);
}

// Tests from back to front, and the last hit keeps the name: layer 0, then for each depth line its
// layer 1 objects and its characters, then layer 2. Changing this order changes which of two
// overlapping things is hit.
void PointerInput::TestCurrentRoom(int x, int y) {
  const World& w = read();
  World& wr = world();
  const int room = w.view.CurrentRoom;
  if (!w.Rooms.InRange(room)) return;
  const Rroom& r = w.Rooms[room];
  // Positions in the tables are unflipped, so the point is turned back instead: at height 480, row
  // 100 becomes 380. Only the local copies change, and Hover's later tests still get the real
  // point.
  if (w.ScreenEffects.flip) y = w.game.GameHeight - y;
  if (w.ScreenEffects.mirror) x = w.game.GameWidth - x;
  // The baseline counts for layer 1 alone; the other layers pass 0 and ignore it.
  const auto objectsOf = [&](int layer, int baseline) {
    for (int n = 1; n <= r.objectCount; ++n) {
      const Rroomobj& o = r.objects[n];
      if (!Hittable(o) || o.layer != layer || (layer == 1 && o.baseline != baseline)) continue;
      if (PointInRoomObject(w, o, x, y)) wr.pointer.HotspotName = Named("obj", n);
    }
  };
  objectsOf(0, 0);
  // PointInCharacter expects room coordinates, while the object tests take off the scroll
  // themselves.
  const double mx = x + r.scrollX;
  const double my = y + r.scrollY;
  for (int line = 1; line <= kDepthLines; ++line) {
    objectsOf(1, line);
    for (int v = 1; v <= w.RoomCharCount; ++v) {
      const Rroomchar& c = w.RoomChars[v];
      if (c.name.empty() || c.room != r.name || c.name == w.view.FocusCharacter) continue;
      // Each character is tested on one line only, which places it between the objects in front of
      // it and behind it.
      if (HoverRow(w, c) != line) continue;
      if (PointInCharacter(w, v, mx, my)) wr.pointer.HotspotName = Named("chr", v);
    }
  }
  objectsOf(2, 0);
}

// The prefix chooses both the test and the name that is written. Items are tested after the
// objects, so an item lying over an object wins.
void PointerInput::TestInterfaceRoom(int room, int x, int y, std::string_view prefix, int shiftY,
                                     int dx, int dy) {
  const World& w = read();
  if (!w.Rooms.InRange(room)) return;
  const Rroom& r = w.Rooms[room];
  for (int n = 1; n <= r.objectCount; ++n) {
    const Rroomobj& o = r.objects[n];
    if (!Hittable(o)) continue;
    bool hit = false;
    // Only the front layer of the anywhere room can be hit.
    if (prefix == "any") hit = o.layer == 2 && PointInAnywhereObject(w, o, x, y);
    if (prefix == "bed") hit = PointInTaskbarObject(w, o, x, y);
    if (prefix == "sub") hit = PointInSubroomObject(w, o, x, y);
    if (prefix == "coi") hit = PointInCoinObject(w, o, x, y);
    if (hit) world().pointer.HotspotName = Named(prefix, n);
  }
  if (prefix == "any") return;
  const int item = InventoryItemAt(w, room, x, y, shiftY, dx, dy);
  if (item >= 1) world().pointer.HotspotName = Named("ite", item);
}

// Builds the hot-spot name afresh on each move: it is cleared, then each test may overwrite it,
// and "walk" is used only if nothing was hit. The "mouseout" of the old hot spot is queued before
// the "mouse" of the new one, so scripts see the leaving first.
void PointerInput::Hover(int x, int y) {
  World& w = world();
  const World& r = read();
  const GameSettings& g = r.game;
  const ViewState& v = r.view;
  TaskbarPopup(w, y);
  w.pointer.HotspotName.clear();

  // A task bar room without a background does not cover the room behind it.
  const bool barCovers = g.TaskbarOn && !r.Rooms[v.TaskbarRoom].background.empty();
  const bool overlay = v.SubroomShown || v.CoinShown || r.TextMode.active;
  if (!(barCovers && InTaskbarBand(r, y)) && !overlay) {
    TestCurrentRoom(x, y);
    if (!g.AnywhereRoomName.empty()) TestInterfaceRoom(v.AnywhereRoom, x, y, "any", 0, 0, 0);
  }
  if (v.FadeState != "leer" && !r.CutMode.running && g.TaskbarOn && !v.SubroomShown &&
      !r.TextMode.active) {
    // The shift is the same bar placement PointInTaskbarObject takes off the point, so the bar's
    // items and objects line up.
    TestInterfaceRoom(v.TaskbarRoom, x, y, "bed", g.GameHeight - v.TaskbarPos + v.TaskbarSlide,
                      0, 0);
  }
  if (v.SubroomShown) TestInterfaceRoom(v.SubRoom, x, y, "sub", 0, 0, 0);
  if (v.CoinShown) TestInterfaceRoom(v.CoinSubRoom, x, y, "coi", 0, v.CoinOffsetX, v.CoinOffsetY);

  if (r.pointer.HotspotName.empty() && !overlay) {
    // The band test gets the flipped row, as TestCurrentRoom does for its objects.
    const int fy = r.ScreenEffects.flip ? g.GameHeight - y : y;
    if (!g.TaskbarOn || !InTaskbarBand(r, fy)) w.pointer.HotspotName = "walk";
  }
  if (r.TextMode.active) TextSceneRows();

  PointerState& p = w.pointer;
  if (!p.MouseOverHotspot.empty() && p.MouseOverHotspot != p.HotspotName) {
    HotspotRooms rooms = CurrentHotspotRooms(r);
    // Object numbers belong to a room. After a room change "obj3" would name another object, so
    // the room stored on entering is used.
    rooms.room = p.MouseOverRoom;
    // A copy is taken because queueing writes into the world that holds the name.
    const std::string left = p.MouseOverHotspot;
    Queue(left, rooms, "mouseout", 0);
    w.pointer.MouseOverHotspot.clear();
  }
  if (r.pointer.HotspotName != r.pointer.LastHoverName) HoverChanged();
}

// Finds the row under the pointer in either layout: side by side in multiple choice mode, where a
// row can also name an item, or stacked lines of text otherwise.
void PointerInput::TextSceneRows() {
  World& w = world();
  const World& r = read();
  const Rtextmode& t = r.TextMode;
  const int count = t.shownCount;
  const int mx = r.pointer.MouseX;
  const int my = r.pointer.MouseY;
  int row = -1;
  if (r.game.MultipleChoiceMode) {
    const int pitch = r.game.GameWidth == 320 ? 30 : 60;
    // With a pitch of 60 and t.x 0, column 135 gives 125 / 60 + 1 = 3.
    const int k = (mx - t.x - 10) / pitch + 1;
    const int top = t.y == 0 ? r.game.GameHeight - pitch : t.y;
    if (k >= 1 && k <= count && my >= top && my <= top + pitch) row = k;
    if (row >= 1) {
      const std::string& text = r.TextRows[row];
      // The item's name is the row's text without its first character. The empty case is handled
      // apart because substr(1) throws on an empty string.
      const std::string name = text.empty() ? std::string() : text.substr(1);
      const int last = r.Items.HighestSlot();
      for (int i = 1; i <= last && !name.empty(); ++i) {
        if (r.Items[i].name != name) continue;
        w.pointer.HotspotName = Named("tsi", i);
        break;
      }
    }
  } else {
    const int lh = r.Fonts.InRange(r.speech.DefaultFont) ? r.Fonts[r.speech.DefaultFont].cellHeight
                                                          : 0;
    const int width = t.width == 0 ? r.game.GameWidth : t.width;
    if (lh > 0) {
      const int bottom = t.y <= 0 ? r.game.GameHeight : t.y + count * lh;
      // Rows are counted up from the bottom and then turned round. With bottom 480, line height 20
      // and 3 rows, pointer row 475 gives k 1, which is row 3.
      const int k = (bottom - my) / lh + 1;
      if (k >= 1 && k <= count) row = count - k + 1;
      if (mx < t.x || mx > t.x + width) row = -1;
    }
  }
  // A row of -1 means that the pointer is on none.
  w.TextMode.hoverRow = row;
}

// Runs once when the hot-spot name differs from the last one. It also applies object states that
// were held back until such a change, in every room and not just the current one.
void PointerInput::HoverChanged() {
  World& w = world();
  const World& r = read();
  w.pointer.HoverLabel.clear();
  for (int room = 1; room <= r.RoomCount; ++room) {
    const Rroom& rr = r.Rooms[room];
    for (int n = 1; n <= rr.objectCount; ++n) {
      if (rr.objects[n].pendingState == -1) continue;
      Rroomobj& o = w.Rooms[room].objects[n];
      // The new state starts its animation over: frames and delay counts go back to 1.
      o.state = o.pendingState;
      o.nextStates.Fill(255);
      o.frame.Fill(1);
      o.delayCount.Fill(1);
      o.pendingState = -1;
    }
  }
  const Rmouse& m = r.MouseCursors;
  const std::string& command = r.pointer.CurrentCommand;
  // Leaving a hot spot drops the chosen command if the mouse settings ask for it, except for
  // "link" and "givelink".
  if (((m.rightSelectsSecond && m.rightMode == 1) || m.rightKeepsCommand) && m.current > 1 &&
      command != "link" && command != "givelink") {
    w.pointer.CurrentCommand.clear();
    w.pointer.ResetCursorRequest = true;
  }
  // During a cutscene nothing is entered, so MouseOverHotspot stays as it is and no "mouseout"
  // follows for a hot spot that never got its "mouse".
  if (!r.CutMode.running) {
    const std::string entered = r.pointer.HotspotName;
    Queue(entered, CurrentHotspotRooms(r), "mouse", 0);
    w.pointer.MouseOverHotspot = entered;
    w.pointer.MouseOverRoom = r.view.CurrentRoom;
  }
  // This is stored during a cutscene too, so a pointer resting on the same hot spot afterwards
  // queues nothing until the name changes.
  w.pointer.LastHoverName = r.pointer.HotspotName;
}

}  // namespace quenplay
