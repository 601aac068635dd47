#pragma once
// Single-instance lock of a program: an exclusive flock on a lock file of the program's name in
// the user's runtime folder. The lock belongs to the open file, so it ends with the process (a
// crashed program leaves no stale lock) and two holders in one process exclude each other too.
#include <filesystem>
#include <string>

namespace platform {

// The user's runtime folder: $XDG_RUNTIME_DIR when it is set to an absolute path, else a folder
// "quendrel-<uid>" (mode 0700) in the temporary folder, made when missing.
std::filesystem::path RuntimeFolder();

class InstanceLock {
public:
  enum class Result {
    Acquired,        // this holder has the lock
    AlreadyRunning,  // another holder has it
    Failed,          // the lock file could not be opened; `error` says why
  };

  InstanceLock() = default;
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  InstanceLock& operator=(InstanceLock&& other) noexcept;

  // Takes the lock file `name` in `folder` (created when missing; the file stays after release).
  // A holder that already has a lock releases it first.
  Result Acquire(const std::string& name, const std::filesystem::path& folder,
                 std::string* error = nullptr);
  bool Held() const { return fd_ >= 0; }
  void Release();

private:
  int fd_ = -1;
};

}  // namespace platform
