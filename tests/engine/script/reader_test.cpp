// The script reader over its seven sources: command gathering, conditions and skipping.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/script/interpreter.h"
#include "engine/world/scriptlists.h"

namespace quenplay::script {
namespace {

// A world whose main script is Cutscenes[1], with the flags t (set) and f (clear).
class ReaderFixture {
 public:
  // The interpreter takes references to the world and the host, so in_ has to stay declared after
  // both. The flags go in last and take slots 1 and 2, which later tests count on.
  ReaderFixture() : world_(std::make_unique<World>()), in_(*world_, host_) {
    world_->Cutscenes[1].name = "main";
    world_->Cutscenes[2].name = "scene";
    world_->script.MainScript = 1;
    SetBool("t", true);
    SetBool("f", false);
  }

  // Puts the lines into the source the tag names.
  void Load(const std::string& tag, const StringList& lines) {
    World& w = *world_;
    if (tag == "mai") {
      w.Cutscenes[1].script = lines;
      // Scans the lines just stored, so it has to follow the assignment. Tests that write
      // Cutscenes[1].script directly use lines without braces and do without the scan.
      ScanScriptBlocks(w, 1);
    } else if (tag == "cut") {
      w.Cutscenes[2].script = lines;
      w.CutMode.running = true;
    } else if (tag == "obj") {
      w.MainQueue = lines;
    } else if (tag == "ob2") {
      w.Loop1Queue = lines;
      // Just the first line is scanned for braces. An empty list passes "" because it has no
      // lines[0].
      in_.ScanLoopBlocks(1, lines.empty() ? "" : lines[0]);
    } else if (tag == "obf12") {
      w.FunctionSlots[12].name = "f";
      w.FunctionSlots[12].lines = lines;
    }
  }

  // Makes exactly count calls and goes on after an end marker, so the result also shows whether a
  // source stays at its end, rewinds or has been used up.
  std::vector<std::string> Read(const std::string& tag, int count) {
    std::vector<std::string> got;
    for (int i = 0; i < count; ++i) got.push_back(in_.NextScriptCommand(tag, 2));
    return got;
  }

  void SetBool(const std::string& name, bool value) {
    // Takes the slot above the highest one in use, so a new flag does not overwrite an earlier
    // one.
    const int slot = world_->GameBools.HighestSlot() + 1;
    world_->GameBools[slot] = RGamebool{name, value};
  }

  std::unique_ptr<World> world_;
  RecordingScriptHost host_;
  Interpreter in_;
};

const std::string kEnd(kEndMarker);

// Joins the gtest base to the fixture so that TEST_F bodies reach the world and the interpreter
// directly. The table test below builds a plain ReaderFixture per row instead.
class ReaderTest : public ::testing::Test, public ReaderFixture {};

TEST(Reader, CommandsConditionsAndSkips) {
  // The length of expected sets how many reads are made, one entry per read. What follows kEnd
  // tells the sources apart: the main script gives kEnd again, while a loop or a function slot
  // starts over with its first command. A false condition takes the whole next unit with it: in
  // "if_bool(f;true) timer(1) a() b()" the timer and its a() both go, and b() is the first command
  // returned.
  const struct {
    const char* what;
    std::string tag;
    StringList lines;
    std::vector<std::string> expected;
  } cases[] = {
      {"a command runs over lines", "mai", {"walkto(self;", "12;40)"}, {"walkto(self;12;40)", kEnd}},
      {"two commands on a line, blanks before dropped", "mai",
       {"setbool(a;true) setbool(b;true)"}, {"setbool(a;true)", "setbool(b;true)", kEnd}},
      {"a tab belongs to the command", "mai", {"\tx()"}, {"\tx()", kEnd}},
      {"no separator needed", "mai", {"a()b()"}, {"a()", "b()", kEnd}},
      {"true blocks are read on, braces passed over", "mai",
       {"if_bool(t;true) { a() { b() } c() } d()"}, {"a()", "b()", "c()", "d()", kEnd}},
      {"a false block is skipped with nested blocks", "mai",
       {"if_bool(f;true) { a() { b() } c() } d()"}, {"d()", kEnd}},
      {"a false condition skips a condition and its block", "mai",
       {"if_bool(f;true) if_bool(t;true) { a() } b()"}, {"b()", kEnd}},
      {"a false condition skips a timer with its command", "mai",
       {"if_bool(f;true) timer(1) a() b()"}, {"b()", kEnd}},
      {"a false condition skips one command", "mai", {"if_bool(f;true) a() b()"}, {"b()", kEnd}},
      {"conditions in a row must all hold", "mai",
       {"if_bool(t;true) if_bool(f;true) a() b()"}, {"b()", kEnd}},
      {"ifnot negates", "mai", {"ifnot_bool(t;true) a() b()"}, {"b()", kEnd}},
      {"ifnot of no condition is a command", "mai", {"ifnot_nosuchthing(1) a()"},
       {"ifnot_nosuchthing(1)", "a()", kEnd}},
      {"a false condition last gives end", "mai", {"a() if_bool(f;true)"}, {"a()", kEnd, kEnd}},
      {"a fragment without ) is dropped", "mai", {"a() b(1;2"}, {"a()", kEnd}},
      {"the main script stays at its end", "mai", {"a()"}, {"a()", kEnd, kEnd}},
      {"a block closed in column 1 is skipped to its end", "mai",
       {"if_bool(f;true) {", "  a()", "}", "b()"}, {"b()", kEnd}},
      {"a block's first-column brace is counted", "mai",
       {"if_bool(f;true) {", "}", " x() }", "b()"}, {"x()", "b()", kEnd}},
      {"an unclosed false block ends the source", "mai", {"if_bool(f;true) { a()"}, {kEnd}},
      {"a loop is rewound at its end", "ob2", {"a() b()"}, {"a()", "b()", kEnd, "a()"}},
      {"a false condition at a loop's end rewinds once", "ob2", {"a() if_bool(f;true)"},
       {"a()", kEnd, "a()", kEnd}},
      {"the loop's brace cache skips its block", "ob2", {"if_bool(f;true) { a() { b() } } c()"},
       {"c()", kEnd, "c()"}},
      {"a function slot reads its own lines", "obf12", {"f1()", "f2()"}, {"f1()", "f2()", kEnd, "f1()"}},
      {"the main queue is consumed", "obj", {"a() b()", "c()"}, {"a()", "b()", "c()", kEnd}},
      {"a false block in the queue is consumed with it", "obj",
       {"if_bool(f;true) {", "a() }", "b()"}, {"b()", kEnd}},
      {"a cutscene ends", "cut", {"a()"}, {"a()", kEnd}},
      {"no such source", "xyz", {}, {kEnd}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Read positions, brace scans and queue contents live in the world, so a reader shared between
    // rows would carry one row's state into the next.
    ReaderFixture reader;
    reader.Load(c.tag, c.lines);
    EXPECT_EQ(reader.Read(c.tag, static_cast<int>(c.expected.size())), c.expected);
  }
}

TEST_F(ReaderTest, ConsumedAndKeptPositions) {
  World& w = *world_;
  w.MainQueue = {"a() b()", "c()"};
  EXPECT_EQ(in_.NextScriptCommand("obj"), "a()");
  EXPECT_EQ(w.MainQueue.size(), 2u);  // line 0 is deleted only when its last character is read
  // Columns count from 1: a() fills columns 1 to 3, so the next read begins at the blank in column
  // 4.
  EXPECT_EQ(w.script.ReadColumn[kSourceMainQueue], 4);
  EXPECT_EQ(in_.NextScriptCommand("obj"), "b()");
  EXPECT_EQ(w.MainQueue.size(), 1u);
  // A block appended while the queue is read is read in the same run.
  w.MainQueue.push_back("d()");
  EXPECT_EQ(in_.NextScriptCommand("obj"), "c()");
  EXPECT_EQ(in_.NextScriptCommand("obj"), "d()");
  EXPECT_EQ(in_.NextScriptCommand("obj"), kEnd);
  // The emptied queue leaves the column back at 1, where the next queued block is read from its
  // first character.
  EXPECT_EQ(w.script.ReadColumn[kSourceMainQueue], 1);

  w.FunctionSlots[12].name = "f";
  w.FunctionSlots[12].lines = {"x()", "y()"};
  EXPECT_EQ(in_.NextScriptCommand("obf12"), "x()");
  EXPECT_EQ(w.script.ReadLine[17], 1);
  EXPECT_EQ(w.FunctionSlots[12].lines.size(), 2u);

  w.Cutscenes[2].script = {"if_bool(gone;true) a()"};
  w.CutMode.running = true;
  // Nothing has set the flag gone, so the condition fails and skips a(). Reaching the end through
  // a skip has to stop the cutscene just as reading its last command would.
  EXPECT_EQ(in_.NextScriptCommand("cut", 2), kEnd);
  EXPECT_FALSE(w.CutMode.running);
}

TEST_F(ReaderTest, EmptyQueuedBlock) {
  World& w = *world_;
  // A queued "{}" holds no command and does not stay in the queue.
  w.MainQueue = {"{"};
  EXPECT_EQ(in_.NextScriptCommand("obj"), kEnd);
  EXPECT_TRUE(w.MainQueue.empty());
  // In a kept list it stays, and the list gives "end" every time.
  w.Loop1Queue = {"{"};
  EXPECT_EQ(in_.NextScriptCommand("ob2"), kEnd);
  EXPECT_EQ(in_.NextScriptCommand("ob2"), kEnd);
  EXPECT_EQ(w.Loop1Queue.size(), 1u);
  // Followed by another block it is read past.
  w.MainQueue = {"{", "{ a()"};
  EXPECT_EQ(in_.NextScriptCommand("obj"), "a()");
}

TEST_F(ReaderTest, SelfCharacterAndCurrentValue) {
  World& w = *world_;
  w.Cutscenes[1].script = {"c1(7) x() c2(7)"};
  // Not 0, so that the 0.0 checked below shows that the read cleared it.
  w.script.CurrentValue = 5.0;
  EXPECT_EQ(in_.NextScriptCommand("mai"), "c1(7)");
  // The reader itself sets the character while handing over c1(7). It lasts through x() until
  // c2(7) puts it back to -1.
  EXPECT_EQ(w.script.SelfChar, 7);
  EXPECT_EQ(w.script.CurrentValue, 0.0);
  EXPECT_EQ(in_.NextScriptCommand("mai"), "x()");
  EXPECT_EQ(w.script.SelfChar, 7);
  EXPECT_EQ(in_.NextScriptCommand("mai"), "c2(7)");
  EXPECT_EQ(w.script.SelfChar, -1);
}

TEST_F(ReaderTest, SkippedConditionsKeepTheirSideEffects) {
  World& w = *world_;
  w.KeyTable['A'].pressed = 1;
  w.KeyTable['A'].count = 5;
  // The skipped condition is still evaluated: its key latch is consumed, its flag created.
  w.Cutscenes[1].script = {"if_bool(f;true) if_keydown(a) a() if_bool(f;true) if_bool(newflag;true) b() c()"};
  // One call gets through the whole line: the first false condition takes if_keydown(a) and a()
  // with it, the second takes if_bool(newflag;true) and b(), which leaves c().
  EXPECT_EQ(in_.NextScriptCommand("mai"), "c()");
  EXPECT_EQ(w.KeyTable['A'].pressed, 0);
  EXPECT_EQ(w.KeyTable['A'].count, -1);
  // The fixture's t and f hold slots 1 and 2, so the flag created by the skipped condition lands
  // in 3.
  EXPECT_EQ(w.GameBools[3].name, "newflag");
}

}  // namespace
}  // namespace quenplay::script
