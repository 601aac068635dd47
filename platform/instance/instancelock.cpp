/*
 * Finds the user's runtime folder and keeps one holder per lock file through a non-blocking
 * exclusive flock. The open descriptor in fd_ is the lock itself: Acquire stores it only once the
 * flock has succeeded, a move passes it on, and Release closes it and puts back -1.
 */
#include "platform/instance/instancelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace platform {

std::filesystem::path RuntimeFolder() {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  if (xdg && *xdg == '/') return std::filesystem::path(xdg);
  std::error_code ec;
  std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  if (ec) tmp = "/tmp";
  std::filesystem::path folder = tmp / ("quendrel-" + std::to_string(::getuid()));
  ::mkdir(folder.c_str(), 0700);
  return folder;
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    // Overwriting fd_ without this would leak the old descriptor and leave its lock held.
    Release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

InstanceLock::Result InstanceLock::Acquire(const std::string& name, const std::filesystem::path& folder,
                                           std::string* error) {
  Release();
  const std::filesystem::path file = folder / name;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (error) *error = file.string() + ": " + std::strerror(errno);
    return Result::Failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // close may change errno, so the reason flock gave is kept first.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return Result::AlreadyRunning;
    if (error) *error = file.string() + ": " + std::strerror(err);
    return Result::Failed;
  }
  fd_ = fd;
  return Result::Acquired;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace platform
