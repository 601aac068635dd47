/*
 * Checks how a script is cut into statements, how each statement is matched with the command
 * table, and which message comes out. The tests go from whole scripts and single frame lines down
 * to the bracket counts, the splitting and the parsing of names and arguments that these build on.
 * The last ones hold the table itself against the list of engine commands. The language of the
 * messages is shared state, so the fixture sets it back around each test.
 */
#include "editor/checker/scriptchecker.h"

#include <gtest/gtest.h>

#include <sstream>

#include "editor/checker/commandtable.h"
#include "editor/texts/uitexts.h"

namespace {

using quendrel::CheckScript;
using quendrel::CheckScriptLine;
using quendrel::ScriptCheckResult;
using Lines = std::vector<std::string>;

class ScriptCheckerTest : public ::testing::Test {
protected:
  void SetUp() override { quendrel::AppUiTexts().SetLanguage(quendrel::kUiLanguageEnglish); }
  // One test switches to German. Without the reset here, tests that come later in the same process
  // and don't set a language would see German messages.
  void TearDown() override { quendrel::AppUiTexts().SetLanguage(quendrel::kUiLanguageEnglish); }
};

// Changes only the letters a to z, so brackets, semicolons and underscores in a command line stay
// as they are.
std::string Upper(std::string text) {
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return text;
}

// The one message of a result; empty when it passed.
std::string MessageOf(const ScriptCheckResult& r) {
  // A result that passed but still carries lines gets a text that no case expects, so the
  // contradiction fails the comparison instead of looking like a clean pass.
  if (r.passed) return r.lines.empty() ? "" : "passed with lines";
  return r.lines.size() == 1 ? r.lines[0] : "failed without exactly one line";
}

// Each row is a complete script with the one message it should give. Several rows pin down odd
// behaviour that existing scripts may depend on, such as a ")" inside quotes ending a statement,
// so a stricter parser would break them.
TEST_F(ScriptCheckerTest, CheckScriptCases) {
  const struct {
    const char* what;
    Lines script;
    std::string message;  // empty: the script passes
  } cases[] = {
      {"empty script", {}, ""},
      {"known command", {"walkto(self;5;9)"}, ""},
      {"unknown command names its line",
       {"on(click)", "{", "", "", "", "", "  wlak(self;5;9)", "}"},
       "Unknown Command : wlak (Line 7)"},
      {"names are matched ignoring case", {"WalkTo (self;5;9)", "IFNOT_BOOL(x; true)"}, ""},
      {"unknown name is shown lower case", {"WLAK(x)"}, "Unknown Command : wlak (Line 1)"},
      {"ifnot becomes if", {"ifnot_foo(x)"}, "Unknown Command : if_foo (Line 1)"},
      {"empty name", {"()"}, "Unknown Command :  (Line 1)"},
      {"a tab is part of the name", {"\twait(1)"}, "Unknown Command : \twait (Line 1)"},
      {"too few arguments", {"walkto(self;5)"}, "Not enough entries : walkto (self;5) (Line 1)"},
      {"empty quotes count as missing",
       {"speech(self;\"\")"},
       "Not enough entries : speech (self;\"\") (Line 1)"},
      {"blanks count as missing",
       {"setbool(a;  )"},
       "Not enough entries : setbool (a;  ) (Line 1)"},
      {"block keyword needs its argument",
       {"on()", "{", "}"},
       "Not enough entries : on () (Line 1)"},
      {"extra arguments are allowed", {"wait(1;2;3)", "stopmusic(x)"}, ""},
      {"statement over two lines ends on the second",
       {"walkto(self;", "5)"},
       "Not enough entries : walkto (self;5) (Line 2)"},
      {"lines join without separator", {"wal", "kto(self;5;9)"}, ""},
      {"braces are left out", {"on(click){walkto(self;5;9)}", "{ }wait(1)"}, ""},
      {"text after the last ) is not checked", {"wait(1)", "wlak"}, ""},
      {") inside quotes ends the statement",
       {"speech(self;\"a) b\")"},
       "Unknown Command : b\") (Line 1)"},
      {"comment over two lines hides a broken command", {"(* speech(", "walk) *) wait(1)"}, ""},
      {"statement after a comment on its line is checked",
       {"(* x", "*) wlak(1)"},
       "Unknown Command : wlak (Line 2)"},
      {"comment end needs * before ) on the same line", {"(* x *", ") wlak(1)", "wait(1)"}, ""},
      {"(*) is a whole comment", {"(*) wlak(1)"}, "Unknown Command : wlak (Line 1)"},
      {"unclosed comment skips the rest", {"wait(1)", "(* wlak(1)", "wlak(2)"}, ""},
      {"first error wins", {"wait()", "wlak(1)"}, "Not enough entries : wait () (Line 1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptCheckResult r = CheckScript(c.script);
    // Compared apart from the message, so a failure with an empty text can't count as a pass.
    EXPECT_EQ(r.passed, c.message.empty());
    EXPECT_EQ(MessageOf(r), c.message);
  }
}

// A frame script is a single line and follows other rules than a full script: messages carry no
// line number, "(*" opens no comment, and a command may stand without parentheses. "wait" alone is
// still reported with "()", as the message adds the parentheses itself.
TEST_F(ScriptCheckerTest, CheckScriptLineCases) {
  const struct {
    const char* line;
    std::string message;
  } cases[] = {
      {"setobj(door;2)", ""},
      {"hidealltext", ""},                    // no parentheses, no arguments needed
      {"wlak(1)", "Unknown Command : wlak"},  // no line number
      {"speech(self)", "Not enough entries : speech (self)"},
      {"wait", "Not enough entries : wait ()"},
      {"(* wait(1) *)", "Unknown Command : "},  // no comments in a frame script
      {"IfNot_Obj(door;1)", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(MessageOf(CheckScriptLine(c.line)), c.message);
  }
}

TEST_F(ScriptCheckerTest, MessagesFollowTheUiLanguage) {
  quendrel::AppUiTexts().SetLanguage(quendrel::kUiLanguageGerman);
  EXPECT_EQ(MessageOf(CheckScript({"", "wlak(1)"})), "Unbekannter Befehl : wlak (Zeile 2)");
  EXPECT_EQ(MessageOf(CheckScript({"wait()"})), "Zu wenige Angaben : wait () (Zeile 1)");
}

// The three checks only compare how often the opening and the closing sign occur in the whole
// script. "[", "]]", "[" gives two of each and balances, while "{{", "}" gives two against one and
// doesn't.
TEST(ScriptBrackets, CountsIgnoreOrderNestingAndComments) {
  const struct {
    Lines script;
    bool braces, parens, brackets;
  } cases[] = {
      {{}, true, true, true},
      {{"on(click)", "{", "}"}, true, true, true},
      {{"}", "{"}, true, true, true},  // closing before opening still balances
      {{"{{", "}"}, false, true, true},
      {{"wait(1", "(* c *)"}, true, false, true},  // a comment's ( and ) count too
      {{"speech(a;\"((\")"}, true, false, true},   // quoted text counts too
      {{"[", "]]", "["}, true, true, true},
      {{"[x"}, true, true, false},
  };
  for (const auto& c : cases) {
    std::ostringstream trace;
    for (const auto& l : c.script) trace << l << " | ";
    // Shows the script's lines joined by bars when a check fails, since the rows have no
    // description of their own.
    SCOPED_TRACE(trace.str());
    EXPECT_EQ(quendrel::BracesBalanced(c.script), c.braces);
    EXPECT_EQ(quendrel::ParensBalanced(c.script), c.parens);
    EXPECT_EQ(quendrel::BracketsBalanced(c.script), c.brackets);
  }
}

TEST(ScriptStatements, EachStatementKeepsTheLineItEndsOn) {
  // Four lines give three statements: the first holds one and the start of another, the second
  // completes it, the third is all comment, and the fourth has braces to drop.
  auto s = quendrel::SplitStatements({"a(1) b(", "2)", "(* c(3) *)", "{d(4)}"});
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].text, "a(1)");
  EXPECT_EQ(s[0].line, 1);
  // The blank after "a(1)" stays in front of the next statement, and the line is 2 because its
  // closing parenthesis is there. The name lookup has to deal with such leading blanks.
  EXPECT_EQ(s[1].text, " b(2)");
  EXPECT_EQ(s[1].line, 2);
  EXPECT_EQ(s[2].text, "d(4)");
  EXPECT_EQ(s[2].line, 4);
}

// The name is what stands before the first "(", trimmed, in lower case and with "ifnot" turned
// into "if". The arguments run from there to the last ")", so inner parentheses and blanks are
// kept; without a closing one they are empty.
TEST(ScriptCommandParts, NameAndArguments) {
  EXPECT_EQ(quendrel::CommandNameOf("  SetObj  (door;2)"), "setobj");
  EXPECT_EQ(quendrel::CommandNameOf("hidealltext"), "hidealltext");
  EXPECT_EQ(quendrel::CommandNameOf("ifnot_bool(a;true)"), "if_bool");
  EXPECT_EQ(quendrel::ArgumentsOf("setobj(door;(2))"), "door;(2)");
  EXPECT_EQ(quendrel::ArgumentsOf("setobj( door ; 2 )"), " door ; 2 ");
  EXPECT_EQ(quendrel::ArgumentsOf("hidealltext"), "");
  EXPECT_EQ(quendrel::ArgumentsOf("wait("), "");
}

// Every command the engine runs is known to the checker, so that a valid script passes.
TEST_F(ScriptCheckerTest, EveryEngineCommandIsKnown) {
  // The literals are joined by the compiler, so each piece but the last needs a blank at its end.
  // Otherwise two names would melt into one.
  const char* engineCommands =
      "wait moviewait entertext setlanguage stopskip starteffect enablefxshape stopeffect "
      "settransparency simclick charsimclick itemsimclick group seteax textout textalign bindtext "
      "texthide hidealltext showalltext setstring particleview startparticles stopparticles "
      "setparticles stopavi stopvideo stopswf playswf playavi playvideo test textspeed textenabled "
      "quit loadgame savegame enablemenu enablemouse showmouse linkchar unlinkchar movetext "
      "moveobj "
      "savestring loadstring savenum loadnum restart taskbar jiggle randomnum sqrt setnum "
      "switchchar exchange textscene textscenestyle timer activate deactivate gotolevel endscene "
      "minicut cutscene function stopfunction setpos scrollspeed givelink link stopzooming "
      "charzoom setcharlight setlight setobjlight realcoinreturn realreturn return coinreturn "
      "popupcoin coinsub subroom setwalksound setwalkmap set_rect_walkmap inv_up inv_down showinv "
      "showinventory setitem additem delitem pickup command instmouse instobj setfont showinfo "
      "infotextcolor offtextcolor beamto offspeech speech lookto follow stepto walkto runto "
      "runspeed setfocus fadespeed stopmusic musicvolume speechvolume playmusic setscreenchange "
      "loopstop loopsound stopsound playsound break setbool setobj setchar loadchar turnitoff "
      "unloadroom loadroom";
  std::istringstream names(engineCommands);
  int count = 0;
  // The count goes up once for each name, and a name missing from the table is reported without
  // stopping the loop, so one run lists all the gaps.
  for (std::string name; names >> name; ++count)
    EXPECT_TRUE(quendrel::RequiredArguments(name).has_value()) << name;
  // Guards the list above: a dropped name, or two run together, changes the number even if the
  // remaining names are all known.
  EXPECT_EQ(count, 129);
}

TEST_F(ScriptCheckerTest, CommandsWithoutTheirOwnCountTakeTheirRequiredArguments) {
  const struct {
    const char* name;
    int required;
  } cases[] = {
      {"charsimclick", 1},   {"itemsimclick", 1}, {"coinsub", 1},   {"coinreturn", 0},
      {"realcoinreturn", 0}, {"test", 0},         {"turnitoff", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The result is an optional, and an empty one is not equal to 0. An unknown command therefore
    // fails here even where no arguments are required.
    EXPECT_EQ(quendrel::RequiredArguments(c.name), c.required);
    std::string full = std::string(c.name) + "(";
    // Adds exactly as many arguments as required, with ";" between them: "coinsub" with 1 becomes
    // "coinsub(x", and "test" with 0 stays "test(". The closing parenthesis follows in the checks.
    for (int n = 1; n <= c.required; ++n) full += n == 1 ? "x" : ";x";
    EXPECT_TRUE(CheckScript({full + ")"}).passed);
    EXPECT_TRUE(CheckScript({Upper(full) + ")"}).passed);
    // Only commands that need something can have too little; for the others "()" is a correct
    // call.
    if (c.required > 0) {
      EXPECT_EQ(MessageOf(CheckScript({std::string(c.name) + "()"})),
                "Not enough entries : " + std::string(c.name) + " () (Line 1)");
    }
  }
}

// Names are turned to lower case before they are looked up, so an entry with a capital could never
// be found, and a second entry of the same name could disagree about the arguments.
TEST(ScriptCommandTable, NamesAreLowerCaseAndUnique) {
  auto table = quendrel::CommandTable();
  // Has to be changed along with the table whenever a command is added or removed.
  EXPECT_EQ(table.size(), 152u);
  for (size_t i = 0; i < table.size(); ++i) {
    const std::string name(table[i].name);
    for (char ch : name) EXPECT_FALSE(ch >= 'A' && ch <= 'Z') << name;
    // Starting at i + 1 compares each pair once and keeps an entry from being compared with
    // itself.
    for (size_t j = i + 1; j < table.size(); ++j) EXPECT_NE(name, table[j].name);
  }
}

}  // namespace
