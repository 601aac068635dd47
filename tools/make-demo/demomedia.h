#pragma once
// The demo project's media files, made by our own code: PNG pictures with and without alpha, a
// JPEG, WAV sounds and, when sox or ffmpeg is installed, an OGG tune. make-demo adds a tracker
// module and, when ffmpeg is installed, a short video clip.
#include <filesystem>
#include <string>
#include <vector>

namespace quendrel::demo {

struct MediaFile {
  std::string name;            // the media name (lower-case file name without extension)
  std::filesystem::path path;  // the file written
};

struct DemoMedia {
  std::vector<MediaFile> images, sounds, music, movies;
};

// Writes every file into `folder`; false with a message when one cannot be written. A missing
// OGG encoder only leaves the music list empty.
bool WriteDemoMedia(const std::filesystem::path& folder, DemoMedia& media, std::string& error);

// The tracker module "tune.mod" (four channels, written by our own code) added to the music and,
// when ffmpeg is installed, the clip "intro.avi" (320 x 240, three seconds, with a tone) to the
// movies. False with a message when a file cannot be written; a missing ffmpeg only leaves the
// movies empty.
bool WriteDemoPlayables(const std::filesystem::path& folder, DemoMedia& media, std::string& error);

// The bytes of a small four-channel tracker module ("M.K.") that plays a short melody over a bass.
std::string DemoModule();

}  // namespace quendrel::demo
