#pragma once
// A sine tone as the bytes of a 16-bit mono WAV file, for tests that pack sounds into a game.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace testsupport {

inline std::string SineWave(double seconds, int rate = 22050, double hz = 440.0) {
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::string out;
  auto put = [&out](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  out += "RIFF";
  put(36 + frames * 2, 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate) * 2, 4);
  put(2, 2);
  put(16, 2);
  out += "data";
  put(frames * 2, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double s = std::sin(2.0 * std::numbers::pi * hz * i / rate) * 12000.0;
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s))), 2);
  }
  return out;
}

}  // namespace testsupport
