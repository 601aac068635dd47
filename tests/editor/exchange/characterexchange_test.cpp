// A character carried from one project into another through its exchange file.
#include "editor/exchange/characterexchange.h"

#include <gtest/gtest.h>

#include "common/text/lines.h"
#include "editor/exchange/entityarchive.h"
#include "editor/pools/gametables.h"
#include "editor/pools/mediatables.h"
#include "editor/texts/uitexts.h"
#include "platform/archive/archivereader.h"
#include "platform/fs/diskname.h"
#include "tests/editor/exchange/exchangefixture.h"

namespace {

using namespace quendrel;
using namespace exchangetest;

// A project in dir/<name> with the images hero.png, hero_talk.png and shadow.png, and a character
// "hero" whose frames show them.
struct CharacterProject : Session {
  fs::path folder;
  // Session is the base, so it is constructed first and has already reset the pool trees when this
  // body adds the media entries and the character's node.
  explicit CharacterProject(const fs::path& dir, const std::string& name = "a") : folder(dir / name) {
    fs::create_directories(folder / "art");
    project.ProjectDir = platform::FromDiskName(folder);
    for (const char* image : {"hero", "hero_talk", "shadow"}) {
      testsupport::WriteFileBytes(folder / "art" / (std::string(image) + ".png"), std::string("picture ") + image);
      mediaadd(project, kImageMedia, (folder / "art" / (std::string(image) + ".png")).string());
    }
    Rcharacter& c = *project.Characters.Edit(1);
    c.name = "hero";
    c.textColor = 0x8000;
    c.walkSpeed = 7;
    // These settings and the ones below up to the zoom differ from what a fresh record holds, so
    // the first test can tell a carried value from one left at its start.
    c.noZoom = c.realLeft = c.memResident = c.ghost = true;
    c.walkSound = "step";
    c.font = 2;
    c.startZoom = 80;
    // Actions count from 1. Width and speed differ from action to action (41 and 1, then 42 and
    // 2), so a value read into the wrong action shows up.
    for (int a = 1; a <= Rcharacter::Actions; ++a) {
      c.width[a] = static_cast<uint16_t>(40 + a);
      c.height[a] = 100;
      c.footpoint[a] = {20, 99};
      c.speed[a] = static_cast<uint8_t>(a);
    }
    *c.frames.Edit(1, 1) = Rframe{"hero", "shadow", "playsound(step; 40); setnum(n; 1)", 1, 2, 3, 4};
    *c.frames.Edit(7, 2) = Rframe{"hero_talk", "", "", -5, 0, 0, 0};
    *c.frames.Edit(8, 1) = Rframe{"hero", "", "", 0, 0, 0, 0};
    for (int k = 1; k <= Rcharacter::ExtraActions; ++k) c.extraNames[k] = "act" + std::to_string(k);
    trees.game.Root(kCharacterCategory)->AddChild("hero", kCharacterNode);
  }
};

TEST(CharacterExchange, DataFileCarriesTheCharacterButNotItsProjectSettings) {
  testsupport::TempDir dir;
  CharacterProject a(dir.path());
  const std::vector<std::string> lines = common::SplitLines(WriteCharacterData(a.project.Characters[1]));
  // Three header lines (title, text colour, walk speed), then 36 actions of 95 lines: width,
  // height, two foot point numbers, 30 frames of 3 lines, and the speed. With the closing line of
  // extra names that is 3 + 3420 + 1 = 3424.
  ASSERT_EQ(lines.size(), 3u + 36 * (4 + 90 + 1) + 1);
  // The colour 0x8000 is written in decimal as 32768. A frame's third line holds four numbers and
  // then its commands, parted by semicolons, so semicolons inside the commands are written as the
  // byte AF.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10),
            (std::vector<std::string>{"//Character hero", "32768", "7", "41", "100", "20", "99", "hero", "shadow",
                                      "1;2;3;4;playsound(step\xAF 40)\xAF setnum(n\xAF 1)"}));
  EXPECT_EQ(lines.back(), "act1;act2;act3;act4;act5;act6;act7;act8;act9;act10;act11;act12;act13;act14;act15;act16;"
                          "act17;act18;act19;act20;");

  // Read back: everything the file carries, the rest as an imported character starts.
  Rcharacter c;
  ReadReport report;
  ASSERT_TRUE(ReadCharacterData(WriteCharacterData(a.project.Characters[1]), c, report)) << report.error;
  const Rcharacter& o = a.project.Characters[1];
  // The title line says hero, yet the reader leaves the name empty; an import takes it from the
  // file name, as the next test shows.
  EXPECT_EQ(c.name, "");
  EXPECT_EQ(c.textColor, o.textColor);
  EXPECT_EQ(c.walkSpeed, o.walkSpeed);
  EXPECT_EQ(c.width, o.width);
  EXPECT_EQ(c.footpoint, o.footpoint);
  EXPECT_EQ(c.speed, o.speed);
  EXPECT_EQ(c.extraNames, o.extraNames);
  EXPECT_EQ(c.frames(1, 1), o.frames(1, 1));
  EXPECT_EQ(c.frames(7, 2), o.frames(7, 2));
  EXPECT_FALSE(c.noZoom || c.realLeft || c.memResident || c.ghost);
  EXPECT_EQ(c.walkSound, "");
  EXPECT_EQ(c.font, 0);
  EXPECT_EQ(c.startZoom, 100);

  // Without the extra-names line the names are the defaults.
  std::string shorter = WriteCharacterData(o);
  // The search includes the semicolon, so act10 to act19 do not match and the cut falls at the
  // start of the last line.
  shorter.resize(shorter.rfind("act1;"));
  ASSERT_TRUE(ReadCharacterData(shorter, c, report)) << report.error;
  EXPECT_EQ(c.extraNames[1], "Extra 1");
  EXPECT_EQ(c.extraNames[16], "Extra 16");
  // Action 17 no longer follows the numbered pattern; its default comes from the language texts.
  EXPECT_EQ(c.extraNames[17], GetLangText(410));
  // A file cut short is an error, not a half-read character.
  shorter.resize(shorter.size() / 2);
  // Half the text ends among the action records, whose lines are required, unlike the names line
  // dropped above.
  EXPECT_FALSE(ReadCharacterData(shorter, c, report));
  EXPECT_FALSE(report.error.empty());
}

TEST(CharacterExchange, ExportedAndImportedUnderTheFileName) {
  testsupport::TempDir dir;
  CharacterProject a(dir.path());
  // The export click takes no argument; it finds the character through the selection made here.
  a.trees.game.Select(a.trees.game.Root(kCharacterCategory)->Child(0));
  a.prompter.files = {dir / "out" / "Bob.ADC"};
  fs::create_directories(dir / "out");
  ASSERT_EQ(a.commands.gamepoolexportClick(), CommandResult::Done) << testing::PrintToString(a.prompter.log);
  EXPECT_EQ(a.prompter.log.front(), "export adc hero.adc");
  EXPECT_EQ(a.prompter.Messages("info"), std::vector<std::string>{"Done!"});
  // The extension test is case-sensitive; nothing but the file is written beside it.
  const fs::path file = dir / "out" / "Bob.ADC.adc";
  EXPECT_EQ(FilesBelow(dir / "out"), std::vector<std::string>{"Bob.ADC.adc"});
  // The import takes the character's name from the file name, so the doubled extension has to go
  // for it to become Bob.
  fs::rename(file, dir / "out" / "Bob.adc");

  platform::ArchiveReader r;
  ASSERT_TRUE(r.OpenFile(dir / "out" / "Bob.adc"));
  ASSERT_EQ(r.Members().size(), 3u);
  EXPECT_EQ(r.Members()[0].name, "char.dat");
  EXPECT_EQ(r.Members()[1].name, "gfx.chr");
  EXPECT_EQ(r.Members()[2].name, "list.gfx");
  std::string list;
  ASSERT_TRUE(r.ReadMember(2, list));
  const std::string art = (a.folder / "art").string() + "/";
  // One line for each image a frame names, by action and frame, first image before second, empty
  // names skipped. Repeats stay: hero comes from frame (1, 1) and again from (8, 1).
  EXPECT_EQ(list, art + "hero.png\r\n" + art + "shadow.png\r\n" + art + "hero_talk.png\r\n" + art + "hero.png\r\n");

  // Into a project that has hero.png already: only the other two images are added.
  Session b;
  b.project.ProjectDir = (dir / "b").string();
  testsupport::WriteFileBytes(dir / "b" / "mine.png", "my hero");
  // No file is written at mine/hero.png; the pool entry alone makes the import treat hero as
  // present.
  mediaadd(b.project, kImageMedia, (dir / "b" / "mine" / "hero.png").string());
  b.project.Characters.Edit(1)->memResident = true;  // a slot freed without its record reset
  b.prompter.files = {dir / "out" / "Bob.adc"};
  ASSERT_EQ(b.commands.importcharExecute(), CommandResult::Done) << testing::PrintToString(b.prompter.log);
  EXPECT_EQ(b.prompter.Messages("info"), std::vector<std::string>{"Done!"});
  const Rcharacter& c = b.project.Characters[1];
  EXPECT_EQ(c.name, "Bob");
  // The import reused slot 1, so the leftover flag would still be set if the record were not reset
  // before being filled.
  EXPECT_FALSE(c.memResident);
  EXPECT_EQ(c.frames(1, 1), a.project.Characters[1].frames(1, 1));
  EXPECT_EQ(FilesBelow(dir / "b"), (std::vector<std::string>{"Bob/hero_talk.png", "Bob/shadow.png", "mine.png"}));
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "b" / "Bob" / "shadow.png"), "picture shadow");
  // The one entry that was there before, plus hero_talk and shadow.
  EXPECT_EQ(b.project.Images.UsedCount(), 3);
  EXPECT_EQ(b.project.Images[FindMediaSlot(b.project.Images, "shadow.png")].path, (dir / "b" / "Bob" / "shadow.png").string());
  const TreeNode* folder = b.trees.media.Root(kImageMedia)->Child(0);
  EXPECT_EQ(folder->text, "Bob");
  EXPECT_EQ(folder->image, kFolderNode);
  ASSERT_EQ(folder->ChildCount(), 2);
  // hero_talk stands first although list.gfx names shadow before it, so the nodes do not follow
  // the list's order.
  EXPECT_EQ(folder->Child(0)->text, "hero_talk");
  EXPECT_EQ(b.trees.game.Root(kCharacterCategory)->Child(0)->text, "Bob");
  EXPECT_TRUE(b.project.ProjectModified);
  EXPECT_TRUE(b.project.ImagesChanged);
  EXPECT_FALSE(b.project.EditorBusy);

  // Importing it again is refused while a character of that name (any letter case) exists.
  b.prompter.log.clear();
  b.project.Characters.Edit(1)->name = "bob";
  // The first import used up the dialog's answer; without a new one the prompter would report a
  // cancelled dialog.
  b.prompter.files = {dir / "out" / "Bob.adc"};
  EXPECT_EQ(b.commands.importcharExecute(), CommandResult::Failed);
  EXPECT_EQ(b.prompter.Messages("error"), std::vector<std::string>{"Bob already exists."});
  // A refused import leaves neither a table record nor a tree node behind.
  EXPECT_EQ(b.project.Characters.UsedCount(), 1);
  EXPECT_EQ(b.trees.game.Root(kCharacterCategory)->ChildCount(), 1);
}

TEST(CharacterExchange, ImportRefusesFullTablesAndNamesThatCannotBeFolders) {
  testsupport::TempDir dir;
  CharacterProject a(dir.path());
  a.prompter.files = {dir / "Bob.adc"};
  ASSERT_EQ(a.commands.ExportCharacter("hero"), CommandResult::Done);
  // Without its extension this file is named "..", which as a folder would be the parent of the
  // project folder.
  fs::copy_file(dir / "Bob.adc", dir / "...adc");
  fs::copy_file(dir / "Bob.adc", dir / "(;).adc");

  Session b;
  b.project.ProjectDir = (dir / "b").string();
  // These names fill the table and none of them is Bob, so the lack of a free slot is what the
  // import reports.
  for (int s = 1; s <= 300; ++s) b.project.Characters.Edit(s)->name = "c" + std::to_string(s);
  EXPECT_EQ(b.commands.ImportCharacterFile(dir / "Bob.adc"), CommandResult::Failed);
  EXPECT_EQ(b.prompter.Messages("error"), std::vector<std::string>{GetLangText(143)});
  // With a slot free again the refusals below must come from the names; a full table would also
  // give one error each.
  b.project.Characters.Free(300);
  for (const char* file : {"...adc", "(;).adc"}) {
    b.prompter.log.clear();
    EXPECT_EQ(b.commands.ImportCharacterFile(dir / file), CommandResult::Failed) << file;
    EXPECT_EQ(b.prompter.Messages("error").size(), 1u);
  }
  // The test never creates this folder, so its absence shows that the refusals came before
  // anything was unpacked.
  EXPECT_FALSE(fs::exists(dir / "b"));
  EXPECT_EQ(b.project.Images.UsedCount(), 0);
  EXPECT_FALSE(b.project.EditorBusy);
}

}  // namespace
