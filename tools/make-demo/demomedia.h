#pragma once
// The demo project's media files, made by our own code: PNG pictures with and without alpha, a
// JPEG, WAV sounds and, when sox or ffmpeg is installed, an OGG tune.
#include <filesystem>
#include <string>
#include <vector>

namespace quendrel::demo {

struct MediaFile {
  std::string name;            // the media name (lower-case file name without extension)
  std::filesystem::path path;  // the file written
};

struct DemoMedia {
  std::vector<MediaFile> images, sounds, music;
};

// Writes every file into `folder`; false with a message when one cannot be written. A missing
// OGG encoder only leaves the music list empty.
bool WriteDemoMedia(const std::filesystem::path& folder, DemoMedia& media, std::string& error);

}  // namespace quendrel::demo
