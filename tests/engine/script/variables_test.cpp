// The variable commands and the stored values on disk.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/script/interpreter.h"
#include "engine/script/values/lookups.h"
#include "tests/support/tempdir.h"

namespace quenplay::script {
namespace {

// Runs command lines through the interpreter and then reads the variable tables directly, so the
// commands are checked without the placeholder code in between. in_ is declared last because it is
// built from the other two members.
class VariablesTest : public ::testing::Test {
 protected:
  VariablesTest() : world_(std::make_unique<World>()), in_(*world_, host_) {
    ResetBeforeLoad(*world_);
  }

  // Executes the lines one after another, so each command sees what the earlier ones changed.
  // Empty lines are skipped.
  void Run(const std::string& lines) {
    std::size_t start = 0;
    while (start < lines.size()) {
      std::size_t end = lines.find('\n', start);
      // Without this, end + 1 would wrap from npos to 0 and the loop would start again at the
      // first line.
      if (end == std::string::npos) end = lines.size();
      if (end > start) in_.ExecuteScriptCommand(lines.substr(start, end - start));
      start = end + 1;
    }
  }
  const Rgameint& Var(const std::string& name) const {
    // Static because the function returns a reference to it.
    static const Rgameint none{"<unset>", false, "", 0, 0.0};
    const int v = FindGameVar(*world_, name);
    // The const method does not make the world behind the pointer const; as_const selects the
    // read-only access to the table.
    return v >= 1 ? std::as_const(*world_).GameVars[v] : none;
  }
  // An unknown name reads as false too, so tests that care about the difference ask FindGameBool,
  // which gives -1 for it.
  bool Bool(const std::string& name) const {
    const int b = FindGameBool(*world_, name);
    return b >= 1 && std::as_const(*world_).GameBools[b].value;
  }

  std::unique_ptr<World> world_;
  RecordingScriptHost host_;
  Interpreter in_;
};

TEST_F(VariablesTest, SetBool) {
  // Names and values ignore case, and spaces are allowed around them. "yes" is not accepted as
  // true but still creates the variable; [flag] has no value, expands to 0 and gives false.
  Run("setbool (Door_Open; TRUE)\nsetbool(x;yes)\nsetbool(y;1)\nsetbool(z;[flag])");
  EXPECT_TRUE(Bool("door_open"));
  EXPECT_FALSE(Bool("x"));
  EXPECT_NE(FindGameBool(*world_, "x"), -1);
  EXPECT_TRUE(Bool("y"));
  EXPECT_FALSE(Bool("z"));
  Run("setbool(door_open;false)");
  EXPECT_FALSE(Bool("door_open"));
  // Still index 1: the second setbool overwrote the entry instead of adding another.
  EXPECT_EQ(FindGameBool(*world_, "door_open"), 1);
}

TEST_F(VariablesTest, SetNum) {
  // The steps share one world and depend on their order. x goes 5, 10, 20 and then 3.5, from which
  // y becomes 3.5 * 2 = 7. "0-1" stores -1, whereas a bare "-1" subtracts from the old value,
  // taking lives from 3 to 2. In score[n] the unset n expands to 0, so the name is score0.
  const struct {
    const char* line;
    const char* name;
    int value;
    double real;
  } steps[] = {
      {"setnum (x; +5)", "x", 5, 5},
      {"setnum (x; +5)", "x", 10, 10},
      {"setnum (x; *2)", "x", 20, 20},
      {"setnum (x; 7/2)", "x", 4, 3.5},  // 3.5 to the even 4, the real kept
      {"setnum (y; [x]*2)", "y", 7, 7},  // a placeholder gives the real in an expression
      {"setnum (z; 0-1)", "z", -1, -1},
      {"setnum (lives; 3)", "lives", 3, 3},
      {"setnum (lives; -1)", "lives", 2, 2},
      {"setnum (score[n]; 9)", "score0", 9, 9},
      {"setnum (x; <5)", "x", 4, 3.5},   // a comparison form is no number: unchanged
      {"setnum (x; 5/0)", "x", 4, 3.5},  // division by zero stops the command
      {"setnum(x;1e32:3)", "x", 4, 3.5},  // so does a quotient no integer can hold
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.line);
    Run(s.line);
    EXPECT_EQ(Var(s.name).value, s.value);
    EXPECT_DOUBLE_EQ(Var(s.name).real, s.real);
    EXPECT_FALSE(Var(s.name).isString);
  }
  // setnum makes a string a number, using the stale real as its base.
  Run("setstring(s;abc)\nsetnum(s;+1)");
  EXPECT_FALSE(Var("s").isString);
  EXPECT_EQ(Var("s").value, 1);
  EXPECT_EQ(Var("s").text, "abc");
  // The recent list holds the names setnum used, newest first.
  EXPECT_EQ(world_->RecentVars[1].name, "s");
}

TEST_F(VariablesTest, SetNumMovesThePointer) {
  host_.pointer = IntPoint{300, 200};
  host_.clientOrigin = IntPoint{100, 50};
  // A relative form moves from the pointer's present position, 300 + 10 = 310. A plain number
  // counts from the client origin, so 10 lands at 100 + 10 = 110, and the unset [five] makes y 50
  // + 0.
  Run("setnum(mousex;+10)");
  EXPECT_EQ(host_.pointer, (IntPoint{310, 200}));
  Run("setnum(mousex;10)");
  EXPECT_EQ(host_.pointer, (IntPoint{110, 200}));
  Run("setnum(mousey;[five]*2)");
  EXPECT_EQ(host_.pointer, (IntPoint{110, 50}));
  // mousex acts on the pointer and must not turn up as a variable.
  EXPECT_EQ(FindGameVar(*world_, "mousex"), -1);
}

TEST_F(VariablesTest, RandomSqrtAndStrings) {
  // The draws are random, so the test checks the range, both ends included, rather than particular
  // values.
  for (int i = 0; i < 50; ++i) {
    Run("randomnum(d;6)");
    EXPECT_GE(Var("d").value, 1);
    EXPECT_LE(Var("d").value, 6);
    EXPECT_EQ(Var("d").real, Var("d").value);
  }
  // Limits of 0 and below behave like 1.
  Run("randomnum(one;1)\nrandomnum(zero;0)\nrandomnum(neg;-4)");
  EXPECT_EQ(Var("one").value, 1);
  EXPECT_EQ(Var("zero").value, 1);
  EXPECT_EQ(Var("neg").value, 1);

  // sqrt works on the real and stores both forms: 1.414... stays in the real and the integer
  // becomes 1.
  Run("setnum(r;2)\nsqrt(r)");
  EXPECT_DOUBLE_EQ(Var("r").real, std::sqrt(2.0));
  EXPECT_EQ(Var("r").value, 1);
  Run("setnum(q;6.25)\nsqrt(q)");
  EXPECT_EQ(Var("q").value, 2);  // 2.5 to the even 2
  // m is new, so "-4" is 0 - 4. The root of a negative number leaves the variable alone, and an
  // unknown name is not created.
  Run("setnum(m;-4)\nsqrt(m)\nsqrt(nothing)");
  EXPECT_EQ(Var("m").value, -4);
  EXPECT_EQ(FindGameVar(*world_, "nothing"), -1);

  // The stored text has a placeholder of its own, which shows that expansion also covers text
  // fetched by id.
  world_->Languages[0].setstring = {"Hello [who]"};
  Run("setstring(who;World)\nsetstring(Greeting; |#00000#|)\nsetstring(bad;|#00009#|)");
  EXPECT_EQ(Var("greeting").text, "Hello World");
  EXPECT_TRUE(Var("greeting").isString);
  EXPECT_EQ(Var("bad").name, "bad");  // created before the text id failed
  EXPECT_FALSE(Var("bad").isString);
}

TEST_F(VariablesTest, FullTablesChangeNothing) {
  // Fills both tables to the last slot, leaving no room for "new" in either.
  for (int i = 1; i <= 3000; ++i) world_->GameVars[i].name = std::string("v").append(std::to_string(i));
  for (int i = 1; i <= 1000; ++i) world_->GameBools[i].name = std::string("b").append(std::to_string(i));
  Run("setnum(new;1)\nsetstring(new;a)\nloadnum(new)\nsetbool(new;true)");
  EXPECT_EQ(FindGameVar(*world_, "new"), -1);
  EXPECT_EQ(FindGameBool(*world_, "new"), -1);
}

TEST_F(VariablesTest, StoredValues) {
  testsupport::TempDir dir;
  world_->game.GameFolder = dir.path().string();
  const auto saves = dir.path() / "saves";
  std::filesystem::create_directories(saves);
  // Saving a again replaces its line where it stands, so a stays ahead of b in the file.
  Run("setstring(a;first)\nsetstring(b;other)\nsavestring(a)\nsavestring(b)\nsetstring(a;second)\n"
      "savestring(a)");
  EXPECT_EQ(testsupport::ReadFileBytes(saves / "strings.sav"), "a = second\r\nb = other\r\n");
  // Score and score share one line, and a variable that was never set is stored as 0.
  Run("setstring(score;12)\nsavenum(Score)\nsetnum(score;7)\nsavenum(score)\nsavenum(never)");
  EXPECT_EQ(testsupport::ReadFileBytes(saves / "nums.sav"), "score = 7\r\nnever = 0\r\n");

  // Emptied so that the values checked next can have come only from the files.
  world_->GameVars.Clear();
  world_->RecentVars.Fill(Rrecentnum{});
  Run("loadstring(a)\nloadstring(missing)\nloadnum(score)\nloadnum(missing2)");
  EXPECT_EQ(Var("a").text, "second");
  EXPECT_EQ(Var("missing").text, "none");
  EXPECT_EQ(Var("score").value, 7);
  // The name is compared too, since the value 0 alone would also hold if loadnum had created
  // nothing.
  EXPECT_TRUE(Var("missing2").name == "missing2" && Var("missing2").value == 0);

  // A stored -1 reads as missing; a value that is no integer stops loadnum.
  testsupport::WriteFileBytes(saves / "nums.sav", "minus = -1\r\nbad = x\r\n");
  // bad is set to 5 first, so a load that stops can be told from one that stores 0.
  Run("setnum(bad;5)\nloadnum(minus)\nloadnum(bad)");
  EXPECT_EQ(Var("minus").value, 0);
  EXPECT_EQ(Var("bad").value, 5);
}

TEST_F(VariablesTest, StoredNamesStayInTheSavesFolder) {
  testsupport::TempDir dir;
  // The game folder lies one level inside the temporary directory, so a name climbing two levels
  // out of saves would land where the test can look for it.
  world_->game.GameFolder = (dir.path() / "game").string();
  const auto saves = dir.path() / "game" / "saves";
  std::filesystem::create_directories(saves);
  // Both kinds of separator are covered. The part after the last one becomes the stored name, and
  // the file stays the usual one in saves.
  Run("setstring(..\\..\\strings;x)\nsavestring(..\\..\\strings)\nsetnum(../n;3)\nsavenum(../n)");
  EXPECT_EQ(testsupport::ReadFileBytes(saves / "strings.sav"), "strings = x\r\n");
  EXPECT_EQ(testsupport::ReadFileBytes(saves / "nums.sav"), "n = 3\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "strings.sav"));
  Run("savenum(..)");  // no bare name remains: nothing is written
  EXPECT_EQ(testsupport::ReadFileBytes(saves / "nums.sav"), "n = 3\r\n");

  // Without the saves folder the write fails with a console line and nothing else.
  std::filesystem::remove_all(saves);
  Run("savenum(../n)");
  // A count of exactly one also shows that the earlier commands in this test wrote nothing to the
  // console.
  EXPECT_EQ(host_.console.size(), 1u);
}

}  // namespace
}  // namespace quenplay::script
