/*
 * Runs the whole world pass over prepared rooms and compares what it draws. Builder functions fill
 * a scene with layers, overlays or the dark variant; the log is then cleared, the pass runs once,
 * and its text is held against a golden file. Two further tests cover the states in which the room
 * is not drawn: no room shown, and a menu over a frozen background. Because whole logs are
 * compared, a changed order, position or colour makes a test fail.
 */
#include "engine/render/worldpass.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/canvas/recordingcanvas.h"
#include "tests/engine/render/scenebuilder.h"

namespace {

using quenplay::World;
using rendertest::SceneBuilder;

// One canvas for the whole run, made on first use. It lets Layers be called with just a scene
// while still having the two-parameter form that the case table needs.
platform::GraphicsDevice& NoDevice() {
  static platform::RecordingCanvas unused;
  return unused;
}

// A room with something on every layer: parallax and background in tiles, objects of the
// three layers (one of layer 1 in state 0), characters on a shared depth row and out of
// reach, particles, texts bound to the room and to others.
void Layers(SceneBuilder& scene, platform::GraphicsDevice& = NoDevice()) {
  World& w = scene.world();
  // Layers expects a fresh scene: the hall must be room 1 to become the current room, and the code
  // below uses 2 for the yard and 1 for ann's slot as fixed numbers.
  const int hall = scene.AddRoom("hall", 1100, 600);
  scene.AddRoom("yard", 640, 480);
  quenplay::Rroom& room = w.Rooms[hall];
  room.parallax = "sky";
  room.background = "hall";
  room.scrollX = 41;
  room.scrollY = 10;
  room.light = {200, 150, 100};
  scene.AddImage("sky", 1100, 600);
  scene.AddImage("hall", 1024, 600);
  scene.AddImage("rug", 64, 32);
  scene.AddImage("\"ann", 40, 80, true);
  scene.AddImage("\"leaf", 8, 8, true);
  const int rug = scene.AddObject("rug", "rug", 2, 3);
  scene.PlaceObject(hall, "rug1", rug, 100, 300, 0);
  // The baseline is a depth row: 20 puts the table on the row that ann, bob and cid share, so the
  // log also fixes the order between objects and characters.
  scene.PlaceObject(hall, "table", rug, 200, 380, 1, 20);
  const int ghost = scene.PlaceObject(hall, "ghost", rug, 300, 200, 1, 12);
  w.Rooms[hall].objects[ghost].state = 0;  // sets row 12, draws nothing
  scene.PlaceObject(hall, "lamp", rug, 400, 100, 2);
  scene.PlaceObject(hall, "", rug, 0, 0, 2);  // a free slot
  const int ann = scene.AddCharacter("ann", "ann", 40, 80, 20, 80);
  scene.PlaceCharacter("ann", ann, hall, 300, 400);     // row 20
  scene.PlaceCharacter("bob", ann, hall, 350, 398, 4);  // row 20, nearer the top: first
  scene.PlaceCharacter("cid", ann, hall, 250, 400, 3);  // same y as ann: after her
  scene.PlaceCharacter("dan", ann, 2, 300, 400);        // another room
  scene.PlaceCharacter("eve", ann, hall, 300, 1000);    // row 50: no flag
  // 250 / 20 = 12.5 goes to row 12, the one the ghost object sets.
  scene.PlaceCharacter("gus", ann, hall, 300, 250);     // row 12.5: the upper row
  w.RoomChars[1].tint = {255, 128, 0};
  const int leaf = scene.AddObject("leaf", "leaf");
  w.ParticleSettings.layer = 3;
  // The second particle differs in its position and in being inactive, so it is the flag that
  // keeps it out.
  for (int p = 1; p <= 2; ++p) {
    w.Particles[p].active = p == 1;
    w.Particles[p].object = leaf;
    w.Particles[p].state = 1;
    w.Particles[p].x = 30.5 * p;
    w.Particles[p].y = 40;
    w.Particles[p].angle = 1.5;
  }
  scene.AddFont(1, 8, 10, 8);
  // All four texts are active; what tells them apart is layer, room and content. Just the first is
  // on a room layer, bound to the hall and not empty.
  const struct {
    int layer;
    const char* room;
    const char* text;
  } texts[] = {{1, "hall", "Hi"}, {1, "yard", "no"}, {0, "", "screen"}, {1, "hall", ""}};
  for (int i = 0; i < 4; ++i) {
    quenplay::RTextline& t = w.TextLines[i + 1];
    t.layer = texts[i].layer;
    t.room = texts[i].room;
    t.shown = texts[i].text;
    t.active = true;
    t.color = 0x8080FF;
    t.x = 60;
    t.y = 70;
    t.align = 1;
  }
  w.view.ShakeX = 3;
  w.view.JiggleY = -2;
}

// Lightning and every screen-effect overlay over an empty room.
void Overlays(SceneBuilder& scene, platform::GraphicsDevice& device) {
  // The numbers 0 to 12 match those handed out at start-up, with the scan lines at 12. They must
  // be the first targets of the device, since the returned numbers are not stored.
  for (int i = 0; i <= 12; ++i) device.MakeRenderTarget(256, 256);  // the noise targets
  World& w = scene.world();
  const int hall = scene.AddRoom("hall", 640, 480);
  w.Rooms[hall].light = {100, 60, 20};
  quenplay::LightningBolt& bolt = w.LightningBolts[2];
  bolt.active = true;
  bolt.count = 2;
  bolt.colour = 0x00FF00;
  // Points count from 1, so with a count of 2 the entries 1 and 2 are filled.
  bolt.points[1] = {20, 30};
  bolt.points[2] = {40, 50};
  bolt.previousPoints[1] = {21, 31};
  bolt.previousPoints[2] = {41, 51};
  quenplay::LightningBolt& plain = w.LightningBolts[3];
  plain.active = true;
  plain.count = 1;
  plain.previousPoints[1].x = -199;  // no afterglow yet
  quenplay::ScreenEffects& fx = w.ScreenEffects;
  // The overlays get different strengths, so that a mix-up between them would show in the log.
  fx.fogColour = 0x40000000;
  fx.noiseCurrent = 0x20000000;
  fx.noiseFrame = 11;
  fx.colourNoiseCurrent = 0x30000000;
  fx.colourNoiseFrame = 3;
  fx.scanlines = true;
  fx.scanlinesStrength = 0x3F000000;
  fx.monitor = true;
  fx.monitorStrength = 0x56000000;
  fx.monitorOffset = -30;
  fx.monitorFrame = 25;  // becomes 26: the bars move down a quarter
  fx.super8 = true;
  fx.super8Flicker = 3;
  fx.super8LineX[1] = 10;
  fx.super8LineX[2] = 300;
  fx.super8LineX[3] = 600;
  fx.super8ScratchCountdown = 2;
  // Fills two scratches of four points, from (101,202) to (104,208) and from (301,99) to (304,96).
  for (int k = 1; k <= 4; ++k) {
    fx.super8Scratches[1][k] = {100 + k, 200 + 2 * k};
    fx.super8Scratches[2][k] = {300 + k, 100 - k};
  }
  fx.whiteFlashAlpha = 0x80;
}

// Under classicdark: no parallax, background or particles; objects black.
void ClassicDark(SceneBuilder& scene, platform::GraphicsDevice&) {
  Layers(scene, NoDevice());
  scene.world().ScreenEffects.classicDark = true;
  // Comes after Layers, which sets the particle layer to 3.
  scene.world().ParticleSettings.layer = 4;
}

TEST(WorldPass, DrawsTheRoomInItsOrder) {
  const struct {
    const char* golden;
    std::function<void(SceneBuilder&, platform::GraphicsDevice&)> build;
  } cases[] = {
      {"worldpass_layers", Layers},
      {"worldpass_overlays", Overlays},
      {"worldpass_classicdark", ClassicDark},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    platform::RecordingCanvas canvas;
    // Each case gets its own scene, as the builders rely on fixed slots and target numbers.
    SceneBuilder scene(canvas, 640, 480);
    c.build(scene, canvas);
    quenplay::RenderContext context(scene.world(), canvas);
    // Drops the lines logged while building, so the golden holds the pass alone.
    canvas.ClearLines();
    quenplay::DrawWorldPass(context);
    rendertest::ExpectGolden(c.golden, canvas.Text());
  }
}

TEST(WorldPass, DrawsNothingWhileNoRoomIsShown) {
  platform::RecordingCanvas canvas;
  SceneBuilder scene(canvas, 640, 480);
  // The scene is filled with both layers and overlays, so an empty log is due to the fade state
  // and not to a lack of things to draw.
  Layers(scene);
  Overlays(scene, canvas);
  // Replaces the "voll" that the builder sets; it is the one thing that stops the pass here.
  scene.world().view.FadeState = "leer";
  quenplay::RenderContext context(scene.world(), canvas);
  canvas.ClearLines();
  quenplay::DrawWorldPass(context);
  EXPECT_EQ(canvas.Text(), "");
}

// An interface pass whose menu drawing leaves a single recognisable rectangle, so the log shows
// that the world pass handed over to it.
class FrozenMenu : public quenplay::InterfacePass {
 public:
  void DrawFromBuiltInMenu(quenplay::RenderContext& context) override {
    context.canvas().FillRect(0, 0, 1, 1, 0, 1);
  }
};

TEST(WorldPass, LeavesTheRoomToTheMenuOverAFrozenBackground) {
  platform::RecordingCanvas canvas;
  SceneBuilder scene(canvas, 640, 480);
  Layers(scene);
  scene.world().menu.BuiltInMenuOpen = true;
  scene.world().menu.MenuFrozenBackground = true;
  FrozenMenu menu;
  quenplay::RenderContext context(scene.world(), canvas);
  // The context holds a plain pointer, so the menu has to live until the draw is done.
  context.interfacePass = &menu;
  canvas.ClearLines();
  quenplay::DrawWorldPass(context);
  // Full equality, not a search: one line from the room would already fail the test.
  EXPECT_EQ(canvas.Text(), "fill-rect blend=1 rect=(0,0,1,1) colour=00000000\n");
}

}  // namespace
