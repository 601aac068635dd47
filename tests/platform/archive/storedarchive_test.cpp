// Stored archives nested in stored archives, written in one pass and read back in place.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/archive/archivereader.h"
#include "platform/archive/archivewriter.h"
#include "platform/archive/storedarchive.h"
#include "tests/platform/archive/ziptools.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using platform::ArchiveReader;
using platform::StoredArchive;
using ziptest::Quote;

// Makes repeatable filler: the same size and seed give the same bytes, since unsigned arithmetic
// wraps by definition. Bits 16 to 23 of the state are taken because the low bits of such a
// generator repeat after short cycles.
std::string Noise(size_t size, unsigned seed) {
  std::string s(size, '\0');
  for (char& c : s) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 16);
  }
  return s;
}

// A tree three levels deep: outer.adz { gfx.dat { IMAGES.zip { door.png, Ärger.png },
// hall.zip { hall.jpg } }, Demo.adv }, with dated files of a few sizes (one above the copy chunk).
struct Tree {
  // The archives are built from paths and the files are read when the archive is written, so this
  // directory has to outlive the writing. It is declared first and so is destroyed last.
  testsupport::TempDir dir;
  StoredArchive outer;
  const std::time_t date = ziptest::LocalTime(2020, 2, 29, 23, 59, 58);
  // 3 << 20 is 3,145,728 bytes. The text of adv begins with PK, as zip records do, yet it is a
  // plain file and must come back unchanged.
  std::string door = Noise(3 << 20, 1), aerger = Noise(17, 2), hall = Noise(70000, 3), adv = "PK project";

  Tree() {
    Write("door.png", door);
    Write("\xC3\x84rger.png", aerger);
    Write("hall.jpg", hall);
    Write("Demo.adv", adv);
    std::string error;
    // The order of adding is the order of the members: gfx.dat becomes member 0 and Demo.adv
    // member 1.
    StoredArchive* gfx = outer.AddArchive("gfx.dat", &error);
    StoredArchive* images = gfx->AddArchive("IMAGES.zip", &error);
    EXPECT_TRUE(images->AddFile(dir / "door.png", {}, &error)) << error;
    EXPECT_TRUE(images->AddFile(dir / "\xC3\x84rger.png", {}, &error)) << error;
    EXPECT_TRUE(gfx->AddArchive("hall.zip", &error)->AddFile(dir / "hall.jpg", {}, &error)) << error;
    EXPECT_TRUE(outer.AddFile(dir / "Demo.adv", {}, &error)) << error;
  }
  // gtest's ASSERT macros return from the function, which a constructor does not allow, so the
  // fatal checks sit in this void method and the constructor uses EXPECT.
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(testsupport::WriteFileBytes(dir / name, bytes));
    ziptest::SetFileTime(dir / name, date);
  }
};

// A failed read is reported by EXPECT, as ASSERT cannot be used in a function that returns a
// value; the caller then gets whatever bytes holds.
std::string Member(const ArchiveReader& r, const std::string& name) {
  std::string bytes, error;
  EXPECT_TRUE(r.ReadMember(r.FindMember(name), bytes, {}, &error)) << name << ": " << error;
  return bytes;
}

TEST(StoredArchive, NestedArchivesReadBackInPlaceAndFromMemory) {
  Tree t;
  std::vector<std::string> progress;
  std::string error;
  ASSERT_TRUE(t.outer.Commit(t.dir / "out.adz", [&](const std::string& m) { progress.push_back(m); }, &error)) << error;
  // Progress names the direct members of the outer archive; the ones nested in gfx.dat are not
  // reported.
  EXPECT_EQ(progress, (std::vector<std::string>{"gfx.dat", "Demo.adv"}));

  ArchiveReader outer;
  ASSERT_TRUE(outer.OpenFile(t.dir / "out.adz", &error)) << error;
  ASSERT_EQ(outer.Members().size(), 2u);
  EXPECT_EQ(outer.Members()[0].name, "gfx.dat");
  // Method 0 is stored: the nested bytes lie unchanged in the outer file, which is what lets a
  // reader open them there.
  EXPECT_EQ(outer.Members()[0].method, 0);
  EXPECT_EQ(Member(outer, "Demo.adv"), t.adv);
  EXPECT_EQ(outer.Members()[1].modified, t.date);

  // In place: each level a window on the file.
  ArchiveReader gfx, images, hall;
  ASSERT_TRUE(gfx.OpenMember(outer, outer.FindMember("gfx.dat"), &error)) << error;
  ASSERT_EQ(gfx.Members().size(), 2u);
  ASSERT_TRUE(images.OpenMember(gfx, gfx.FindMember("images.zip"), &error)) << error;
  ASSERT_TRUE(hall.OpenMember(gfx, gfx.FindMember("hall.zip"), &error)) << error;
  ASSERT_EQ(images.Members().size(), 2u);
  // Added under a name that begins with the UTF-8 bytes C3 84, the member comes back with the
  // single byte C4.
  EXPECT_EQ(images.Members()[1].name, "\xC4rger.png");
  EXPECT_EQ(images.Members()[0].modified, t.date);
  EXPECT_EQ(Member(images, "door.png"), t.door);
  EXPECT_EQ(Member(images, "\xC4rger.png"), t.aerger);
  EXPECT_EQ(Member(hall, "hall.jpg"), t.hall);

  // Read whole, every level's checksum is checked: the combined checksums must be right.
  ArchiveReader gfxCopy, imagesCopy;
  ASSERT_TRUE(gfxCopy.OpenMemory(Member(outer, "gfx.dat"), &error)) << error;
  ASSERT_TRUE(imagesCopy.OpenMemory(Member(gfxCopy, "IMAGES.zip"), &error)) << error;
  EXPECT_EQ(Member(imagesCopy, "door.png"), t.door);

  std::string memory;
  // Commit has not used the tree up: a second writing, this time to memory, must give the same
  // archive byte for byte.
  ASSERT_TRUE(t.outer.WriteToMemory(memory, &error)) << error;
  EXPECT_EQ(memory, testsupport::ReadFileBytes(t.dir / "out.adz"));
}

TEST(StoredArchive, InfoZipTestsEveryLevel) {
  if (!ziptest::HaveTool("unzip")) GTEST_SKIP() << "unzip is not installed";
  Tree t;
  ASSERT_TRUE(t.outer.Commit(t.dir / "out.adz"));
  ASSERT_TRUE(ziptest::Run("unzip -tq " + Quote(t.dir / "out.adz")));
  // The cd takes place in the shell that runs the command, so the test's own directory stays as it
  // was; && ends the chain at the first step that fails.
  ASSERT_TRUE(ziptest::Run("cd " + Quote(t.dir.path()) + " && mkdir x && cd x && unzip -q ../out.adz gfx.dat && "
                           "unzip -q gfx.dat && unzip -tq IMAGES.zip && unzip -q hall.zip"));
  EXPECT_EQ(testsupport::ReadFileBytes(t.dir / "x/hall.jpg"), t.hall);
}

// A nested archive is dated when it is added: the same tree written again after the zip time
// field (two-second steps) has moved on gives the same bytes.
TEST(StoredArchive, WrittenAgainLaterGivesTheSameBytes) {
  StoredArchive outer;
  const std::time_t before = std::time(nullptr);
  ASSERT_NE(outer.AddArchive("gfx.dat")->AddArchive("IMAGES.zip"), nullptr);
  std::string first, second, error;
  ASSERT_TRUE(outer.WriteToMemory(first, &error)) << error;
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  ASSERT_TRUE(outer.WriteToMemory(second, &error)) << error;
  EXPECT_EQ(first, second);

  ArchiveReader r;
  ASSERT_TRUE(r.OpenMemory(first, &error)) << error;
  ASSERT_EQ(r.Members().size(), 1u);
  // Two seconds either way: an odd second such as 5 may be stored as 4 or 6, and the clock may
  // tick between taking before and adding the archive.
  EXPECT_GE(r.Members()[0].modified, before - 2);
  EXPECT_LE(r.Members()[0].modified, before + 2);
}

TEST(StoredArchive, EmptyArchiveIsAValidZip) {
  testsupport::TempDir dir;
  StoredArchive empty;
  std::string bytes, error;
  ASSERT_TRUE(empty.WriteToMemory(bytes, &error)) << error;
  // With no members a zip is just its end-of-central-directory record, 22 bytes without a comment.
  EXPECT_EQ(bytes.size(), 22u);
  ArchiveReader r;
  ASSERT_TRUE(r.OpenMemory(bytes, &error)) << error;
  EXPECT_TRUE(r.Members().empty());
}

TEST(StoredArchive, RefusesBadMembersAndLeavesTheTargetOnFailure) {
  testsupport::TempDir dir;
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "a.png", "a"));
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "gone.png", "g"));
  StoredArchive a;
  std::string error;
  ASSERT_TRUE(a.AddFile(dir / "a.png", {}, &error));
  // "A.PNG" is refused as a duplicate of a.png, so case does not tell names apart; the next four
  // are paths rather than names.
  for (const char* name : {"A.PNG", "../a.png", "/tmp/a.png", "x\\a.png", "..", ""}) {
    SCOPED_TRACE(name);
    error.clear();
    EXPECT_FALSE(a.AddFile(dir / "a.png", name, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(a.AddArchive(name), nullptr);
  }
  EXPECT_FALSE(a.AddFile(dir / "missing.png", {}, &error));
  EXPECT_FALSE(a.AddFile(dir.path(), "folder.png", &error));
  // The refused calls must leave nothing behind: the one member is the a.png added first.
  EXPECT_EQ(a.Count(), 1u);

  // A file that goes away before the writing: the old archive stays, no temporary file is left.
  ASSERT_TRUE(a.AddArchive("inner.zip")->AddFile(dir / "gone.png"));
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "out.zip", "old"));
  fs::remove(dir / "gone.png");
  // AddFile took gone.png while it existed; the failure shows up here, when its bytes are needed,
  // and the error names the file.
  EXPECT_FALSE(a.Commit(dir / "out.zip", {}, &error));
  EXPECT_NE(error.find("gone.png"), std::string::npos) << error;
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "out.zip"), "old");
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir.path())) files += e.path().filename().string()[0] == '.';
  EXPECT_EQ(files, 0);
}

TEST(StoredArchive, DeflatedMemberOpensThroughMemory) {
  testsupport::TempDir dir;
  StoredArchive inner;
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "x.txt", std::string(5000, 'x')));
  ASSERT_TRUE(inner.AddFile(dir / "x.txt"));
  std::string bytes;
  ASSERT_TRUE(inner.WriteToMemory(bytes));
  platform::ArchiveWriter w(dir / "outer.zip", platform::Compression::Deflate9);
  ASSERT_TRUE(w.AddMemory("gfx.chr", bytes));
  ASSERT_TRUE(w.Commit());
  ArchiveReader outer, r;
  std::string error;
  ASSERT_TRUE(outer.OpenFile(dir / "outer.zip"));
  // Method 8 is deflate: this makes sure that the member cannot be read in place as a window and
  // has to be unpacked first.
  ASSERT_EQ(outer.Members()[0].method, 8);
  ASSERT_TRUE(r.OpenMember(outer, 0, &error)) << error;
  EXPECT_EQ(Member(r, "x.txt"), std::string(5000, 'x'));
  // Index 7 is past the single member and must give a failure.
  EXPECT_FALSE(r.OpenMember(outer, 7, &error));
}

}  // namespace
