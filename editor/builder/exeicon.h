#pragma once
// The game's icon. An executable here carries no icon resource, so the icon's first image is
// written beside the executable as "<executable name>.png", where desktop files and launchers
// find it.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/image/image.h"

namespace quendrel {

// The first image of an icon file (".ico"): its header, its first directory entry and that
// entry's image data, a PNG or a device-independent bitmap of 1, 4, 8, 24 or 32 bits per pixel
// with its transparency mask. False with the reason for anything else.
bool DecodeFirstIconImage(std::string_view ico, platform::Image& out, std::string* error = nullptr);

// Writes the first image of `iconFile` as "<executable>.png" (replacing an older one whole).
// False, nothing written, when the icon file cannot be read or decoded or the picture cannot be
// written.
bool SetExeIcon(const std::filesystem::path& iconFile, const std::filesystem::path& executable,
                std::string* error = nullptr);

}  // namespace quendrel
