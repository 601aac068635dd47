/*
 * Writes whole projects to their texts, reads them back and compares. Equal bytes after a second
 * writing prove the round trip for stored values, and separate checks cover what reading derives,
 * such as shape centres and the word lists. Further tests cover reading without a language file,
 * what FreshProject carries over and how a shape's centre is rounded.
 */
#include "editor/files/projecttexts.h"

#include <gtest/gtest.h>

#include "editor/files/fxshapecenter.h"
#include "tests/editor/files/sampleproject.h"
#include "tests/support/tempdir.h"

namespace {

using namespace quendrel;

// Everything one reading fills, kept together so that project and trees can be handed on to a
// second writing.
struct ReadBack {
  Project project;
  PoolTrees trees;
  ReadReport report;
};

// Returns void because ASSERT_TRUE leaves the function with a plain return; the results therefore
// come back through `out`. A failed assertion ends only this helper, not the calling test.
void Read(const ProjectTexts& texts, ReadBack& out) {
  out.project = FreshProject(Project{}, "Castle");
  ASSERT_TRUE(ReadProjectTexts(texts, "", out.project, out.trees, out.report)) << out.report.error;
}

TEST(ProjectTexts, FullProjectWritesReadsAndWritesTheSameBytes) {
  testsupport::TempDir dir;
  // The icon must be on disk, or its path would be emptied on reading and the second settings text
  // would differ from the first.
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "castle.ico", "icon"));
  Project p;
  PoolTrees trees;
  testsupport::FillSampleProject(p, trees, (dir / "castle.ico").string());
  const ProjectTexts first = WriteProjectTexts(p, trees);

  ReadBack back;
  Read(first, back);
  // The streamed expression is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(back.report.notes.empty()) << back.report.notes.front();
  const ProjectTexts second = WriteProjectTexts(back.project, back.trees);
  EXPECT_EQ(second.settings.name, "Castle.001");
  EXPECT_EQ(second.settings.bytes, first.settings.bytes);
  EXPECT_EQ(second.entities.bytes, first.entities.bytes);
  EXPECT_EQ(second.scripts.bytes, first.scripts.bytes);
  EXPECT_EQ(second.languages->bytes, first.languages->bytes);

  // What the bytes cannot show: derived values, mirrors and the word lists.
  const Project& q = back.project;
  const Rfxshape& shape = q.Rooms[1].fxShapes[2];
  EXPECT_EQ(shape.centerX, p.Rooms[1].fxShapes[2].centerX);
  EXPECT_EQ(shape.centerY, p.Rooms[1].fxShapes[2].centerY);
  EXPECT_EQ(q.GameRows, 24);
  EXPECT_EQ(q.gamesetup.gameres, 3);
  EXPECT_TRUE(q.SilentDelete);
  EXPECT_FALSE(q.InfoLine);
  EXPECT_EQ(q.gamesetup.RadioGroup1, 1);
  EXPECT_FALSE(q.gamesetup.unten);
  // Cell (1, 1) is marked but has no script lines; the mark has to survive without them.
  EXPECT_EQ(q.Rooms[1].walkmap.hasScript(1, 1), 1);
  EXPECT_EQ(q.Rooms[1].walkmap.script(192, 96).size(), 2u);
  // The "; " inside the script must not be taken for the end of a field.
  EXPECT_EQ(q.Items[1].frames(3, 4).script, "setnum(a; 1); setnum(b; 2)");
  EXPECT_EQ(q.commandlist.CheckListBox1.IndexOf("door0"), 0);
  EXPECT_FALSE(q.commandlist.CheckListBox1[0].checked);
  // "logo.SWF" goes to the Flash words although its extension is in capitals, and "intro.avi" goes
  // to the other video list.
  EXPECT_EQ(q.CompletionLists[kFlashVideoWords].Items(), std::vector<std::string>{"logo"});
  EXPECT_EQ(q.CompletionLists[kVideoWords].Items(), std::vector<std::string>{"intro"});
  EXPECT_EQ(q.CompletionLists[kLanguageWords].Items(),
            (std::vector<std::string>{"English", "Fran\xE7" "ais", "origin"}));
  EXPECT_EQ(q.CompletionLists[kRoomObjectWords].Items(), (std::vector<std::string>{"door1", "door2"}));
  // Besides the placed characters the list holds "self"; in the same way the room words below hold
  // "last".
  EXPECT_EQ(q.CompletionLists[kCharInstanceWords].Items(), (std::vector<std::string>{"hero1", "hero2", "self"}));
  EXPECT_EQ(q.CompletionLists[kRoomWords].Items(), (std::vector<std::string>{"cellar", "hall", "last"}));
  EXPECT_EQ(q.CompletionLists[kScriptWords].Items(), (std::vector<std::string>{"empty", "intro", "main"}));
  EXPECT_EQ(q.CompletionLists[kVerbWords].Count(), 19);
  // One event word for each of the 19 verbs, on top of 13 others.
  EXPECT_EQ(q.CompletionLists[kEventWords].Count(), 13 + 19);
  EXPECT_EQ(back.trees.media.Selected(), back.trees.media.Root(0));
}

TEST(ProjectTexts, ProjectWithoutLanguageFileHasOnlyTheOrigin) {
  Project p;
  PoolTrees trees;
  ResetPoolTrees(trees);
  p.Languages[0].speech = {"Hallo"};
  ProjectTexts texts = WriteProjectTexts(p, trees);
  // The texts were written with "Hallo" in the origin. Dropping the optional file must leave the
  // origin without texts, yet still present in the word list.
  texts.languages.reset();
  ReadBack back;
  Read(texts, back);
  EXPECT_TRUE(back.project.Languages[0].speech.empty());
  EXPECT_EQ(back.project.CompletionLists[kLanguageWords].Items(), std::vector<std::string>{"origin"});
}

// The backup choice, icon path, last folder and command words pass from the current project to the
// new one; the room in slot 4 must not.
TEST(ProjectTexts, FreshProjectKeepsWhatTheResetKeeps) {
  Project current;
  current.gamesetup.makebackup = false;
  current.GameIconFile = "/x/icon.ico";
  current.LastOpenDir = "/games";
  current.Rooms.Edit(4)->name = "hall";
  current.CompletionLists.FillCommandWords(std::vector<std::string>{"walkto"});
  Project fresh = FreshProject(current, "Castle");
  EXPECT_FALSE(fresh.gamesetup.makebackup);
  EXPECT_EQ(fresh.GameIconFile, "/x/icon.ico");
  EXPECT_EQ(fresh.LastOpenDir, "/games");
  EXPECT_EQ(fresh.ProjectName(), "Castle");
  EXPECT_EQ(fresh.Rooms.UsedCount(), 0);
  EXPECT_EQ(fresh.CompletionLists[kCommandWords].Count(), 1);
}

TEST(FxShapeCenter, RoundsHalvesToEven) {
  // The expected centre is the mean of the four corners. In the first case x is 2 / 4 = 0.5, which
  // rounds to 0; in the second 6 / 4 = 1.5, which rounds to 2. The last gives -3 / 4 = -0.75, so
  // -1.
  const struct { Point a, b, c, d; int x, y; } cases[] = {
      {{0, 0}, {1, 0}, {1, 1}, {0, 1}, 0, 0},
      {{0, 0}, {3, 0}, {3, 1}, {0, 1}, 2, 0},
      {{2, 2}, {4, 2}, {4, 4}, {2, 4}, 3, 3},
      {{-3, 0}, {0, 0}, {0, 0}, {0, 0}, -1, 0},
  };
  for (const auto& c : cases) {
    Rfxshape s;
    // Corners are counted from 1.
    s.corners[1] = c.a;
    s.corners[2] = c.b;
    s.corners[3] = c.c;
    s.corners[4] = c.d;
    calcziehpunkt(s);
    EXPECT_EQ(s.centerX, c.x);
    EXPECT_EQ(s.centerY, c.y);
  }
}

}  // namespace
