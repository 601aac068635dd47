// The text slots and the text prompt as the interface pass draws them.
#include "engine/render/textlinedraw.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/interfacepass.h"
#include "platform/canvas/recordingcanvas.h"
#include "tests/engine/render/scenebuilder.h"

namespace {

using quenplay::RTextline;
using quenplay::World;
using rendertest::SceneBuilder;

RTextline& Text(World& w, int n, int layer, const char* shown, float x, float y) {
  RTextline& t = w.TextLines[n];
  t.layer = layer;
  t.shown = shown;
  t.source = shown;
  t.active = true;
  t.alpha = 255;
  t.x = x;
  t.y = y;
  return t;
}

// Font 1: 8 x 10 cells, 8 pixels a character; font 2: 6 x 12 cells, 6 pixels.
void Fonts(SceneBuilder& scene) {
  scene.AddFont(1, 8, 10, 8);
  scene.AddFont(2, 6, 12, 6);
}

// Screen texts in their fonts, colours, alphas and alignments; slots that are hidden, empty or
// bound elsewhere draw nothing; then the open prompt with its caret.
TEST(TextLineDraw, InterfacePassDrawsScreenTextsAndThePrompt) {
  platform::RecordingCanvas canvas;
  SceneBuilder scene(canvas, 640, 480);
  Fonts(scene);
  World& w = scene.world();
  Text(w, 1, 0, "Ab", 10, 20).color = 0x112233;
  w.TextLines[1].alpha = 128;
  RTextline& right = Text(w, 2, 0, "Cd", 100, 30);
  right.font = 2;
  right.align = 2;
  Text(w, 3, 0, "hidden", 0, 0).active = false;
  Text(w, 4, 0, "", 0, 0);
  Text(w, 5, 1, "room", 0, 0).room = "hall";
  Text(w, 6, 3, "anywhere", 0, 0);
  Text(w, 7, 0, "x", 200, 40.5F).color = 0x1FF0000;  // packed over: the colour keeps 24 bits
  w.TextLines[7].align = 1;
  quenplay::Entertextstuff& prompt = w.EnterText;
  prompt.active = true;
  prompt.shown = "Name: Zo";
  prompt.bracketPos = 6;
  prompt.caret = 1;
  prompt.x = 5;
  prompt.y = 200;
  prompt.font = 1;
  prompt.color = 0x00FF00;
  w.step.StepCounter = 3;
  canvas.ClearLines();
  quenplay::RenderContext context(w, canvas);
  quenplay::GameInterfacePass pass;
  pass.Draw(context);
  rendertest::ExpectGolden("interface_texts", canvas.Text());
}

TEST(TextLineDraw, PromptCaretBlinksWithTheStepCounter) {
  const struct {
    int counter;
    bool caret;
  } cases[] = {{0, true}, {13, true}, {14, false}, {25, false}, {26, true},
               {37, true}, {38, false}, {49, false}};
  for (const auto& c : cases) {
    platform::RecordingCanvas canvas;
    SceneBuilder scene(canvas, 640, 480);
    Fonts(scene);
    World& w = scene.world();
    w.EnterText.active = true;
    w.EnterText.shown = "Hi";
    w.EnterText.caret = 9;  // past the text: the caret stands after it
    w.step.StepCounter = c.counter;
    canvas.ClearLines();
    quenplay::RenderContext context(w, canvas);
    quenplay::DrawTextEntry(context);
    ASSERT_EQ(canvas.Lines().size(), c.caret ? 3u : 2u) << c.counter;
    if (c.caret) {
      EXPECT_NE(canvas.Lines()[2].find("pts=(16,0)"), std::string::npos) << canvas.Lines()[2];
    }
  }
}

TEST(TextLineDraw, BoundTextsOfALayerMoveWithTheirRoom) {
  platform::RecordingCanvas canvas;
  SceneBuilder scene(canvas, 640, 480);
  Fonts(scene);
  World& w = scene.world();
  Text(w, 1, 4, "T", 10, 5);
  Text(w, 2, 1, "K", 20, 6).room = "kitchen";
  Text(w, 3, 1, "H", 30, 7).room = "hall";
  Text(w, 4, 0, "S", 40, 8);
  const struct {
    int layer;
    const char* room;
    const char* want;  // the first quad's corner and colour
  } cases[] = {
      {4, "", "pts=(13,409)(21,409)(21,419)(13,419) colour=40ffffff"},
      {1, "kitchen", "pts=(23,410)(31,410)(31,420)(23,420) colour=40ffffff"},
  };
  for (const auto& c : cases) {
    canvas.ClearLines();
    quenplay::RenderContext context(w, canvas);
    quenplay::DrawBoundTexts(context, c.layer, c.room, 3, 404, 64);
    ASSERT_EQ(canvas.Lines().size(), 1u) << c.layer;
    EXPECT_NE(canvas.Lines()[0].find(c.want), std::string::npos) << canvas.Lines()[0];
  }
}

}  // namespace
