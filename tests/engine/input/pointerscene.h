#pragma once
// Small worlds for the pointer tests: a 640 x 480 game (cells of 20 pixels) showing room
// "hall", with the interpreter over a recording host and the pointer handlers over both.
// Every object and character gets a one-line script of blocks named after it, so a test reads
// what a handler queued from MainQueue and PendingAction ("door:click", "ann:mouse" ...).
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/pointerinput.h"
#include "engine/script/interpreter.h"
#include "engine/script/scripthost.h"
#include "engine/world/world.h"

namespace pointertest {

using quenplay::World;

// Blocks of the events most tests look at, each of which writes "<name>:<event>".
inline quenplay::StringList Blocks(const std::string& name, std::vector<std::string> events = {
                                       "mouse", "mouseout", "click", "rightclick", "release",
                                       "doubleclick", "look", "use"}) {
  std::string line;
  for (const std::string& e : events) line += "on (" + e + ") {" + name + ":" + e + "} ";
  return {line};
}

class PointerScene {
 public:
  PointerScene() : interpreter_(world_, host_), pointer_(interpreter_) {
    quenplay::ResetBeforeLoad(world_);
    world_.game.GameWidth = 640;
    world_.game.GameHeight = 480;
    world_.game.CellSize = 20;
    world_.game.FineCellSize = 10.0;
    world_.view.FadeState = "voll";
    hall = AddRoom("hall");
    world_.view.CurrentRoom = hall;
  }

  World& world() { return world_; }
  quenplay::PointerInput& pointer() { return pointer_; }
  quenplay::script::Interpreter& interpreter() { return interpreter_; }
  quenplay::script::RecordingScriptHost& host() { return host_; }

  int AddRoom(const std::string& name) {
    const int r = ++world_.RoomCount;
    world_.Rooms[r].name = name;
    return r;
  }

  // An object of w x h placed at (x, y) in room `room` on `layer` (baseline for layer 1).
  int AddObject(int room, const std::string& name, float x, float y, int w, int h, int layer = 0,
                int baseline = 0) {
    const int def = ++world_.ObjectCount;
    world_.Objects[def].name = name;
    world_.Objects[def].width = static_cast<std::uint16_t>(w);
    world_.Objects[def].height = static_cast<std::uint16_t>(h);
    quenplay::Rroom& r = world_.Rooms[room];
    const int slot = ++r.objectCount;
    quenplay::Rroomobj& o = r.objects[slot];
    o.name = name;
    o.objIndex = def;
    o.x = x;
    o.y = y;
    o.layer = layer;
    o.baseline = baseline;
    o.state = 1;
    o.script = Blocks(name);
    return slot;
  }

  // A placed character in the hall whose box is w x h above its foot point (x, y) (foot point
  // in the middle of the bottom edge).
  int AddCharacter(const std::string& name, float x, float y, int w = 40, int h = 80,
                   bool focus = false) {
    const int def = ++world_.CharacterCount;
    quenplay::Rcharacter& c = world_.Characters[def];
    c.name = name;
    for (int a = 1; a <= quenplay::kAnimations; ++a) {
      c.width[a] = static_cast<std::uint16_t>(w);
      c.height[a] = static_cast<std::uint16_t>(h);
      c.footpoint[a] = {w / 2, h};
    }
    const int v = ++world_.RoomCharCount;
    quenplay::Rroomchar& p = world_.RoomChars[v];
    p.name = name;
    p.charName = name;
    p.charIndex = def;
    p.room = "hall";
    p.x = x;
    p.y = y;
    p.direction = 1;
    p.animation = 1;
    p.movable = true;
    p.walkTargetX = static_cast<int>(x / 20) + 1;
    p.walkTargetY = static_cast<int>(y / 20) + 1;
    p.script = Blocks(name, {"mouse", "click", "look", "cantlook", "cantall", "doubleclick"});
    if (focus) world_.view.FocusCharacter = name;
    return v;
  }

  void Move(int x, int y) { pointer_.MouseMove(x, y); }
  void Click(int x, int y, quenplay::PointerButton b = quenplay::PointerButton::Left) {
    pointer_.MouseMove(x, y);
    pointer_.MouseDown(b, x, y);
    pointer_.MouseUp(b, x, y);
  }

  // MainQueue joined by " | ", emptied.
  std::string TakeQueue() {
    std::string out;
    for (const std::string& line : world_.MainQueue) out += (out.empty() ? "" : " | ") + line;
    world_.MainQueue.clear();
    return out;
  }
  const std::string& Pending() const { return world_.script.PendingAction; }
  const std::string& Hotspot() const { return world_.pointer.HotspotName; }

  int hall = 0;

 private:
  World world_;
  quenplay::script::RecordingScriptHost host_;
  quenplay::script::Interpreter interpreter_;
  quenplay::PointerInput pointer_;
};

}  // namespace pointertest
