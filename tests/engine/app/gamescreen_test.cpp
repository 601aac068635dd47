#include "engine/app/gamescreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/interfacepass.h"
#include "engine/render/mirrorpasses.h"
#include "engine/render/rendertargets.h"
#include "tests/engine/render/scenebuilder.h"
#include "tests/support/colournear.h"

namespace {

using platform::Colour;
using quenplay::World;
using testsupport::Near;

class FakeClock : public platform::Clock {
 public:
  double Seconds() const override { return now; }
  double now = 0;
};

class Rect : public quenplay::InterfacePass {
 public:
  void Draw(quenplay::RenderContext& context) override {
    context.canvas().FillRect(100, 50, 10, 10, 0xFF0000FF, platform::kBlendOpaque);
  }
};

// A game of the given size on a hidden GL screen, with the builder drawing its textures there.
class Screen {
 public:
  Screen(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    world.game.GameWidth = width;
    world.game.GameHeight = height;
    world.ScreenEffects.postProcessing = width == 320;  // as start-up's reset leaves it
    quenplay::GameScreenOptions options;
    options.hidden = true;
    options.vsync = false;
    screen = quenplay::GameScreen::Open(world, options, clock, &error);
    if (screen) scene = std::make_unique<rendertest::SceneBuilder>(screen->Device(), width, height);
  }
  // The builder's world with the screen's targets and sizes.
  World& Game() {
    World& w = scene->world();
    w.targets = world.targets;
    w.game.ScreenWidth = world.game.ScreenWidth;
    w.game.ScreenHeight = world.game.ScreenHeight;
    w.ScreenEffects.postProcessing = world.ScreenEffects.postProcessing;
    return w;
  }
  void Run(World& w, int frames, quenplay::InterfacePass* interface = nullptr) {
    quenplay::FrameLoop loop(w, screen->Device(), screen->Timer());
    loop.SetInterfacePass(interface);
    for (int i = 0; i < frames; ++i) {
      clock.now += 0.02;
      loop.PowertimerTimer();
    }
  }

  World world;
  FakeClock clock;
  std::string error;
  std::unique_ptr<quenplay::GameScreen> screen;
  std::unique_ptr<rendertest::SceneBuilder> scene;
};

// 8 x 8 blocks, each its own colour.
Colour Block(int x, int y) {
  const auto bx = static_cast<std::uint32_t>(x / 8);
  const auto by = static_cast<std::uint32_t>(y / 8);
  return 0xFF000000u | (bx * 6 + 3) | ((by * 8 + 5) << 8) | (((bx + by) * 3 & 0xFF) << 16);
}

TEST(GameScreen, ScalesA320WideGameAndItsInterfaceByTwo) {
  Screen s(320, 240);
  ASSERT_NE(s.screen, nullptr) << s.error;
  EXPECT_EQ(s.screen->Device().Width(), 640);
  EXPECT_EQ(s.screen->Device().Height(), 480);
  World& w = s.Game();
  EXPECT_TRUE(w.ScreenEffects.postProcessing);  // always for 320-wide games
  const int room = s.scene->AddRoom("hall", 320, 240);
  w.Rooms[room].background = "hall";
  s.scene->AddImage("hall", 320, 240, false, Block);
  Rect interface;
  s.Run(w, 5, &interface);
  const platform::RgbaPixels shown = s.screen->Device().ReadBackBuffer();
  for (const auto& [x, y] : {std::pair{4, 4}, {100, 84}, {316, 236}, {156, 124}}) {
    EXPECT_TRUE(Near(shown.At(2 * x, 2 * y), Block(x, y))) << "game pixel " << x << "," << y;
  }
  EXPECT_TRUE(Near(shown.At(205, 105), 0xFF0000FF));  // the interface went into the scene
  EXPECT_TRUE(Near(shown.At(218, 118), 0xFF0000FF));
  EXPECT_TRUE(Near(shown.At(196, 105), Block(98, 52)));
}

// Each pixel its own colour: x and y in the low bits, the tile in the blue channel.
Colour Gradient(int x, int y) {
  return 0xFF000000u | static_cast<std::uint32_t>(x & 0xFF) |
         (static_cast<std::uint32_t>(y & 0xFF) << 8) |
         (static_cast<std::uint32_t>(x / 256 + 4 * (y / 256)) << 16);
}

TEST(GameScreen, JoinsTheTilesOfABackgroundWithoutASeam) {
  Screen s(1024, 768);
  ASSERT_NE(s.screen, nullptr) << s.error;
  World& w = s.Game();
  const int room = s.scene->AddRoom("hall", 1024, 600);
  w.Rooms[room].background = "hall";
  const int slot = s.scene->AddImage("hall", 1024, 600, false, Gradient);
  ASSERT_EQ(w.ImagePool[slot].cols * w.ImagePool[slot].rows, 4);  // bottom tiles 88 high
  s.Run(w, 1);
  const platform::RgbaPixels shown = s.screen->Device().ReadBackBuffer();
  int wrong = 0;
  for (int y = 0; y < 768; ++y) {
    for (const int x : {0, 510, 511, 512, 513, 1023}) {
      const Colour want = y < 600 ? Gradient(x, y) : 0;
      if (!Near(shown.At(x, y), want)) ++wrong;
    }
  }
  for (int x = 0; x < 1024; ++x) {
    for (const int y : {510, 511, 512, 513, 599}) {
      if (!Near(shown.At(x, y), Gradient(x, y))) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(InterfacePass, DrawsTheCursorAtThePointerOnTheGlDevice) {
  Screen s(640, 480);
  ASSERT_NE(s.screen, nullptr) << s.error;
  World& w = s.Game();
  s.scene->AddRoom("hall", 640, 480);
  // A 16 x 16 cursor, red left half and green right half with a transparent bottom row,
  // stretched to 32 x 32 from the pointer less its click point (3, 5).
  s.scene->AddImage("\"arrow", 16, 16, true, [](int x, int y) -> Colour {
    if (y == 15) return 0;
    return x < 8 ? 0xFF0000FF : 0xFF00FF00;
  });
  w.MouseCursors.frames[1][1] = "arrow";
  w.MouseCursors.clickPoint[1] = {3, 5};
  w.pointer.MouseX = 200;
  w.pointer.MouseY = 100;
  quenplay::GameInterfacePass pass;
  s.Run(w, 1, &pass);
  const platform::RgbaPixels shown = s.screen->Device().ReadBackBuffer();
  EXPECT_TRUE(Near(shown.At(199, 97), 0xFF0000FF));   // top-left quarter: red
  EXPECT_TRUE(Near(shown.At(226, 97), 0xFF00FF00));   // right half: green
  EXPECT_TRUE(Near(shown.At(205, 120), 0xFF0000FF));
  EXPECT_TRUE(Near(shown.At(205, 126), 0));  // the transparent bottom row: the cleared frame
  EXPECT_TRUE(Near(shown.At(195, 97), 0));     // left of the cursor
  EXPECT_TRUE(Near(shown.At(231, 97), 0));     // right of it
}

TEST(MirrorPasses, MaskAndClipKeepTheReflectionInsideTheShapeAtItsStrength) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  platform::GlDeviceOptions options;
  options.hidden = true;
  options.vsync = false;
  std::string error;
  auto device = platform::GlDevice::Open(options, &error);
  ASSERT_NE(device, nullptr) << error;
  rendertest::SceneBuilder scene(*device, 640, 480);
  World& w = scene.world();
  const int room = scene.AddRoom("hall", 640, 480);
  quenplay::MakeTargets(w, *device, quenplay::TargetGroup::Mirrors);
  quenplay::RenderContext context(w, *device);
  const struct {
    int scrollX;
    int strength;
    int x, y;
    Colour want;
  } cases[] = {
      {0, 0x80, 30, 20, 0x802050A0},   // inside: the alpha scaled by the strength
      {0, 0x80, 5, 5, 0},              // outside: transparent black
      {0, 0xFF, 49, 39, 0xFF2050A0},   // full strength keeps the reflection
      {20, 0x40, 12, 20, 0x402050A0},  // the shape follows the room's scroll
      {20, 0x40, 40, 20, 0},
  };
  for (const auto& c : cases) {
    w.Rooms[room].scrollX = c.scrollX;
    quenplay::Rfxshape& shape = w.Rooms[room].fxShapes[1];
    shape.active = true;
    shape.style = 0;
    shape.strength = c.strength;
    shape.corners[1] = {10, 10};
    shape.corners[2] = {50, 10};
    shape.corners[3] = {50, 40};
    shape.corners[4] = {10, 40};
    w.ScreenEffects.mirrorShape = 4;
    w.ScreenEffects.mirrorKind = 0;
    device->RenderInto(w.targets.FloorMirrorTarget, 0xFF2050A0, true, {});
    device->RenderInto(w.targets.MaskTarget, 0xFFFFFFFF, true,
                       [&] { quenplay::eraserrender(context); });
    device->RenderInto(w.targets.FloorMirrorTarget, 0, false,
                       [&] { quenplay::clippolyrender(context); });
    EXPECT_TRUE(Near(device->ReadRenderTarget(w.targets.FloorMirrorTarget).At(c.x, c.y), c.want))
        << "scroll " << c.scrollX << " at " << c.x << "," << c.y;
  }
}

}  // namespace
