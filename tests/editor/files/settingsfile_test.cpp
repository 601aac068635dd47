/*
 * Checks the settings text line by line. Written produces a valid text from a project, a test
 * changes or extends it, and Read parses the result at construction and keeps project, trees and
 * report for the checks. The tests cover fixed columns, absent fields, gaps that close up, upper
 * limits and the last section, which has no end line.
 */
#include <gtest/gtest.h>

#include <functional>

#include "editor/files/settingsreader.h"
#include "editor/files/settingswriter.h"
#include "editor/files/projecttexts.h"
#include "tests/editor/files/filetext.h"

namespace {

using namespace quendrel;
using testsupport::EditLine;

// The default member initializers run before the constructor body, so the project is fresh when
// `before` changes it and the text is read. Callers must check `ok` before they rely on the other
// members.
struct Read {
  Project p = FreshProject(Project{}, "Castle");
  PoolTrees trees;
  ReadReport report;
  int version = 0;
  bool ok = false;
  explicit Read(const std::string& bytes, std::function<void(Project&)> before = {}) {
    // An empty function counts as false, so without `before` the fresh project is read into as it
    // is.
    if (before) before(p);
    ok = ReadSettingsFile(bytes, "Castle.001", "", p, trees, version, report);
  }
};

std::string Written(const std::function<void(Project&)>& fill) {
  Project p;
  PoolTrees trees;
  // The media and game trees are part of the settings text, so they are given their roots before
  // the writing.
  ResetPoolTrees(trees);
  fill(p);
  return WriteSettingsFile(p, trees);
}

TEST(SettingsFile, ResolutionLineAndItsReading) {
  // The number in the line is the width, except that 320 x 200 is written as 200 to tell it from
  // 320 x 240. That mode also has 20 rows instead of 24. The last case writes 1280, which the
  // reader does not know, so the fresh project's 640 x 480 with index 0 stays.
  const struct { int width, height; const char* line; int readWidth, readHeight, rows, index; } cases[] = {
      {320, 200, "Resolution X : 200", 320, 200, 20, 1},
      {320, 240, "Resolution X : 320", 320, 240, 24, 2},
      {640, 480, "Resolution X : 640", 640, 480, 24, 0},
      {800, 600, "Resolution X : 800", 800, 600, 24, 3},
      {1024, 768, "Resolution X : 1024", 1024, 768, 24, 4},
      {1280, 720, "Resolution X : 1280", 640, 480, 24, 0},  // any other number changes nothing
  };
  for (const auto& c : cases) {
    std::string bytes = Written([&](Project& p) {
      p.GameWidth = c.width;
      p.GameHeight = c.height;
    });
    EXPECT_EQ(testsupport::LineOf(bytes, c.line), 4) << c.line;
    Read r(bytes);
    ASSERT_TRUE(r.ok) << r.report.error;
    EXPECT_EQ(r.p.GameWidth, c.readWidth) << c.line;
    EXPECT_EQ(r.p.GameHeight, c.readHeight) << c.line;
    EXPECT_EQ(r.p.GameRows, c.rows) << c.line;
    EXPECT_EQ(r.p.gamesetup.gameres, c.index) << c.line;
  }
}

TEST(SettingsFile, LinesReadByTheirFixedColumnsAndFields) {
  // These two values differ from what the cases expect. If a field absent from the changed line
  // were still filled from the base text, 1 or 77 would show up.
  const std::string base = Written([](Project& p) {
    p.RightClickMode = 1;
    p.gamesetup.infotextcolor = 77;
  });
  // In "Setup : 01;show" the first digit is SilentDelete and the second InfoLine; a third field of
  // 7 is not accepted, so the mode stays 2. In "Checks : " the sixth digit is `oben`, and `unten`
  // becomes its opposite: "1" alone leaves `oben` off and `unten` on. Taskheight keeps three
  // characters and Screenchange one.
  const struct { const char* prefix; std::string line; std::function<std::string(const Project&)> got; std::string want; } cases[] = {
      // Without a third field the right-click mode stays as it was.
      {"Setup : ", "Setup : 01;show", [](const Project& p) { return std::to_string(p.RightClickMode) + (p.gamesetup.taskhide ? "hide" : "show") + (p.SilentDelete ? "S" : "-") + (p.InfoLine ? "I" : "-"); }, "2show-I"},
      {"Setup : ", "Setup : 10;hide;7", [](const Project& p) { return std::to_string(p.RightClickMode) + (p.gamesetup.taskhide ? "hide" : "show") + (p.SilentDelete ? "S" : "-") + (p.InfoLine ? "I" : "-"); }, "2hideS-"},
      {"Setup : ", "Setup : 11;hide;0", [](const Project& p) { return std::to_string(p.RightClickMode); }, "0"},
      // A short line unchecks the controls it does not reach.
      {"Checks : ", "Checks : 1", [](const Project& p) { const auto& g = p.gamesetup; return std::string() + (g.textonoff ? "1" : "0") + (g.commandtext ? "1" : "0") + (g.protect ? "1" : "0") + (g.unten ? "1" : "0"); }, "1001"},
      {"Checks : ", "Checks : 00000100", [](const Project& p) { return std::string() + (p.gamesetup.oben ? "1" : "0") + (p.gamesetup.unten ? "1" : "0"); }, "10"},
      // Without a second field the info text colour keeps its value.
      {"Offtextcolor : ", "Offtextcolor : 4", [](const Project& p) { return std::to_string(p.gamesetup.offtextcolor) + "/" + std::to_string(p.gamesetup.infotextcolor); }, "4/16777215"},
      {"Taskheight : ", "Taskheight : 12345", [](const Project& p) { return p.gamesetup.Edit1; }, "123"},
      {"Screenchange : ", "Screenchange : 45", [](const Project& p) { return std::to_string(p.gamesetup.screenchange); }, "4"},
      {"Linktext : ", "Linktext : ", [](const Project& p) { return "[" + p.commandlist.linktext + "]"; }, "[]"},
      {"Linktext : ", "Linktext", [](const Project& p) { return "[" + p.commandlist.linktext + "]"; }, "[]"},
  };
  for (const auto& c : cases) {
    // Mode 2 is set before the reading, so a result of 2 means that the line left it alone.
    Read r(EditLine(base, c.prefix, c.line), [](Project& p) { p.RightClickMode = 2; });
    ASSERT_TRUE(r.ok) << c.line << ": " << r.report.error;
    EXPECT_EQ(c.got(r.p), c.want) << c.line;
  }
}

TEST(SettingsFile, VerbGapsCloseUpAndFlagNamesKeepTheirDigits) {
  std::string bytes = Written([](Project& p) {
    VerbGrid& grid = p.commandlist.StringGrid1;
    grid.Cells(0, 1) = "look";
    grid.Cells(1, 1) = "Look at";
    grid.Cells(0, 4) = "use";  // rows 2 and 3 empty
    grid.Cells(1, 4) = "Use";
    grid.Cells(1, 5) = "no name";  // a row without a name is not written
    p.commandlist.CheckListBox1.Add("switch0", false);
    p.commandlist.CheckListBox1.Add("switch1", true);
  });
  // The state is appended to the name, "0" for unchecked and "-1" for checked. "switch0" unchecked
  // becomes "switch00", and the reader may take off only the last character to get the name back.
  EXPECT_GT(testsupport::LineOf(bytes, "switch00"), 0);
  EXPECT_GT(testsupport::LineOf(bytes, "switch1-1"), 0);
  Read r(bytes);
  ASSERT_TRUE(r.ok) << r.report.error;
  const VerbGrid& grid = r.p.commandlist.StringGrid1;
  // The verb from row 4 comes back in row 2, directly after "look".
  EXPECT_EQ(grid.Cells(0, 2) + "=" + grid.Cells(1, 2), "use=Use");
  EXPECT_EQ(grid.Cells(0, 3) + grid.Cells(1, 3) + grid.Cells(1, 5), "");
  const FlagList& flags = r.p.commandlist.CheckListBox1;
  ASSERT_EQ(flags.Count(), 2);
  EXPECT_EQ(flags[0].name + (flags[0].checked ? "+" : "-") + flags[1].name + (flags[1].checked ? "+" : "-"),
            "switch0-switch1+");
}

TEST(SettingsFile, OnlyTheFirst19VerbsAnd99FontsAreKept) {
  std::string bytes = Written([](Project&) {});
  std::string verbs, fonts;
  for (int i = 1; i <= 21; ++i) verbs += "verb" + std::to_string(i) + "\r\nVerb\r\n";
  for (int i = 1; i <= 100; ++i) fonts += "Font" + std::to_string(i) + ";0;0;10;0;0;0;0;0\r\n";
  // Inserting before the next section's heading adds the lines at the end of the verb section; the
  // fonts go in the same way. A verb takes two lines, its name and its text, while a font takes
  // one.
  bytes.insert(bytes.find("Mediapool :"), verbs);
  bytes.insert(bytes.find("GameFont : "), fonts);
  Read r(bytes);
  ASSERT_TRUE(r.ok) << r.report.error;
  EXPECT_EQ(r.p.commandlist.StringGrid1.Cells(0, 19), "verb19");
  EXPECT_EQ(r.p.CompletionLists[kVerbWords].Count(), 19);
  EXPECT_EQ(UsedFontCount(r.p.Fonts), 99);
  EXPECT_EQ(r.p.Fonts[99].name, "Font99");
  EXPECT_EQ(r.report.notes.size(), 3u);  // font 100, verbs 20 and 21
}

TEST(SettingsFile, GameIconIsKeptOnlyWhenItsFileExists) {
  for (bool exists : {true, false}) {
    // Any file that surely exists will do, as only its existence decides and not its content.
    const std::string icon = exists ? std::string(QUENDREL_SOURCE_DIR) + "/CMakeLists.txt" : "C:\\nowhere\\x.ico";
    Read r(Written([&](Project& p) { p.GameIconFile = icon; }));
    ASSERT_TRUE(r.ok) << r.report.error;
    EXPECT_EQ(r.p.GameIconFile, exists ? icon : "");
  }
}

TEST(SettingsFile, LastMediaSectionRunsToTheEndOfTheFile) {
  std::string bytes = Written([](Project& p) {
    *p.Movies.Edit(1) = {"intro", "C:\\v\\intro.avi"};
    *p.Movies.Edit(3) = {"logo", "C:\\v\\logo.Swf"};  // slots close up on reading
  });
  bytes += "cut";  // a name at the end of the file without its path line
  Read r(bytes);
  ASSERT_TRUE(r.ok) << r.report.error;
  // Slot 2 was empty when written, so "logo" moves from slot 3 to slot 2 and "cut" takes the next
  // one.
  EXPECT_EQ(r.p.Movies[2].name, "logo");
  EXPECT_EQ(r.p.Movies[3].name, "cut");
  EXPECT_EQ(r.p.Movies[3].path, "");
  // The extension is matched regardless of case, and "cut", having no path, is not listed.
  EXPECT_EQ(r.p.CompletionLists[kFlashVideoWords].Items(), std::vector<std::string>{"logo"});
}

}  // namespace
