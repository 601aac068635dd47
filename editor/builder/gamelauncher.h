#pragma once
// The test run of a built game: the game's executable started in its own folder, without
// waiting for it. The editor's own current folder is never changed.
#include <filesystem>
#include <string>
#include <vector>

namespace quendrel {

// Starts `program` (an absolute path) with `arguments`, its working folder `folder`, detached
// from the editor. False with the reason when it cannot be started.
bool StartGameDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace quendrel
