// The key, walk and command events of the steps tool.
#include <utility>

#include "engine/app/gamelogic.h"
#include "engine/app/runninggame.h"
#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/stepevents.h"

namespace quenplaytool {

namespace {

using quenplay::World;

// The key table as the key handlers keep it (every key but the console key 220).
void KeyDown(World& world, int code) {
  if (code < 0 || code > 255 || code == 220) return;
  quenplay::KeyState& key = world.KeyTable[code];
  if (key.down != 0) return;
  key.pressed = 1;
  key.down = 1;
  key.count = 10;
}

void KeyUp(World& world, int code) {
  if (code < 0 || code > 255 || code == 220) return;
  world.KeyTable[code].down = 0;
}

const EventRegistration key{{"key", "key CODE        key CODE (a virtual-key code) goes down and up again", 1,
                             false, [](EventContext& c, const StepEvent& e) {
                               KeyDown(c.game.world(), e.numbers[0]);
                               KeyUp(c.game.world(), e.numbers[0]);
                             }}};

const EventRegistration keydown{{"keydown", "keydown CODE    key CODE goes down", 1, false,
                                 [](EventContext& c, const StepEvent& e) {
                                   KeyDown(c.game.world(), e.numbers[0]);
                                 }}};

const EventRegistration keyup{{"keyup", "keyup CODE      key CODE goes up", 1, false,
                               [](EventContext& c, const StepEvent& e) {
                                 KeyUp(c.game.world(), e.numbers[0]);
                               }}};

const EventRegistration walk{
    {"walk", "walk V X Y      placed character V (RoomChars slot) gets walk target cell (X, Y)", 3,
     false, [](EventContext& c, const StepEvent& e) {
       World& world = c.game.world();
       if (std::as_const(world).RoomChars.Created(e.numbers[0])) {
         quenplay::Rroomchar& placed = world.RoomChars[e.numbers[0]];
         placed.walkTargetX = e.numbers[1];
         placed.walkTargetY = e.numbers[2];
       }
     }}};

const EventRegistration command{
    {"command", "command TEXT    the script command line TEXT runs (through the interpreter)", 0,
     true, [](EventContext& c, const StepEvent& e) {
       c.game.logic().interpreter().ExecuteScriptCommand(e.text);
     }}};

}  // namespace

}  // namespace quenplaytool
