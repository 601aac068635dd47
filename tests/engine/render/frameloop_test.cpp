/*
 * Drives the frame loop over a recording canvas and a hand-set clock, and checks what it draws, in
 * which order, and how many logic steps it runs. Frames wires canvas, scene, clock, timer and loop
 * together; a test changes the world, calls Run, then reads the recorded lines or the step
 * counters. The table test clears the lines after its warm-up frames and compares the rest with a
 * golden, while the other tests count chosen lines or steps.
 */
#include "engine/render/frameloop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/rendertargets.h"
#include "platform/canvas/recordingcanvas.h"
#include "tests/engine/render/scenebuilder.h"

namespace {

using quenplay::TargetGroup;
using quenplay::World;
using rendertest::SceneBuilder;

class FakeClock : public platform::Clock {
 public:
  double Seconds() const override { return now; }
  double now = 0;
};

// Marks where the interface pass is drawn.
class MarkerInterface : public quenplay::InterfacePass {
 public:
  void Draw(quenplay::RenderContext& context) override {
    context.canvas().FillRect(1, 2, 3, 4, 0x11223344, platform::kBlendOpaque);
  }
};

// A running game: one room with a background and one placed character, the frame loop over a
// recording canvas and a clock that advances one logic step per frame.
class Frames {
 public:
  // Members are built in the order they are declared, which is why canvas comes before scene,
  // clock before timer, and loop after all of them: each is built from earlier ones.
  explicit Frames(int width = 640, int height = 480)
      : scene(canvas, width, height), timer(clock), loop(scene.world(), canvas, timer) {
    const int room = scene.AddRoom("hall", width, height);
    scene.world().Rooms[room].background = "hall";
    scene.AddImage("hall", width, height);
    scene.AddImage("\"ann", 40, 80, true);
    const int ann = scene.AddCharacter("ann", "ann", 40, 80, 20, 80);
    scene.PlaceCharacter("ann", ann, room, 300, 400);
    loop.SetInterfacePass(&marker);
    // The lambda holds this, so a Frames must stay where it was built; a copy or move would leave
    // the loop calling into the old object.
    loop.SetLogicStep([this] {
      ++steps;
      // The steps of a frame run after its render and before its flip.
      stepsAfterRender += canvas.Lines().empty() || canvas.Lines().back() == "end-render" ? 1 : 0;
    });
  }
  World& world() { return scene.world(); }
  // Time moves before the loop is called, so even the first frame finds 0.02 seconds to spend.
  // Steps per frame are TimerSpeed times 0.02: a speed of 100 gives 2, a speed of 10000 gives 200.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock.now += 0.02;
      loop.PowertimerTimer();
    }
  }

  platform::RecordingCanvas canvas;
  SceneBuilder scene;
  FakeClock clock;
  platform::FrameTimer timer;
  quenplay::FrameLoop loop;
  MarkerInterface marker;
  int steps = 0;
  // Equals steps when each logic step found the canvas empty or ending in end-render; a step run
  // after the flip, or in the middle of the render, leaves it behind.
  int stepsAfterRender = 0;
};

using Setup = std::function<void(Frames&)>;

void PostOn(Frames& f) { f.world().ScreenEffects.postProcessing = true; }

// Warm-up matters because the loop shows the world directly for the first three frames with
// post-processing on; a warmup of 4 makes the recorded frame the fifth, which goes through the
// scene target.
const struct FrameCase {
  const char* golden;
  int warmup;  // frames run before the recorded ones
  Setup setup;
  int width = 640;
  int height = 480;
  int recorded = 1;
} kFrameCases[] = {
    {"frames_warmup", 0, PostOn, 640, 480, 4},
    {"frames_zoom_offsets", 4,
     [](Frames& f) {
       PostOn(f);
       quenplay::ScreenEffects& fx = f.world().ScreenEffects;
       fx.zoomPercent = 150;
       fx.zoomX = 100;
       fx.zoomY = 50;
       // Gives entries 1 to 4 the offsets (1,2), (3,4), (5,6) and (7,8); no two numbers are equal,
       // so a swapped entry or axis changes the golden.
       for (int k = 1; k <= 4; ++k) fx.quadOffsets[k] = {2 * k - 1, 2 * k};
       fx.quadSettled = false;
     }},
    {"frames_bloom_flip_mirror", 4,
     [](Frames& f) {
       PostOn(f);
       quenplay::ScreenEffects& fx = f.world().ScreenEffects;
       fx.flip = fx.mirror = true;
       fx.bloom = true;
       fx.bloomKind = 1;
       fx.bloomStrength = 17u << 24;
       fx.bloomLevel = 0.5;
     }},
    {"frames_hell_flip", 4,
     [](Frames& f) {
       PostOn(f);
       quenplay::ScreenEffects& fx = f.world().ScreenEffects;
       fx.flip = true;
       fx.bloom = true;
       fx.bloomKind = 4;
       fx.bloomStrength = 50u << 24;
       fx.bloomLevel = 1.0;
     }},
    {"frames_heat", 4,
     [](Frames& f) {
       PostOn(f);
       quenplay::ScreenEffects& fx = f.world().ScreenEffects;
       fx.heat = true;
       fx.heatRows = 480;
       // Rows are indexed up to and including 480, hence 481 entries. Rows 0 to 99 keep band 0,
       // 100 to 299 get band 1 and 300 to 480 band 2, so the golden crosses two band borders.
       fx.heatRowBands.assign(481, 0);
       for (int row = 100; row < 300; ++row) fx.heatRowBands[static_cast<std::size_t>(row)] = 1;
       for (int row = 300; row <= 480; ++row) fx.heatRowBands[static_cast<std::size_t>(row)] = 2;
       quenplay::MakeTargetsForEffect(f.world(), f.canvas, "heat");
     }},
    {"frames_underwater", 4,
     [](Frames& f) {
       PostOn(f);
       f.world().ScreenEffects.underwater = true;
       f.world().ScreenEffects.underwaterPhase = 10;
       quenplay::MakeTargetsForEffect(f.world(), f.canvas, "underwater");
     }},
    {"frames_pixelate", 4,
     [](Frames& f) {
       PostOn(f);
       f.world().ScreenEffects.pixelate = true;
       f.world().ScreenEffects.pixelateLevel = 2;
       f.world().targets.CanvasAntialias = false;
       quenplay::MakeTargetsForEffect(f.world(), f.canvas, "pixelate");
     }},
    {"frames_motionblur", 4,
     [](Frames& f) {
       PostOn(f);
       quenplay::ScreenEffects& fx = f.world().ScreenEffects;
       fx.motionBlur = true;
       fx.motionAlpha = 30u << 24;
       fx.motionSlot = 3;
       fx.motionCount = 20;
       fx.motionCapture = true;
       fx.quadSettled = false;
       fx.quadOffsets[2] = {4, 0};
       for (int slot = 1; slot <= 5; ++slot) fx.motionQuads[slot][1] = {slot, 0};
       quenplay::MakeTargetsForEffect(f.world(), f.canvas, "motionblur");
     }},
    {"frames_classicdark", 4,
     [](Frames& f) {
       PostOn(f);
       f.world().ScreenEffects.classicDark = true;
     }},
    {"frames_320", 4, PostOn, 320, 240},
    {"frames_mirrors", 0,
     [](Frames& f) {
       World& w = f.world();
       quenplay::Rroom& room = w.Rooms[w.view.CurrentRoom];
       room.scrollX = 5;
       const struct {
         bool active;
         int style;
         int line;
       } shapes[] = {{true, 0, 0}, {true, 1, 20}, {false, 1, 30}};
       for (int i = 1; i <= 3; ++i) {
         quenplay::Rfxshape& s = room.fxShapes[i];
         s.active = shapes[i - 1].active;
         s.style = shapes[i - 1].style;
         s.mirrorLine = shapes[i - 1].line;
         s.strength = 0x80;
         s.offsetY = -6;
         // Corners run clockwise from the top left; shape 2 spans x 20 to 120 and y 300 to 470.
         s.corners[1] = {10 * i, 300};
         s.corners[2] = {10 * i + 100, 300};
         s.corners[3] = {10 * i + 100, 470};
         s.corners[4] = {10 * i, 470};
       }
       quenplay::MakeTargets(w, f.canvas, TargetGroup::Mirrors);
     }},
    {"frames_room_hidden", 4,
     [](Frames& f) {
       PostOn(f);
       f.world().view.FadeState = "leer";
     }},
    {"frames_shake", 0, [](Frames& f) { f.world().view.ShakeY = 4; }},
};

TEST(FrameLoop, DrawsEachFrameInItsOrder) {
  for (const FrameCase& c : kFrameCases) {
    SCOPED_TRACE(c.golden);
    Frames f(c.width, c.height);
    c.setup(f);
    f.Run(c.warmup);
    // Drops the lines from set-up and warm-up, so the golden holds the recorded frames alone.
    f.canvas.ClearLines();
    f.Run(c.recorded);
    rendertest::ExpectGolden(c.golden, f.canvas.Text());
    EXPECT_EQ(f.steps, f.stepsAfterRender);
  }
}

TEST(FrameLoop, WarmUpShowsTheWorldDirectlyForThreeFrames) {
  Frames f;
  PostOn(f);
  const platform::TextureId background = f.world().ImagePool[2].tiles[1];
  const std::string directBackground = "quad tex=" + std::to_string(background) + " ";
  for (int frame = 1; frame <= 5; ++frame) {
    f.canvas.ClearLines();
    f.Run(1);
    // Inside the device render: the world pass drawn directly, or the scene target shown.
    bool inRender = false;
    int direct = 0;
    int scene = 0;
    for (const std::string& line : f.canvas.Lines()) {
      if (line.rfind("render clear", 0) == 0) inRender = true;
      if (line == "end-render") inRender = false;
      if (!inRender) continue;
      if (line.rfind(directBackground, 0) == 0) ++direct;
      if (line.find("pts=(0,0)(1024,0)(1024,512)(0,512)") != std::string::npos) ++scene;
    }
    EXPECT_EQ(direct, frame <= 3 ? 1 : 0) << "frame " << frame;
    EXPECT_EQ(scene, frame <= 3 ? 0 : 1) << "frame " << frame;
    // Parity flips once per frame: 1, 0, 1, 0, 1.
    EXPECT_EQ(f.world().targets.SceneParity, frame % 2);
  }
}

TEST(FrameLoop, SkippingACutsceneRendersAndFlipsNothingButRunsFastLogic) {
  Frames f;
  quenplay::World& w = f.world();
  w.CutMode.running = true;
  w.CutMode.skipping = true;
  w.step.TimerSpeed = 10000;
  // At 10000 steps a second each 0.02 second frame owes 200 steps, 400 over two frames; the cap is
  // raised so that it does not cut them.
  f.timer.SetMaxSteps(1000);
  f.Run(2);
  for (const std::string& line : f.canvas.Lines()) {
    EXPECT_NE(line.rfind("render clear", 0), 0u) << line;
    EXPECT_NE(line, "flip");
  }
  EXPECT_EQ(f.steps, 400);
  EXPECT_EQ(w.targets.SceneParity, 0);  // toggled twice
}

TEST(FrameLoop, MovieWaitRunsOnlyTheLogic) {
  Frames f;
  f.world().script.MovieWait = true;
  f.canvas.ClearLines();
  f.Run(3);
  EXPECT_TRUE(f.canvas.Lines().empty());
  EXPECT_EQ(f.steps, 3);
  // Three toggles would leave 1, so 0 shows that the wait does not toggle it, unlike skipping a
  // cutscene.
  EXPECT_EQ(f.world().targets.SceneParity, 0);
}

TEST(FrameLoop, MotionBlurShowsItsHistoryFromTheEleventhStep) {
  for (const int count : {10, 11}) {
    Frames f;
    PostOn(f);
    quenplay::ScreenEffects& fx = f.world().ScreenEffects;
    fx.motionBlur = true;
    fx.motionSlot = 1;
    fx.motionCount = count;
    quenplay::MakeTargetsForEffect(f.world(), f.canvas, "motionblur");
    f.Run(4);
    f.canvas.ClearLines();
    f.Run(1);
    int pictures = 0;
    for (const std::string& line : f.canvas.Lines()) {
      // Adds 1 for each textured quad reaching (1024,512): one for the plain scene, five when the
      // history is shown.
      pictures += line.rfind("quad ", 0) == 0 && line.find("(1024,512)") != std::string::npos;
    }
    EXPECT_EQ(pictures, count > 10 ? 5 : 1) << "count " << count;
  }
}

TEST(FrameLoop, LogicRunsAtTheSpeedTheStepsSet) {
  Frames f;
  f.loop.SetLogicStep([&f] {
    ++f.steps;
    f.world().step.TimerSpeed = 100;  // applies from the next frame on
  });
  f.Run(3);
  // Frame 1 still runs at the default speed and gives 1 step; frames 2 and 3 at speed 100 give 100
  // * 0.02 = 2 each, 5 in all.
  EXPECT_EQ(f.steps, 1 + 2 + 2);
}

}  // namespace
