// The window's pointer events reach the pointer handlers in game pixels.
#include "engine/app/windowpointer.h"

#include <gtest/gtest.h>

#include "engine/input/pointerinput.h"
#include "engine/script/interpreter.h"
#include "engine/script/scripthost.h"
#include "engine/world/world.h"

namespace {

// Sends a mouse move and a wheel step through WindowPointer into PointerInput and reads the
// outcome from the World they share. In a game 320 wide the coordinates are halved and rounded
// down; at 640 and 1024 they pass unchanged.
TEST(WindowPointer, BackBufferPixelsBecomeGamePixels) {
  const struct {
    // In the 320 game 101 / 2 gives 50 and 51 / 2 gives 25; the corner 639;479 lands on 319;239.
    int width, x, y, gameX, gameY;
  } cases[] = {{320, 101, 51, 50, 25}, {320, 639, 479, 319, 239}, {640, 101, 51, 101, 51},
               {1024, 1023, 0, 1023, 0}};
  for (const auto& c : cases) {
    // A new world for each case, so a wheelUp of 10 comes from this case's own wheel call.
    quenplay::World world;
    quenplay::script::RecordingScriptHost host;
    quenplay::script::Interpreter interpreter(world, host);
    quenplay::PointerInput pointer(interpreter);
    world.game.GameWidth = c.width;
    quenplay::WindowPointer window(world.game, pointer);
    window.FormMouseMove({}, c.x, c.y);
    EXPECT_EQ(world.pointer.MouseX, c.gameX) << c.width;
    EXPECT_EQ(world.pointer.MouseY, c.gameY) << c.width;
    window.FormMouseWheelUp();
    EXPECT_EQ(world.MouseCursors.wheelUp, 10);
  }
}

}  // namespace
