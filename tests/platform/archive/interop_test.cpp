// Archives exchanged with the common zip tools: what they make we read, what we make they read.
#include <gtest/gtest.h>

#include "platform/archive/archivereader.h"
#include "platform/archive/archivewriter.h"
#include "tests/platform/archive/ziptools.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using platform::ArchiveReader;
using platform::ArchiveWriter;
using platform::Compression;
using ziptest::Quote;

// Text that repeats itself, so deflate has much to gain, with CRLF line ends: a tool or reader
// that converted them would fail the byte comparisons below.
const std::string kScript = [] {
  std::string t;
  for (int i = 0; i < 300; ++i) t += "say(\"line " + std::to_string(i) + "\")\r\n";
  return t;
}();
const std::string kBinary = [] {
  std::string b;
  // 7919 is 239 modulo 256 and odd, so the bytes run 0, 239, 222 and on through all 256 values
  // before repeating. The largest product, 4999 * 7919, still fits an int.
  for (int i = 0; i < 5000; ++i) b += static_cast<char>((i * 7919) & 0xFF);
  return b;
}();

TEST(ZipInterop, InfoZipEncryptedArchiveReadsBack) {
  if (!ziptest::HaveTool("zip")) GTEST_SKIP() << "zip is not installed";
  testsupport::TempDir dir;
  const std::time_t date = ziptest::LocalTime(2019, 12, 24, 18, 30, 0);
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "Game.003", kScript));
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "door.pna", kBinary));
  // zip copies the file's modification time into the member, so the date must be set after the
  // writing, which would renew it, and before zip runs.
  ziptest::SetFileTime(dir / "Game.003", date);
  // -j drops the directories, so the members get bare names. They are stored in the order given
  // here, which Members()[0] below relies on.
  ASSERT_TRUE(ziptest::Run("zip -q -j -9 -P secret " + Quote(dir / "made.zip") + " " + Quote(dir / "Game.003") +
                           " " + Quote(dir / "door.pna")));

  ArchiveReader r;
  std::string error;
  ASSERT_TRUE(r.OpenFile(dir / "made.zip", &error)) << error;
  ASSERT_EQ(r.Members().size(), 2u);
  EXPECT_EQ(r.Members()[0].name, "Game.003");
  EXPECT_TRUE(r.Members()[0].encrypted);
  EXPECT_EQ(r.Members()[0].method, 8);
  EXPECT_EQ(r.Members()[0].modified, date);
  std::string bytes;
  // The member is called Game.003, so this also shows that the lookup ignores case. The password
  // does not, as the refused "Secret" below shows.
  ASSERT_TRUE(r.ReadMember(r.FindMember("game.003"), bytes, "secret", &error)) << error;
  EXPECT_EQ(bytes, kScript);
  ASSERT_TRUE(r.ReadMember(r.FindMember("door.pna"), bytes, "secret", &error)) << error;
  EXPECT_EQ(bytes, kBinary);
  EXPECT_FALSE(r.ReadMember(0, bytes, "Secret", &error));
  EXPECT_NE(error.find("password"), std::string::npos) << error;
}

TEST(ZipInterop, WhatWeWriteIsReadByUnzipAnd7z) {
  const bool unzip = ziptest::HaveTool("unzip"), sevenzip = ziptest::HaveTool("7z");
  if (!unzip && !sevenzip) GTEST_SKIP() << "neither unzip nor 7z is installed";
  struct Case { Compression compression; std::string password; };
  const Case cases[] = {{Compression::Store, ""}, {Compression::Deflate9, ""},
                        {Compression::Store, "g4m3Pass"}, {Compression::Deflate9, "g4m3Pass"}};
  const std::time_t scriptDate = ziptest::LocalTime(2022, 3, 4, 5, 6, 8);
  const std::time_t fileDate = ziptest::LocalTime(2010, 10, 10, 10, 10, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.compression == Compression::Store ? "store" : "deflate")
                                    << " password=" << !c.password.empty());
    testsupport::TempDir dir;
    // The source sits in a subdirectory, yet the tools must unpack door.pnj at the top: with no
    // name given, AddFile uses the bare file name.
    ASSERT_TRUE(testsupport::WriteFileBytes(dir / "src/door.pnj", kBinary));
    ziptest::SetFileTime(dir / "src/door.pnj", fileDate);
    ArchiveWriter w(dir / "gfx.dat", c.compression, c.password);
    std::string error;
    ASSERT_TRUE(w.AddMemory("game.003", kScript, scriptDate, &error)) << error;
    ASSERT_TRUE(w.AddFile(dir / "src/door.pnj", {}, &error)) << error;
    ASSERT_TRUE(w.Commit(&error)) << error;

    struct Tool { bool present; std::string command; };
    const std::string pw = c.password;
    // 7z wants the values of -p and -o joined to the switch. The password goes in unquoted, which
    // works because it has nothing but letters and digits. -o for unzip and -y for 7z keep them
    // from stopping to ask.
    const Tool tools[] = {
        {unzip, "unzip -q -o " + (pw.empty() ? "" : "-P " + pw + " ") + Quote(dir / "gfx.dat") + " -d " +
                    Quote(dir / "unzip")},
        {sevenzip, "7z x -y " + (pw.empty() ? "" : "-p" + pw + " ") + "-o" + Quote(dir / "7z") + " " +
                       Quote(dir / "gfx.dat")},
    };
    for (const Tool& t : tools) {
      if (!t.present) continue;
      SCOPED_TRACE(t.command);
      ASSERT_TRUE(ziptest::Run(t.command));
      // The word before the first space names both the tool and its output directory: "7z x -y
      // ..." gives dir / "7z".
      const fs::path out = dir / t.command.substr(0, t.command.find(' '));
      EXPECT_EQ(testsupport::ReadFileBytes(out / "game.003"), kScript);
      EXPECT_EQ(testsupport::ReadFileBytes(out / "door.pnj"), kBinary);
      EXPECT_EQ(ziptest::FileTime(out / "game.003"), scriptDate);
      EXPECT_EQ(ziptest::FileTime(out / "door.pnj"), fileDate);
    }
    if (!pw.empty() && unzip) {
      EXPECT_FALSE(ziptest::Run("unzip -q -o -P wrong " + Quote(dir / "gfx.dat") + " -d " + Quote(dir / "bad")));
    }
  }
}

}  // namespace
