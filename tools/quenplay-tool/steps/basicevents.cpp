// The key, walk and command events of the steps tool.
#include <utility>

#include "engine/app/gamelogic.h"
#include "engine/app/runninggame.h"
#include "engine/input/keyboard.h"
#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/stepevents.h"

namespace quenplaytool {

namespace {

using quenplay::World;

// A key goes down as the game window hands it on: the key handler, then the character it
// types when it types one (Backspace, Enter, Esc).
void KeyDown(quenplay::RunningGame& game, int code) {
  // Codes outside 0 to 255 are dropped here and in KeyUp alike, so an event with code 256 does
  // nothing at all.
  if (code < 0 || code > 255) return;
  quenplay::Keyboard& keyboard = game.logic().keyboard();
  keyboard.FormKeyDown(code);
  // TypedControlKey gives a zero character for a key that types nothing, and then no key press
  // follows the key down.
  if (const char typed = quenplay::TypedControlKey(code)) keyboard.FormKeyPress(typed);
}

void KeyUp(quenplay::RunningGame& game, int code) {
  if (code < 0 || code > 255) return;
  game.logic().keyboard().Edit1KeyUp(code);
}

// The 1 matches the single number the handler reads as numbers[0]. Down and up happen within one
// event, so no logic step runs between them.
const EventRegistration key{
    {"key", "key CODE        key CODE (a virtual-key code) goes down and up again, through the key handlers",
     1, false, [](EventContext& c, const StepEvent& e) {
       KeyDown(c.game, e.numbers[0]);
       KeyUp(c.game, e.numbers[0]);
     }}};

// Leaves the key down, so a key can be held over several steps until a keyup event with the same
// code.
const EventRegistration keydown{{"keydown", "keydown CODE    key CODE goes down", 1, false,
                                 [](EventContext& c, const StepEvent& e) {
                                   KeyDown(c.game, e.numbers[0]);
                                 }}};

const EventRegistration keyup{{"keyup", "keyup CODE      key CODE goes up", 1, false,
                               [](EventContext& c, const StepEvent& e) {
                                 KeyUp(c.game, e.numbers[0]);
                               }}};

const EventRegistration walk{
    {"walk", "walk V X Y      placed character V (RoomChars slot) gets walk target cell (X, Y)", 3,
     false, [](EventContext& c, const StepEvent& e) {
       World& world = c.game.world();
       // The slot is tested before the writable reference is taken, so an event for a slot that
       // was not created changes nothing. Only the target is set; the character's position is left
       // alone.
       if (std::as_const(world).RoomChars.Created(e.numbers[0])) {
         quenplay::Rroomchar& placed = world.RoomChars[e.numbers[0]];
         placed.walkTargetX = e.numbers[1];
         placed.walkTargetY = e.numbers[2];
       }
     }}};

// Takes no numbers: the true marks an event with free text, which reaches the interpreter through
// e.text.
const EventRegistration command{
    {"command", "command TEXT    the script command line TEXT runs (through the interpreter)", 0,
     true, [](EventContext& c, const StepEvent& e) {
       c.game.logic().interpreter().ExecuteScriptCommand(e.text);
     }}};

}  // namespace

}  // namespace quenplaytool
