/*
 * Collects a build's data files in a hidden folder inside the data folder and moves them into
 * place by renaming. Open comes first; the files are then written to the staged paths and
 * registered with Put, Stage or Drop, and Commit acts on those two lists. The destructor cleans up
 * on every path, and Keep limits that to the staging folder. ReplaceWithCopy does the same for a
 * single file outside the stage.
 */
#include "editor/builder/gamefolderstage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/file/atomicfile.h"
#include "platform/fs/diskname.h"
#include "platform/fs/removetree.h"

namespace quendrel {

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

std::string Shown(const fs::path& p) { return platform::FromDiskName(p); }

}  // namespace

// The staging folder goes first, as rmdir removes only an empty folder. Files already put in place
// are deleted only from a data folder made here and not kept.
GameFolderStage::~GameFolderStage() {
  if (!stage_.empty()) platform::RemoveFolderTree(stage_);
  if (!madeData_ || keep_) return;
  for (const std::string& name : committed_) ::unlink((data_ / platform::ToDiskName(name)).c_str());
  ::rmdir(data_.c_str());  // only when nothing else is in it
}

bool GameFolderStage::Open(const fs::path& dataFolder, std::string* error) {
  data_ = dataFolder;
  std::error_code ec;
  // Has to be asked before the folder is created, because it decides what the destructor may
  // delete.
  madeData_ = !fs::exists(fs::symlink_status(data_, ec));
  fs::create_directories(data_, ec);
  if (ec || !fs::is_directory(data_, ec))
    return Fail(error, "Cannot create the folder " + Shown(data_) + ": " + (ec ? ec.message() : "not a folder"));
  // mkdtemp overwrites the six X with the name it chose. `stage_` is set only after that worked,
  // so the destructor has nothing to remove otherwise.
  std::string pattern = (data_ / ".build-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
    return Fail(error, "Cannot create a folder in " + Shown(data_) + ": " + std::strerror(errno));
  stage_ = pattern;
  return true;
}

fs::path GameFolderStage::Path(std::string_view name) const { return stage_ / platform::ToDiskName(name); }

void GameFolderStage::Put(std::string_view name) { staged_.emplace_back(name); }

fs::path GameFolderStage::Stage(std::string_view name) {
  Put(name);
  return Path(name);
}

void GameFolderStage::Drop(std::string_view name) { dropped_.emplace_back(name); }

bool GameFolderStage::Commit(std::string* error) {
  std::error_code ec;
  // A separate pass before the renames, so one missing file leaves the whole data folder
  // unchanged.
  for (const std::string& name : staged_)
    if (!fs::is_regular_file(stage_ / platform::ToDiskName(name), ec))
      return Fail(error, "Cannot write " + Shown(data_ / platform::ToDiskName(name)) + ": it was not made.");
  for (const std::string& name : staged_) {
    const fs::path from = stage_ / platform::ToDiskName(name), to = data_ / platform::ToDiskName(name);
    if (std::rename(from.c_str(), to.c_str()) != 0)
      return Fail(error, "Cannot replace " + Shown(to) + ": " + std::strerror(errno));
    // Noted one by one, so that the destructor can also undo a commit that stopped halfway in a
    // new folder.
    committed_.push_back(name);
  }
  for (const std::string& name : dropped_) {
    const fs::path file = data_ / platform::ToDiskName(name);
    // A dropped file that does not exist is no error, for example loading.gif in a folder that
    // never had one.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
      return Fail(error, "Cannot delete " + Shown(file) + ": " + std::strerror(errno));
  }
  staged_.clear();
  dropped_.clear();
  return true;
}

bool ReplaceWithCopy(const fs::path& source, const fs::path& target, bool executable, std::string* error) {
  const std::string tmp = common::CreateTempBeside(target).string();
  if (tmp.empty()) return Fail(error, "Cannot write " + Shown(target) + ": " + std::strerror(errno));
  auto fail = [&](const std::string& why) {
    ::unlink(tmp.c_str());
    return Fail(error, "Cannot copy " + Shown(source) + " to " + Shown(target) + ": " + why);
  };
  std::error_code ec;
  // Overwriting must be allowed because the temporary file already exists.
  if (!fs::copy_file(source, tmp, fs::copy_options::overwrite_existing, ec)) return fail(ec.message());
  // The umask can only be read by setting it, so it is put back at once. With 022, a file that is
  // not a program gets 0666 & ~022 = 0644.
  mode_t mask = umask(0);
  umask(mask);
  if (::chmod(tmp.c_str(), (executable ? 0777 : 0666) & ~mask) != 0) return fail(std::strerror(errno));
  if (std::rename(tmp.c_str(), target.c_str()) != 0) return fail(std::strerror(errno));
  return true;
}

}  // namespace quendrel
