// Malformed project files: the reading stops with a message naming the file, the line and what
// was expected; it never runs past the end of a file.
#include <gtest/gtest.h>

#include "editor/files/languagefile.h"
#include "editor/files/projecttexts.h"
#include "editor/files/scriptfile.h"
#include "tests/editor/files/filetext.h"
#include "tests/editor/files/sampleproject.h"
#include "tests/support/tempdir.h"

namespace {

using namespace quendrel;
using testsupport::EditLine;
using testsupport::FirstLines;
using testsupport::LineOf;

// The values pick which of the four texts a case damages.
enum File { k001, k002, k003, k004 };

// Returns a reference into `t`, so that a case can replace one text in place. The default branch
// dereferences the optional language text, which must therefore be present.
std::string& Bytes(ProjectTexts& t, File f) {
  switch (f) {
    case k001: return t.settings.bytes;
    case k002: return t.entities.bytes;
    case k003: return t.scripts.bytes;
    default: return t.languages->bytes;
  }
}

// Writes a good project once, then damages a single file for each case and expects the reading to
// fail with the given message.
TEST(ReadErrors, StopWithFileLineAndWhatWasExpected) {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "i.ico", "x");
  Project p;
  PoolTrees trees;
  testsupport::FillSampleProject(p, trees, (dir / "i.ico").string());
  const ProjectTexts good = WriteProjectTexts(p, trees);
  const std::string s = good.settings.bytes, e = good.entities.bytes;
  // Line numbers are looked up in the written text instead of being fixed here, so a longer sample
  // project does not break the expected messages.
  const int screen = LineOf(s, "Screenchange : "), folder = LineOf(s, "\"11backgrounds");
  const int room = LineOf(e, "//Room hall"), door = LineOf(e, ";;Roomobject door1");
  const int settingsLines = static_cast<int>(common::SplitLines(s).size());

  const struct { File file; std::string bytes; std::string error; } cases[] = {
      {k001, EditLine(s, "Screenchange : ", "Screenchange : x"),
       "Castle.001, line " + std::to_string(screen) + ": an integer (screen change) expected, found \"x\""},
      {k001, EditLine(s, "Arial;", "Arial;yes;0;11;3;1;2;1;1800"), "Castle.001, line 5: a boolean (font bold) expected, found \"yes\""},
      {k001, "", "Castle.001, line 1: the file ends early; the file header expected"},
      {k001, FirstLines(s, 30), "Castle.001, line 31: the file ends early"},
      // A missing section end line is looked for up to the end of the file.
      {k001, EditLine(s, "Commands :", std::nullopt),
       "Castle.001, line " + std::to_string(settingsLines) + ": the file ends early; \"Commands :\" expected"},
      // Without its end line the media tree runs on into the game tree, up to the images.
      {k001, EditLine(s, "Gamepool :", std::nullopt), "a tree line (two-digit image index) expected, found \"Images :\""},
      {k001, EditLine(s, "\"11backgrounds", "\"1xbackgrounds"),
       "Castle.001, line " + std::to_string(folder) + ": a tree line (two-digit image index) expected"},
      {k001, EditLine(s, "Movie :", std::nullopt), "\"Movie :\" expected"},
      {k002, EditLine(e, ";;Roomobject door1", ";;Roomobject door1\r\ndoor\r\n40\r\nsixty"),
       "Castle.002, line " + std::to_string(door + 3) + ": an integer (room object y) expected, found \"sixty\""},
      {k002, FirstLines(e, static_cast<size_t>(room + 20)), "Castle.002, line " + std::to_string(room + 21) + ": the file ends early"},
      {k002, EditLine(e, "20;400;6;2;", "20;400;6;2;0.66;x"), "a number (inventory spacing) expected, found \"x\""},
      {k002, FirstLines(e, 100), "Castle.002, line 101: the file ends early; cursor frame image expected"},
      {k002, EditLine(e, "//Object door", "//Object door\r\n120\r\n240\r\nmaybe"), "a boolean (object lighten) expected"},
  };
  for (const auto& c : cases) {
    // A new copy for each case keeps the damage of one from reaching the next.
    ProjectTexts t = good;
    Bytes(t, c.file) = c.bytes;
    Project q = FreshProject(Project{}, "Castle");
    PoolTrees qt;
    ReadReport report;
    EXPECT_FALSE(ReadProjectTexts(t, "", q, qt, report)) << c.error;
    EXPECT_NE(report.error.find(c.error), std::string::npos) << "got: " << report.error << "\nwant: " << c.error;
  }
}

// Files that hold no numbers never fail; cut anywhere they still end.
TEST(ReadErrors, ScriptAndLanguageFilesCutAnywhereStillRead) {
  Project p;
  PoolTrees trees;
  testsupport::FillSampleProject(p, trees, "");
  const ProjectTexts good = WriteProjectTexts(p, trees);
  // Script headers refer to rooms, items and characters by name, so the cut script texts are read
  // into a project that already holds these entities.
  Project entities = FreshProject(Project{}, "Castle");
  PoolTrees qt;
  ReadReport first;
  ASSERT_TRUE(ReadProjectTexts(good, "", entities, qt, first)) << first.error;
  // The script reader needs the header line and the start of the empty line after it, whose
  // carriage return alone is enough. That makes 42 + 3 = 45 bytes, a length the loop hits exactly:
  // a cut at 40 is refused and one at 45 is accepted.
  const size_t headerAndEmptyLine = std::string("3.2 Quendrel Project File. DO NOT MODIFY!!\r\n\r").size();
  // The loop is bounded by the script text. Where a cut lies beyond the end of the language text,
  // substr gives that text whole.
  for (size_t cut = 0; cut <= good.scripts.bytes.size(); cut += 5) {
    // Starts again from the same entities, so no script of an earlier, differently cut text is
    // left over.
    Project q = entities;
    ReadReport report;
    EXPECT_EQ(ReadScriptFile(good.scripts.bytes.substr(0, cut), "Castle.003", q, report), cut >= headerAndEmptyLine)
        << cut << ": " << report.error;
    // Uses the report that the script reading may just have put an error in; the language reading
    // has to succeed all the same.
    EXPECT_TRUE(ReadLanguageFile(good.languages->bytes.substr(0, cut), "Castle.004", q, report)) << cut;
  }
}

}  // namespace
