// The pointer and menu commands.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/script/interpreter.h"

namespace quenplay::script {
namespace {

// Runs single script commands through an interpreter on a fresh world and checks the menu, pointer
// and cursor state they leave. PointerGame declares the world before the host and the interpreter,
// because the interpreter is built from both, and calls ResetBeforeLoad last so that a test starts
// from reset values. The first test sends all its lines to one game, so a row's flags include what
// the rows above it left; the second builds a new game per row.
struct PointerGame {
  PointerGame() : world(std::make_unique<World>()), in(*world, host) { ResetBeforeLoad(*world); }
  std::unique_ptr<World> world;
  RecordingScriptHost host;
  Interpreter in;
};

TEST(PointerCommands, MenuAndMouseFlags) {
  PointerGame g;
  // The words decide, in either case: "no" does not turn the menu off, while 1 and yes count as
  // false for the mouse commands. enablemouse changes both mouse flags, showmouse just
  // PointerShown, so showmouse(true) shows a pointer that is still disabled.
  const struct {
    const char* line;
    bool menu, disabled, shown;
  } steps[] = {
      {"enablemenu(no)", true, false, true},     {"enablemenu(FALSE)", false, false, true},
      {"enablemenu(true)", true, false, true},   {"enablemouse(false)", true, true, false},
      {"showmouse(true)", true, true, true},     {"showmouse(1)", true, true, false},
      {"enablemouse(True)", true, false, true},  {"showmouse(false)", true, false, false},
      {"enablemouse(yes)", true, true, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.line);
    g.in.ExecuteScriptCommand(s.line);
    EXPECT_EQ(g.world->menu.MenuEnabled, s.menu);
    EXPECT_EQ(g.world->pointer.MouseDisabled, s.disabled);
    EXPECT_EQ(g.world->pointer.PointerShown, s.shown);
  }
}

TEST(PointerCommands, InstMouse) {
  enum Setup { kNone, kSetupTwo, kSecondInModeOne, kSecondInModeTwo };
  const struct {
    const char* line;
    Setup setup;
    const char* command;  // CurrentCommand before
    int instant, current;
    const char* commandAfter;
    bool resetRequest;
  } cases[] = {
      {"instmouse(2)", kSetupTwo, "", 2, 3, "use", false},
      {"instmouse(1+2)", kSecondInModeOne, "", 3, 4, "look", false},
      {"instmouse(1)", kSetupTwo, "", 1, 2, "", false},  // cursor of the walk command
      {"instmouse(2)", kSetupTwo, "look", 2, 1, "look", true},  // a verb in use: slot only
      {"instmouse(3)", kNone, "", 0, 1, "", true},
      {"instmouse(3)", kSecondInModeTwo, "", 0, 1, "", true},
      {"instmouse(9)", kSetupTwo, "", 0, 1, "", true},
      {"instmouse(0)", kSetupTwo, "", 0, 1, "", true},
      {"instmouse(two)", kSetupTwo, "", 0, 1, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    PointerGame g;
    World& w = *g.world;
    w.Commands[1].name = "look";
    w.Commands[2].name = "use";
    Rmouse& m = w.MouseCursors;
    m.command[2] = 1;  // walk
    // A cursor's entry is its command's index plus 2: slot 2 selects cursor 3, whose 4 leads to
    // Commands[2], "use".
    m.command[3] = 4;  // use
    m.command[4] = 3;  // look
    m.rightKeepsCommand = c.setup == kSetupTwo;
    m.rightSelectsSecond = c.setup == kSecondInModeOne || c.setup == kSecondInModeTwo;
    m.rightMode = c.setup == kSecondInModeTwo ? 2 : 1;
    w.pointer.CurrentCommand = c.command;
    // Set beforehand, so that false afterwards proves the command cleared it; refused slots leave
    // it true.
    w.pointer.ResetCursorRequest = true;
    g.in.ExecuteScriptCommand(c.line);
    EXPECT_EQ(m.instantSlot, c.instant);
    EXPECT_EQ(m.current, c.current);
    EXPECT_EQ(w.pointer.CurrentCommand, c.commandAfter);
    EXPECT_EQ(w.pointer.ResetCursorRequest, c.resetRequest);
  }
}

}  // namespace
}  // namespace quenplay::script
