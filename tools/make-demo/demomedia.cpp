/*
 * Pictures, WAV sounds and the tracker module are built as byte strings in memory and go to disk
 * through ReplaceFile, where a failure ends the call with false and the error text. The OGG tune
 * and the video clip come from outside programs instead, and a failed run just leaves their list
 * entry out. A file joins the caller's DemoMedia only once it is written, so after a failure the
 * lists still hold the earlier files.
 */
#include "tools/make-demo/demomedia.h"

#include <cmath>
#include <cstdint>

#include "common/file/atomicfile.h"
#include "platform/image/image.h"
#include "platform/image/jpegcodec.h"
#include "platform/image/pngcodec.h"
#include "platform/process/runquietly.h"
#include "tools/make-demo/demopictures.h"

namespace quendrel::demo {

namespace {

// WAV fields are little-endian, so the low byte goes first: 22050 (0x5622) through Put32 becomes
// 22 56 00 00.
void Put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8 & 0xFF);
}
void Put32(std::string& s, unsigned v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

// A mono 16-bit PCM WAV of a decaying tone.
std::string Wav(double hz, double seconds) {
  const unsigned rate = 22050;
  // The 0.15 second step gives 3307 frames, the half frame being cut off, so 6614 data bytes and a
  // RIFF size of 6650.
  const unsigned frames = static_cast<unsigned>(rate * seconds);
  std::string data;
  for (unsigned i = 0; i < frames; ++i) {
    const double t = i / static_cast<double>(rate);
    // The envelope ends at e^-4, about 2 percent, whatever the length, so the tone does not stop
    // with a loud click.
    const double v = std::sin(2 * M_PI * hz * t) * std::exp(-4 * t / seconds) * 12000;
    Put16(data, static_cast<unsigned>(static_cast<std::int16_t>(v)) & 0xFFFF);
  }
  std::string wav = "RIFF";
  // The RIFF size leaves out the first 8 of the 44 header bytes, hence 36.
  Put32(wav, 36 + static_cast<unsigned>(data.size()));
  wav += "WAVEfmt ";
  Put32(wav, 16);
  Put16(wav, 1);
  Put16(wav, 1);
  Put32(wav, rate);
  Put32(wav, rate * 2);
  Put16(wav, 2);
  Put16(wav, 16);
  wav += "data";
  Put32(wav, static_cast<unsigned>(data.size()));
  return wav + data;
}

using platform::RunQuietly;

}  // namespace

bool WriteDemoMedia(const std::filesystem::path& folder, DemoMedia& media, std::string& error) {
  for (const DemoPicture& picture : DemoPictures()) {
    std::string bytes;
    // The extension alone picks the encoder; anything but .jpg becomes a PNG.
    const bool jpeg = picture.ext == ".jpg";
    if (!(jpeg ? platform::EncodeJpeg(picture.image, 90, bytes, &error)
               : platform::EncodePng(picture.image, bytes, &error)))
      return false;
    const std::filesystem::path file = folder / (picture.name + picture.ext);
    if (!common::ReplaceFile(file, bytes, &error)) return false;
    media.images.push_back({picture.name, file});
  }
  const struct { const char* name; double hz, seconds; } sounds[] = {{"step", 180, 0.15}, {"creak", 90, 0.6}};
  for (const auto& s : sounds) {
    const std::filesystem::path file = folder / (std::string(s.name) + ".wav");
    if (!common::ReplaceFile(file, Wav(s.hz, s.seconds), &error)) return false;
    media.sounds.push_back({s.name, file});
  }
  const std::filesystem::path ogg = folder / "theme.ogg";
  // An older tune is removed first, so that a run without an encoder leaves no file behind that
  // the music list does not name. ffmpeg is tried only when sox fails.
  std::filesystem::remove(ogg);
  if (RunQuietly({"sox", "-n", "-r", "22050", "-c", "1", ogg.string(), "synth", "2", "sine", "330"}) ||
      RunQuietly({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=330:duration=2", "-c:a",
           "libvorbis", ogg.string()}))
    media.music.push_back({"theme", ogg});
  return true;
}

std::string DemoModule() {
  constexpr int kWaveBytes = 64;
  // The parts add up to 2172 bytes. The zero fill already serves as the empty names, the order
  // table and the silent cells.
  std::string m(20 + 31 * 30 + 2 + 128 + 4 + 1024 + kWaveBytes, '\0');
  m.replace(0, 4, "tune");
  // Sample 1: one looped period of a soft square wave, 32 words, volume 48.
  const size_t sample = 20;
  m.replace(sample, 4, "wave");
  // Lengths are big-endian counts of 16-bit words, so 64 bytes are stored as 0, 32.
  m[sample + 22] = 0;
  m[sample + 23] = kWaveBytes / 2;
  m[sample + 25] = 48;
  m[sample + 29] = kWaveBytes / 2;
  for (int s = 1; s < 31; ++s) m[20 + s * 30 + 29] = 1;  // unused samples: loop length 1
  const size_t song = 20 + 31 * 30;
  m[song] = 2;  // pattern 0 twice
  m[song + 1] = 127;
  m.replace(song + 130, 4, "M.K.");
  // Pattern 0: a melody on channel 1 every four rows, a bass on channel 2 every eight.
  const unsigned melody[16] = {428, 381, 339, 320, 285, 320, 339, 381, 428, 339, 285, 254, 285, 339, 381, 428};
  const unsigned bass[8] = {856, 856, 640, 640, 570, 570, 640, 856};
  auto note = [&](int row, int channel, unsigned period) {
    // A row is four cells of 4 bytes, so row 4 on channel 1 starts 68 bytes into the pattern.
    // Period 856 (0x358) is stored as 03 58.
    const size_t cell = song + 134 + static_cast<size_t>(row) * 16 + static_cast<size_t>(channel) * 4;
    m[cell] = static_cast<char>((period >> 8) & 0x0F);  // sample 1: high nibble 0
    m[cell + 1] = static_cast<char>(period & 0xFF);
    m[cell + 2] = static_cast<char>(0x10);  // sample 1, no effect
  };
  for (int i = 0; i < 16; ++i) note(i * 4, 0, melody[i]);
  for (int i = 0; i < 8; ++i) note(i * 8, 1, bass[i]);
  const size_t wave = song + 134 + 1024;
  for (int i = 0; i < kWaveBytes; ++i) m[wave + static_cast<size_t>(i)] = static_cast<char>(i < kWaveBytes / 2 ? 60 : -60);
  return m;
}

bool WriteDemoPlayables(const std::filesystem::path& folder, DemoMedia& media, std::string& error) {
  const std::filesystem::path module = folder / "tune.mod";
  if (!common::ReplaceFile(module, DemoModule(), &error)) return false;
  media.music.push_back({"tune", module});
  const std::filesystem::path clip = folder / "intro.avi";
  std::filesystem::remove(clip);
  if (RunQuietly({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=3", "-f",
           "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=3", "-c:v", "mpeg4", "-q:v", "3", "-pix_fmt",
           "yuv420p", "-c:a", "pcm_s16le", clip.string()}))
    media.movies.push_back({"intro", clip});
  return true;
}

}  // namespace quendrel::demo
