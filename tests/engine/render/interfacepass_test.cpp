// The interface pass on the recording canvas: goldens of the text-scene panel, the interface
// rooms, the room transitions, the built-in menu and the console; tables of the action line,
// the cursor with its parking, the hover label and the developer status line.
#include "engine/render/interfacepass.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/actionline.h"
#include "engine/render/cursordraw.h"
#include "engine/render/developeroverlays.h"
#include "platform/canvas/recordingcanvas.h"
#include "tests/engine/render/scenebuilder.h"

namespace {

using quenplay::World;
using rendertest::SceneBuilder;

// A 640 x 480 game showing an empty hall with font 1 (8 x 10 cells) and the built-in font
// (6 x 12); the pointer hidden unless a case shows it.
struct Interface {
  Interface() : scene(canvas, 640, 480) {
    scene.AddRoom("hall", 640, 480);
    scene.AddFont(1, 8, 10, 8);
    scene.AddFont(quenplay::kBuiltInFont, 6, 12, 6);
    world().pointer.PointerShown = false;
  }
  World& world() { return scene.world(); }
  // The whole pass, recorded.
  std::string Draw() {
    // The context is new for each call, while world and pass live on, so a test that draws twice
    // sees what the first draw left behind, such as a parked pointer. Clearing first keeps set-up
    // lines out of the returned text.
    quenplay::RenderContext context(world(), canvas);
    canvas.ClearLines();
    pass.Draw(context);
    return canvas.Text();
  }

  platform::RecordingCanvas canvas;
  SceneBuilder scene;
  quenplay::GameInterfacePass pass;
};

// Opens a text scene with the given number of rows; the caller then fills TextRows from index 1.
// State 2 is the one in which rows are offered. The panel colour repeats the alpha 0xC0 in its top
// byte, so a change to one needs the other too.
void TextScene(World& w, int rows) {
  w.TextMode.active = true;
  w.TextMode.state = 2;
  w.TextMode.shownCount = rows;
  w.view.PanelFade.colour = 0xC0000000;
  w.view.PanelFade.alpha = 0xC0;
  w.view.PanelFade.level = 5;
  quenplay::TextsceneStyle& look = w.game.TextsceneStyle;
  look.borderColor = 0x0000FF;
  look.areaColor = 0x202020;
  look.selectedColor = 0x808000;
  look.textColor = 0xFFFFFF;
}

// Each case gets its own Interface, adjusts what TextScene set and compares the whole pass with
// its golden. The filled rows start with a digit that is not part of the text: in the items case
// "1rope" stands for the item rope.
TEST(InterfacePass, TextScenePanelGoldens) {
  const struct {
    const char* golden;
    std::function<void(Interface&)> build;
  } cases[] = {
      {"interface_scene_text",
       [](Interface& s) {
         World& w = s.world();
         TextScene(w, 3);
         w.game.TextsceneStyle.style = 1;
         w.game.TextsceneStyle.border = 1;
         w.TextRows[1] = "1Hello";
         w.TextRows[2] = "4Who are you?";
         w.TextRows[3] = "7Bye";
         w.TextMode.hoverRow = 2;
       }},
      {"interface_scene_placed_border3",
       [](Interface& s) {
         World& w = s.world();
         TextScene(w, 2);
         w.game.TextsceneStyle.style = 2;  // half the panel alpha
         w.game.TextsceneStyle.border = 3;
         w.TextMode.x = 40;
         w.TextMode.y = 100;
         w.TextMode.width = 200;
         w.TextRows[1] = "2Yes";
         w.TextRows[2] = "3No";
       }},
      {"interface_scene_background",
       [](Interface& s) {
         World& w = s.world();
         TextScene(w, 2);
         w.game.TextsceneStyle.border = 1;  // no border over a picture
         w.game.TextsceneBgOn = true;
         w.game.TextsceneBgImage = "scroll";
         s.scene.AddImage("\"scroll", 700, 100);
         w.TextRows[1] = "1Up";
         w.TextRows[2] = "2Down";
         w.TextMode.hoverRow = 1;
         w.game.TextsceneStyle.textColor = 0xF0F0F0;  // the hovered row's lighter text clamps
       }},
      {"interface_scene_items",
       [](Interface& s) {
         World& w = s.world();
         TextScene(w, 3);
         w.game.MultipleChoiceMode = true;
         w.game.TextsceneStyle.style = 3;
         w.game.TextsceneStyle.border = 2;
         s.scene.AddImage("\"ropepic", 40, 40, true);
         w.Items[1].name = "rope";
         w.Items[1].frames[1][1].image = "ropepic";
         w.ItemCount = 1;
         w.TextRows[1] = "1rope";
         // An empty row inside shownCount gets no cell, so the drawn cells are rope and nothing,
         // and hoverRow 2 falls on TextRows[3].
         w.TextRows[2] = "";
         w.TextRows[3] = "5nothing";  // no such item: the cell without a picture
         w.TextMode.hoverRow = 2;     // the second drawn cell
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    Interface s;
    c.build(s);
    rendertest::ExpectGolden(c.golden, s.Draw());
  }
}

// State 2 draws the panel even at fade level 0; state 3 draws it only until the level has reached
// 0; state 1 does not draw it even at level 5, and a shown menu room suppresses it in state 2.
TEST(InterfacePass, PanelOnlyWhileOfferingOrFadingOut) {
  const struct {
    int state, level;
    bool menuRoom, drawn;
  } cases[] = {{2, 0, false, true},
               {3, 1, false, true},
               {3, 0, false, false},
               {1, 5, false, false},
               {2, 5, true, false}};
  for (const auto& c : cases) {
    Interface s;
    World& w = s.world();
    TextScene(w, 1);
    w.TextRows[1] = "1Hi";
    w.TextMode.state = c.state;
    w.view.PanelFade.level = c.level;
    w.view.MenuRoomShown = c.menuRoom;
    EXPECT_EQ(!s.Draw().empty(), c.drawn) << c.state << " " << c.level << " " << c.menuRoom;
  }
}

// Shows sub-room, task bar, anywhere room and coin at once, with differing alphas and offsets, and
// fixes their drawing in one golden. The same world is then drawn twice more, to compare hiding by
// a cutscene with switching two of the rooms off.
TEST(InterfacePass, InterfaceRoomsGolden) {
  Interface s;
  World& w = s.world();
  SceneBuilder& scene = s.scene;
  scene.AddImage("\"pocketpic", 200, 100);
  scene.AddImage("\"barpic", 640, 60, true);
  scene.AddImage("\"coinpic", 90, 90, true);
  scene.AddImage("\"badge", 16, 16, true);
  scene.AddImage("\"keypic", 30, 30, true);
  const int badge = scene.AddObject("badge", "badge");
  const int sub = scene.AddRoom("pocket", 640, 480);
  const int bar = scene.AddRoom("bar", 640, 60);
  const int every = scene.AddRoom("every", 640, 480);
  const int coin = scene.AddRoom("verbs", 90, 90);
  w.Rooms[sub].background = "pocketpic";
  w.Rooms[sub].scrollX = 10;
  w.Rooms[bar].background = "barpic";
  w.Rooms[coin].background = "coinpic";
  w.Rooms[coin].scrollX = 5;  // the coin's background ignores it, its objects follow it
  // The same badge stands at (20,5) in each room, so its positions in the golden differ only
  // through the rooms' own offsets and scrolling.
  for (int room : {sub, bar, every, coin}) scene.PlaceObject(room, "b" + std::to_string(room), badge, 20, 5, 1);
  // The task bar's inventory field with a key.
  w.Items[1].name = "key";
  w.Items[1].frames[1][1].image = "keypic";
  w.ItemCount = 1;
  w.Inventories[1].names = {"key"};
  w.Inventories[1].counts = {1};
  w.Rooms[bar].invField = true;
  w.Rooms[bar].invCols = 3;
  w.Rooms[bar].invRows = 1;
  w.view.SubRoom = sub;
  w.view.SubroomShown = true;
  // The last two values carry the same alpha, 0x80: once in the colour's top byte and once alone.
  // The coin's fade and the anywhere alpha below follow the same pattern: 200 is 0xC8, so its mask
  // is 0xC8000000.
  w.view.SubroomFade = {true, 3, 10, 0x80FFFFFF, 0x80};
  w.view.TaskbarRoom = bar;
  w.game.TaskbarOn = true;
  w.view.TaskbarPos = 60;
  w.view.TaskbarSlide = 20;
  w.game.AnywhereAlpha = 200;
  w.game.AnywhereAlphaMask = 0xC8000000;
  w.view.AnywhereRoom = every;
  w.game.AnywhereRoomName = "every";
  w.view.CoinSubRoom = coin;
  w.view.CoinShown = true;
  w.view.CoinFade = {true, 0, 0, 0xFFFFFFFF, 0xFF};
  w.view.CoinOffsetX = 300;
  w.view.CoinOffsetY = 200;
  // Texts bound to the sub-room (by its name), the task bar and the anywhere room.
  const struct {
    // Picks what the text is tied to: 1 the sub-room named in room, 4 the task bar, 3 the anywhere
    // room, 0 the screen. All four share x 50 and y 15, so differing positions come from the
    // rooms.
    int layer;
    const char* room;
    const char* text;
  } texts[] = {{1, "pocket", "in pocket"}, {4, "", "on bar"}, {3, "", "everywhere"}, {0, "", "screen"}};
  for (int i = 0; i < 4; ++i) {
    quenplay::RTextline& t = w.TextLines[i + 1];
    t.layer = texts[i].layer;
    t.room = texts[i].room;
    t.shown = texts[i].text;
    t.active = true;
    t.color = 0xFF00FF00;  // only the colour's RGB is used
    t.alpha = 77;
    t.x = 50;
    t.y = 15;
  }
  rendertest::ExpectGolden("interface_rooms", s.Draw());

  // A cutscene that hides the interface takes the task bar and the anywhere room away, and
  // only them.
  w.CutMode.running = true;
  w.script.HideInterface = true;
  const std::string hidden = s.Draw();
  // With the cutscene over, the two rooms are taken away by their own switches instead; equal
  // output then shows that the cutscene removed those rooms with their texts and nothing else.
  w.CutMode.running = false;
  w.game.TaskbarOn = false;
  w.game.AnywhereRoomName.clear();
  EXPECT_EQ(hidden, s.Draw());
  // Guards against both draws still holding everything. Each glyph is a line, and the four texts
  // have 29 characters besides spaces; with the three backgrounds that alone would be 32 lines.
  EXPECT_LT(s.canvas.Lines().size(), 30u);
}

// Draws fade styles 1 to 7 at chosen levels, each case in a new Interface, and joins the results
// under a heading per case into one golden. The levels include 0, 255 and 300, the last one past
// the range of a byte.
TEST(InterfacePass, RoomTransitionsGolden) {
  std::string all;
  const struct {
    int style;
    int level;
    const char* state;
    bool snapshot;
  } cases[] = {{1, 100, "fadein", false},  {2, 64, "fadeout", false}, {3, 40, "fadein", false},
               {3, 200, "fadein", false},  {4, 100, "fadeout", false}, {5, 90, "fadein", false},
               {6, 55, "fadein", true},    {7, 55, "leer", false},     {2, 300, "fadein", false},
               {5, 255, "fadein", false},  {6, 0, "voll", true}};
  for (const auto& c : cases) {
    Interface s;
    World& w = s.world();
    s.scene.AddImage("\"\"hole\"\"", 64, 64, true);  // the hole picture in pool slot 2 here
    // Images added through the scene start at slot 2; the copy puts the hole picture into slot 1
    // as well.
    w.ImagePool[1] = w.ImagePool[2];
    w.view.FadeStyle = c.style;
    w.view.FadeLevel = c.level;
    w.view.FadeState = c.state;
    w.view.FadeSnapshotReady = c.snapshot;
    // Made for every case, so the two snapshot cases differ from the rest by the ready flag and
    // not by having a target.
    w.targets.FadeSnapshotTarget = s.canvas.MakeRenderTarget(1024, 512);
    all += "style " + std::to_string(c.style) + " level " + std::to_string(c.level) + " " +
           c.state + "\n" + s.Draw();
  }
  rendertest::ExpectGolden("interface_transitions", all);
}

TEST(InterfacePass, BarsOfA320WideGameStandAtItsEdges) {
  platform::RecordingCanvas canvas;
  SceneBuilder scene(canvas, 320, 240);
  scene.AddRoom("hall", 320, 240);
  World& w = scene.world();
  w.pointer.PointerShown = false;
  w.view.FadeStyle = 2;
  w.view.FadeLevel = 0;
  w.view.FadeState = "fadeout";
  quenplay::RenderContext context(w, canvas);
  quenplay::GameInterfacePass pass;
  pass.Draw(context);
  // Fully closed: the bottom bar ends at the game's bottom edge, not the window's.
  EXPECT_EQ(canvas.Lines().at(1), "fill-rect blend=1 rect=(0,120,320,120) colour=00000000");
  EXPECT_EQ(canvas.Lines().at(3), "fill-rect blend=1 rect=(160,120,160,120) colour=00000000");
}

TEST(InterfacePass, MenuAndConsoleGoldens) {
  const struct {
    const char* golden;
    std::function<void(World&)> build;
  } cases[] = {
      {"interface_menu",
       [](World& w) {
         w.menu.BuiltInMenuOpen = true;
         w.view.MenuFade = {true, 4, 10, 0xE0000000, 0xE0};
         w.BuiltInFontLineHeight = 17;
         w.game.MenuBorderColor = 0x00FFFF;
         w.game.MenuBackgroundColor = 0x302010;
         w.game.MenuTextColor = 0xC0C0C0;
         w.game.TextOnOffAllowed = true;
         w.speech.TextOn = false;
         w.speech.TextSpeed = 2;
         w.menu.MenuSlot = 3;
         w.menu.MenuHover = "save";
         for (int i = 1; i <= 10; ++i) w.SaveSlotNames[i] = "Slot " + std::to_string(i);
         w.TextLines[1] = {};  // the screen texts stay under the menu
       }},
      {"interface_menu_confirm",
       [](World& w) {
         w.menu.BuiltInMenuOpen = true;
         w.menu.ConfirmShown = true;
         w.view.MenuFade = {true, 10, 10, 0xFF000000, 0xFF};
         w.game.MenuBackgroundColor = 0x302010;
       }},
      {"interface_console",
       [](World& w) {
         w.Console.open = true;
         // std::string(1, mark) makes a one-character string, so the + joins text; adding a bare
         // character to a literal would move the pointer instead.
         w.Console.log = {"setnum(a;1)", std::string(1, quenplay::kConsoleStatusMark) + "Room \"hall\"",
                          "look"};
         w.Console.input = "room ha";
         w.step.StepCounter = 30;  // the caret box shows
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    Interface s;
    c.build(s.world());
    rendertest::ExpectGolden(c.golden, s.Draw());
  }
}

// The sentence is a verb, a space and the label without its leading flag. The verb is WalkText
// when no command is set, a link text replaces verb and space, and a forced line replaces
// everything. A fade-in, a cutscene or a text scene leaves the line empty.
TEST(InterfacePass, ActionLineSentence) {
  const struct {
    const char* command;
    const char* label;
    const char* forced;
    const char* link;
    const char* setup;
    const char* line;
  } cases[] = {
      {"", "0Door", "", "", "", "Walk to Door"},
      {"look", "1Door", "", "", "", "Look at Door"},
      {"look", "", "", "", "", "Look at "},
      {"use", "0Door", "", "Use rope with ", "", "Use rope with Door"},
      {"look", "0Door", "Look at lamp", "Use rope with ", "", "Look at lamp"},
      {"look", "0Door", "", "", "fadein", ""},
      {"look", "0Door", "", "", "cutscene", ""},
      {"look", "0Door", "", "", "textscene", ""},
      {"nosuch", "0Door", "", "", "", " Door"},
  };
  for (const auto& c : cases) {
    Interface s;
    World& w = s.world();
    // Only look is registered. The use row still works because its link text stands in for the
    // verb, while nosuch finds no verb and leaves " Door" with the space in front.
    w.Commands[1] = {"look", "Look at", "Look at"};
    w.game.WalkText = "Walk to";
    w.pointer.CurrentCommand = c.command;
    w.pointer.HoverLabel = c.label;
    w.pointer.ForcedActionLine = c.forced;
    w.pointer.LinkItemText = c.link;
    const std::string setup = c.setup;
    if (setup == "fadein") w.view.FadeState = "fadein";
    if (setup == "cutscene") w.CutMode.running = true;
    if (setup == "textscene") w.TextMode.active = true;
    w.game.ActionTextOn = w.game.ActionTextShown = true;
    w.game.InfotextColor = 0x00FFFF;
    const std::string drawn = s.Draw();
    // The pass itself writes ActionLine, so the draw has to come first.
    EXPECT_EQ(w.pointer.ActionLine, c.line) << c.command << " " << c.label;
    // Centred in font 1 above the bottom edge.
    const std::string line = c.line;
    if (!line.empty()) {
      // Starts half the line's width left of the middle: "Walk to Door" has 12 characters of 8
      // pixels, so it begins at 320 - 48 = 272. The y of 470 is 480 less the font height of 10.
      const int x = 320 - static_cast<int>(line.size()) * 8 / 2;
      EXPECT_NE(drawn.find("pts=(" + std::to_string(x) + ",470)"), std::string::npos) << drawn;
    }
  }
  // Where the line stands: above the task bar at the bottom, below it at the top.
  const struct {
    bool top, bar;
    int y;
  } places[] = {{false, false, 480 - 10 - 20}, {false, true, 480 - 10 - (60 - 5) - 20},
                {true, false, 20}, {true, true, 40 - 5 + 20}};
  // At the bottom the visible bar is TaskbarPos less TaskbarSlide, 60 - 5 = 55, giving 450 without
  // it and 395 with it. At the top the bar ends at TaskbarHeight plus the slide of -5, which is
  // 35, and the line follows 20 below, at 55.
  for (const auto& p : places) {
    Interface s;
    World& w = s.world();
    w.game.ActionTextHeight = 20;
    w.game.TaskbarTop = p.top;
    w.game.TaskbarOn = p.bar;
    w.game.TaskbarRoomName = "bar";
    w.game.TaskbarHeight = 40;
    w.view.TaskbarPos = 60;
    w.view.TaskbarSlide = p.top ? -5 : 5;
    EXPECT_EQ(quenplay::ComposeActionLine(w).y, p.y) << p.top << p.bar;
  }
}

// A system pointer that notes where it is asked for and moved to.
struct FakeDesktop final : quenplay::SystemPointer {
  quenplay::IntPoint Position() override {
    calls.push_back("position");
    return at;
  }
  void MoveTo(quenplay::IntPoint p) override {
    calls.push_back("move " + std::to_string(p.x) + "," + std::to_string(p.y));
    at = p;
  }
  quenplay::IntPoint at{700, 500};
  std::vector<std::string> calls;
};

// Works in three stages on one world: the exact quads of cursor and carried item, a table of
// states that change or hide the cursor, then the parking of the desktop pointer. Each stage
// starts from what the one before left, so the switches it depends on are set again first.
TEST(InterfacePass, CursorAtThePointerWithItsItemAndParking) {
  Interface s;
  World& w = s.world();
  SceneBuilder& scene = s.scene;
  scene.AddImage("\"arrow", 32, 32, true);
  scene.AddImage("\"hand", 16, 16, false);
  scene.AddImage("\"wait", 32, 32, true);
  scene.AddImage("\"ropepic", 40, 40, true);
  quenplay::Rmouse& m = w.MouseCursors;
  m.frames[1][1] = "arrow";
  m.frames[3][1] = "hand";
  m.frames[3][2] = "wait";
  m.frames[10][1] = "wait";
  m.clickPoint[3] = {4, 6};
  m.current = 3;
  m.frame[3] = 1;
  w.pointer.PointerShown = true;
  w.pointer.MouseX = 100;
  w.pointer.MouseY = 50;
  w.Items[1].frames[1][1].image = "ropepic";
  w.pointer.LinkCursorItem = 1;
  w.game.ItemIconDrag = true;
  // The cursor stretched to 32 x 32 from the pointer less its click point, without blending
  // for a picture without alpha; the carried item beside it.
  EXPECT_EQ(s.Draw(),
            "quad tex=6 blend=1 pts=(96,44)(128,44)(128,76)(96,76) colour=ffffffff "
            "uv=(0,0)-(0.5,0.5)\n"
            "quad tex=8 blend=1284 pts=(112,60)(162,60)(162,110)(112,110) colour=ffffffff "
            "uv=(0,0)-(0.625,0.625)\n");
  struct Case {
    const char* setup;
    int cursor;  // drawn cursor slot; 0 none
  };
  const Case cases[] = {{"", 3},          {"fadein", 10}, {"textscene", 1}, {"hidden", 0},
                        {"hidden+menu", 3}, {"shake", 0},   {"cutscene", 0},  {"entry", 0}};
  w.TextMode.shownCount = 0;  // a text scene without rows: no panel
  for (const Case& c : cases) {
    const std::string setup = c.setup;
    // Every case writes all seven switches, so nothing is carried over from the row before
    // although the world is shared.
    w.view.FadeState = setup == "fadein" ? "fadein" : "voll";
    w.TextMode.active = setup == "textscene";
    // The search matches "hidden+menu" too: the pointer is hidden there as well, and the open menu
    // brings the cursor back.
    w.pointer.PointerShown = setup.find("hidden") == std::string::npos;
    w.menu.BuiltInMenuOpen = setup == "hidden+menu";
    w.view.ShakeX = setup == "shake" ? 2 : 0;
    w.CutMode.running = setup == "cutscene";
    w.EnterText.active = setup == "entry";
    if (c.cursor != 0) {
      EXPECT_EQ(quenplay::ShownCursor(w), c.cursor) << setup;
    }
    const std::string drawn = s.Draw();
    // Slot 3 is shifted by its click point of (4,6); slots 1 and 10 have none set, so their corner
    // is the pointer itself.
    const std::string corner = c.cursor == 3 ? "pts=(96,44)(128,44)" : "pts=(100,50)(132,50)";
    EXPECT_EQ(drawn.find(corner) != std::string::npos, c.cursor != 0) << setup << "\n" << drawn;
  }

  // Parking: the desktop pointer is remembered once while the game holds the pointer, and put
  // back when it lets go.
  FakeDesktop desktop;
  s.pass.SetSystemPointer(&desktop);
  w.CutMode.running = false;
  w.EnterText.active = false;
  w.view.ShakeX = 0;
  w.menu.BuiltInMenuOpen = false;
  w.pointer.PointerShown = true;
  // The table's shake, cutscene and entry rows were drawn before a system pointer was attached;
  // clearing the flag lets parking start from a known state.
  w.pointer.PointerParked = false;
  s.Draw();
  EXPECT_TRUE(desktop.calls.empty());
  w.view.ShakeY = 3;
  s.Draw();
  desktop.at = {10, 10};  // the desktop pointer moved meanwhile
  // This second draw while the pointer is held must not ask again, or (10,10) would replace the
  // remembered (700,500) and be restored later.
  s.Draw();
  EXPECT_TRUE(w.pointer.PointerParked);
  w.view.ShakeY = 0;
  s.Draw();
  EXPECT_EQ(desktop.calls, (std::vector<std::string>{"position", "move 700,500"}));
  EXPECT_FALSE(w.pointer.PointerParked);
  // Hidden and disabled (the console) parks it too; hidden alone does not.
  w.pointer.PointerShown = false;
  s.Draw();
  EXPECT_FALSE(w.pointer.PointerParked);
  w.pointer.MouseDisabled = true;
  s.Draw();
  EXPECT_TRUE(w.pointer.PointerParked);
}

// The label is centred by half its 40 pixel width, 100 - 20 = 80, and sits one cell height above
// the pointer, 50 - 10 = 40. At x 5 the result of -15 is raised to 0; at x 630 the result of 610
// would end at 650, so it is pulled back to 600. A leading 0 or an empty label draws nothing.
TEST(InterfacePass, HoverLabelCentredOverTheCursorAndKeptOnScreen) {
  struct Case {
    int mouseX, mouseY;
    const char* label;
    const char* at;  // the first glyph's top-left corner; empty: nothing drawn
  };
  // "1Door" is 5 glyphs of 8 (40 wide with its flag); font 1 cells are 10 high.
  const Case cases[] = {{100, 50, "1Door", "(80,40)"},
                        {5, 50, "1Door", "(0,40)"},
                        {630, 50, "1Door", "(600,40)"},
                        {100, 50, "0Door", ""},
                        {100, 50, "", ""}};
  for (const Case& c : cases) {
    Interface s;
    World& w = s.world();
    w.pointer.MouseX = c.mouseX;
    w.pointer.MouseY = c.mouseY;
    w.pointer.HoverLabel = c.label;
    const std::string drawn = s.Draw();
    if (std::string(c.at).empty()) {
      EXPECT_EQ(drawn, "") << c.label;
    } else {
      EXPECT_EQ(drawn.find(std::string("pts=") + c.at), drawn.find("pts=")) << drawn;
      EXPECT_EQ(s.canvas.Lines().size(), 4u) << "the label without its flag";
    }
  }
}

TEST(InterfacePass, DeveloperStatusLineAndGameinfoPages) {
  Interface s;
  World& w = s.world();
  quenplay::Rroom& hall = w.Rooms[1];
  hall.objectCount = 2;
  hall.objects[2].name = "door";
  w.Items[4].name = "rope";
  w.RoomChars[3].name = "ann";
  struct Case {
    const char* hotspot;
    double speed;
    bool pause;
    const char* text;
  };
  // The name comes from the hotspot: walk gives walkmap, and the number after obj, ite or chr is
  // an index into the hall's objects, the items or the room characters. A speed other than 1 is
  // added without trailing zeros, 2.0 as 2X. The empty hotspot and obj-1 give no name, which
  // leaves the space in front of 48.
  const Case cases[] = {{"walk", 1.0, false, "walkmap 48"},   {"obj2", 1.0, false, "door 48"},
                        {"ite4", 1.5, false, "rope >> 1.5X 48"}, {"chr3", 2.0, true, "ann >> 2X [PAUSE] 48"},
                        {"", 1.0, false, " 48"},              {"obj-1", 1.0, false, " 48"}};
  for (const Case& c : cases) {
    w.pointer.HotspotName = c.hotspot;
    w.menu.SpeedFactor = c.speed;
    w.menu.DevPause = c.pause;
    EXPECT_EQ(quenplay::StatusLineText(w, 48), c.text);
  }
  // Pages of (480 - 65) div 15 = 27 entries: 30 numbers fill page 1 and leave 3 for page 2.
  for (int i = 1; i <= 30; ++i) w.GameVars[i].name = "n" + std::to_string(i);
  // A text variable behind the 30 numbers: kind 1 must leave it out, so page 2 ends after three
  // entries.
  w.GameVars[31] = {"s", true, "text", 0, 0};
  w.menu.GameinfoShown = true;
  w.menu.GameinfoKind = 1;
  w.menu.GameinfoPage = 1;
  // GameinfoMore is worked out during the draw, so it is read only afterwards.
  s.Draw();
  EXPECT_TRUE(w.menu.GameinfoMore);
  w.menu.GameinfoPage = 2;
  const std::string page2 = s.Draw();
  EXPECT_FALSE(w.menu.GameinfoMore);
  // Entries are 15 apart, so the three on page 2 stand at y 60, 75 and 90; text at 105 would be a
  // fourth, the variable s.
  EXPECT_NE(page2.find("pts=(20,90)"), std::string::npos) << "the third entry of page 2";
  EXPECT_EQ(page2.find("pts=(20,105)"), std::string::npos);
}

}  // namespace
