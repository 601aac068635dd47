// Tracker music through libopenmpt, rendered to stereo floats at a fixed rate.
#include <libopenmpt/libopenmpt.h>

#include "platform/audio/sounddecoder.h"

namespace platform {
namespace {

// Owns the module from construction and destroys it at the end. A start order is only stored when
// set; Rewind is what moves the song there.
class ModuleDecoder final : public SoundDecoder {
public:
  ModuleDecoder(openmpt_module* module, int renderRate) : module_(module), rate_(renderRate) {
    openmpt_module_set_repeat_count(module_, 0);
  }
  ~ModuleDecoder() override { openmpt_module_destroy(module_); }

  int Channels() const override { return 2; }
  int SampleRate() const override { return rate_; }
  double LengthSeconds() const override { return openmpt_module_get_duration_seconds(module_); }

  // Counts are in frames, so `out` needs room for two floats each: 4096 frames fill up to 8192
  // floats. A result of 0 means the song has ended.
  int Read(float* out, int frames) override {
    if (frames <= 0) return 0;
    return static_cast<int>(openmpt_module_read_interleaved_float_stereo(
        module_, rate_, static_cast<size_t>(frames), out));
  }

  void Rewind() override { openmpt_module_set_position_order_row(module_, startOrder_, 0); }
  // The library repeats the song by itself (-1: for ever), honouring its restart position.
  void SetLooping(bool loop) override { openmpt_module_set_repeat_count(module_, loop ? -1 : 0); }
  // Negative orders become 0, the start of the song.
  void SetStartOrder(int order) override { startOrder_ = order < 0 ? 0 : order; }

private:
  openmpt_module* module_;
  int rate_;
  int startOrder_ = 0;
};

}  // namespace

std::unique_ptr<SoundDecoder> OpenModuleDecoder(std::vector<std::uint8_t> bytes, int renderRate) {
  // An empty buffer or unusable rate is refused before the library sees it.
  if (bytes.empty() || renderRate <= 0) return nullptr;
  // The library keeps what it needs of the data, so `bytes` may go when this returns. Log messages
  // and errors are dropped; a null module is the only sign of failure.
  openmpt_module* module = openmpt_module_create_from_memory2(
      bytes.data(), bytes.size(), openmpt_log_func_silent, nullptr, openmpt_error_func_ignore,
      nullptr, nullptr, nullptr, nullptr);
  if (module == nullptr) return nullptr;
  return std::make_unique<ModuleDecoder>(module, renderRate);
}

}  // namespace platform
