/*
 * Makes test sounds and measures rendered ones. WriteTone puts a sine into a sound file through
 * libsndfile, TinyModule builds a tracker module byte by byte, and FileBytes loads a file for
 * tests that open sounds from memory. Peak, ZeroCrossings and AudibleEnd take interleaved stereo,
 * where frame n sits at indexes 2n and 2n + 1, and count positions in frames; a range past the end
 * of the buffer is cut short.
 */
#include "tests/platform/audio/audiofixtures.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tests/support/tempdir.h"

namespace audiotest {

bool WriteTone(const std::filesystem::path& file, const Tone& tone) {
  SF_INFO info{};
  info.samplerate = tone.rate;
  info.channels = tone.channels;
  info.format = tone.format;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (out == nullptr) return false;
  const auto frames = static_cast<int>(std::lround(tone.seconds * tone.rate));
  std::vector<float> samples(static_cast<size_t>(frames) * tone.channels);
  for (int i = 0; i < frames; ++i) {
    const double v = tone.amplitude * std::sin(2.0 * std::numbers::pi * tone.hz * i / tone.rate);
    for (int c = 0; c < tone.channels; ++c) {
      samples[static_cast<size_t>(i) * tone.channels + c] = static_cast<float>(v);
    }
  }
  // sf_writef_float counts frames, not single samples. The result is kept so that the file is
  // closed even after a short write, and a failing close counts as failure too.
  const bool ok = sf_writef_float(out, samples.data(), frames) == frames;
  return sf_close(out) == 0 && ok;
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) {
  const std::string bytes = testsupport::ReadFileBytes(file);
  return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> TinyModule() {
  constexpr int kSampleBytes = 32;
  // Header, two patterns and one sample: 1084 + 2048 + 32 = 3164 bytes, zeroed so that the unset
  // fields and cells are empty.
  std::vector<std::uint8_t> m(20 + 31 * 30 + 2 + 128 + 4 + 2 * 1024 + kSampleBytes, 0);
  const std::string title = "tiny";
  std::copy(title.begin(), title.end(), m.begin());
  // Sample 1: 16 words long, full volume, looped over all of it.
  std::uint8_t* sample = &m[20];
  sample[22] = 0;
  sample[23] = kSampleBytes / 2;
  sample[25] = 64;
  sample[29] = kSampleBytes / 2;
  for (int s = 1; s < 31; ++s) m[20 + s * 30 + 29] = 1;  // unused samples: loop length 1
  const size_t song = 20 + 31 * 30;
  m[song] = 2;        // two orders
  m[song + 1] = 127;
  m[song + 2] = 0;    // order 0: pattern 0
  m[song + 3] = 1;    // order 1: pattern 1
  const std::string tag = "M.K.";
  std::copy(tag.begin(), tag.end(), m.begin() + song + 130);
  // Pattern 1, row 0, channel 1: sample 1 at period 428.
  std::uint8_t* cell = &m[song + 134 + 1024];
  // The period spans two bytes, 0x1AC = 428; the high half of the third byte holds the low digit
  // of the sample number, 1.
  cell[0] = 0x01;
  cell[1] = 0xAC;
  cell[2] = 0x10;
  std::uint8_t* wave = &m[song + 134 + 2 * 1024];
  for (int i = 0; i < kSampleBytes; ++i) {
    // Samples are signed bytes, so -100 is stored as 156.
    wave[i] = static_cast<std::uint8_t>(i < kSampleBytes / 2 ? 100 : -100);
  }
  return m;
}

float Peak(const std::vector<float>& stereo, int from, int to) {
  float peak = 0.0f;
  for (int i = std::max(from, 0) * 2; i < to * 2 && i < static_cast<int>(stereo.size()); ++i) {
    peak = std::max(peak, std::fabs(stereo[static_cast<size_t>(i)]));
  }
  return peak;
}

int ZeroCrossings(const std::vector<float>& stereo, int from, int to) {
  int count = 0;
  for (int i = std::max(from, 0) + 1; i < to && 2 * i < static_cast<int>(stereo.size()); ++i) {
    const float a = stereo[static_cast<size_t>(2 * (i - 1))];
    const float b = stereo[static_cast<size_t>(2 * i)];
    // Zero counts as positive, so a wave that touches zero without going below adds nothing.
    if ((a < 0.0f) != (b < 0.0f)) ++count;
  }
  return count;
}

int AudibleEnd(const std::vector<float>& stereo, float threshold) {
  for (int i = static_cast<int>(stereo.size()) - 1; i >= 0; --i) {
    // Index 9 is the right sample of frame 4, giving 5: the number of frames up to the end.
    if (std::fabs(stereo[static_cast<size_t>(i)]) > threshold) return i / 2 + 1;
  }
  return 0;
}

}  // namespace audiotest
