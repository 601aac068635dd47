/*
 * Checks the upkeep done for the interface in a step: fades of the sub-room, coin, menu and text
 * panel layers, expansion and fading of text slots, and key countdowns. A layer's fade level moves
 * by one a step towards shown or hidden, and alpha and colour are worked out from it. A layer is
 * really closed only when its level is at 0, by a script command or by clearing its flag. The fade
 * tests run whole Harness steps, while the text and key tests call their functions directly.
 */
#include "engine/logic/interfaceupkeep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/logic/logicfixture.h"

namespace {

using namespace logictest;

TEST(InterfaceFades, OpenAndCloseSubroom) {
  Harness h;
  World& w = *h.world;
  w.view.SubroomShown = true;
  // The values are shown, level, number of fade steps, alpha and colour: opening from level 0 over
  // four steps.
  w.view.SubroomFade = InterfaceFade{true, 0, 4, 0, 0};
  std::vector<int> alphas;
  for (int i = 0; i < 5; ++i) {
    h.Run();
    alphas.push_back(w.view.SubroomFade.alpha);
  }
  // round(255 / 4 x level), halves to even: 63.75, 127.5, 191.25, 255.
  EXPECT_EQ(alphas, (std::vector<int>{64, 128, 191, 255, 255}));
  // Alpha is the top byte of the colour, over a white tint. The closed layer below keeps the white
  // with alpha 0.
  EXPECT_EQ(w.view.SubroomFade.colour, 0xFFFFFFFFU);

  w.view.SubroomFade.shown = false;  // return() starts the closing fade
  h.Run(4);
  EXPECT_EQ(w.view.SubroomFade.level, 0);
  EXPECT_TRUE(h.script.commands.empty());
  EXPECT_EQ(w.view.SubroomFade.colour, 0x00FFFFFFU);
  // The closing command comes one step after level 0 was reached.
  h.Run();
  EXPECT_EQ(h.script.commands, std::vector<std::string>{"realreturn"});
}

TEST(InterfaceFades, EachLayer) {
  const struct {
    const char* what;
    // A member pointer lets one loop body work on the fade of whichever layer the case names.
    InterfaceFade ViewState::*fade;
    bool textScene;
  } layers[] = {
      {"coin", &ViewState::CoinFade, false},
      {"menu", &ViewState::MenuFade, false},
      {"panel", &ViewState::PanelFade, true},
  };
  for (const auto& layer : layers) {
    Harness h;
    World& w = *h.world;
    // The layers are all opened together, so a case differs in its fade and in whether a text
    // scene is active.
    w.view.CoinShown = true;
    w.menu.BuiltInMenuOpen = true;
    w.TextMode.active = layer.textScene;
    w.view.PanelClosing = true;
    InterfaceFade& fade = w.view.*layer.fade;
    fade = InterfaceFade{false, 2, 2, 0, 0};
    h.Run();
    EXPECT_EQ(fade.level, 1) << layer.what;
    const bool white = layer.fade == &ViewState::CoinFade;
    // Level 1 of 2 is 127.5, rounded to 128. The coin layer is tinted white, the menu and the
    // panel black.
    EXPECT_EQ(fade.colour, (128U << 24) | (white ? 0xFFFFFFU : 0U)) << layer.what;
    // One step reaches level 0 and the second must not take it below.
    h.Run(2);
    EXPECT_EQ(fade.level, 0) << layer.what;
  }
  // The closing of each layer at level 0.
  Harness coin;
  coin.world->view.CoinShown = true;
  coin.Run();
  EXPECT_EQ(coin.script.commands, std::vector<std::string>{"realcoinreturn"});
  Harness menu;
  menu.world->menu.BuiltInMenuOpen = true;
  menu.Run();
  EXPECT_FALSE(menu.read().menu.BuiltInMenuOpen);
  Harness panel;
  panel.world->TextMode.active = true;
  panel.world->view.PanelClosing = true;
  // From level 2 the first step gives 1 and the second 0. The panel ends in that same step, unlike
  // the sub-room, which waits for one more.
  panel.world->view.PanelFade = InterfaceFade{false, 2, 5, 0, 0};
  panel.Run();
  EXPECT_TRUE(panel.read().TextMode.active);
  panel.Run();  // level 0 in this step: the scene ends at once
  EXPECT_FALSE(panel.read().TextMode.active);
  EXPECT_FALSE(panel.read().view.PanelClosing);
}

TEST(InterfaceFades, NoFramesShowsAndHidesAtOnce) {
  Harness h;
  World& w = *h.world;
  // With a fade length of 0 there is no level to count, so a single step gives full alpha, and
  // after hiding a single step closes the menu.
  w.view.MenuFade = InterfaceFade{true, 0, 0, 0, 0};
  w.menu.BuiltInMenuOpen = true;
  h.Run();
  EXPECT_EQ(w.view.MenuFade.alpha, 255);
  EXPECT_EQ(w.view.MenuFade.colour, 0xFF000000U);
  EXPECT_TRUE(w.menu.BuiltInMenuOpen);
  w.view.MenuFade.shown = false;
  h.Run();
  EXPECT_FALSE(w.menu.BuiltInMenuOpen);
}

TEST(TextSlots, ExpansionIsSpreadOverTwoSteps) {
  class Upper final : public RecordingStepScripts {
   public:
    // The brackets show which slots have been through the expansion, and how often.
    std::string ExpandText(std::string_view text) override { return "<" + std::string(text) + ">"; }
  };
  auto world = MakeWorld();
  World& w = *world;
  Upper script;
  // Slots 3 and 700 lie on either side of the cursor's stop at 501, so each call expands one of
  // them. The second call sets the cursor back to 1 for the next round.
  w.TextLines[3].source = "a";
  w.TextLines[700].source = "b";
  w.EnterText.active = true;
  w.EnterText.templateText = "name: [x]";
  ExpandTextSlots(w, script);
  EXPECT_EQ(w.TextLines[3].shown, "<a>");
  EXPECT_EQ(w.TextLines[700].shown, "");
  EXPECT_EQ(w.EnterText.shown, "<name: [x]>");
  EXPECT_EQ(w.step.TextExpandCursor, 501);
  ExpandTextSlots(w, script);
  EXPECT_EQ(w.TextLines[700].shown, "<b>");
  EXPECT_EQ(w.step.TextExpandCursor, 1);
}

TEST(TextSlots, FadeInAndOut) {
  auto world = MakeWorld();
  World& w = *world;
  w.Fonts[2].fadeFrames = 4;
  RTextline& text = w.TextLines[5];
  text.active = true;
  text.font = 2;
  std::vector<int> alphas;
  for (int i = 0; i < 5; ++i) {
    FadeTextSlots(w);
    alphas.push_back(text.alpha);
  }
  EXPECT_EQ(alphas, (std::vector<int>{64, 128, 191, 255, 255}));
  text.hiding = true;
  alphas.clear();
  for (int i = 0; i < 5; ++i) {
    FadeTextSlots(w);
    // -1 stands for a slot that has been switched off. Alpha 0 is reached one step before that, so
    // the two have to be told apart.
    alphas.push_back(text.active ? text.alpha : -1);
  }
  EXPECT_EQ(alphas, (std::vector<int>{191, 128, 64, 0, -1}));

  // Without a fade time a text shows at once and vanishes at once.
  RTextline& plain = w.TextLines[6];
  plain.active = true;
  plain.font = 3;
  FadeTextSlots(w);
  EXPECT_EQ(plain.alpha, 255);
  plain.hiding = true;
  FadeTextSlots(w);
  EXPECT_FALSE(plain.active);
}

TEST(KeyTable, CountdownsAndCounters) {
  auto world = MakeWorld();
  World& w = *world;
  // The values are pressed, down and count. The count goes 2, 1, 0, -1 and rests at -1, the idle
  // value; pressed is cleared by then, while down is left as it was.
  w.KeyTable[65] = KeyState{1, 1, 2};
  w.KeyTable[66] = KeyState{1, 0, -1};  // idle entries keep their latch
  w.MouseCursors.wheelUp = 1;
  w.MouseCursors.wheelDown = 0;
  w.step.SpeechSkipPause = 2;
  std::vector<int> counts;
  for (int i = 0; i < 4; ++i) {
    CountDownKeys(w);
    counts.push_back(w.KeyTable[65].count);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 0, -1, -1}));
  EXPECT_EQ(w.KeyTable[65].pressed, 0);
  EXPECT_EQ(w.KeyTable[65].down, 1);
  EXPECT_EQ(w.KeyTable[66].pressed, 1);
  // These counters stop at 0, unlike the key count: four calls take 1 and 2 to 0 and leave 0
  // alone.
  EXPECT_EQ(w.MouseCursors.wheelUp, 0);
  EXPECT_EQ(w.MouseCursors.wheelDown, 0);
  EXPECT_EQ(w.step.SpeechSkipPause, 0);
}

}  // namespace
