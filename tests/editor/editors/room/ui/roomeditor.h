#pragma once
// An editor with the room window open on a room "hall", for the room window's tests driven
// through real input.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "editor/editors/room/ui/roomlowerpanel.h"
#include "editor/editors/room/ui/roomview.h"
#include "editor/editors/room/ui/roomwindow.h"
#include "editor/model/completionlists.h"
#include "editor/ui/mainwindow.h"
#include "tests/editor/ui/editorharness.h"

namespace testsupport {

// An editor with a room "hall" (640 x 480), the definitions "box" (100 x 100) and "hero"
// (40 x 80), and the room window open on the hall.
struct RoomEditor {
  explicit RoomEditor(int gameWidth = 640, int gameHeight = 480) {
    editor.StartAndActivate();
    quendrel::Project& p = project();
    p.GameWidth = gameWidth;
    p.GameHeight = gameHeight;
    p.GameRows = gameHeight == 200 ? 20 : 24;
    quendrel::Rroom& hall = *p.Rooms.Edit(1);
    hall.name = "hall";
    hall.width = gameWidth;
    hall.height = gameHeight;
    hall.zoomFactor = 3;
    quendrel::Robj& box = *p.Objects.Edit(1);
    box.name = "box";
    box.width = box.height = 100;
    quendrel::Rcharacter& hero = *p.Characters.Edit(1);
    hero.name = "hero";
    for (int a = 1; a <= 4; ++a) {
      hero.width[a] = 40;
      hero.height[a] = 80;
      hero.footpoint[a] = {20, 79};
    }
    editor.form().Action("windowroom")->trigger();
    window = qobject_cast<quendrel::RoomWindow*>(editor.form().MdiChildByName("room"));
    Open("hall");
  }
  quendrel::Project& project() { return editor.project(); }
  quendrel::Rroom& hall() { return *project().Rooms.Edit(1); }
  quendrel::RoomLowerPanel& panel() { return window->panel(); }
  quendrel::RoomView& view() { return window->view(); }

  void Open(const std::string& room) {
    project().RoomRequest = room;
    ASSERT_TRUE(QTest::qWaitFor([&] { return project().RoomRequest.empty() && window->state().RoomReady; }, 2000));
  }
  // A placed object of "box" in the next slot, named after its slot.
  quendrel::Rroomobj& Place(int x, int y, int layer = 0) {
    const int slot = hall().objects.FirstFree();
    quendrel::Rroomobj& o = *hall().objects.Edit(slot);
    o.name = "box" + std::to_string(slot);
    o.objName = "box";
    o.x = x;
    o.y = y;
    o.layer = static_cast<uint8_t>(layer);
    o.state = 1;
    project().CompletionLists.AddSorted(quendrel::kRoomObjectWords, o.name);
    return o;
  }
  // The pointer to `at` with no button held. QTest moves the cursor for that, and a cursor
  // already there sends no move: it goes one pixel beside first.
  void Hover(QPoint at) {
    QTest::mouseMove(&view(), at + QPoint(1, 0));
    QTest::mouseMove(&view(), at);
  }
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Hover(at);
    QTest::mouseClick(&view(), button, {}, at);
  }
  // Chooses an item of the menu opened last, as a click on it does (the menu closes).
  void Choose(const char* item) {
    QMenu* menu = window->OpenedMenu();
    ASSERT_NE(menu, nullptr);
    QAction* action = menu->findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item;
    menu->hide();
    action->trigger();
  }
  // Waits for the window's tick to take the panel request.
  void WaitForPanels() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->state().PanelRefresh.empty(); }, 2000));
  }

  EditorHarness editor;
  quendrel::RoomWindow* window = nullptr;
};

}  // namespace testsupport
