/*
 * Tests reading and writing of "key = value" lines in files with CR LF line ends. Each test works
 * in its own temporary folder, and the writing tests compare the whole file, so that a stray
 * change to another line shows up.
 */
#include "common/config/configfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/tempdir.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::TempDir;
using testsupport::WriteFileBytes;

TEST(ReadConfigValue, Cases) {
  TempDir dir;
  WriteFileBytes(dir / "config.ini",
                 "Mainform Height = 600\r\nMainform = normal\r\nMainform = max\r\nNoBlank =x\r\nEmpty = \r\n");
  const struct { const char* key; const char* want; } cases[] = {
      {"Mainform", "max"},          // last match wins; the longer key never matches
      {"Mainform Height", "600"},
      {"Missing", "-1"},
      {"NoBlank", ""},              // a value without the blank after "=" loses its first character
      {"Empty", ""},
      {"mainform", "-1"},           // keys are case-sensitive
  };
  // The same cases go through ReadConfigValue and ConfigValues, which must agree.
  const common::ConfigValues values("config.ini", dir.path());
  for (const auto& c : cases) {
    EXPECT_EQ(common::ReadConfigValue("config.ini", dir.path(), c.key), c.want) << c.key;
    EXPECT_EQ(values.Get(c.key), c.want) << c.key;
  }
  // A missing file gives the same "-1" as a missing key.
  EXPECT_EQ(common::ReadConfigValue("nofile.ini", dir.path(), "Mainform"), "-1");
  EXPECT_EQ(common::ConfigValues("nofile.ini", dir.path()).Get("Mainform"), "-1");
}

// In these cases the result is true when the file was created and false when a line was replaced
// or appended, so false alone is no sign of failure.
TEST(WriteConfigValue, CreatesReplacesAndAppends) {
  TempDir dir;
  EXPECT_TRUE(common::WriteConfigValue("c.ini", dir.path(), "Lang", "EN"));
  EXPECT_EQ(ReadFileBytes(dir / "c.ini"), "Lang = EN\r\n");

  WriteFileBytes(dir / "c.ini", "A = 1\r\nLang = DE\r\nB = 2\r\nLang = XX\r\n");
  EXPECT_FALSE(common::WriteConfigValue("c.ini", dir.path(), "Lang", "EN"));
  EXPECT_EQ(ReadFileBytes(dir / "c.ini"), "A = 1\r\nLang = EN\r\nB = 2\r\nLang = EN\r\n");  // both lines replaced

  EXPECT_FALSE(common::WriteConfigValue("c.ini", dir.path(), "New key", "v"));
  EXPECT_EQ(ReadFileBytes(dir / "c.ini"), "A = 1\r\nLang = EN\r\nB = 2\r\nLang = EN\r\nNew key = v\r\n");
  // No temporary files stay behind.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++files;
  EXPECT_EQ(files, 1);
}

TEST(WriteConfigValue, FailedWriteKeepsOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  TempDir dir;
  WriteFileBytes(dir / "c.ini", "A = 1\r\n");
  // Without write permission on the folder no new file can be made in it, though the existing one
  // could still be overwritten in place.
  chmod(dir.path().c_str(), 0500);
  std::string error;
  common::WriteConfigValue("c.ini", dir.path(), "A", "2", &error);
  // Given back before the checks so that the folder can be cleaned up.
  chmod(dir.path().c_str(), 0700);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadFileBytes(dir / "c.ini"), "A = 1\r\n");
}

}  // namespace
