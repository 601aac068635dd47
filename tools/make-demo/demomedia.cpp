#include "tools/make-demo/demomedia.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>

#include "common/file/atomicfile.h"
#include "platform/image/image.h"
#include "platform/image/jpegcodec.h"
#include "platform/image/pngcodec.h"

namespace quendrel::demo {

namespace {

using Paint = std::uint32_t (*)(int x, int y, int w, int h);  // RGBA, red in the low byte

std::uint32_t Rgba(int r, int g, int b, int a) {
  return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16 |
         static_cast<std::uint32_t>(a) << 24;
}

platform::Image Picture(int w, int h, Paint paint) {
  platform::Image image = platform::MakeImage(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = paint(x, y, w, h);
      std::uint8_t* px = image.pixel(x, y);
      for (int k = 0; k < 4; ++k) px[k] = static_cast<std::uint8_t>(c >> (8 * k));
    }
  return image;
}

// A filled ellipse on a transparent ground, for sprites.
std::uint32_t Sprite(int x, int y, int w, int h, int r, int g, int b) {
  const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
  return dx * dx + dy * dy <= 1.0 ? Rgba(r, g, b, 255) : Rgba(0, 0, 0, 0);
}

struct PictureSpec {
  const char* name;
  const char* ext;  // ".png" or ".jpg"
  int w, h;
  Paint paint;
};

const PictureSpec kPictures[] = {
    {"hall", ".png", 640, 480, [](int x, int y, int, int) { return Rgba(90 + x / 8, 60 + y / 8, 40, 255); }},
    {"garden", ".png", 640, 480, [](int x, int y, int, int) { return Rgba(40, 120 + y / 5, 60 + x / 10, 255); }},
    {"cellar", ".jpg", 640, 480, [](int x, int y, int, int) { return Rgba(30 + (x ^ y) % 40, 30, 50 + y / 12, 255); }},
    {"door", ".png", 80, 160, [](int x, int y, int w, int h) { return Sprite(x, y, w, h, 120, 70, 20); }},
    {"lamp", ".png", 32, 48, [](int x, int y, int w, int h) { return Sprite(x, y, w, h, 250, 220, 90); }},
    {"hero", ".png", 48, 96, [](int x, int y, int w, int h) { return Sprite(x, y, w, h, 40, 80, 200); }},
    {"guide", ".png", 48, 96, [](int x, int y, int w, int h) { return Sprite(x, y, w, h, 200, 60, 60); }},
    {"key", ".png", 32, 32, [](int x, int y, int w, int h) { return Sprite(x, y, w, h, 230, 200, 40); }},
    {"arrow", ".png", 24, 24, [](int x, int y, int, int) { return x + y < 24 ? Rgba(255, 255, 255, 255) : Rgba(0, 0, 0, 0); }},
};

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
  const unsigned frames = static_cast<unsigned>(rate * seconds);
  std::string data;
  for (unsigned i = 0; i < frames; ++i) {
    const double t = i / static_cast<double>(rate);
    const double v = std::sin(2 * M_PI * hz * t) * std::exp(-4 * t / seconds) * 12000;
    Put16(data, static_cast<unsigned>(static_cast<std::int16_t>(v)) & 0xFFFF);
  }
  std::string wav = "RIFF";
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

// Runs a program with its arguments (no shell), its output discarded; true when it ran and
// exited with 0.
bool Run(const std::vector<std::string>& argv) {
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (FILE* null = std::freopen("/dev/null", "w", stdout)) (void)null;
    if (FILE* null = std::freopen("/dev/null", "w", stderr)) (void)null;
    execvp(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool WriteDemoMedia(const std::filesystem::path& folder, DemoMedia& media, std::string& error) {
  for (const PictureSpec& spec : kPictures) {
    const platform::Image image = Picture(spec.w, spec.h, spec.paint);
    std::string bytes;
    const bool jpeg = std::string(spec.ext) == ".jpg";
    if (!(jpeg ? platform::EncodeJpeg(image, 85, bytes, &error) : platform::EncodePng(image, bytes, &error)))
      return false;
    const std::filesystem::path file = folder / (std::string(spec.name) + spec.ext);
    if (!common::ReplaceFile(file, bytes, &error)) return false;
    media.images.push_back({spec.name, file});
  }
  const struct { const char* name; double hz, seconds; } sounds[] = {{"step", 180, 0.15}, {"creak", 90, 0.6}};
  for (const auto& s : sounds) {
    const std::filesystem::path file = folder / (std::string(s.name) + ".wav");
    if (!common::ReplaceFile(file, Wav(s.hz, s.seconds), &error)) return false;
    media.sounds.push_back({s.name, file});
  }
  const std::filesystem::path ogg = folder / "theme.ogg";
  std::filesystem::remove(ogg);
  if (Run({"sox", "-n", "-r", "22050", "-c", "1", ogg.string(), "synth", "2", "sine", "330"}) ||
      Run({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=330:duration=2", "-c:a",
           "libvorbis", ogg.string()}))
    media.music.push_back({"theme", ogg});
  return true;
}

std::string DemoModule() {
  constexpr int kWaveBytes = 64;
  std::string m(20 + 31 * 30 + 2 + 128 + 4 + 1024 + kWaveBytes, '\0');
  m.replace(0, 4, "tune");
  // Sample 1: one looped period of a soft square wave, 32 words, volume 48.
  const size_t sample = 20;
  m.replace(sample, 4, "wave");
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
  if (Run({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=3", "-f",
           "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=3", "-c:v", "mpeg4", "-q:v", "3", "-pix_fmt",
           "yuv420p", "-c:a", "pcm_s16le", clip.string()}))
    media.movies.push_back({"intro", clip});
  return true;
}

}  // namespace quendrel::demo
