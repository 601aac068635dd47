/*
 * Ties a temporary folder's lifetime to an object; on failure path_ stays empty, and the
 * destructor then removes nothing.
 */
#include "editor/builder/scratchfolder.h"

#include <cstdlib>
#include <string>

#include "platform/fs/removetree.h"

namespace quendrel {

ScratchFolder::ScratchFolder(std::string_view prefix) {
  std::error_code ec;
  std::string name(prefix);
  name += "-XXXXXX";
  std::string pattern = (std::filesystem::temp_directory_path(ec) / name).string();
  // mkdtemp replaces the X characters in place, so pattern names the real folder only after the
  // call.
  if (!ec && mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  if (!path_.empty()) platform::RemoveFolderTree(path_);
}

}  // namespace quendrel
