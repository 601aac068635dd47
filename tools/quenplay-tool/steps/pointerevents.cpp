// The pointer events of the steps and frames tools, through the game's pointer handlers: moves,
// left and right clicks (the button goes down and up again at the point) and wheel turns.
#include <cstdlib>

#include "engine/app/gamelogic.h"
#include "engine/app/runninggame.h"
#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/stepevents.h"

namespace quenplaytool {

namespace {

using quenplay::PointerButton;

void Press(EventContext& c, const StepEvent& e, PointerButton button) {
  quenplay::PointerInput& pointer = c.game.logic().pointer();
  const int x = e.numbers[0];
  const int y = e.numbers[1];
  pointer.MouseMove(x, y);
  pointer.MouseDown(button, x, y);
  pointer.MouseUp(button, x, y);
}

const EventRegistration move{
    {"move", "move X Y        the pointer moves to game pixel (X, Y)", 2, false,
     [](EventContext& c, const StepEvent& e) {
       c.game.logic().pointer().MouseMove(e.numbers[0], e.numbers[1]);
     }}};

const EventRegistration click{
    {"click", "click X Y       the pointer moves to (X, Y) and the left button goes down and up",
     2, false, [](EventContext& c, const StepEvent& e) { Press(c, e, PointerButton::Left); }}};

const EventRegistration rightclick{
    {"rightclick", "rightclick X Y  the same with the right button", 2, false,
     [](EventContext& c, const StepEvent& e) { Press(c, e, PointerButton::Right); }}};

const EventRegistration wheel{
    {"wheel", "wheel N         the wheel turns N notches (above 0 up, below 0 down)", 1, false,
     [](EventContext& c, const StepEvent& e) {
       quenplay::PointerInput& pointer = c.game.logic().pointer();
       for (int n = 0; n < std::abs(e.numbers[0]); ++n) {
         if (e.numbers[0] > 0) {
           pointer.WheelUp();
         } else {
           pointer.WheelDown();
         }
       }
     }}};

}  // namespace

}  // namespace quenplaytool
