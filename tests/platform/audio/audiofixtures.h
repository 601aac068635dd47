#pragma once
// Sounds made on the spot for the audio tests, and measurements of rendered output.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace audiotest {

struct Tone {
  int format = 0;  // libsndfile major | subtype
  int rate = 44100;
  int channels = 1;
  double seconds = 0.2;
  double hz = 441.0;
  double amplitude = 0.5;
};

// Writes a sine tone with libsndfile; false when the format cannot be written here.
bool WriteTone(const std::filesystem::path& file, const Tone& tone);
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file);

// A four-channel tracker module of two orders: order 0 plays an empty pattern (64 silent rows,
// 7.68 s), order 1 a pattern whose first row starts a looped square wave on channel 1.
std::vector<std::uint8_t> TinyModule();

// Over frames [from, to) of interleaved stereo output (both channels):
float Peak(const std::vector<float>& stereo, int from, int to);
// Sign changes of the left channel.
int ZeroCrossings(const std::vector<float>& stereo, int from, int to);
// The last frame louder than `threshold` + 1, 0 when all are quieter: where the sound ended.
int AudibleEnd(const std::vector<float>& stereo, float threshold = 0.01f);

}  // namespace audiotest
