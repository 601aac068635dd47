// Finding event blocks and handing them to their queue or slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/script/interpreter.h"

namespace quenplay::script {
namespace {

// Where a block went: "main", "loop1", "loop2", "enterexit", "pending", "row" or "" (nowhere).
struct Delivery {
  std::string where;
  // Holds "?" when the chosen queue has more than one entry, so a block queued twice can't pass
  // for a single delivery.
  std::string block;
};

// Runs one lookup in a new world and reports the first destination that holds something, trying
// them in the order of the returns below. A block that landed in two places would show only the
// earlier one. With nothing filled, both strings come back empty.
Delivery Deliver(const StringList& script, const std::string& event, int mode,
                 const std::string& keyword, std::string* rowArgs = nullptr) {
  auto world = std::make_unique<World>();
  RecordingScriptHost host;
  Interpreter in(*world, host);
  in.QueueScriptBlock(script, event, mode, keyword);
  const World& w = *world;
  // Copied before the returns start, so the caller gets the row's argument text wherever the block
  // went. Tests that don't care pass no pointer.
  if (rowArgs != nullptr) *rowArgs = w.script.RowArgs;
  const auto one = [](const StringList& q) { return q.size() == 1 ? q[0] : "?"; };
  if (!w.MainQueue.empty()) return {"main", one(w.MainQueue)};
  if (!w.Loop1Queue.empty()) return {"loop1", one(w.Loop1Queue)};
  if (!w.Loop2Queue.empty()) return {"loop2", one(w.Loop2Queue)};
  if (!w.EnterExitQueue.empty()) return {"enterexit", one(w.EnterExitQueue)};
  if (!w.script.PendingAction.empty()) return {"pending", w.script.PendingAction};
  if (!w.script.PendingRowBlock.empty()) return {"row", w.script.PendingRowBlock};
  return {};
}

// Each case is one lookup. Mode 0 puts the block in a queue chosen by the event, while mode 1
// leaves it in a pending slot: an "on" block in PendingAction, a "level" block in PendingRowBlock.
// Expected blocks keep the opening brace and any blank before the dropped closing one, so "{ a()
// }" is expected as "{ a() " and "{}" as "{".
TEST(EventBlocks, LookupAndDestinations) {
  const struct {
    const char* what;
    StringList script;
    std::string event;
    int mode;
    std::string keyword;
    std::string where;
    std::string block;
  } cases[] = {
      {"a braced body loses its final brace", {"on (click) { walkto(self;12;40) speech(self;locked) }"},
       "click", 0, "on", "main", "{ walkto(self;12;40) speech(self;locked) "},
      {"a body over lines is one line", {"on (click) {", "  a()", "}"}, "click", 0, "on", "main", "{  a()"},
      {"a one-command body, kept", {"on (look) speech(self;door)"}, "look", 1, "on", "pending", "speech(self;door)"},
      {"the event keeps its case", {"on (Click) { a() }"}, "click", 0, "on", "", ""},
      {"the keyword does not", {"ON (click) { a() }"}, "click", 0, "on", "main", "{ a() "},
      {"the keyword needs no word boundary", {"function (click) a()"}, "click", 0, "on", "main", "a()"},
      {"goto does not end in a header", {"gotolevel (2) level (2) { x() }"}, "2", 1, "level", "row", "{ x() "},
      {"a condition takes the next body too", {"on (click) if_bool(door;true) { a() } b()"}, "click", 0,
       "on", "main", "if_bool(door;true) { a() }"},
      {"conditions in a row, nothing added at line ends",
       {"on (click) if_bool(a;true)", "if_bool(b;true) c() d()"}, "click", 0, "on",
       "main", "if_bool(a;true)if_bool(b;true) c()"},
      {"IF in any case", {"on (click) IF_bool(a;true) c() d()"}, "click", 0, "on", "main",
       "IF_bool(a;true) c()"},
      {"a header at the end has no body", {"a() on (click)"}, "click", 0, "on", "", ""},
      {"the first block wins", {"on (click) a()", "on (click) b()"}, "click", 0, "on", "main", "a()"},
      {"another event is passed over", {"on (look) a() on (click) b()"}, "click", 0, "on", "main", "b()"},
      {"enter goes to the enter/exit queue", {"on (enter) { a() }"}, "enter", 0, "on", "enterexit", "{ a() "},
      {"exit too", {"On (exit) { a() }"}, "exit", 0, "on", "enterexit", "{ a() "},
      {"loop1", {"on (loop1) { a() }"}, "loop1", 0, "on", "loop1", "{ a() "},
      {"loop2", {"on (loop2) { a() }"}, "loop2", 0, "on", "loop2", "{ a() "},
      {"an empty body is one brace", {"on (click) {}"}, "click", 0, "on", "main", "{"},
      {"an unclosed block takes the rest", {"on (click) { a()", " b()"}, "click", 0, "on", "main", "{ a() b()"},
      {"a level block is kept for the rows", {"level (1) { row (1; Hi; true) { a() } }"}, "1", 1, "level",
       "row", "{ row (1; Hi; true) { a() } "},
      {"a chosen row is queued", {"row (3; Hi; true) { a() }"}, "3", 0, "row", "main", "{ a() "},
  };
  for (const auto& c : cases) {
    // Adds the case's title to a failure, as the line number is the same for the whole table.
    SCOPED_TRACE(c.what);
    const Delivery d = Deliver(c.script, c.event, c.mode, c.keyword);
    EXPECT_EQ(d.where, c.where);
    EXPECT_EQ(d.block, c.block);
  }
}

// Looks rows up in mode 1 and also checks RowArgs. The search for "3" has to pass over row 1, and
// the quotes around "Hi there" must survive in the argument text.
TEST(EventBlocks, RowHeaders) {
  std::string rowArgs;
  // A row matches on the first character of its first argument and leaves its argument text.
  Delivery d = Deliver({"row (1; A; true) a() row (3; \"Hi there\"; false) { b() }"}, "3", 1, "row", &rowArgs);
  EXPECT_EQ(d.block, "{ b() ");
  EXPECT_EQ(rowArgs, "3; \"Hi there\"; false");
  // Event "1" finds row 12, because the comparison stops after the "1" of "12".
  d = Deliver({"row (12; A; true) a()"}, "1", 1, "row", &rowArgs);
  EXPECT_EQ(d.block, "a()");
}

// A failed lookup must not clear what an earlier one left, whether the script lacks the event or
// has no lines at all.
TEST(EventBlocks, NothingFoundLeavesTheSlots) {
  auto world = std::make_unique<World>();
  RecordingScriptHost host;
  Interpreter in(*world, host);
  world->script.PendingAction = "kept";
  in.QueueScriptBlock({"on (look) a()"}, "use", 1, "on");
  in.QueueScriptBlock({}, "use", 1, "on");
  EXPECT_EQ(world->script.PendingAction, "kept");
  // Queued blocks append.
  in.QueueScriptBlock({"on (click) a()"}, "click", 0, "on");
  // The first block is still waiting here, so the second must go behind it as an entry of its own.
  in.QueueScriptBlock({"on (click) b()"}, "click", 0, "on");
  EXPECT_EQ(world->MainQueue, (StringList{"a()", "b()"}));
}

}  // namespace
}  // namespace quenplay::script
