// The engine program itself, run in a game folder as a player starts it: its exit codes and
// messages, the files of a running game, the single-instance lock, and the shutdown on a quit
// request from the system (SIGTERM arrives as the window system's quit event).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/startup/startupfixture.h"
#include "tests/support/tempdir.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using testsupport::TempDir;

// A game folder holding a copy of the engine under the game's name, as the builder makes it.
struct GameFolder {
  GameFolder() {
    EXPECT_TRUE(startupfixture::WriteGameFolder(dir.path()));
    std::filesystem::copy_file(QUENPLAY_PATH, dir / "mygame");
    std::filesystem::permissions(dir / "mygame", std::filesystem::perms::owner_all);
  }

  // Starts the engine; its stderr goes to `errorFile`.
  pid_t Start(const std::vector<std::string>& arguments, const std::string& errorFile) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      if (std::string(*e).rfind("XDG_RUNTIME_DIR=", 0) != 0) env.emplace_back(*e);
    }
    env.push_back("XDG_RUNTIME_DIR=" + runtime.path().string());
    std::vector<std::string> argv = {(dir / "mygame").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const std::string errors = (dir / errorFile).string();
    const pid_t pid = fork();
    if (pid == 0) {
      const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(fd, 2);
      std::vector<char*> args, vars;
      for (auto& a : argv) args.push_back(a.data());
      for (auto& v : env) vars.push_back(v.data());
      args.push_back(nullptr);
      vars.push_back(nullptr);
      execve(args[0], args.data(), vars.data());
      _exit(127);
    }
    return pid;
  }

  bool Exists(const std::string& name) const { return std::filesystem::exists(dir / name); }

  TempDir dir;
  TempDir runtime;
};

// The exit code, or -1 when the process has not ended within `limit` (it is then killed).
int WaitExit(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(20ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

bool WaitFor(const std::filesystem::path& file, pid_t pid, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (std::filesystem::exists(file)) return true;
    if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

TEST(EngineProgram, MissingGameArchiveEndsWithItsMessage) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{}, "data\\game.dat could not be found!"},
      {{"-window", "-file:chapter2.dat"}, "data\\chapter2.dat could not be found!"},
  };
  for (const Case& c : cases) {
    GameFolder game;
    std::filesystem::remove(game.dir / "data/game.dat");
    const pid_t pid = game.Start(c.arguments, "errors.txt");
    EXPECT_EQ(WaitExit(pid, 60s), 1) << c.message;
    EXPECT_NE(testsupport::ReadFileBytes(game.dir / "errors.txt").find(c.message),
              std::string::npos)
        << testsupport::ReadFileBytes(game.dir / "errors.txt");
    EXPECT_FALSE(game.Exists("saves"));
    EXPECT_FALSE(game.Exists("ichlaufe.txt"));
  }
}

TEST(EngineProgram, RunningGameHoldsItsFilesAndTheLockUntilItQuits) {
  GameFolder game;
  const pid_t first = game.Start({"-window"}, "first.txt");
  ASSERT_TRUE(WaitFor(game.dir / "ichlaufe.txt", first, 60s))
      << testsupport::ReadFileBytes(game.dir / "first.txt");
  EXPECT_TRUE(game.Exists("saves/saves.ini"));
  EXPECT_TRUE(game.Exists("data/temp/theme.mod"));
  EXPECT_FALSE(game.Exists("data/escaped.mod"));

  // A second start ends at once, without a message, and leaves the running game alone.
  const pid_t second = game.Start({"-window"}, "second.txt");
  EXPECT_EQ(WaitExit(second, 30s), 2);
  EXPECT_EQ(testsupport::ReadFileBytes(game.dir / "second.txt"), "");
  EXPECT_EQ(waitpid(first, nullptr, WNOHANG), 0);
  EXPECT_TRUE(game.Exists("ichlaufe.txt"));

  kill(first, SIGTERM);
  EXPECT_EQ(WaitExit(first, 60s), 0) << testsupport::ReadFileBytes(game.dir / "first.txt");
  EXPECT_FALSE(game.Exists("ichlaufe.txt"));
  EXPECT_FALSE(game.Exists("data/temp"));
  EXPECT_TRUE(game.Exists("saves/saves.ini"));
}

}  // namespace
