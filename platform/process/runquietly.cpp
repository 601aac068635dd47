/*
 * Forks a child that points stdout and stderr at /dev/null and becomes the program, while the
 * parent waits for its exit status.
 */
#include "platform/process/runquietly.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

bool RunQuietly(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (FILE* null = std::freopen("/dev/null", "w", stdout)) (void)null;
    if (FILE* null = std::freopen("/dev/null", "w", stderr)) (void)null;
    execvp(args[0], args.data());
    // Reached only when execvp fails; the parent sees 127 and returns false.
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
