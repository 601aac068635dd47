/*
 * Prepares one media entry at a time and plays it through the backend's device. A request looks
 * the name up in the project's table, resolves the stored path on disk and opens the file as a
 * sound, tracker music, video or picture; playing, advancing and stopping then act on whatever
 * that left open. What is to be drawn collects in screen_, which the window reads after each call.
 * Each request releases the earlier one first, so no open handle is overwritten.
 */
#include "editor/editors/preview/mediapreview.h"

#include "common/text/lines.h"
#include "editor/texts/uitexts.h"
#include "platform/fs/diskname.h"
#include "platform/fs/storedpath.h"
#include "platform/image/decodeimage.h"

namespace quendrel {
namespace {

QImage ToQImage(const platform::Image& image) {
  if (image.empty()) return {};
  // This constructor only borrows the pixel buffer, which belongs to the caller's image; a row is
  // width * 4 bytes without padding.
  QImage picture(image.pixels.data(), image.width, image.height, image.width * 4, QImage::Format_RGBA8888);
  return picture.copy();  // owns its pixels
}

}  // namespace

MediaPreview::MediaPreview(const Project& project, MediaPreviewBackend& backend)
    : project_(project), backend_(backend) {
  screen_.centreText = GetLangText(319);
}

MediaPreview::~MediaPreview() { Release(); }

void MediaPreview::Release() {
  platform::AudioDevice& audio = backend_.Audio();
  // Pointers, so that the reset below reaches the members themselves. Stop loops over copies
  // instead, because it keeps the handles for a later Play.
  for (platform::SoundHandle* sound : {&stream_, &music_, &videoSound_}) {
    if (*sound) {
      audio.Stop(*sound);
      audio.Free(*sound);
    }
    *sound = {};
  }
  musicMode_ = false;
  video_.reset();
  running_ = false;
  hasNext_ = false;
  nextPicture_ = QImage();
  flashOpen_ = false;
}

void MediaPreview::Free() {
  screen_.picture = QImage();
  screen_.centreText = GetLangText(319);
  screen_.buttonsShown = false;
  screen_.buttonsEnabled = true;
  screen_.fileLabel.clear();
  Release();
}

std::string MediaPreview::Show(std::string_view name, PreviewKind kind) {
  Release();
  const mediaspeicher* table = PreviewTable(project_, kind);
  if (!table) return {};  // not a media entry: nothing to prepare
  if (kind != PreviewKind::Image) screen_.picture = QImage();
  const std::string stored = PreviewPath(*table, name);
  screen_.centreText.clear();
  screen_.buttonsShown = kind != PreviewKind::Image;
  screen_.buttonsEnabled = true;

  const platform::ResolvedPath file = platform::ResolveStoredPath(stored, platform::ToDiskName(project_.ProjectDir));
  if (!file.found || !std::filesystem::is_regular_file(file.path)) return stored + " " + GetLangText(116);

  const PreparedAs what = PreparedFor(kind, stored);
  screen_.fileLabel = PreviewLabel(stored);
  Prepare(what, file.path, stored);
  return {};
}

void MediaPreview::Prepare(PreparedAs what, const std::filesystem::path& file, const std::string& stored) {
  platform::AudioDevice& audio = backend_.Audio();
  switch (what) {
    case PreparedAs::Nothing: return;
    case PreparedAs::Stream: stream_ = audio.OpenStream(file, {}); return;
    case PreparedAs::Tracker:
      music_ = audio.OpenMusic(file, {});
      musicMode_ = true;
      return;
    case PreparedAs::Video: {
      video_ = backend_.OpenVideo(file);
      if (!video_) return;
      double at = 0.0;
      QImage first;
      // This read uses up the first picture, which is one reason why Play rewinds before it
      // starts.
      if (video_->NextFrame(first, at)) screen_.picture = first;
      std::vector<std::uint8_t> sound = video_->SoundTrack();
      if (!sound.empty()) videoSound_ = audio.OpenStreamFromMemory(std::move(sound), {});
      return;
    }
    case PreparedAs::Flash:
      flashOpen_ = true;
      screen_.centreText = kFlashNotPlayed;
      screen_.buttonsEnabled = false;
      return;
    case PreparedAs::Picture: {
      std::string bytes;
      platform::Image image;
      screen_.picture = QImage();
      if (common::ReadFileBytes(file, bytes) && platform::DecodeImage(bytes, stored, image)) {
        screen_.picture = ToQImage(image);
        screen_.fileLabel = PictureLabel(stored, image.width, image.height);
      }
      return;
    }
  }
}

// Reads one picture ahead: it waits in nextPicture_ with its time in nextAt_ until Advance finds
// it due. At the end, or without a video, hasNext_ becomes false.
bool MediaPreview::ReadFrame() {
  hasNext_ = video_ && video_->NextFrame(nextPicture_, nextAt_);
  return hasNext_;
}

void MediaPreview::Play(double now) {
  platform::AudioDevice& audio = backend_.Audio();
  if (!musicMode_ && stream_) audio.Play(stream_);
  if (musicMode_ && music_) audio.Play(music_);
  if (video_) {
    video_->Rewind();
    running_ = ReadFrame();
    startedAt_ = now;
    // No time has passed yet, so this shows a picture due at 0 before the sound track starts.
    Advance(now);
    if (videoSound_) audio.Play(videoSound_);
  }
}

void MediaPreview::Stop() {
  platform::AudioDevice& audio = backend_.Audio();
  for (platform::SoundHandle sound : {stream_, music_, videoSound_})
    if (sound) audio.Stop(sound);
  // The video stays open at its place; the next Play starts it over rather than resuming.
  running_ = false;
}

bool MediaPreview::Advance(double now) {
  if (!running_) return false;
  bool changed = false;
  // A late tick catches up here. With pictures due at 0.00, 0.04 and 0.08 s and 0.05 s elapsed,
  // the first two are taken, the second remains on screen and the third waits.
  while (hasNext_ && nextAt_ <= now - startedAt_) {
    screen_.picture = nextPicture_;
    changed = true;
    ReadFrame();
  }
  if (!hasNext_) running_ = false;
  return changed;
}

}  // namespace quendrel
