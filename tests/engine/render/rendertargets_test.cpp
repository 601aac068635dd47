/*
 * Checks how large the off-screen targets are, when they are made and what is first drawn into
 * them. Targets are numbered from 0 in the order of creation, and the world keeps the first number
 * of a group, so the expected numbers depend on the order in which groups are requested. A group
 * that already exists is not made again, which is why some tests share one canvas between cases
 * and others start afresh. Most checks read the recording canvas; the start-up test uses a device
 * that merely counts.
 */
#include "engine/render/rendertargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/recordingcanvas.h"
#include "tests/engine/render/scenebuilder.h"
#include "tests/support/quietdevices.h"

namespace {

using quenplay::TargetGroup;

TEST(RenderTargets, ScreenAndSceneSizesFollowTheGameSize) {
  // Both texture and quad sizes go up to the next power of two, the texture from the game size and
  // the quad from the screen size. A game of 320 x 200 is shown doubled at 640 x 400, so its
  // texture is 512 x 256 and its quad 1024 x 512. A size that is already a power of two, such as
  // 1024, stays.
  const struct {
    int w, h, screenW, screenH, texW, texH, quadW, quadH;
  } cases[] = {
      {320, 200, 640, 400, 512, 256, 1024, 512},      {320, 240, 640, 480, 512, 256, 1024, 512},
      {640, 480, 640, 480, 1024, 512, 1024, 512},     {800, 600, 800, 600, 1024, 1024, 1024, 1024},
      {1024, 768, 1024, 768, 1024, 1024, 1024, 1024},
  };
  for (const auto& c : cases) {
    quenplay::GameSettings game;
    quenplay::RenderTargets t;
    game.GameWidth = c.w;
    game.GameHeight = c.h;
    quenplay::SetScreenSizes(game, t);
    EXPECT_EQ(game.ScreenWidth, c.screenW) << c.w << "x" << c.h;
    EXPECT_EQ(game.ScreenHeight, c.screenH) << c.w << "x" << c.h;
    EXPECT_EQ(t.SceneTexWidth, c.texW) << c.w << "x" << c.h;
    EXPECT_EQ(t.SceneTexHeight, c.texH) << c.w << "x" << c.h;
    EXPECT_EQ(t.SceneQuadWidth, c.quadW) << c.w << "x" << c.h;
    EXPECT_EQ(t.SceneQuadHeight, c.quadH) << c.w << "x" << c.h;
  }
}

// Lists the targets made since the last ClearLines, each cut to begin at "size=". A make-target
// line without that text would make substr throw, as find would return npos.
std::vector<std::string> Made(const platform::RecordingCanvas& canvas) {
  std::vector<std::string> made;
  for (const std::string& line : canvas.Lines()) {
    if (line.rfind("make-target", 0) == 0) made.push_back(line.substr(line.find("size=")));
  }
  return made;
}

TEST(RenderTargets, EachGroupIsMadeOnceAtItsSize) {
  platform::RecordingCanvas canvas;
  rendertest::SceneBuilder scene(canvas, 640, 480);  // scene size 1024 x 512
  quenplay::World& w = scene.world();
  const auto scene2 = std::vector<std::string>(2, "size=1024x512 tex=0");
  // The order of the cases matters, since they run on one world and canvas: FadeSnapshot brings
  // the scene pair along, so Scene after it has nothing left to make.
  const struct {
    TargetGroup group;
    std::vector<std::string> sizes;
  } cases[] = {
      {TargetGroup::Pixelate,
       {"size=512x256", "size=512x256", "size=256x128", "size=256x128", "size=128x64",
        "size=128x64"}},
      {TargetGroup::CopyA, std::vector<std::string>(4, "size=1024x512")},
      {TargetGroup::CopyB, std::vector<std::string>(4, "size=1024x512")},
      {TargetGroup::Motion, std::vector<std::string>(5, "size=512x256")},
      {TargetGroup::FadeSnapshot,
       std::vector<std::string>(3, "size=1024x512")},  // with the scene pair
      {TargetGroup::Scene, {}},                        // made with the snapshot
      {TargetGroup::Mirrors, std::vector<std::string>(5, "size=1024x512")},
  };
  for (const auto& c : cases) {
    canvas.ClearLines();
    quenplay::MakeTargets(w, canvas, c.group);
    std::vector<std::string> sizes;
    // Drops what follows the size, such as the texture number, which differs from target to
    // target.
    for (const std::string& m : Made(canvas)) sizes.push_back(m.substr(0, m.find(' ')));
    EXPECT_EQ(sizes, c.sizes) << static_cast<int>(c.group);
    // Clearing the log forgets the lines but not the targets, so a second request must stay
    // silent.
    canvas.ClearLines();
    quenplay::MakeTargets(w, canvas, c.group);
    EXPECT_TRUE(Made(canvas).empty()) << "made twice: " << static_cast<int>(c.group);
  }
  const quenplay::RenderTargets& t = w.targets;
  // The first numbers are running sums of the sizes above: 6 for Pixelate, then 4, 4 and 5, so the
  // scene pair starts at 19 and the snapshot is 21. The five mirror targets are the floor at 22,
  // the walls from 23 to 25 and the mask at 26.
  EXPECT_EQ(std::vector<int>({t.PixelateTargets[1], t.PixelateTargets[2], t.PixelateTargets[3],
                              t.CopyTargetsA, t.CopyTargetsB, t.MotionTargets, t.SceneTargets,
                              t.FadeSnapshotTarget, t.FloorMirrorTarget, t.WallMirrorTargets,
                              t.MaskTarget}),
            std::vector<int>({0, 2, 4, 6, 10, 14, 19, 21, 22, 23, 26}));
}

TEST(RenderTargets, AnEffectGetsItsTargetsAndTheScenePair) {
  // Each count with post-processing on includes 2 for the scene pair: bloom needs just those, heat
  // 4 more, motionblur 5, blur 6 and underwater 8.
  const struct {
    const char* effect;
    bool post;
    int made;
  } cases[] = {{"underwater", true, 10}, {"heat", true, 6},  {"blur", true, 8},
               {"motionblur", true, 7},  {"bloom", true, 2}, {"fog", false, 0}};
  for (const auto& c : cases) {
    // A new canvas and world per effect; otherwise the groups of earlier effects would exist
    // already and the counts would come out too low.
    platform::RecordingCanvas canvas;
    rendertest::SceneBuilder scene(canvas, 640, 480);
    scene.world().ScreenEffects.postProcessing = c.post;
    canvas.ClearLines();
    quenplay::MakeTargetsForEffect(scene.world(), canvas, c.effect);
    EXPECT_EQ(static_cast<int>(Made(canvas).size()), c.made) << c.effect;
  }
}

// Counts what start-up draws (a recorded log of 800 000 pixels would be slow to build).
class CountingDevice final : public testsupport::QuietCanvas {
 public:
  // The number returned is the position in sizes, so the test can look up a target's size by its
  // number.
  int MakeRenderTarget(int w, int h) override {
    sizes.push_back(std::to_string(w) + "x" + std::to_string(h));
    return static_cast<int>(sizes.size()) - 1;
  }
  // Shifted by one so that target 0 has a texture other than 0, the value returned for an unknown
  // number.
  platform::TextureId RenderTargetTexture(int i) const override {
    return i >= 0 && i < static_cast<int>(sizes.size()) ? static_cast<platform::TextureId>(i + 1)
                                                        : 0;
  }
  // Runs the callback at once, so that the lines and pixels drawn inside it are counted. The
  // background is logged in decimal.
  void RenderInto(int i, platform::Colour bg, bool clear,
                  const std::function<void()>& draw) override {
    renders.push_back(std::to_string(i) + (clear ? " clear " : " ") + std::to_string(bg));
    draw();
  }
  // Counts just horizontal lines that start in opaque black, the form of a scan line.
  void Line(float, float y1, float, float y2, platform::Colour c1, platform::Colour,
            platform::BlendCode) override {
    if (y1 == y2 && c1 == 0xFF000000) ++lines;
  }
  void PutPixel(int x, int y, platform::Colour c, platform::BlendCode) override {
    ++pixels;
    // Both ends count, which gives 257 positions a side, and the pixel must have alpha 0.
    if (x >= 0 && x <= 256 && y >= 0 && y <= 256 && platform::ColourAlpha(c) == 0) ++inRange;
    // Adds 1 when red, green and blue are equal, else 0.
    grey += platform::ColourRed(c) == platform::ColourGreen(c) &&
            platform::ColourRed(c) == platform::ColourBlue(c);
    maximum = std::max<int>(maximum, platform::ColourRed(c));
  }

  std::vector<std::string> sizes, renders;
  int pixels = 0, inRange = 0, grey = 0, lines = 0, maximum = 0;
};

TEST(RenderTargets, StartUpFillsTheNoiseAndScanLineTargetsOnce) {
  CountingDevice device;
  // Serves only the builder's set-up; what is measured goes to the counting device through the
  // context.
  platform::RecordingCanvas unused;
  rendertest::SceneBuilder scene(unused, 320, 240);
  // Has to be set before the start-up call, or the scene pair expected below would not be made.
  scene.world().ScreenEffects.postProcessing = true;
  quenplay::RenderContext context(scene.world(), device);
  quenplay::MakeStartupTargets(context);
  ASSERT_EQ(device.renders.size(), 13u);
  EXPECT_EQ(device.renders[0], "0 clear 0");
  EXPECT_EQ(device.renders[12], "12 clear 16777215");  // the scan lines on transparent white
  EXPECT_EQ(device.pixels, 12 * 257 * 257);
  EXPECT_EQ(device.inRange, device.pixels);
  EXPECT_GE(device.grey, 6 * 257 * 257);  // the grey ones, and colour pixels that happen to be
  EXPECT_EQ(device.maximum, 254);
  // (257 - 2) / 3 + 1 = 86 lines.
  EXPECT_EQ(device.lines, 86);          // rows 2, 5, .. 257
  ASSERT_EQ(device.sizes.size(), 15u);  // and the scene pair: post-processing is on from the start
  EXPECT_EQ(device.sizes[0], "256x256");
  EXPECT_EQ(device.sizes[13], "512x256");
  // Twelve noise targets and the scan lines take 0 to 12, so the pair begins at 13, at the 512 x
  // 256 scene size of a 320 x 240 game.
  EXPECT_EQ(scene.world().targets.SceneTargets, 13);
}

TEST(RenderTargets, FadeSnapshotCopiesTheShownSceneOnceReadyElseDrawsTheWorld) {
  for (const bool ready : {false, true}) {
    platform::RecordingCanvas canvas;
    rendertest::SceneBuilder scene(canvas, 640, 480);
    quenplay::World& w = scene.world();
    w.Rooms[scene.AddRoom("hall", 640, 480)].background = "hall";
    scene.AddImage("hall", 640, 480);
    w.ScreenEffects.postProcessing = ready;
    w.ScreenEffects.postReady = ready;
    quenplay::RenderContext context(w, canvas);
    canvas.ClearLines();
    quenplay::CaptureFadeSnapshot(context);
    EXPECT_TRUE(w.view.FadeSnapshotReady);
    // The test makes no targets itself: the capture makes the scene pair as 0 and 1 and the
    // snapshot as 2, whether the scene is ready or not.
    EXPECT_EQ(w.targets.FadeSnapshotTarget, 2);
    const std::string text = canvas.Text();
    EXPECT_NE(text.find("render-into index=2 clear=1"), std::string::npos);
    // A copy of the shown scene member (texture of target 0) or the room's background.
    EXPECT_EQ(text.find("quad tex=" + std::to_string(canvas.RenderTargetTexture(0)) +
                        " blend=1 pts=(0,0)(1024,0)(1024,512)(0,512)") != std::string::npos,
              ready);
    EXPECT_EQ(text.find("clip (0,0)-(640,480)") != std::string::npos, !ready);
  }
}

}  // namespace
