/*
 * Plays one video at a time from two separate sources: pictures advanced by the game's clock at
 * each Draw, and a sound track that the sound device plays by itself. Play replaces whatever was
 * showing, and Stop releases both parts.
 */
#include "engine/app/gamevideoplayer.h"

#include <utility>

namespace quenplay {

namespace {

constexpr platform::Colour kBlack = 0xFF000000;
constexpr platform::Colour kWhite = 0xFFFFFFFF;

}  // namespace

GameVideoPlayer::GameVideoPlayer(platform::AudioDevice& audio, const platform::Clock& clock)
    : audio_(audio), clock_(clock) {}

GameVideoPlayer::~GameVideoPlayer() { Stop(); }

std::optional<double> GameVideoPlayer::Play(const std::filesystem::path& file,
                                            const VideoArea& area, std::string* error) {
  // The old video ends before the new file is tried, so a failed Play leaves nothing playing.
  Stop();
  std::string why;
  std::unique_ptr<platform::VideoPlayback> playback = platform::VideoPlayback::Open(file, &why);
  if (!playback) {
    // The decoder names the whole path; the file name is enough for the console.
    const std::string full = file.string();
    // Only a path at the very start is shortened: "media/intro.avi: bad data" becomes "intro.avi:
    // bad data".
    if (why.rfind(full, 0) == 0) why.replace(0, full.size(), file.filename().string());
    if (error != nullptr) *error = why;
    return std::nullopt;
  }
  playback_ = std::move(playback);
  area_ = area;
  // A video without sound plays silently.
  std::vector<std::uint8_t> track = platform::DecodeSoundTrack(file);
  if (!track.empty()) {
    sound_ = audio_.OpenStreamFromMemory(std::move(track), {});
    if (sound_) audio_.Play(sound_);
  }
  // Taken after the sound track is decoded, so the time spent decoding does not skip pictures.
  start_ = clock_.Seconds();
  return playback_->DurationSeconds();
}

void GameVideoPlayer::Stop() {
  if (sound_) audio_.Free(sound_);
  // Clearing the handle lets Stop run again, as the destructor does, without freeing the sound
  // twice.
  sound_ = {};
  playback_.reset();
}

void GameVideoPlayer::Draw(platform::GraphicsDevice& device) {
  if (!playback_) return;
  // With a start at 12.0 and the clock at 14.5, the picture for 2.5 seconds is asked for.
  playback_->Advance(clock_.Seconds() - start_);
  const auto x = static_cast<float>(area_.x);
  const auto y = static_cast<float>(area_.y);
  const auto w = static_cast<float>(area_.width);
  const auto h = static_cast<float>(area_.height);
  // The video fills its rectangle whatever its own shape.
  const platform::TextureId picture = playback_->Texture(device);
  if (picture == 0) {
    device.FillRect(x, y, w, h, kBlack, platform::kBlendOpaque);
  } else {
    device.DrawTextureRect(picture, x, y, w, h, kWhite, platform::kBlendOpaque);
  }
}

}  // namespace quenplay
