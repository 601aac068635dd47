/*
 * Checks where the settings folder lands: in the editor's own folder, or in the user's when that
 * one cannot be used.
 */
#include "editor/shell/configfolder.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/support/tempdir.h"

namespace {

// Sets an environment variable for the scope of a test.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied into a string because setenv may invalidate the pointer. The flag tells an unset
    // variable from an empty one.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(ConfigFolder, TheEditorsFolderWhenWritableElseTheUsersConfigFolder) {
  testsupport::TempDir dir;
  EXPECT_EQ(quendrel::ConfigFolder(dir.path()), dir.path());

  const auto unusable = dir / "not-there";
  {
    // The block restores the variable before the next case.
    ScopedEnv xdg("XDG_CONFIG_HOME", (dir / "xdg").string());
    EXPECT_EQ(quendrel::ConfigFolder(unusable), dir / "xdg" / "quendrel");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "quendrel"));
  }
  // An empty value counts as unset, so the home folder decides.
  ScopedEnv noXdg("XDG_CONFIG_HOME", "");
  ScopedEnv home("HOME", (dir / "home").string());
  EXPECT_EQ(quendrel::ConfigFolder(unusable), dir / "home" / ".config" / "quendrel");
}

}  // namespace
