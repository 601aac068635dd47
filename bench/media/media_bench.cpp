// The media a game plays, timed: a 640 x 480 video decoded and uploaded picture by picture into
// its texture on the GL device (hidden, offscreen) and drawn, against the clip's own length;
// and the sound output of one logic step (20 ms at 44.1 kHz) mixed with 20 channels playing,
// beside the same step with nothing playing. The clip is made by the ffmpeg program (a moving
// test pattern, MPEG-4 part 2 in AVI, as the tests make theirs).
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/openaldevice.h"
#include "platform/gl/gldevice.h"
#include "platform/video/videoplayback.h"

namespace {

namespace fs = std::filesystem;

constexpr int kClipFps = 25;
constexpr double kClipSeconds = 4.0;
constexpr int kStepFrames = 882;  // one logic step of output at 44.1 kHz

fs::path Folder() {
  static const fs::path folder = [] {
    fs::path f = fs::temp_directory_path() / ("media_bench_" + std::to_string(::getpid()));
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

// The clip, made once; empty when ffmpeg is missing.
const fs::path& Clip() {
  static const fs::path clip = [] {
    const fs::path file = Folder() / "clip.avi";
    const std::string command =
        "ffmpeg -loglevel error -y -f lavfi -i testsrc2=size=640x480:rate=" +
        std::to_string(kClipFps) + ":duration=" + std::to_string(kClipSeconds) +
        " -c:v mpeg4 -q:v 3 -pix_fmt yuv420p '" + file.string() + "'";
    return std::system(command.c_str()) == 0 ? file : fs::path();
  }();
  return clip;
}

platform::GlDevice* Device() {
  static std::unique_ptr<platform::GlDevice> device = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::GlDeviceOptions options;
    options.width = 640;
    options.height = 480;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    auto d = platform::GlDevice::Open(options, &error);
    if (!d) std::fprintf(stderr, "no GL device: %s\n", error.c_str());
    return d;
  }();
  return device.get();
}

void BM_VideoDecodeAndUpload640x480(benchmark::State& state) {
  platform::GlDevice* device = Device();
  if (Clip().empty() || device == nullptr) {
    state.SkipWithError("needs ffmpeg and a GL device");
    return;
  }
  int pictures = 0;
  for (auto _ : state) {
    auto video = platform::VideoPlayback::Open(Clip());
    // Every picture in turn becomes the one due, is uploaded and drawn.
    for (int k = 0; !video->Ended(); ++k) {
      if (!video->Advance(static_cast<double>(k) / kClipFps)) continue;
      ++pictures;
      device->Render(0, false, [&] {
        device->DrawTextureRect(video->Texture(*device), 0, 0, 640, 480, 0xFFFFFFFF,
                                platform::kBlendOpaque);
      });
    }
    // What the device still has to do is done before the clock stops.
    benchmark::DoNotOptimize(device->ReadBackBuffer().At(320, 240));
  }
  state.counters["pictures/s"] = benchmark::Counter(pictures, benchmark::Counter::kIsRate);
  state.counters["clip_s"] = kClipSeconds;
}

// A looping tone of its own per channel, in a WAV file image.
std::vector<std::uint8_t> Tone(double hz, int rate, int channels) {
  const int frames = rate;  // one second
  std::vector<std::uint8_t> out(44 + static_cast<std::size_t>(frames) * channels * 2);
  auto put = [&out](std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + static_cast<std::size_t>(i)] = (v >> (8 * i)) & 0xFF;
  };
  std::copy_n("RIFF", 4, out.begin());
  put(4, static_cast<std::uint32_t>(out.size() - 8), 4);
  std::copy_n("WAVEfmt ", 8, out.begin() + 8);
  put(16, 16, 4);
  put(20, 1, 2);
  put(22, static_cast<std::uint32_t>(channels), 2);
  put(24, static_cast<std::uint32_t>(rate), 4);
  put(28, static_cast<std::uint32_t>(rate * channels * 2), 4);
  put(32, static_cast<std::uint32_t>(channels * 2), 2);
  put(34, 16, 2);
  std::copy_n("data", 4, out.begin() + 36);
  put(40, static_cast<std::uint32_t>(frames * channels * 2), 4);
  for (int i = 0; i < frames; ++i) {
    const double s = std::sin(2 * std::numbers::pi * hz * i / rate) * 8000;
    for (int c = 0; c < channels; ++c) {
      put(44 + (static_cast<std::size_t>(i) * channels + c) * 2,
          static_cast<std::uint16_t>(static_cast<std::int16_t>(s)), 2);
    }
  }
  return out;
}

void Mix(benchmark::State& state, int playing) {
  auto device = platform::OpenLoopbackAudioDevice(44100, true);
  if (!device) {
    state.SkipWithError("no loopback rendering");
    return;
  }
  device->SetReverb(platform::ReverbEnvironment::Room);
  std::vector<platform::SoundHandle> channels;
  for (int k = 0; k < playing; ++k) {
    // Mono and stereo, at 22.05 and 44.1 kHz, some through the reverb, some pitched.
    const auto sound = device->OpenStreamFromMemory(
        Tone(220.0 + 37.0 * k, k % 2 ? 44100 : 22050, k % 3 ? 1 : 2),
        {.loop = true, .reverb = k % 4 == 0});
    device->SetVolume(sound, 0.05F);
    if (k % 5 == 0) device->SetFrequency(sound, device->SampleRate(sound) * 1.25F);
    device->Play(sound);
    channels.push_back(sound);
  }
  for (auto _ : state) benchmark::DoNotOptimize(device->Render(kStepFrames));
  for (const auto sound : channels) device->Free(sound);
}

void BM_MixStepTwentyChannels(benchmark::State& state) { Mix(state, 20); }
void BM_MixStepIdle(benchmark::State& state) { Mix(state, 0); }

BENCHMARK(BM_VideoDecodeAndUpload640x480)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MixStepTwentyChannels)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_MixStepIdle)->Unit(benchmark::kMicrosecond)->UseRealTime();

class MediaReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred) seconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Adjusted real times are in the benchmark's unit.
  void Summary() const {
    const auto video = seconds_.find("BM_VideoDecodeAndUpload640x480");
    if (video != seconds_.end() && video->second > 0) {
      const double ms = video->second;
      std::printf("video 640x480: %.0f ms to decode and upload a %.1f s clip: %.1fx real time "
                  "(aim: at least 3x)\n",
                  ms, kClipSeconds, kClipSeconds * 1000.0 / ms);
    }
    const auto busy = seconds_.find("BM_MixStepTwentyChannels");
    const auto idle = seconds_.find("BM_MixStepIdle");
    if (busy != seconds_.end() && idle != seconds_.end()) {
      std::printf("mixing one logic step (20 ms of output): %.1f us with 20 channels playing "
                  "beside %.1f us idle (%.1f%% of the step's 20 ms)\n",
                  busy->second, idle->second, busy->second / 200.0);
    }
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MediaReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Summary();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(Folder(), ec);
  return 0;
}
