// Our writer and reader together: what the engine and the editor expect of each other.
#include <gtest/gtest.h>
#include <zip.h>

#include "platform/archive/archivereader.h"
#include "platform/archive/archivewriter.h"
#include "tests/platform/archive/ziptools.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using platform::ArchiveReader;
using platform::ArchiveWriter;
using platform::Compression;

// Very repetitive text, so deflate has plenty to gain, with each line numbered so that a test can
// find a particular one.
std::string Text(size_t lines) {
  std::string t;
  for (size_t i = 0; i < lines; ++i) t += "Line " + std::to_string(i) + " of the room script\r\n";
  return t;
}

// Sends a member from memory and a member from disk through the writer, then the reader, for each
// pairing of stored or deflated with plain or encrypted.
TEST(Archive, WritesAndReadsBackMembersWithTheirDates) {
  // An empty password means the members are written without encryption.
  struct Case { Compression compression; std::string password; };
  const Case cases[] = {{Compression::Store, ""}, {Compression::Deflate9, ""},
                        {Compression::Store, "s3cret"}, {Compression::Deflate9, "s3cret"}};
  // Both times have even seconds because the classic zip date field counts in steps of two; an odd
  // second might not come back equal.
  const std::time_t t1 = ziptest::LocalTime(2021, 6, 15, 12, 34, 56);
  const std::time_t t2 = ziptest::LocalTime(2003, 1, 2, 3, 4, 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.compression == Compression::Store ? "store" : "deflate")
                                    << " password=" << !c.password.empty());
    testsupport::TempDir dir;
    // The file name is UTF-8 on disk, where the two bytes C3 A4 stand for one accented letter. The
    // escape ends before the r, as r is no hex digit.
    ASSERT_TRUE(testsupport::WriteFileBytes(dir / "\xC3\xA4rger.wav", "RIFF...."));
    ziptest::SetFileTime(dir / "\xC3\xA4rger.wav", t2);
    ArchiveWriter w(dir / "out.zip", c.compression, c.password);
    std::string error;
    ASSERT_TRUE(w.AddMemory("game.001", Text(200), t1, &error)) << error;
    // With no name given, the member is called after the file, and its date is the file's own, t2,
    // set just above.
    ASSERT_TRUE(w.AddFile(dir / "\xC3\xA4rger.wav", {}, &error)) << error;
    // The archive is complete only after Commit, so the reader may not open it earlier.
    ASSERT_TRUE(w.Commit(&error)) << error;

    ArchiveReader r;
    ASSERT_TRUE(r.OpenMemory(testsupport::ReadFileBytes(dir / "out.zip"), &error)) << error;
    ASSERT_EQ(r.Members().size(), 2u);
    const platform::ArchiveMember& text = r.Members()[0];
    EXPECT_EQ(text.name, "game.001");
    EXPECT_EQ(text.size, Text(200).size());
    // The zip format's method numbers: 0 for stored, 8 for deflated. Encryption is reported
    // separately and doesn't change them.
    EXPECT_EQ(text.method, c.compression == Compression::Store ? 0 : 8);
    EXPECT_EQ(text.encrypted, !c.password.empty());
    EXPECT_EQ(text.modified, t1);
    if (c.compression == Compression::Deflate9) {
      EXPECT_LT(text.compressedSize, text.size / 4);
    }
    EXPECT_EQ(r.Members()[1].name, "\xE4rger.wav");  // CP-1252 in memory, UTF-8 on disk
    EXPECT_EQ(r.Members()[1].modified, t2);

    std::string bytes;
    ASSERT_TRUE(r.ReadMember(0, bytes, c.password, &error)) << error;
    EXPECT_EQ(bytes, Text(200));
    fs::create_directory(dir / "x");
    ASSERT_TRUE(r.ExtractAll(dir / "x", c.password, nullptr, &error)) << error;
    EXPECT_EQ(testsupport::ReadFileBytes(dir / "x/\xC3\xA4rger.wav"), "RIFF....");
    // Extraction puts the member's date back on the file; without that it would carry the time of
    // the test run.
    EXPECT_EQ(ziptest::FileTime(dir / "x/\xC3\xA4rger.wav"), t2);
  }
}

TEST(Archive, FindsMembersIgnoringCaseExactSpellingFirst) {
  testsupport::TempDir dir;
  ArchiveWriter w(dir / "gfx.dat", Compression::Store);
  // Members are numbered in the order added, so DOOR.png is 0 and game.001 is 4. The results below
  // rely on these numbers.
  for (const char* name : {"DOOR.png", "doorknob.png", "door.pnj", "door.pna", "game.001"})
    ASSERT_TRUE(w.AddMemory(name, name));
  ASSERT_TRUE(w.Commit());
  {
    // Names equal but for case are refused by our writer; other writers make such archives.
    int code = 0;
    // Flag 0 opens the existing archive for changes, so the added member lands behind the others
    // as number 5.
    zip_t* z = zip_open((dir / "gfx.dat").c_str(), 0, &code);
    ASSERT_NE(z, nullptr);
    zip_file_add(z, "Door.png", zip_source_buffer(z, "x", 1, 0), 0);
    ASSERT_EQ(zip_close(z), 0);
  }
  ArchiveReader r;
  ASSERT_TRUE(r.OpenFile(dir / "gfx.dat"));
  // Number 0 matches too when case is ignored and comes earlier, yet the exact spelling at 5 wins.
  // The next lookup has no exact match and takes the first loose one, 0.
  EXPECT_EQ(r.FindMember("Door.png"), 5);
  EXPECT_EQ(r.FindMember("door.png"), 0);
  EXPECT_EQ(r.FindMember("GAME.001"), 4);
  EXPECT_EQ(r.FindMember("gone"), -1);
  EXPECT_EQ(r.MatchMembers("*.001"), std::vector<int>{4});
  // No member is called doorway, yet the .png members beginning with "door" in any case are
  // returned, in archive order. The ones ending in .pnj and .pna stay out, as the extension must
  // match.
  EXPECT_EQ(r.FindMediaMembers("doorway", ".png"), (std::vector<int>{0, 1, 5}));
  EXPECT_EQ(r.FindMediaMembers("door", ".pna"), std::vector<int>{3});
}

TEST(Archive, HostileMemberNamesNeverLeaveTheFolder) {
  testsupport::TempDir dir;
  const fs::path out = dir / "a/b/out";
  // The target lies three folders deep, so names that climb with ".." would still land inside the
  // temporary folder, where the checks can find them.
  fs::create_directories(out);
  // Holds the temporary folder's name, which lets the last check tell a file written by this run
  // from an unrelated /tmp/x that was there before.
  const std::string marker = "hostile " + dir.path().filename().string();
  const char* hostile[] = {"../x", "/tmp/x", "a\\..\\..\\x", "C:\\x", "a/b", "sub/"};
  {
    int code = 0;
    // Built with libzip directly, since ArchiveWriter refuses such names. The raw name flag keeps
    // libzip from interpreting the name's encoding, and marker must live until zip_close, which is
    // when its bytes are read.
    zip_t* z = zip_open((dir / "evil.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    for (const char* name : hostile)
      ASSERT_GE(zip_file_add(z, name, zip_source_buffer(z, marker.data(), marker.size(), 0), ZIP_FL_ENC_RAW), 0);
    ASSERT_GE(zip_file_add(z, "ok.txt", zip_source_buffer(z, "fine", 4, 0), 0), 0);
    ASSERT_EQ(zip_close(z), 0);
  }
  // A link planted where a member lands is replaced, not written through.
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "outside.txt", "keep"));
  fs::create_symlink(dir / "outside.txt", out / "ok.txt");

  ArchiveReader r;
  ASSERT_TRUE(r.OpenFile(dir / "evil.zip"));
  std::vector<std::string> skipped;
  std::string error;
  // Bad names don't make extraction fail: it returns true, writes the remaining member and lists
  // the others in skipped.
  ASSERT_TRUE(r.ExtractAll(out, {}, &skipped, &error)) << error;
  ASSERT_EQ(skipped.size(), std::size(hostile));
  for (size_t i = 0; i < skipped.size(); ++i) EXPECT_NE(skipped[i].find(hostile[i]), std::string::npos);

  std::vector<fs::path> in_out;
  for (auto& e : fs::directory_iterator(out)) in_out.push_back(e.path().filename());
  // Also shows that no folders were made for "a/b" and "sub/".
  EXPECT_EQ(in_out, std::vector<fs::path>{"ok.txt"});
  EXPECT_FALSE(fs::is_symlink(out / "ok.txt"));
  EXPECT_EQ(testsupport::ReadFileBytes(out / "ok.txt"), "fine");
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "outside.txt"), "keep");
  for (const fs::path& p : {dir / "a/b/x", dir / "a/x", dir / "x", dir / "a/b/a"}) EXPECT_FALSE(fs::exists(p)) << p;
  EXPECT_NE(testsupport::ReadFileBytes("/tmp/x"), marker);
}

TEST(Archive, BadInputGivesAnErrorText) {
  testsupport::TempDir dir;
  ArchiveWriter w(dir / "good.zip", Compression::Store, "pw");
  ASSERT_TRUE(w.AddMemory("game.001", Text(50)));
  ASSERT_TRUE(w.Commit());
  const std::string good = testsupport::ReadFileBytes(dir / "good.zip");

  struct Case { const char* what; std::string bytes; const char* says; };
  // A zip keeps its directory and closing record at the end of the file. Half a file has neither,
  // and losing just the last five bytes already breaks the closing record.
  const Case cases[] = {
      {"not a zip", "This is a room script, not an archive.\r\n", "not a zip"},
      {"cut short", good.substr(0, good.size() / 2), "not a zip"},
      {"cut at the end", good.substr(0, good.size() - 5), "not a zip"},
  };
  for (const Case& c : cases) {
    ArchiveReader r;
    std::string error;
    EXPECT_FALSE(r.OpenMemory(c.bytes, &error)) << c.what;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    ASSERT_TRUE(testsupport::WriteFileBytes(dir / "bad.zip", c.bytes));
    // Cleared so that the text of the previous failure can't satisfy the next check.
    error.clear();
    EXPECT_FALSE(r.OpenFile(dir / "bad.zip", &error)) << c.what;
    // Opening by path names the file in the message, which opening from memory can't do.
    EXPECT_NE(error.find("bad.zip"), std::string::npos) << error;
    EXPECT_FALSE(r.IsOpen());
  }
  ArchiveReader r;
  std::string error;
  EXPECT_FALSE(r.OpenFile(dir / "missing.zip", &error));
  EXPECT_NE(error.find("missing.zip"), std::string::npos);

  ASSERT_TRUE(r.OpenMemory(good, &error)) << error;
  std::string bytes;
  struct Read { const char* password; const char* says; };
  // No password, a wrong one and the right one in the wrong case; the first gets its own wording.
  for (const Read& c : {Read{"", "needs a password"}, Read{"wrong", "password"}, Read{"PW", "password"}}) {
    error.clear();
    EXPECT_FALSE(r.ReadMember(0, bytes, c.password, &error)) << c.password;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    // Looks for the real password. The word "password" doesn't contain "pw", so the message may
    // use it.
    EXPECT_EQ(error.find("pw"), std::string::npos) << "the password stays out of messages";
    EXPECT_TRUE(bytes.empty());
  }
  EXPECT_FALSE(r.ReadMember(7, bytes, "pw", &error));

  // A stored member whose data was damaged fails its checksum.
  ArchiveWriter plain(dir / "plain.zip", Compression::Store);
  ASSERT_TRUE(plain.AddMemory("game.001", Text(50)));
  ASSERT_TRUE(plain.Commit());
  std::string damaged = testsupport::ReadFileBytes(dir / "plain.zip");
  // Stored text lies in the file as it is, so one letter can be changed in place. The directory
  // stays intact and opening succeeds; the mismatch appears only when the member is read and its
  // checksum compared.
  damaged[damaged.find("Line 7")] = 'X';
  ASSERT_TRUE(r.OpenMemory(damaged, &error)) << error;
  EXPECT_FALSE(r.ReadMember(0, bytes, {}, &error));
  EXPECT_NE(error.find("damaged"), std::string::npos) << error;
}

// A member flagged for an encryption the zip library cannot read (here the strong-encryption
// flag): an error, with or without a password, and nothing leaks (the suite's leak check runs at
// exit).
TEST(Archive, MemberWithAnUnreadableEncryptionGivesAnError) {
  const std::string bytes =
      testsupport::ReadFileBytes(testsupport::FixturesDir("platform/archive") / "strong-encryption/member.zip");
  ASSERT_FALSE(bytes.empty());
  ArchiveReader r;
  std::string error;
  // Opening and listing must still work, because only the member's data is unreadable.
  ASSERT_TRUE(r.OpenMemory(bytes, &error)) << error;
  ASSERT_EQ(r.Members().size(), 1u);
  EXPECT_TRUE(r.Members()[0].encrypted);
  for (const char* password : {"secret", "wrong", ""}) {
    // Filled beforehand to show that a failed read empties the output instead of leaving old
    // contents.
    std::string got = "old";
    error.clear();
    EXPECT_FALSE(r.ReadMember(0, got, password, &error)) << password;
    EXPECT_NE(error.find("encryption method"), std::string::npos) << error;
    EXPECT_TRUE(got.empty());
  }
}

TEST(ArchiveWriter, RefusesBadMembersAndKeepsTheOldArchiveOnFailure) {
  testsupport::TempDir dir;
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "old.zip", "old archive"));
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "door.png", "png"));
  ArchiveWriter w(dir / "old.zip", Compression::Store);
  std::string error;
  // A refused Commit leaves the writer usable, as the additions below go on with the same object.
  EXPECT_FALSE(w.Commit(&error)) << "an archive needs a member";
  for (const char* name : {"../x", "C:\\x", "a/b", ""}) EXPECT_FALSE(w.AddMemory(name, "x", {}, &error)) << name;
  EXPECT_FALSE(w.AddFile(dir / "gone.png", {}, &error));
  EXPECT_NE(error.find("gone.png"), std::string::npos);
  // A folder is refused even with an acceptable member name.
  EXPECT_FALSE(w.AddFile(dir.path(), "folder", &error));
  ASSERT_TRUE(w.AddFile(dir / "door.png", {}, &error)) << error;
  // Same name as door.png but for case, which counts as a duplicate because lookups ignore case.
  EXPECT_FALSE(w.AddMemory("DOOR.PNG", "x", {}, &error));
  EXPECT_NE(error.find("already holds"), std::string::npos);
  // Only door.png counts; the refused additions left no entries.
  EXPECT_EQ(w.Count(), 1u);

  // The file vanishes before the archive is written: the old archive stays, no temporary file.
  fs::remove(dir / "door.png");
  EXPECT_FALSE(w.Commit(&error));
  EXPECT_NE(error.find("old.zip"), std::string::npos) << error;
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "old.zip"), "old archive");
  // With door.png removed, old.zip must be the single file left in the folder.
  size_t files = 0;
  for (auto& e : fs::directory_iterator(dir.path())) (void)e, ++files;
  EXPECT_EQ(files, 1u);

  // Neither creating the writer nor adding from memory touches the target folder, so the missing
  // path shows up only at Commit.
  ArchiveWriter nowhere(dir / "no/such/folder/a.zip", Compression::Store);
  ASSERT_TRUE(nowhere.AddMemory("a", "x"));
  EXPECT_FALSE(nowhere.Commit(&error));
  EXPECT_NE(error.find("a.zip"), std::string::npos);
}

}  // namespace
