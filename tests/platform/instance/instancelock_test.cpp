/*
 * Exercises the lock that lets one holder at a time own a name within a folder: between objects in
 * one process, between two processes, and in a folder that does not exist. Each lock test works in
 * a temporary folder of its own. The last test covers the choice of runtime folder and changes the
 * process environment while it runs.
 */
#include "platform/instance/instancelock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/support/tempdir.h"

namespace {

using platform::InstanceLock;
using Result = platform::InstanceLock::Result;
using testsupport::TempDir;

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstReleases) {
  TempDir dir;
  InstanceLock first, second, other;
  ASSERT_EQ(first.Acquire("quendrel", dir.path()), Result::Acquired);
  EXPECT_TRUE(first.Held());
  EXPECT_EQ(second.Acquire("quendrel", dir.path()), Result::AlreadyRunning);
  EXPECT_FALSE(second.Held());
  // A lock of another name is independent: the engine's "quendrelruntime" beside the editor's.
  EXPECT_EQ(other.Acquire("quendrelruntime", dir.path()), Result::Acquired);

  // The hold passes to the new object without a gap: the old one reports nothing held and a rival
  // is still refused.
  InstanceLock moved = std::move(first);
  EXPECT_FALSE(first.Held());
  EXPECT_EQ(second.Acquire("quendrel", dir.path()), Result::AlreadyRunning);
  moved.Release();
  // An object that was refused before can try again and succeed.
  EXPECT_EQ(second.Acquire("quendrel", dir.path()), Result::Acquired);
}

TEST(InstanceLock, AnotherProcessHoldsTheLockUntilItEnds) {
  TempDir dir;
  // One pipe for each direction: the child reports on ready, and the parent tells it to end on
  // quit.
  int ready[2], quit[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(quit), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceLock lock;
    // The child sends its result as a byte for the parent to assert on, since a failed check in
    // the child would not reach the parent's test result.
    const char ok = lock.Acquire("quendrel", dir.path()) == Result::Acquired ? '1' : '0';
    (void)!write(ready[1], &ok, 1);
    char c;
    (void)!read(quit[0], &c, 1);
    // _exit also skips the destructors, so the child's copy of dir does not delete the folder the
    // parent still uses.
    _exit(0);  // ends without releasing: the lock goes with the process
  }
  char ok = 0;
  // Blocks until the child has tried the lock, so the attempt below cannot come first.
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, '1');
  InstanceLock mine;
  EXPECT_EQ(mine.Acquire("quendrel", dir.path()), Result::AlreadyRunning);
  (void)!write(quit[1], "x", 1);
  int status = 0;
  // Without this wait the child might still be alive, and holding the lock, at the next attempt.
  waitpid(child, &status, 0);
  EXPECT_EQ(mine.Acquire("quendrel", dir.path()), Result::Acquired);
  for (int fd : {ready[0], ready[1], quit[0], quit[1]}) close(fd);
}

TEST(InstanceLock, FailsWithAMessageWhenTheFolderIsMissing) {
  TempDir dir;
  InstanceLock lock;
  std::string error;
  EXPECT_EQ(lock.Acquire("quendrel", dir / "missing", &error), Result::Failed);
  EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST(RuntimeFolder, FollowsXdgRuntimeDir) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  // Copied because the pointer from getenv may no longer be valid after setenv.
  const std::string keep = saved ? saved : "";
  TempDir dir;
  setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
  EXPECT_EQ(platform::RuntimeFolder(), dir.path());
  unsetenv("XDG_RUNTIME_DIR");
  const std::filesystem::path fallback = platform::RuntimeFolder();
  EXPECT_TRUE(std::filesystem::is_directory(fallback));
  EXPECT_NE(fallback.filename().string().find("quendrel-"), std::string::npos);
  // If the variable was not set before, the unsetenv above has already restored that state.
  if (saved) setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
}

}  // namespace
