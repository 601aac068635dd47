#pragma once
// Removing a folder with everything in it, such as the engine's unpacking folder "data/temp".
// The folder may hold files that came out of archives, so removal never follows a symbolic
// link: a link is removed as a link, and what it points to is never touched, even when the link
// is swapped in while the removal runs (every step works relative to an open folder and refuses
// to enter anything that is not a real folder).
#include <filesystem>
#include <string>

namespace platform {

// Removes `folder` and everything below it. A missing folder is already removed (true). When
// `folder` is itself a symbolic link, only the link goes. A path that is a file and not a folder
// is refused. What cannot be removed stays; the result is then false with the first failure
// in `error`, after as much as possible was removed.
bool RemoveFolderTree(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace platform
