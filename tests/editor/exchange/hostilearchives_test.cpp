// Exchange files are outside input: whatever names their members carry, an import writes only
// inside its own folder.
#include <gtest/gtest.h>
#include <zip.h>

#include "editor/exchange/projectarchive.h"
#include "editor/files/projectcontainer.h"
#include "tests/editor/exchange/exchangefixture.h"

namespace {

using namespace quendrel;
using namespace exchangetest;

// A zip made with libzip directly, so that members may carry any name; stored, as the
// exchange files' inner archives are. A name ending in "#" is written without it afterwards, so
// that two members can carry one name (no writer makes such archives on purpose).
std::string Zip(const std::vector<std::pair<std::string, std::string>>& members) {
  testsupport::TempDir tmp;
  int err = 0;
  zip_t* z = zip_open((tmp / "z.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  EXPECT_NE(z, nullptr);
  std::vector<std::string> twins;
  for (const auto& [name, bytes] : members) {
    std::string stored = name;
    if (stored.back() == '#') {
      stored.back() = '_';
      twins.push_back(stored);
    }
    // The last argument 0 leaves the bytes with the caller. libzip reads them when the archive is
    // closed, so the members have to stay alive and unchanged until zip_close below.
    zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    const zip_int64_t at = zip_file_add(z, stored.c_str(), src, ZIP_FL_ENC_UTF_8);
    EXPECT_GE(at, 0) << name;
    // zip_file_add takes over the source only when it succeeds; after a failure it still belongs
    // to this code and is freed here.
    if (at < 0) {
      zip_source_free(src);
      continue;
    }
    zip_set_file_compression(z, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0);
  }
  // libzip writes the archive on closing, so the file can be read back only after this call.
  EXPECT_EQ(zip_close(z), 0);
  std::string bytes = testsupport::ReadFileBytes(tmp / "z.zip");
  for (const std::string& twin : twins) {
    const std::string to = twin.substr(0, twin.size() - 1);
    for (size_t at = bytes.find(twin); at != std::string::npos; at = bytes.find(twin, at + 1))
      bytes.replace(at, twin.size(), to);
  }
  return bytes;
}

// A project named Demo with nothing in its tables, written by the editor's own save routine so
// that the import can open it.
std::string SmallProject() {
  testsupport::TempDir tmp;
  Project p;
  PoolTrees trees;
  ResetPoolTrees(trees);
  p.gamesetup.projectname = "Demo";
  std::string error;
  EXPECT_TRUE(SaveProjectFile(p, trees, tmp / "Demo.adv", error)) << error;
  return testsupport::ReadFileBytes(tmp / "Demo.adv");
}

TEST(HostileArchives, ProjectImportWritesNothingOutsideItsFolder) {
  testsupport::TempDir dir;
  const std::string folderArchive = Zip({{"../../owned.png", "x"},
                                         {"/tmp/absolute.png", "x"},
                                         {"C:\\evil.png", "x"},
                                         {"good.png", "first"},
                                         {"GOOD.png", "second"}});
  // The same folder archive goes in under four names, so unpacking a wrong one would leave a
  // second good.png somewhere. "...zip" without its extension is "..", the parent of the target
  // folder.
  const std::string gfx = Zip({{"../up.zip", folderArchive},
                               {"...zip", folderArchive},
                               {"linked.zip", folderArchive},
                               {"notes.txt", "x"},
                               {"IMAGES.zip", folderArchive}});
  // sub/dir.txt would stay inside the target and is still left out, since members at this level
  // must be plain file names. demo.ADV comes second and holds no project, so opening it instead of
  // Demo.adv would fail.
  testsupport::WriteFileBytes(dir / "in" / "Demo.adz",
                              Zip({{"../escape.txt", "x"},
                                   {"/tmp/quendrel-absolute.txt", "x"},
                                   {"sub/dir.txt", "x"},
                                   {"gfx.dat", gfx},
                                   {"Demo.adv", SmallProject()},
                                   {"demo.ADV", "not a project"}}));
  // A link in the target folder where a folder archive would go leads elsewhere: left alone.
  fs::create_directories(dir / "outside");
  fs::create_directories(dir / "in" / "Demo");
  fs::create_directory_symlink(dir / "outside", dir / "in" / "Demo" / "linked");

  Session s;
  // The target lies two levels down so that climbing names stay visible to the listing:
  // ../escape.txt would land in "in", and so would ../../owned.png unpacked from IMAGES.
  ASSERT_EQ(s.commands.ImportProjectInto(dir / "in" / "Demo.adz", dir / "in" / "Demo"), CommandResult::Done)
      << testing::PrintToString(s.prompter.log);
  // Names that differ only in letter case are two files here; the first project file is opened.
  EXPECT_EQ(FilesBelow(dir.path()), (std::vector<std::string>{"in/Demo.adz", "in/Demo/Demo.adv", "in/Demo/IMAGES/GOOD.png",
                                                              "in/Demo/IMAGES/good.png", "in/Demo/demo.ADV"}));
  EXPECT_EQ(s.project.ProjectName(), "Demo");
  EXPECT_FALSE(fs::exists("/tmp/quendrel-absolute.txt"));
  // FilesBelow lists regular files only; this also notices an empty folder made through the link.
  EXPECT_TRUE(fs::is_empty(dir / "outside"));
  // Each member left out is named in the closing message.
  const std::vector<std::string> info = s.prompter.Messages("info");
  // Has to stop the test when it fails, because the loop below reads info[0].
  ASSERT_EQ(info.size(), 1u);
  for (const char* name : {"../escape.txt", "sub/dir.txt", "../up.zip", "...zip", "linked.zip", "notes.txt",
                           "../../owned.png", "C:\\evil.png"})
    EXPECT_NE(info[0].find(name), std::string::npos) << name;
}

TEST(HostileArchives, MembersOfOneNameAreRefusedWithTheArchive) {
  testsupport::TempDir dir;
  const std::string twins = Zip({{"good.png", "first"}, {"good.pn#", "second"}});
  const struct { const char* name; std::string adz; } cases[] = {
      {"outer", Zip({{"Demo.adv", SmallProject()}, {"Demo.ad#", "x"}})},
      {"folder archive", Zip({{"gfx.dat", Zip({{"IMAGES.zip", twins}})}, {"Demo.adv", SmallProject()}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::WriteFileBytes(dir / "Demo.adz", c.adz);
    // A fresh session gives each case its own message log, while the folder "in" is shared by both
    // cases.
    Session s;
    EXPECT_EQ(s.commands.ImportProjectInto(dir / "Demo.adz", dir / "in"), CommandResult::Failed);
    EXPECT_EQ(s.prompter.Messages("error").size(), 1u);
    EXPECT_TRUE(s.prompter.Messages("info").empty());
    // The project file may already be unpacked when the import fails, so it is allowed here, but
    // no image is.
    for (const std::string& f : FilesBelow(dir.path())) EXPECT_TRUE(f == "Demo.adz" || f == "in/Demo.adv") << f;
  }
}

TEST(HostileArchives, CharacterAndRoomImagesStayInTheirFolder) {
  testsupport::TempDir dir;
  const std::string images = Zip({{"../../owned.png", "x"}, {"hero.png", "hero"}});
  // Character data built by hand in the export's layout: title, text colour 0, walk speed 5, then
  // the actions. The extra-names line is left out, which the reader accepts.
  std::string charData = "//Character x\r\n0\r\n5\r\n";
  for (int a = 1; a <= 36; ++a) {
    charData += "10\r\n10\r\n5\r\n9\r\n";
    // Only the first frame of action 1 names an image; the other frames have two empty image lines
    // and four zeros without commands.
    for (int f = 1; f <= 30; ++f) charData += a == 1 && f == 1 ? "hero\r\n\r\n0;0;0;0;\r\n" : "\r\n\r\n0;0;0;0;\r\n";
    charData += "20\r\n";
  }
  // The list's paths differ from the member names in gfx.chr. hero.png is still found for
  // "../hero.png", so the folder part of a listed path does not decide where the image goes.
  testsupport::WriteFileBytes(dir / "Bob.adc", Zip({{"char.dat", charData},
                                                     {"gfx.chr", images},
                                                     {"list.gfx", "C:\\x\\..\\..\\owned.png\r\n../hero.png\r\n"}}));
  Session s;
  s.project.ProjectDir = (dir / "project").string();
  ASSERT_EQ(s.commands.ImportCharacterFile(dir / "Bob.adc"), CommandResult::Done) << testing::PrintToString(s.prompter.log);
  // Images go to project/Bob, two levels down, so a followed ../../owned.png would appear beside
  // Bob.adc in this listing.
  EXPECT_EQ(FilesBelow(dir.path()), (std::vector<std::string>{"Bob.adc", "project/Bob/hero.png"}));
  // The entry bears the name that the frame uses, so the frame finds its picture.
  EXPECT_EQ(s.project.Images[1].name, "hero");
}

}  // namespace
