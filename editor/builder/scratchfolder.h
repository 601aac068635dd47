#pragma once
// A fresh folder below the system's temporary folder for a build's temporary files (the image
// pairs, the font pages), removed with everything in it when the build ends.
#include <filesystem>
#include <string_view>

namespace quendrel {

class ScratchFolder {
public:
  // The folder's name is `prefix` + "-" + six random characters.
  explicit ScratchFolder(std::string_view prefix = "quendrel-build");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Empty when no folder could be made.
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

}  // namespace quendrel
