/*
 * Writes new content beside the target and renames it into place as the last step, so a reader
 * opening the file finds either the old content or the new. ReplaceFile runs the two helpers in
 * order: create the temporary file, then set its permissions while it is still empty.
 */
#include "common/file/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace common {

namespace {
bool Fail(std::string* error, const std::string& what, const std::filesystem::path& p) {
  if (error) *error = what + " " + p.string() + ": " + std::strerror(errno);
  return false;
}
}  // namespace

std::filesystem::path CreateTempBeside(const std::filesystem::path& file, int* fd) {
  // A bare file name has no parent, so the current folder is used.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::string name = ".";
  name += file.filename().string();
  name += ".XXXXXX";
  std::string tmpl = (folder / name).string();
  const int made = mkstemp(tmpl.data());
  if (made < 0) return {};
  if (fd) {
    *fd = made;
  } else {
    ::close(made);
  }
  return tmpl;
}

void TakePermissions(int fd, const std::filesystem::path& like) {
  struct stat st{};
  if (::stat(like.c_str(), &st) == 0) {
    fchmod(fd, st.st_mode & 07777);
  } else {
    // The umask can only be read by setting it, so the second call puts it back. With 022 the file
    // gets 0644.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
  }
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  int fd = -1;
  const std::string tmpl = CreateTempBeside(file, &fd);
  if (tmpl.empty()) return Fail(error, "Cannot create a temporary file beside", file);
  // Keep the permissions of the file being replaced; a new file gets the usual 0644 (umask).
  TakePermissions(fd, file);
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked; the loop goes on from done.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Fail builds its message from errno, which the clean-up calls may change.
      int saved = errno;
      ::close(fd);
      ::unlink(tmpl.c_str());
      errno = saved;
      return Fail(error, "Cannot write", file);
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    int saved = errno;
    ::unlink(tmpl.c_str());
    errno = saved;
    return Fail(error, "Cannot write", file);
  }
  // Both names lie in one folder, so the rename stays within it and replaces the old file in one
  // step.
  if (std::rename(tmpl.c_str(), file.c_str()) != 0) {
    int saved = errno;
    ::unlink(tmpl.c_str());
    errno = saved;
    return Fail(error, "Cannot replace", file);
  }
  return true;
}

}  // namespace common
