#include "tests/support/mediaclips.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace testsupport {
namespace {

bool Run(const std::vector<std::string>& argv) {
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (FILE* null = std::freopen("/dev/null", "w", stdout)) (void)null;
    if (FILE* null = std::freopen("/dev/null", "w", stderr)) (void)null;
    execvp(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool WriteClip(const std::filesystem::path& file, const ClipSpec& spec) {
  const std::string seconds = std::to_string(spec.seconds);
  std::vector<std::string> argv = {"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                   "color=c=" + spec.colour + ":size=" + std::to_string(spec.width) + "x" +
                                       std::to_string(spec.height) + ":rate=" + std::to_string(spec.fps) +
                                       ":duration=" + seconds};
  if (spec.toneHz > 0) {
    argv.insert(argv.end(), {"-f", "lavfi", "-i",
                             "sine=frequency=" + std::to_string(spec.toneHz) + ":sample_rate=" +
                                 std::to_string(spec.toneRate) + ":duration=" + seconds,
                             "-c:a", "pcm_s16le"});
  }
  argv.insert(argv.end(), {"-c:v", "mpeg4", "-q:v", "2", "-pix_fmt", "yuv420p", file.string()});
  return Run(argv);
}

}  // namespace testsupport
