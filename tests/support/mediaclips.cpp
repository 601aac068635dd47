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

bool WriteClip(const std::filesystem::path& file, const ClipOptions& clip) {
  const std::string seconds = std::to_string(clip.seconds);
  std::vector<std::string> argv = {"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                   "color=c=" + clip.colour + ":size=" + std::to_string(clip.width) + "x" +
                                       std::to_string(clip.height) + ":rate=" + std::to_string(clip.fps) +
                                       ":duration=" + seconds};
  if (clip.toneHz > 0) {
    argv.insert(argv.end(), {"-f", "lavfi", "-i",
                             "sine=frequency=" + std::to_string(clip.toneHz) + ":sample_rate=" +
                                 std::to_string(clip.toneRate) + ":duration=" + seconds,
                             "-c:a", "pcm_s16le"});
  }
  argv.insert(argv.end(), {"-c:v", "mpeg4", "-q:v", "2", "-pix_fmt", "yuv420p", file.string()});
  return Run(argv);
}

}  // namespace testsupport
