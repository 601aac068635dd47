/*
 * Keeps one temporary folder for the process, writes files and empties folders below it, and
 * checks a folder for stray entries. The static Scratch makes the folder at the first call of
 * ScratchFolder and removes it at normal exit; an abort skips that and leaves it on disk.
 */
#include "fuzz/support/scratchfolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzz {

namespace {

class Scratch {
 public:
  Scratch() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quendrel-fuzz-XXXXXX";
    // mkdtemp replaces the six X in place, so afterwards the pattern is the folder's real path. An
    // empty TMPDIR counts as unset.
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("fuzz scratch folder");
      std::abort();
    }
    path_ = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
  static const Scratch scratch;
  return scratch.path();
}

std::filesystem::path WriteScratchFile(const std::filesystem::path& relative, std::string_view bytes) {
  const std::filesystem::path file = ScratchFolder() / relative;
  for (int attempt = 1;; ++attempt) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Cleared so that the message below gives this attempt's error, not an older one.
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then still shows in the test of
    // `out`.
    out.close();
    if (out) return file;
    std::fprintf(stderr, "cannot write %s: %s%s\n", file.c_str(), std::strerror(errno),
                 attempt < 3 ? " (trying again)" : "");
    if (attempt == 3) std::abort();
  }
}

std::filesystem::path FreshScratchFolder(const std::filesystem::path& relative) {
  const std::filesystem::path folder = ScratchFolder() / relative;
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  return folder;
}

// Looks at the direct entries only, folders among them, not at what those folders hold. A missing
// box has no entries and passes.
void CheckOnlyEntries(const std::filesystem::path& box, std::initializer_list<std::string_view> allowed) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(box, ec)) {
    bool known = false;
    for (std::string_view name : allowed) known = known || entry.path().filename() == name;
    if (!known) {
      std::fprintf(stderr, "%s was written beside the folder it belongs in\n", entry.path().c_str());
      std::abort();
    }
  }
}

}  // namespace fuzz
