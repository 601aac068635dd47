#pragma once
// The media preview's playback state and what its window shows, without widgets: one request
// at a time replaces what was prepared before. A sound or music file is opened as a stream or
// as tracker music and waits for Play; a video shows its first picture and waits, paused, for
// Play, which runs its pictures on the window's clock with its sound track; an image is shown
// with its size; a Flash movie is only named (no player exists here). All sound goes through
// the backend's own device, so closing the preview ends only its own sound.
#include <QImage>
#include <memory>
#include <string>
#include <string_view>

#include "editor/editors/preview/mediabackend.h"
#include "editor/editors/preview/previewrules.h"
#include "editor/model/project.h"

namespace quendrel {

// What the preview window shows (texts in CP-1252).
struct PreviewScreen {
  QImage picture;           // null: nothing, the black panel
  std::string centreText;   // the centred label ("No Object", the Flash notice); empty: hidden
  std::string fileLabel;    // the file name label at the top-left corner
  bool buttonsShown = false;
  bool buttonsEnabled = true;  // false while nothing can be played (a Flash movie)
};

// The centred notice for a Flash movie.
inline constexpr char kFlashNotPlayed[] = "Flash movies are not played.";

class MediaPreview {
public:
  MediaPreview(const Project& project, MediaPreviewBackend& backend);
  ~MediaPreview();
  MediaPreview(const MediaPreview&) = delete;
  MediaPreview& operator=(const MediaPreview&) = delete;

  // A request for the media entry `name` of the kind of the media pool's selected node. The
  // error text when the file is not there (its path, a blank and "is not existent."), else empty.
  std::string Show(std::string_view name, PreviewKind kind);
  // "free": nothing shown, "No Object", no buttons, everything released.
  void Free();

  // The play button at `now` (seconds of the window's clock): the stream or the tracker music
  // from its start, the video from its first picture with its sound.
  void Play(double now);
  // The stop button: sound and music stop, a running video stays on its picture.
  void Stop();
  // A running video moves on to `now`; true when its picture changed. It stops on its last
  // picture.
  bool Advance(double now);
  // Stops and frees everything prepared.
  void Release();

  const PreviewScreen& screen() const { return screen_; }
  bool MusicMode() const { return musicMode_; }
  bool VideoOpen() const { return video_ != nullptr; }
  bool VideoRunning() const { return running_; }
  bool FlashOpen() const { return flashOpen_; }
  platform::SoundHandle Stream() const { return stream_; }
  platform::SoundHandle Music() const { return music_; }
  platform::SoundHandle VideoSound() const { return videoSound_; }

private:
  void Prepare(PreparedAs what, const std::filesystem::path& file, const std::string& stored);
  bool ReadFrame();

  const Project& project_;
  MediaPreviewBackend& backend_;
  PreviewScreen screen_;
  platform::SoundHandle stream_;
  platform::SoundHandle music_;
  bool musicMode_ = false;
  std::unique_ptr<PreviewVideo> video_;
  platform::SoundHandle videoSound_;
  bool running_ = false;
  double startedAt_ = 0.0;
  QImage nextPicture_;  // the running video's next picture and its time
  double nextAt_ = 0.0;
  bool hasNext_ = false;
  bool flashOpen_ = false;
};

}  // namespace quendrel
