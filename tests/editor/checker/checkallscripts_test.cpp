/*
 * Checks that a whole project is searched for script errors in a fixed order and that the search
 * stops at the first one. One project is filled with a broken script of each kind; the test then
 * alternates between checking and repairing, so each repair uncovers the next error in line. A
 * second test covers how a result is turned into the caption and text of a message box.
 */
#include "editor/checker/checkallscripts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "editor/model/project.h"
#include "editor/texts/uitexts.h"

namespace {

using quendrel::CheckAllScripts;
using quendrel::Lines;
using quendrel::Project;

class CheckAllScriptsTest : public ::testing::Test {
protected:
  // The expected messages are English, and the language is a setting shared by the whole program,
  // so it is set before each test.
  void SetUp() override { quendrel::AppUiTexts().SetLanguage(quendrel::kUiLanguageEnglish); }
};

// A project with one broken script of every kind (two walkmap cells and two object frames, to
// show the order inside a kind), among correct scripts and scripts of unused slots.
std::unique_ptr<Project> BrokenProject() {
  auto p = std::make_unique<Project>();
  const Lines good = {"on(click)", "{", "  walkto(self;5;9)", "}"};

  p->Cutscenes.Edit(1)->name = "start";
  p->Cutscenes.Edit(1)->script = good;
  p->Cutscenes.Edit(2)->script = {"wlak("};  // no name: a free slot is not checked
  p->Cutscenes.Edit(3)->name = "intro";
  p->Cutscenes.Edit(3)->script = {"wait(1)", "", "", "", "", "", "wlak(self;1;1)"};

  p->Items.Edit(2)->name = "key";
  p->Items.Edit(2)->script = {"on(use)", "{", "if_obj(door;[1)", "}"};
  // The item's own script is broken as well, yet the two errors are reported far apart: frames are
  // checked after the scripts of rooms and characters.
  p->Items.Edit(2)->frames.Edit(3, 5)->script = "wlak(1)";

  quendrel::Rroom& hall = *p->Rooms.Edit(1);
  hall.name = "hall";
  hall.script = {"on(enter)", "{", "loadroom((garden)", "}"};
  *hall.walkmap.EditScript(13, 1) = {"setbool(a)"};
  *hall.walkmap.EditScript(12, 40) = {"{", "lookto(self)"};  // "{" and "(" both unbalanced
  *hall.walkmap.EditScript(1, 97) = {"wlak("};  // below the rows scripts are checked on
  hall.objects.Edit(1)->name = "door";
  hall.objects.Edit(1)->script = good;
  hall.objects.Edit(2)->name = "lamp";
  // The bracket counts are right here, so the check gets as far as the arguments and finds the
  // empty quotes.
  hall.objects.Edit(2)->script = {"on(look)", "speech(self;\"\")"};

  p->RoomChars.Edit(4)->name = "bob";
  p->RoomChars.Edit(4)->script = {"(* hidden", "wlak(1) *)", "Walkto(self;5)"};

  quendrel::Robj& door = *p->Objects.Edit(7);
  door.name = "door";
  // Frame 3/5 is filled before 2/30, but 2/30 has to be reported first: the order comes from the
  // frame numbers, not from the order of creation.
  door.frames.Edit(3, 5)->script = "wlak(1)";
  door.frames.Edit(2, 30)->script = "setobj(door)";
  door.frames.Edit(1, 1)->script = "setobj(door;2)";

  p->Characters.Edit(1)->name = "hero";
  // A correct script in capitals with the "ifnot" form, so it must never appear among the
  // messages.
  p->Characters.Edit(1)->frames.Edit(36, 30)->script = "IFNOT_BOOL(x;true)";
  p->Characters.Edit(2)->name = "ghost";
  p->Characters.Edit(2)->frames.Edit(20, 1)->script = "speech(x)";
  return p;
}

TEST_F(CheckAllScriptsTest, ReportsTheFirstErrorInProjectOrder) {
  auto p = BrokenProject();
  quendrel::Rroom& hall = *p->Rooms.Edit(1);
  // Each step: the message expected, then the repair that lets the check go on to the next one.
  const struct {
    const char* message;
    // The repairs change the project through references and run only when called, each after its
    // message was seen. The table order is therefore part of the test: moving a row would leave an
    // earlier error in front.
    std::function<void()> repair;
  } steps[] = {
      {"Cutscene \"intro\" : Unknown Command : wlak (Line 7)",
       [&] { p->Cutscenes.Edit(3)->script.back() = "walkto(self;1;1)"; }},
      {"Item \"key\" : amount of  [  is not the same as the amount of  ]",
       [&] { p->Items.Edit(2)->script[2] = "if_obj(door;1)"; }},
      {"Room \"hall\" : amount of  (  is not the same as the amount of  )",
       [&] { hall.script[2] = "loadroom(garden)"; }},
      {"Walkmap \"hall 12/40\" : amount of  {  is not the same as the amount of  } ",
       [&] { hall.walkmap.EditScript(12, 40)->push_back("}"); }},
      {"Walkmap \"hall 12/40\" : Not enough entries : lookto (self) (Line 2)",
       [&] { hall.walkmap.EditScript(12, 40)->at(1) = "lookto(self;2)"; }},
      {"Walkmap \"hall 13/1\" : Not enough entries : setbool (a) (Line 1)",
       [&] { hall.walkmap.SetHasScript(13, 1, 0); }},
      {"Roomobject \"hall / lamp\" : Not enough entries : speech (self;\"\") (Line 2)",
       [&] { hall.objects.Edit(2)->script[1] = "speech(self;\"Hi\")"; }},
      {"Character \"bob\" : Not enough entries : walkto (self;5) (Line 3)",
       [&] { p->RoomChars.Edit(4)->script[2] = "walkto(self;5;9)"; }},
      {"Item \"key (Frame 3/5) \" : Unknown Command : wlak",
       [&] { p->Items.Edit(2)->frames.Edit(3, 5)->script = "wait(1)"; }},
      {"Item \"door (Frame 2/30) \" : Not enough entries : setobj (door)",
       [&] { p->Objects.Edit(7)->frames.Edit(2, 30)->script.clear(); }},
      {"Item \"door (Frame 3/5) \" : Unknown Command : wlak",
       [&] { p->Objects.Edit(7)->frames.Edit(3, 5)->script.clear(); }},
      {"Item \"ghost (Frame 20/1) \" : Not enough entries : speech (x)",
       [&] { p->Characters.Edit(2)->frames.Edit(20, 1)->script = "speech(x;\"Boo\")"; }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.message);
    quendrel::ScriptCheckResult r = CheckAllScripts(*p);
    EXPECT_FALSE(r.passed);
    // Exactly one line, although many errors are still waiting; this also guards the access to
    // element 0.
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], step.message);
    step.repair();
  }
  // The nameless cutscene and the walkmap cell 1/97 still hold "wlak(" at this point, so passing
  // proves that both are skipped.
  quendrel::ScriptCheckResult r = CheckAllScripts(*p);
  EXPECT_TRUE(r.passed);
  EXPECT_TRUE(r.lines.empty());
}

TEST_F(CheckAllScriptsTest, NoticeOfTheCheckCommand) {
  Project empty;
  quendrel::ScriptCheckNotice ok = quendrel::NoticeOf(CheckAllScripts(empty));
  EXPECT_FALSE(ok.error);
  EXPECT_EQ(ok.caption, "Information");
  EXPECT_EQ(ok.text, "No errors found.");

  Project broken;
  broken.Rooms.Edit(3)->name = "hall";
  // Two opening braces against one closing one. The blank at the end of the expected text belongs
  // to the message for braces.
  broken.Rooms.Edit(3)->script = {"on(enter)", "{", "{", "}"};
  quendrel::ScriptCheckNotice bad = quendrel::NoticeOf(CheckAllScripts(broken));
  EXPECT_TRUE(bad.error);
  EXPECT_EQ(bad.caption, "Error");
  EXPECT_EQ(bad.text, "Room \"hall\" : amount of  {  is not the same as the amount of  } ");
}

}  // namespace
