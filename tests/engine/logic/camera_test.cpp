/*
 * Runs logic steps on a harness world and reads back how far rooms are scrolled and where the task
 * bar sits. In a step, a fully shown room first scrolls toward the target it already has, and then
 * the target is set from the player's position, so a new target takes effect one step later. A
 * fade-in differs: there the view jumps straight to the fresh target. Table rows each get their
 * own harness, so no scroll state carries over.
 */
#include "engine/logic/camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/logic/stagefixture.h"

namespace {

using namespace logictest;

// A room of 1600 x 800 shown with the player character "bob" at (x, y).
void WideRoom(StageHarness& h, float x, float y) {
  World& w = h.w();
  w.Rooms[1].width = 1600;
  w.Rooms[1].height = 800;
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 1, 1);
  w.RoomChars[bob].x = x;
  w.RoomChars[bob].y = y;
  w.view.FocusCharacter = "bob";
  w.view.FollowCamera = true;
  w.view.ScrollSpeed = 4;
}

// The view is 640 x 480, so targets are held between 0 and 1600 - 640 = 960 across, and 0 and 800
// - 480 = 320 down. At (1590, 790) the raw values 1270 and 470 are both cut back; at (1500, 400)
// only x is, while y stays 400 - 240 - 80 = 80.
TEST(Camera, TheTargetKeepsThePlayerInViewWithinTheRoom) {
  const struct {
    const char* what;
    float x, y;
    IntPoint target;
  } cases[] = {
      {"top left corner", 10, 10, {0, 0}},
      {"middle", 800, 500, {480, 180}},  // 800 - 320, 500 - 240 - 4 x 20
      {"bottom right corner", 1590, 790, {960, 320}},
      {"right edge, half way down", 1500, 400, {960, 80}},
  };
  for (const auto& c : cases) {
    StageHarness h;
    WideRoom(h, c.x, c.y);
    h.Run();
    const Rroom& hall = h.read().Rooms[1];
    EXPECT_EQ((IntPoint{hall.targetScrollX, hall.targetScrollY}), c.target) << c.what;
  }
}

TEST(Camera, TheViewScrollsAtScrollSpeedAndFollowsToTheEdge) {
  StageHarness h;
  WideRoom(h, 1590, 790);
  World& w = h.w();
  h.Run();  // the target is set after this step's scroll
  EXPECT_EQ(w.Rooms[1].scrollX, 0);
  std::vector<int> xs;
  for (int i = 0; i < 3; ++i) {
    h.Run();
    xs.push_back(w.Rooms[1].scrollX);
  }
  EXPECT_EQ(xs, (std::vector<int>{4, 8, 12}));
  EXPECT_EQ(w.Rooms[1].scrollY, 12);
  // The whole way takes 960 / 4 = 240 steps across and 320 / 4 = 80 down, so 300 more reach both
  // edges.
  h.Run(300);
  EXPECT_EQ(w.Rooms[1].scrollX, 960);
  EXPECT_EQ(w.Rooms[1].scrollY, 320);
  // Within one step of the target it snaps.
  w.Rooms[1].scrollX = 958;
  // Two pixels are left, fewer than the speed of 4, so a plain step would overshoot to 962.
  h.Run();
  EXPECT_EQ(w.Rooms[1].scrollX, 960);
}

TEST(Camera, WhenTheViewMovesAndWhenItJumps) {
  const struct {
    const char* what;
    std::string fade;
    bool cutscene;
    bool skipping;
    int scrollX;  // from 0 toward 100 at speed 4
  } cases[] = {
      {"shown: scrolls", "voll", false, false, 4},
      {"screen empty: stands", "leer", false, false, 0},
      {"fading out: stands", "fadeout", false, false, 0},
      {"fading in: jumps to the player's target", "fadein", false, false, 960},
      {"cutscene: scrolls, no follow", "voll", true, false, 4},
      {"skipping a cutscene: jumps", "voll", true, true, 100},
  };
  for (const auto& c : cases) {
    StageHarness h;
    WideRoom(h, 1590, 790);
    World& w = h.w();
    // Differs from the 960 that following the player would set, so a jump shows which target was
    // used: 100 is this one, 960 a fresh one.
    w.Rooms[1].targetScrollX = 100;
    w.view.FadeState = c.fade;
    w.view.FadeLevel = c.fade == "fadein" ? 100 : 255;
    w.view.FadeStyle = 1;
    w.CutMode.running = c.cutscene;
    w.CutMode.skipping = c.skipping;
    h.Run();
    EXPECT_EQ(w.Rooms[1].scrollX, c.scrollX) << c.what;
  }
}

TEST(Camera, TheSubRoomTaskBarAndAnywhereRoomsScrollToo) {
  StageHarness h;
  World& w = h.w();
  w.RoomCount = 4;
  for (int r = 2; r <= 4; ++r) {
    w.Rooms[r].name = "room" + std::to_string(r);
    w.Rooms[r].scrollX = -1;  // jump
    w.Rooms[r].targetScrollX = 30;
    w.Rooms[r].targetScrollY = 7;
  }
  w.view.SubRoom = 2;
  w.view.SubroomShown = true;
  w.view.TaskbarRoom = 3;
  w.view.AnywhereRoom = 4;
  // At speed 2 an ordinary step could not reach 30 or 7, so those values prove a jump. The -1 in
  // scrollX makes scrollY jump as well.
  w.view.ScrollSpeed = 2;
  h.Run();
  EXPECT_EQ(w.Rooms[2].scrollX, 30);
  EXPECT_EQ(w.Rooms[3].scrollX, -1) << "no task bar in this game";
  EXPECT_EQ(w.Rooms[4].scrollY, 7);
}

// A bar that is not shown sinks by height minus peek, 50 - 15 = 35, and a shown one returns to 0.
// The last step is cut short, as from 30 to 35 or from 5 to 0, and the bar then rests.
// TaskbarSlide is the inset with a sign, negative at the top edge.
TEST(TaskbarSlide, JumpsOrSlidesTenPixelsAStep) {
  const struct {
    const char* what;
    int popup;
    bool top;
    bool shown;
    int inset;
    std::vector<int> slides;
  } cases[] = {
      {"lowering, sliding", 2, false, false, 0, {10, 20, 30, 35, 35}},
      {"raising, sliding", 2, false, true, 35, {25, 15, 5, 0, 0}},
      {"at the top edge", 2, true, false, 0, {-10, -20, -30, -35, -35}},
      {"jumping", 1, false, false, 0, {35, 35}},
      {"popup 0 stays", 0, false, false, 12, {12, 12}},
  };
  for (const auto& c : cases) {
    StageHarness h;
    World& w = h.w();
    w.game.TaskbarOn = true;
    w.game.TaskbarHeight = 50;
    w.game.TaskbarPeek = 15;
    w.game.TaskbarPopup = c.popup;
    w.game.TaskbarTop = c.top;
    w.view.TaskbarShown = c.shown;
    w.view.TaskbarInset = c.inset;
    std::vector<int> slides;
    for (std::size_t i = 0; i < c.slides.size(); ++i) {
      h.Run();
      slides.push_back(w.view.TaskbarSlide);
    }
    EXPECT_EQ(slides, c.slides) << c.what;
  }
}

}  // namespace
