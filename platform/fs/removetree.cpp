/*
 * Deletes a folder depth first through open descriptors. RemoveFolderTree deals with a missing
 * path, a link or a file itself, then hands an open descriptor to Remover, which empties each
 * level before its parent removes the entry. A failure is noted and the walk goes on.
 */
#include "platform/fs/removetree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/fs/diskname.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct Remover {
  std::string* error;
  bool ok = true;

  // Reads errno, so it must follow the failed call directly. Only the first failure writes the
  // message; later ones, such as "not empty" on each parent, leave it alone.
  void Fail(const fs::path& where, const char* what) {
    if (ok && error) *error = std::string(what) + " " + FromDiskName(where) + ": " + std::strerror(errno);
    ok = false;
  }

  // Empties the open folder `fd` (`where` names it in messages) and closes `fd`.
  void Empty(int fd, const fs::path& where) {
    // closedir also closes the descriptor it was given, so the listing uses a duplicate and `fd`
    // stays open for the *at calls below.
    int listing = dup(fd);
    DIR* dir = listing < 0 ? nullptr : fdopendir(listing);
    if (!dir) {
      if (listing >= 0) close(listing);
      Fail(where, "Cannot list");
      close(fd);
      return;
    }
    // The names are read first: removing entries while reading a folder is unspecified.
    std::vector<std::string> names;
    while (dirent* e = readdir(dir)) {
      std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(std::move(name));
    }
    closedir(dir);
    for (const std::string& name : names) {
      struct stat st{};
      if (fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // ENOENT means the entry went away after the listing, which is the wanted result and no
        // failure.
        if (errno != ENOENT) Fail(where / name, "Cannot examine");
        continue;
      }
      if (S_ISDIR(st.st_mode)) {
        // O_NOFOLLOW: a folder replaced by a link since fstatat is not entered.
        int sub = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) {
          Fail(where / name, "Cannot open");
          continue;
        }
        // The call takes over `sub` and closes it. One descriptor stays open per level of depth.
        Empty(sub, where / name);
        if (unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
          Fail(where / name, "Cannot remove");
      } else if (unlinkat(fd, name.c_str(), 0) != 0 && errno != ENOENT) {
        Fail(where / name, "Cannot remove");
      }
    }
    close(fd);
  }
};

}  // namespace

bool RemoveFolderTree(const fs::path& folder, std::string* error) {
  Remover r{error};
  struct stat st{};
  if (lstat(folder.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    r.Fail(folder, "Cannot examine");
    return false;
  }
  if (S_ISLNK(st.st_mode)) {
    if (unlink(folder.c_str()) != 0) r.Fail(folder, "Cannot remove");
    return r.ok;
  }
  if (!S_ISDIR(st.st_mode)) {
    // No system call failed here, so errno is set by hand for Fail to report.
    errno = ENOTDIR;
    r.Fail(folder, "Cannot remove folder");
    return false;
  }
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    r.Fail(folder, "Cannot open");
    return false;
  }
  r.Empty(fd, folder);
  if (rmdir(folder.c_str()) != 0 && errno != ENOENT) r.Fail(folder, "Cannot remove");
  return r.ok;
}

}  // namespace platform
