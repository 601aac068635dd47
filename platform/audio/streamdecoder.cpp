// Sound files through libsndfile, from a file on disk or from bytes in memory.
#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "platform/audio/sounddecoder.h"

namespace platform {
namespace {

// The bytes a memory stream reads from, with its read position.
struct MemoryFile {
  std::vector<std::uint8_t> bytes;
  // Stays within 0 to bytes.size(): MemorySeek refuses anything else and MemoryRead advances only
  // by what it copied.
  sf_count_t position = 0;
};

sf_count_t MemoryLength(void* user) {
  return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

// SEEK_SET uses the offset as it is. With 100 bytes and the position at 40, SEEK_CUR with -50
// gives -10, so the result is -1 and the position stays 40. SEEK_END with 0 gives 100, which is
// allowed.
sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(file->bytes.size());
  sf_count_t target = offset;
  if (whence == SEEK_CUR) target = file->position + offset;
  if (whence == SEEK_END) target = size + offset;
  if (target < 0 || target > size) return -1;
  file->position = target;
  return target;
}

sf_count_t MemoryRead(void* out, sf_count_t count, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(file->bytes.size());
  // Near the end the count shrinks to what is left: with 100 bytes and the position at 90, a
  // request for 16 copies 10 and the next one returns 0.
  const sf_count_t n =
      std::clamp<sf_count_t>(size - file->position, 0, std::max<sf_count_t>(count, 0));
  if (n > 0) std::memcpy(out, file->bytes.data() + file->position, static_cast<size_t>(n));
  file->position += n;
  return n;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t MemoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

class StreamDecoder final : public SoundDecoder {
public:
  // Takes an opened file; `memory` is the source of a memory stream and must outlive it.
  StreamDecoder(SNDFILE* file, const SF_INFO& info, std::unique_ptr<MemoryFile> memory)
      : file_(file), info_(info), memory_(std::move(memory)) {}
  // The body runs before the members are destroyed, so the bytes in memory_ still exist while
  // libsndfile closes the stream.
  ~StreamDecoder() override { sf_close(file_); }

  int Channels() const override { return std::min(info_.channels, 2); }
  int SampleRate() const override { return info_.samplerate; }
  double LengthSeconds() const override {
    if (info_.samplerate <= 0 || info_.frames <= 0) return 0.0;
    return static_cast<double>(info_.frames) / info_.samplerate;
  }

  // A short read is not yet the end; only a read of nothing is. Looping over a 100-frame sound
  // with 250 frames asked for, the reads give 100, 0, 100, 0 and 50, with a seek to the start
  // after each 0.
  int Read(float* out, int frames) override {
    int done = 0;
    bool rewound = false;
    while (done < frames) {
      const int got = ReadFrames(out + static_cast<size_t>(done) * Channels(), frames - done);
      if (got > 0) {
        done += got;
        // Frames arrived, so the next end may rewind again.
        rewound = false;
        continue;
      }
      // At the end: a looping stream starts over, unless it just did and found nothing.
      if (!loop_ || rewound || sf_seek(file_, 0, SEEK_SET) < 0) break;
      // A second empty read straight after this one ends the loop, otherwise a looping file
      // without frames would spin here forever.
      rewound = true;
    }
    return done;
  }

  void Rewind() override { sf_seek(file_, 0, SEEK_SET); }
  void SetLooping(bool loop) override { loop_ = loop; }

private:
  // Files with more than two channels give their first two.
  int ReadFrames(float* out, int frames) {
    if (info_.channels <= 2) return static_cast<int>(sf_readf_float(file_, out, frames));
    // libsndfile writes all channels of a frame, so wide files need a buffer of their own: 512
    // frames of 6 channels take 3072 floats, more than the 1024 that `out` has to hold.
    wide_.resize(static_cast<size_t>(frames) * info_.channels);
    const auto got = static_cast<int>(sf_readf_float(file_, wide_.data(), frames));
    for (int i = 0; i < got; ++i) {
      out[2 * i] = wide_[static_cast<size_t>(i) * info_.channels];
      out[2 * i + 1] = wide_[static_cast<size_t>(i) * info_.channels + 1];
    }
    return got;
  }

  // Owned: closed in the destructor, or by Adopt when no decoder is made.
  SNDFILE* file_;
  SF_INFO info_;
  std::unique_ptr<MemoryFile> memory_;
  std::vector<float> wide_;
  bool loop_ = false;
};

std::unique_ptr<SoundDecoder> Adopt(SNDFILE* file, const SF_INFO& info,
                                    std::unique_ptr<MemoryFile> memory) {
  // Nothing to close here; `memory` frees its bytes on return.
  if (file == nullptr) return nullptr;
  if (info.channels < 1 || info.samplerate < 1) {
    sf_close(file);
    return nullptr;
  }
  return std::make_unique<StreamDecoder>(file, info, std::move(memory));
}

}  // namespace

std::unique_ptr<SoundDecoder> OpenStreamDecoder(const std::filesystem::path& file) {
  SF_INFO info{};
  // `info` is passed by reference, so Adopt sees the values sf_open filled in, whichever argument
  // is evaluated first.
  return Adopt(sf_open(file.c_str(), SFM_READ, &info), info, nullptr);
}

std::unique_ptr<SoundDecoder> OpenStreamDecoder(std::vector<std::uint8_t> bytes) {
  auto memory = std::make_unique<MemoryFile>();
  memory->bytes = std::move(bytes);
  SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
  SF_INFO info{};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, memory.get());
  // Moving the pointer leaves the MemoryFile at the same address, so the one given to libsndfile
  // stays valid.
  return Adopt(file, info, std::move(memory));
}

}  // namespace platform
