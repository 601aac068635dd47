// The pointer's buttons and wheel: verb clicks kept as the pending action, walking, the right
// button's cursor cycling, double clicks, the repeated verb click, releases, the text-scene row
// choice and the fast forward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/script/interpreter.h"
#include "tests/support/quietdevices.h"
#include "tests/engine/input/pointerscene.h"

namespace {

using pointertest::PointerScene;
using quenplay::PointerButton;
using quenplay::World;

// A door and a chest without verb blocks; the focus character "hero" walking towards cell
// (20, 20) from (100, 100); two verbs.
struct Doorway : PointerScene {
  Doorway() {
    World& w = world();
    AddObject(hall, "door", 300, 100, 100, 200);  // obj1
    chest = AddObject(hall, "chest", 50, 300, 60, 40);  // obj2
    w.Rooms[hall].objects[chest].script = pointertest::Blocks("chest", {"click"});
    hero = AddCharacter("hero", 110, 110, 20, 40, true);
    w.RoomChars[hero].walkTargetX = 20;
    w.RoomChars[hero].walkTargetY = 20;
    w.Commands[1] = {"look", "Look at", "Look at"};
    w.Commands[2] = {"push", "Push", "Push"};
  }
  // The pointer over a thing whose mouse block showed a label.
  void Over(int x, int y) {
    Move(x, y);
    world().pointer.HoverLabel = "0Thing";
  }
  int chest = 0;
  int hero = 0;
};

TEST(PointerClick, VerbClickKeepsTheBlockAsPendingActionAndStopsTheFocus) {
  struct Case {
    const char* verb;
    int x, y;
    const char* pending;
    const char* why;
  };
  const Case cases[] = {
      {"look", 310, 110, "{door:look", "the object's own verb block"},
      {"push", 310, 110, "{hero:cantall", "no such block and no cantpush: cantall"},
      {"look", 60, 310, "{hero:cantlook", "no look block: the focus character's cantlook"},
      {"", 310, 110, "", "no verb selected"},
  };
  for (const Case& c : cases) {
    Doorway scene;
    World& w = scene.world();
    w.pointer.CurrentCommand = c.verb;
    scene.Over(c.x, c.y);
    scene.TakeQueue();
    scene.pointer().MouseDown(PointerButton::Left, c.x, c.y);
    EXPECT_EQ(scene.Pending(), c.pending) << c.why;
    EXPECT_EQ(scene.TakeQueue(), c.x == 310 ? "{door:click" : "{chest:click") << c.why;
    // The focus character stops on its cell (110 / 20 + 1) before it walks there.
    EXPECT_EQ(w.RoomChars[scene.hero].walkTargetX, 6) << c.why;
    EXPECT_EQ(w.RoomChars[scene.hero].walkTargetY, 6) << c.why;
    EXPECT_EQ(w.pointer.PressedHotspot, c.x == 310 ? "obj1" : "obj2");
  }
}

TEST(PointerClick, VerbStepNeedsALabelAVerbHotspotAndNoCutscene) {
  struct Case {
    const char* setup;
    const char* pending;
  };
  const Case cases[] = {{"", "{door:look"},
                        {"nolabel", ""},
                        {"cutscene", ""},
                        {"nofocus", "{door:look"},
                        {"nofocus+chest", ""},
                        {"character", "{ann:look"}};
  for (const Case& c : cases) {
    Doorway scene;
    World& w = scene.world();
    const std::string setup = c.setup;
    w.pointer.CurrentCommand = "look";
    int x = 310, y = 110;
    if (setup.find("chest") != std::string::npos) x = 60, y = 310;
    if (setup == "character") {
      scene.AddCharacter("ann", 500, 400);
      x = 500, y = 380;
    }
    scene.Over(x, y);
    if (setup == "nolabel") w.pointer.HoverLabel.clear();
    if (setup == "cutscene") w.CutMode.running = true;
    if (setup.starts_with("nofocus")) w.view.FocusCharacter = quenplay::kNoFocus;
    scene.pointer().Nochmal();
    EXPECT_EQ(scene.Pending(), c.pending) << setup;
    EXPECT_EQ(w.pointer.CharacterActionPending, setup == "character") << setup;
  }
}

TEST(PointerClick, FloorClickGivesTheFocusCharacterItsWalkTarget) {
  struct Case {
    const char* setup;
    int x, y;
    int cellX, cellY;
  };
  // The room scrolled by (40, 20); cells of 20 pixels (10 with the double walk map).
  const Case cases[] = {{"", 500, 400, 28, 22},
                        {"double", 500, 400, 55, 43},
                        {"mirror", 500, 400, 10, 22},
                        {"flip", 500, 400, 28, 6},
                        {"edge", 0, 0, 3, 2}};
  for (const Case& c : cases) {
    Doorway scene;
    World& w = scene.world();
    const std::string setup = c.setup;
    w.Rooms[scene.hall].scrollX = 40;
    w.Rooms[scene.hall].scrollY = 20;
    w.Rooms[scene.hall].doubleWalkmap = setup == "double";
    w.ScreenEffects.mirror = setup == "mirror";
    w.ScreenEffects.flip = setup == "flip";
    w.pointer.LinkItem = "rope";
    w.pointer.CurrentCommand = "look";
    quenplay::Rroomchar& hero = w.RoomChars[scene.hero];
    hero.carryX = 3;
    hero.running = true;
    scene.Click(c.x, c.y);
    ASSERT_EQ(scene.Hotspot(), "walk") << setup;
    EXPECT_EQ(hero.walkTargetX, c.cellX) << setup;
    EXPECT_EQ(hero.walkTargetY, c.cellY) << setup;
    EXPECT_EQ(hero.carryX, 0.0F);
    EXPECT_FALSE(hero.running);
    EXPECT_EQ(hero.pendingDirection, quenplay::kNoPendingDirection);
    EXPECT_EQ(w.pointer.LinkItem, "");
    // Without the right button's cycling a floor click drops the verb.
    EXPECT_EQ(w.pointer.CurrentCommand, "") << setup;
    EXPECT_EQ(scene.Pending(), "");
  }
  // A character that does not walk by itself keeps its target.
  Doorway scene;
  World& w = scene.world();
  w.RoomChars[scene.hero].movable = false;
  scene.Click(300, 400);
  EXPECT_EQ(w.RoomChars[scene.hero].walkTargetX, 6);  // stopped on its cell only
}

TEST(PointerClick, RightButtonAndWheelCycleTheCursorsWithTheirVerbs) {
  Doorway scene;
  World& w = scene.world();
  quenplay::Rmouse& m = w.MouseCursors;
  m.rightMode = 1;
  m.wheelCycles = true;
  for (int slot : {2, 4, 5}) m.frames[slot][1] = "cursor" + std::to_string(slot);
  m.command[2] = 3;  // Commands 1: look
  m.command[4] = 4;  // Commands 2: push
  m.command[5] = 2;  // loading: no verb
  const auto state = [&] { return std::to_string(m.current) + ":" + w.pointer.CurrentCommand; };
  std::vector<std::string> right, wheelDown, wheelUp;
  for (int i = 0; i < 4; ++i) {
    scene.Click(600, 20, PointerButton::Right);
    right.push_back(state());
  }
  for (int i = 0; i < 4; ++i) {
    scene.pointer().WheelDown();
    wheelDown.push_back(state());
  }
  for (int i = 0; i < 4; ++i) {
    scene.pointer().WheelUp();
    wheelUp.push_back(state());
  }
  EXPECT_EQ(right, (std::vector<std::string>{"2:look", "4:push", "5:", "1:"}));
  EXPECT_EQ(wheelDown, right);
  EXPECT_EQ(wheelUp, (std::vector<std::string>{"5:", "4:push", "2:look", "1:"}));
  EXPECT_EQ(m.wheelUp, 10);
  EXPECT_EQ(m.wheelDown, 10);
  // A right click with the cycling queues no blocks.
  EXPECT_EQ(scene.TakeQueue(), "");

  // The second-cursor setting picks cursor 2; the wheel then does not cycle.
  m.rightSelectsSecond = true;
  scene.Click(310, 110, PointerButton::Right);
  EXPECT_EQ(state(), "2:look");
  scene.pointer().WheelDown();
  EXPECT_EQ(state(), "2:look");
  // ... and a right click on the floor drops the verb.
  w.view.FocusCharacter = quenplay::kNoFocus;
  scene.Click(600, 420, PointerButton::Right);
  EXPECT_EQ(state(), "1:");
}

TEST(PointerClick, SecondClickWithinFifteenStepsIsADoubleClick) {
  Doorway scene;
  World& w = scene.world();
  scene.Over(310, 110);
  scene.TakeQueue();
  scene.pointer().MouseDown(PointerButton::Left, 310, 110);
  EXPECT_EQ(scene.TakeQueue(), "{door:click");
  EXPECT_EQ(w.step.DoubleClickTimer, 15);
  w.pointer.HoverLabel = "0Door";  // the move after the click found the same door
  w.step.DoubleClickTimer = 3;     // 12 steps later
  w.RoomChars[scene.hero].walkTargetX = 20;
  scene.pointer().MouseDown(PointerButton::Left, 310, 110);
  EXPECT_EQ(scene.Pending(), "{door:doubleclick");
  EXPECT_EQ(scene.TakeQueue(), "");  // a handled double click is no click
  EXPECT_EQ(w.step.DoubleClickTimer, 0);
  EXPECT_EQ(w.RoomChars[scene.hero].walkTargetX, 20);  // nor does it stop the focus

  // A second click on a thing without a double-click block is a click that starts the timer
  // again.
  scene.Over(60, 310);
  scene.TakeQueue();
  w.script.PendingAction.clear();
  w.step.DoubleClickTimer = 5;
  scene.pointer().MouseDown(PointerButton::Left, 60, 310);
  EXPECT_EQ(scene.Pending(), "");
  EXPECT_EQ(scene.TakeQueue(), "{chest:click");
  EXPECT_EQ(w.step.DoubleClickTimer, 15);
}

TEST(PointerClick, RightClickQueuesBothBlocksAndNochmalKeepsVerbOne) {
  Doorway scene;
  World& w = scene.world();
  w.MouseCursors.rightMode = 2;
  scene.Over(310, 110);
  scene.TakeQueue();
  scene.pointer().MouseDown(PointerButton::Right, 310, 110);
  EXPECT_EQ(scene.TakeQueue(), "{door:rightclick | {door:click");
  EXPECT_EQ(w.pointer.CurrentCommand, "look");
  EXPECT_TRUE(w.pointer.NochmalRequest);
  EXPECT_EQ(scene.Pending(), "");  // the verb waits for the next logic step
  EXPECT_EQ(w.step.DoubleClickTimer, 0);
  w.pointer.HoverLabel = "0Door";
  scene.pointer().Nochmal();
  EXPECT_EQ(scene.Pending(), "{door:look");

  // Keeping the command: the verb stays what it was.
  Doorway keep;
  keep.world().MouseCursors.rightMode = 2;
  keep.world().MouseCursors.rightKeepsCommand = true;
  keep.world().pointer.CurrentCommand = "push";
  keep.Over(310, 110);
  keep.pointer().MouseDown(PointerButton::Right, 310, 110);
  EXPECT_EQ(keep.world().pointer.CurrentCommand, "push");

  // With the coin interface on the right button, the click asks for it instead.
  Doorway coin;
  coin.world().game.CoinInterfaceOn = true;
  coin.world().game.CoinAutoPopup = true;
  coin.Over(310, 110);
  coin.TakeQueue();
  coin.pointer().MouseDown(PointerButton::Right, 310, 110);
  EXPECT_EQ(coin.Pending(), "popupcoin()");
  EXPECT_EQ(coin.world().view.CoinHotspot, "obj1");
  EXPECT_EQ(coin.TakeQueue(), "{door:click");
  EXPECT_FALSE(coin.world().pointer.NochmalRequest);
}

TEST(PointerClick, ReleaseGoesToWhatWasPressedInItsRoom) {
  Doorway scene;
  World& w = scene.world();
  scene.Move(310, 110);
  scene.pointer().MouseDown(PointerButton::Left, 310, 110);
  scene.TakeQueue();
  w.view.CurrentRoom = scene.AddRoom("yard");  // the room changed before the release
  scene.pointer().MouseUp(PointerButton::Left, 310, 110);
  EXPECT_EQ(scene.TakeQueue(), "{door:release");
  EXPECT_EQ(w.pointer.PressedHotspot, "");
  scene.pointer().MouseUp(PointerButton::Left, 310, 110);
  EXPECT_EQ(scene.TakeQueue(), "");
}

TEST(PointerClick, ClicksOutsideTheFullyShownRoomOrWhileDisabledDoNothing) {
  for (const char* setup : {"fadein", "disabled", "entry", "menu"}) {
    Doorway scene;
    World& w = scene.world();
    scene.Over(310, 110);
    scene.TakeQueue();
    const std::string s = setup;
    if (s == "fadein") w.view.FadeState = "fadein";
    if (s == "disabled") w.pointer.MouseDisabled = true;
    if (s == "entry") w.EnterText.active = true;
    if (s == "menu") w.menu.BuiltInMenuOpen = true;
    scene.pointer().MouseDown(PointerButton::Left, 310, 110);
    EXPECT_EQ(scene.TakeQueue(), "") << s;
    EXPECT_EQ(w.RoomChars[scene.hero].walkTargetX, 20) << s;
  }
  // With the menu's confirmation box shown the click is an ordinary one as well.
  Doorway scene;
  scene.world().menu.BuiltInMenuOpen = true;
  scene.world().menu.ConfirmShown = true;
  scene.Move(310, 110);
  scene.TakeQueue();
  scene.pointer().MouseDown(PointerButton::Left, 310, 110);
  EXPECT_EQ(scene.TakeQueue(), "{door:click");
}

TEST(PointerClick, ClickChoosesTheHoveredTextSceneRow) {
  PointerScene scene;
  World& w = scene.world();
  w.Fonts[1].cellHeight = 20;
  w.TextMode.active = true;
  w.TextMode.state = 2;
  w.TextMode.shownCount = 2;
  w.TextMode.rows = {"row (2; Hello; true) {said hello} row (5; Bye; true) {said bye}"};
  w.TextRows[1] = "2Hello";
  w.TextRows[2] = "5Bye";
  w.view.PanelFade.shown = true;
  scene.Move(10, 470);  // the lower row
  scene.pointer().MouseDown(PointerButton::Left, 10, 470);
  EXPECT_EQ(scene.TakeQueue(), "{said bye");
  EXPECT_EQ(w.TextMode.state, 3);
  EXPECT_EQ(w.step.SpeechSkipPause, 25);
  EXPECT_FALSE(w.view.PanelFade.shown);
  // Between the rows and above them nothing is chosen.
  w.TextMode.state = 2;
  scene.Move(10, 300);
  scene.pointer().MouseDown(PointerButton::Left, 10, 300);
  EXPECT_EQ(scene.TakeQueue(), "");
  EXPECT_EQ(w.TextMode.state, 2);
}

TEST(PointerClick, ClickDuringACutsceneFastForwardsIt) {
  Doorway scene;
  World& w = scene.world();
  struct Stops : testsupport::QuietAudio {
    void Stop(platform::SoundHandle sound) override { stopped.push_back(sound.id); }
    std::vector<std::uint32_t> stopped;
  } audio;
  scene.host().audio = &audio;
  w.sound.EffectChannels[2].stream = platform::SoundHandle{7};
  w.sound.SpeechHistory[1].stream = platform::SoundHandle{9};
  w.sound.SpeechHistory[11].stream = platform::SoundHandle{11};  // beyond the ten: kept
  w.CutMode.running = true;
  w.RoomChars[scene.hero].talkTime = 40;
  w.speech.NarratorTime = 30;
  w.script.WaitMain = 12;
  quenplay::Rroomobj& door = w.Rooms[scene.hall].objects[1];
  door.targetX = 350;
  door.targetY = 90;
  scene.Click(310, 110);
  EXPECT_EQ(w.RoomChars[scene.hero].talkTime, 0);
  EXPECT_EQ(w.speech.NarratorTime, 0);
  EXPECT_EQ(w.script.WaitMain, 0);
  EXPECT_EQ(door.x, 350.0F);
  EXPECT_EQ(door.y, 90.0F);
  EXPECT_EQ(audio.stopped, (std::vector<std::uint32_t>{7, 9}));
  // No click block and no walk during a cutscene; a walk wait is kept.
  EXPECT_EQ(scene.TakeQueue(), "");
  EXPECT_EQ(w.RoomChars[scene.hero].walkTargetX, 20);
  w.script.WaitMain = -1;
  scene.Click(310, 110);
  EXPECT_EQ(w.script.WaitMain, -1);
}

TEST(PointerClick, ClickBesideAnOpenCoinInterfaceClosesIt) {
  Doorway scene;
  World& w = scene.world();
  scene.interpreter().SetHandler(
      "coinreturn", [](quenplay::script::Interpreter& in, const quenplay::script::CommandCall&) {
        in.host().AddConsoleLine("coin returned");
        return quenplay::script::CommandResult::Continue;
      });
  w.view.CoinShown = true;
  w.view.CoinSubRoom = scene.AddRoom("verbs");
  scene.Click(310, 110);
  EXPECT_EQ(scene.host().console, (std::vector<std::string>{"coin returned"}));
}

}  // namespace
