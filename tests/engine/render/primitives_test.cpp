/*
 * Checks single drawing helpers for text, characters, room objects, particles and the inventory by
 * the quads they leave in a recording canvas. The fixture builds a small 640 x 480 world; a test
 * adds definitions and placements, calls a helper and searches the logged lines for corners,
 * colours or texture coordinates. World, context and canvas live through all cases of a test, so
 * the drawing loops clear the log before each draw and overwrite the fields they vary. Depth
 * scale, depth row and text width are compared as plain return values, without the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/imagecache.h"
#include "engine/media/mediaarchives.h"
#include "engine/render/characterdraw.h"
#include "engine/render/fonttext.h"
#include "engine/render/inventorydraw.h"
#include "engine/render/objectdraw.h"
#include "engine/render/speechtext.h"
#include "engine/render/worldpass.h"
#include "platform/canvas/recordingcanvas.h"
#include "tests/engine/render/scenebuilder.h"

namespace {

using quenplay::RenderContext;
using rendertest::SceneBuilder;

// Keeps the log lines that begin with "quad ", in the order they were drawn. The tests index into
// the result, so quads[0] is the first quad since the last ClearLines.
std::vector<std::string> Quads(const platform::RecordingCanvas& canvas) {
  std::vector<std::string> quads;
  for (const std::string& line : canvas.Lines()) {
    if (line.rfind("quad ", 0) == 0) quads.push_back(line);
  }
  return quads;
}

class Primitives : public ::testing::Test {
 protected:
  // Members are built in declaration order: the scene needs the canvas as its device and the
  // context needs the scene's world, so reordering the declarations below would use objects before
  // they exist.
  Primitives() : scene(canvas, 640, 480), context(scene.world(), canvas) {
    room = scene.AddRoom("hall", 640, 480);
    scene.AddFont(1, 8, 10, 8);
    // Cleared last, so that nothing logged during set-up is taken for output of the call under
    // test.
    canvas.ClearLines();
  }
  quenplay::World& world() { return scene.world(); }

  platform::RecordingCanvas canvas;
  SceneBuilder scene;
  RenderContext context;
  int room = 0;
};

TEST_F(Primitives, DepthScaleFollowsTheDepthLinesZoomAndLimits) {
  // Depth lines 10 and 40.
  const struct {
    double d;
    int zoom;
    bool noZoom;
    int zoomFactor;
    double want;
  } cases[] = {
      {50, 100, false, 3, 1.0},                             // in front of line 2: full size
      {40, 100, false, 3, 1.0}, {25, 100, false, 3, 0.55},  // 1 - 0.03 x (40 - 25)
      {10, 100, false, 3, 0.1},                             // at line 1
      {5, 100, false, 3, 0.1},                              // behind line 1: as small as at line 1
      {50, 50, false, 3, 0.5},                              // the placed character's zoom
      {50, 0, false, 3, 0.05},                              // zoom 0: the smallest scale
      {5, 100, true, 3, 1.0},                               // never zoomed
      {30, 100, false, 9, 0.1},                             // 1 - 0.09 x 10
      {5, 100, false, 9, 0.05},                             // below the smallest scale
      {30, 100, false, 0, 0.7},                             // an unknown zoom code steps 0.03
  };
  for (const auto& c : cases) {
    // DepthScaleAt gets no room argument; it works on the current room, which is this one, so the
    // zoom code has to be written there before the call.
    world().Rooms[room].zoomFactor = c.zoomFactor;
    EXPECT_NEAR(quenplay::DepthScaleAt(world(), c.d, c.zoom, c.noZoom), c.want, 1e-9)
        << "d " << c.d << " zoom " << c.zoom << " code " << c.zoomFactor;
  }
}

TEST_F(Primitives, WorldDepthRowSendsExactHalvesToTheUpperRow) {
  // Cells of 20 pixels.
  const struct {
    // The row is (y - subY) / 20 rounded to the nearest, at least 1. For y 60 and subY 10 that is
    // 50 / 20 = 2.5, and the half goes to row 2; 74 / 20 = 3.7 gives row 4.
    float y, subY;
    int want;
  } cases[] = {{50, 0, 2}, {70, 0, 3}, {66, 0, 3}, {74, 0, 4}, {0, 0, 1}, {60, 10, 2}, {-30, 0, 1}};
  const int def = scene.AddCharacter("bob", "bob", 10, 10, 5, 10);
  const int v = scene.PlaceCharacter("bob", def, room, 100, 0);
  for (const auto& c : cases) {
    world().RoomChars[v].y = c.y;
    world().RoomChars[v].subY = c.subY;
    EXPECT_EQ(quenplay::WorldDepthRow(world(), world().RoomChars[v]), c.want) << "y " << c.y;
  }
}

TEST_F(Primitives, FontTextIsAlignedOnItsWidthAndFallsBackToFontOne) {
  // "AB" is 2 x 8 = 16 pixels wide. Alignment 0 starts at x 100, 1 centres at 100 - 8 = 92 and 2
  // ends there, starting at 100 - 16 = 84. Fonts 0 and 101 were never added, so matching positions
  // show the fallback to font 1.
  const struct {
    int font;
    int alignment;
    const char* firstAt;
  } cases[] = {
      {1, 0, "(100,20)"}, {1, 1, "(92,20)"},    {1, 2, "(84,20)"},
      {0, 2, "(84,20)"},  {101, 0, "(100,20)"},
  };
  for (const auto& c : cases) {
    canvas.ClearLines();
    quenplay::DrawFontText(context, "AB\x01", 0x0000FF, c.font, 100, 20, 128, c.alignment);
    const auto quads = Quads(canvas);
    ASSERT_EQ(quads.size(), 2u) << "font " << c.font;  // no glyph below code 32
    EXPECT_NE(quads[0].find(std::string("pts=") + c.firstAt), std::string::npos) << quads[0];
    // 'A' is glyph 33: column 1, row 1 of the 32-column page; colour + alpha x 2^24.
    EXPECT_NE(quads[0].find("colour=800000ff"), std::string::npos) << quads[0];
    EXPECT_NE(quads[0].find("uv=(0.031,0.039)-(0.062,0.078)"), std::string::npos) << quads[0];
  }
  // Two advances of 8 pixels; no alignment or drawing is involved.
  EXPECT_EQ(quenplay::FontTextWidth(world(), "AB", 1), 16);
}

TEST_F(Primitives, SpeechTextBreaksOnlyAtBlanksPastAThirdOfTheScreen) {
  // A third of 640 is 213 pixels: 27 characters of 8.
  const struct {
    std::string text;
    int lines;
  } cases[] = {
      {std::string(60, 'x'), 1},                     // no blank: never wraps
      {"aaaaaaaaaa bbbbbbbbbb cccccccccc dddd", 2},  // breaks after "ccc.. "
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaa b", 2},         // first blank already past
  };
  for (const auto& c : cases) {
    canvas.ClearLines();
    quenplay::DrawSpeechText(context, c.text, 320, 200, 0, 1, 0xFFFFFF);
    // Lines are counted by the changes of the first corner's y from quad to quad. This works as
    // long as the glyphs of one line are drawn one after another.
    std::vector<std::string> tops;
    for (const std::string& q : Quads(canvas)) {
      // Takes the text from the comma up to the closing bracket: "pts=(280,192)" yields ",192".
      const auto at = q.find(',', q.find("pts=("));
      const std::string top = q.substr(at, q.find(')', at) - at);
      if (tops.empty() || tops.back() != top) tops.push_back(top);
    }
    EXPECT_EQ(static_cast<int>(tops.size()), c.lines) << c.text;
  }
}

TEST_F(Primitives, SpeechTextStaysOnScreen) {
  // Line height round(10 x 0.85) = 8; one line of 10 characters, 80 pixels wide.
  const struct {
    float x, y;
    const char* firstAt;
  } cases[] = {
      {320, 200, "(280,192)"}, {10, 200, "(0,192)"},  // moved right to half its width
      {630, 200, "(560,192)"},                        // moved left
      {320, 3, "(280,0)"},                            // moved down to its height
      {320, 900, "(280,472)"},                        // not below the screen
  };
  for (const auto& c : cases) {
    canvas.ClearLines();
    quenplay::DrawSpeechText(context, "0123456789", c.x, c.y, 0, 1, 0xFFFFFF);
    const auto quads = Quads(canvas);
    ASSERT_FALSE(quads.empty());
    EXPECT_NE(quads[0].find(std::string("pts=") + c.firstAt), std::string::npos) << quads[0];
  }
}

TEST_F(Primitives, CharacterScaleMirroringAndClassicDark) {
  // Pooled with a leading quote, while the definition below names the picture plain "bob"; the
  // single quad expected per case shows that the draw finds it all the same.
  scene.AddImage("\"bob", 300, 100, true);
  const int def = scene.AddCharacter("bob", "bob", 300, 100, 150, 100);
  const int v = scene.PlaceCharacter("bob", def, room, 320, 400);  // row 20
  // A reference into the world, so the zoom set in the loop reaches the character that is drawn.
  quenplay::Rroomchar& c = world().RoomChars[v];
  context.CurrentRoomChar = &c;
  // With both depth lines at 0 the character at y 400 stands in front of them and gets no depth
  // shrinking, which leaves its own zoom as the only scale. The foot point (150,100) then puts the
  // unscaled box at 320 - 150 = 170 and 400 - 100 = 300.
  world().Rooms[room].depthLine1 = 0;
  world().Rooms[room].depthLine2 = 0;
  const struct {
    bool mirrored;
    int zoom;
    bool classicDark;
    const char* want;
  } cases[] = {
      {false, 100, false, "pts=(170,300)(470,300)(470,400)(170,400) colour=ffffffff"},
      // Narrower than a tile: mirrored, its one tile is offset by 1 pixel (the texture is 512 x
      // 128, the picture at its top left).
      {true, 100, false,
       "pts=(171,300)(471,300)(471,400)(171,400) colour=ffffffff uv=(0.586,0)-(0,0.781)"},
      // Zoom 0: drawn at scale 0.05 about the foot point.
      {false, 0, false, "pts=(312,395)(327,395)(327,400)(312,400) colour=ffffffff"},
      {false, 100, true, "blend=260 pts=(170,300)(470,300)(470,400)(170,400) colour=ff000000"},
  };
  for (const auto& k : cases) {
    canvas.ClearLines();
    c.zoom = k.zoom;
    world().ScreenEffects.classicDark = k.classicDark;
    quenplay::DrawCharacter(context, v, k.mirrored);
    const auto quads = Quads(canvas);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NE(quads[0].find(k.want), std::string::npos) << quads[0];
  }
}

TEST_F(Primitives, ClassicDarkBlackensRoomObjectsButNotParticles) {
  scene.AddImage("leaf", 16, 16, true);
  const int def = scene.AddObject("leaf", "leaf");
  // Placed at layer 0 with no picture offset, so the object's top left corner is its position
  // (10,20).
  const int slot = scene.PlaceObject(room, "leaf1", def, 10, 20, 0);
  world().Particles[1].active = true;
  world().Particles[1].object = def;
  world().Particles[1].state = 1;
  world().Particles[1].x = 50;
  world().Particles[1].y = 60;
  world().ScreenEffects.classicDark = true;
  context.CurrentRoomObject = &world().Rooms[room].objects[slot];
  quenplay::DrawRoomObject(context, slot, room);
  quenplay::DrawParticle(context, 1);
  const auto quads = Quads(canvas);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_NE(quads[0].find("blend=65796 pts=(10,20)(26,20)(26,36)(10,36) colour=ff000000"),
            std::string::npos)
      << quads[0];
  // A particle is centred on its position, unlike the object: 50 - 16 / 2 = 42 and 60 - 16 / 2 =
  // 52. It also keeps its white colour while classicDark is on.
  EXPECT_NE(quads[1].find("blend=1284 pts=(42,52)(58,52)(58,68)(42,68) colour=ffffffff"),
            std::string::npos)
      << quads[1];
  EXPECT_EQ(world().Objects[def].frames[1][1].imageSlot1, 2);  // the looked-up slot is cached
}

TEST_F(Primitives, InventoryAsksForMissingPicturesAndShowsGroupCounts) {
  scene.AddFont(100, 8, 10, 6);
  scene.AddImage("\"key", 50, 50, true);
  for (const char* name : {"key", "map"}) {
    // Slots count from 1, hence the increment before use.
    const int i = ++world().ItemCount;
    world().Items[i].name = name;
    world().Items[i].frames[1][1].image = name;
  }
  quenplay::Rroom& r = world().Rooms[room];
  r.invCols = 3;
  r.invRows = 1;
  r.invX = 100;
  r.invY = 200;
  world().game.GroupItems = true;
  // Names and counts are parallel lists. "key" has a picture and a count above 1, "map" is an item
  // without a pooled picture, and "ghost" is no item at all.
  world().Inventories[1].names = {"key", "map", "ghost"};
  world().Inventories[1].counts = {12, 1, 1};
  // No archive: the cache's error box tells which picture was asked for.
  std::vector<std::string> asked;
  quenplay::MediaArchives archives("/nonexistent", "");
  quenplay::ImageCache cache(world(), archives, canvas,
                             [&](const std::string& text) { asked.push_back(text); });
  // The context only points at this local cache, so the cache has to outlive the draws below.
  context.images = &cache;
  canvas.ClearLines();
  quenplay::DrawInventory(context, quenplay::kNoFocus, room, 0, 0, 0xFFFFFFFF, 200, 0, 0);
  const auto quads = Quads(canvas);
  // "map" and "ghost" add no quad, not even a digit for their count of 1.
  ASSERT_EQ(quads.size(), 3u);  // the key's icon and its two-digit count
  EXPECT_NE(quads[0].find("pts=(130,205)(180,205)(180,255)(130,255)"), std::string::npos)
      << quads[0];
  // The digits use the 6-pixel advance of font 100: "12" is 12 pixels wide and starts at 180 - 12
  // = 168.
  EXPECT_NE(quads[1].find("pts=(168,203)"), std::string::npos)
      << quads[1];  // ends at the icon's edge
  // The alpha of 200 passed to DrawInventory is c8 in hexadecimal.
  EXPECT_NE(quads[1].find("colour=c8ffffff"), std::string::npos) << quads[1];
  // The exact list shows that "key" is not requested again, and that "ghost" raises no request.
  EXPECT_EQ(asked,
            std::vector<std::string>{
                "Loading Image map failed. Please restart Quendrel and recreate this game!"});

  canvas.ClearLines();
  // No character of this name exists in the world, so there is no inventory to show and the log
  // stays empty.
  quenplay::DrawInventory(context, "nobody", room, 0, 0, 0xFFFFFFFF, 200, 0, 0);
  EXPECT_TRUE(canvas.Lines().empty());
}

}  // namespace
