#include "editor/builder/scratchfolder.h"

#include <cstdlib>
#include <string>

#include "platform/fs/removetree.h"

namespace quendrel {

ScratchFolder::ScratchFolder() {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "quendrel-build-XXXXXX").string();
  if (!ec && mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  if (!path_.empty()) platform::RemoveFolderTree(path_);
}

}  // namespace quendrel
