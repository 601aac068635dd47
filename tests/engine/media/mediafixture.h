#pragma once
// Fakes and writers for the media cache tests: a graphics device that keeps the pixels of its
// textures, an audio device that records its calls, small picture files and media archives.
#include <gif_lib.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/world/world.h"
#include "platform/archive/archivewriter.h"
#include "platform/audio/audiodevice.h"
#include "platform/canvas/graphicsdevice.h"
#include "platform/image/image.h"
#include "tests/support/quietdevices.h"

namespace mediafixture {

// Keeps every texture's size and pixels; draws nothing.
class PixelDevice final : public testsupport::QuietCanvas {
 public:
  struct Texture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // RGBA of pixel (x, y).
    std::vector<int> At(int x, int y) const {
      const std::size_t p = (static_cast<std::size_t>(y) * width + x) * 4;
      return {rgba[p], rgba[p + 1], rgba[p + 2], rgba[p + 3]};
    }
  };

  platform::TextureId CreateTexture(int width, int height,
                                    std::span<const std::uint8_t> rgba) override {
    const platform::TextureId id = next_++;
    live[id] = Texture{width, height, {rgba.begin(), rgba.end()}};
    return id;
  }
  void FreeTexture(platform::TextureId texture) override {
    freed.push_back(texture);
    live.erase(texture);
  }

  std::map<platform::TextureId, Texture> live;
  std::vector<platform::TextureId> freed;

 private:
  platform::TextureId next_ = 1;
};

// Records the streams it opens; plays nothing. Every stream has the sample rate 22050.
class FakeAudio final : public testsupport::QuietAudio {
 public:
  struct Opened {
    std::string file;  // file name
    bool reverb = false;
    platform::SoundHandle handle;
  };
  bool failReverb = false;  // opening with reverb fails

  bool ReverbAvailable() const override { return true; }
  platform::SoundHandle OpenStream(const std::filesystem::path& file,
                                   platform::SoundOptions options) override {
    platform::SoundHandle handle;
    if (!(failReverb && options.reverb)) handle.id = next_++;
    opened.push_back({file.filename().string(), options.reverb, handle});
    return handle;
  }
  void Free(platform::SoundHandle sound) override {
    if (sound) freed.push_back(sound.id);
  }
  float SampleRate(platform::SoundHandle sound) override { return sound ? 22050.0F : 0.0F; }
  void SetFrequency(platform::SoundHandle sound, float hz) override {
    frequencies[sound.id] = hz;
  }

  std::vector<Opened> opened;
  std::vector<std::uint32_t> freed;
  std::map<std::uint32_t, float> frequencies;

 private:
  std::uint32_t next_ = 1;
};

// A picture whose pixel (x, y) is (x % 256, y % 256, (x / 256 + y / 256) * 40, 255).
inline platform::Image Gradient(int width, int height) {
  platform::Image image = platform::MakeImage(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x % 256);
      p[1] = static_cast<std::uint8_t>(y % 256);
      p[2] = static_cast<std::uint8_t>((x / 256 + y / 256) * 40);
    }
  }
  return image;
}

// An uncompressed 24-bit Targa file (rows bottom-up) of a picture.
inline std::string WriteTga(const platform::Image& image) {
  std::string out(18, '\0');
  out[2] = 2;
  out[12] = static_cast<char>(image.width & 0xFF);
  out[13] = static_cast<char>(image.width >> 8);
  out[14] = static_cast<char>(image.height & 0xFF);
  out[15] = static_cast<char>(image.height >> 8);
  out[16] = 24;
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.pixel(x, y);
      out += static_cast<char>(p[2]);
      out += static_cast<char>(p[1]);
      out += static_cast<char>(p[0]);
    }
  }
  return out;
}

// A GIF of `indices` (row order) over a palette of four colours, colour `transparent` (or -1)
// being the transparent index.
inline std::string WriteGif(int width, int height, const std::vector<std::uint8_t>& indices,
                            int transparent) {
  std::string out;
  int error = 0;
  GifFileType* gif = EGifOpen(
      &out,
      [](GifFileType* g, const GifByteType* data, int n) {
        static_cast<std::string*>(g->UserData)->append(reinterpret_cast<const char*>(data),
                                                       static_cast<std::size_t>(n));
        return n;
      },
      &error);
  EGifSetGifVersion(gif, true);
  GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  EGifPutScreenDesc(gif, width, height, 2, 0, map);
  if (transparent >= 0) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, transparent};
    GifByteType bytes[4];
    const std::size_t n = EGifGCBToExtension(&control, bytes);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), bytes);
  }
  EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
  std::vector<GifPixelType> line(static_cast<std::size_t>(width));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      line[static_cast<std::size_t>(x)] = indices[static_cast<std::size_t>(y * width + x)];
    }
    EGifPutLine(gif, line.data(), width);
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

// Writes an archive of members into <data>/<name>: stored, encrypted with `password` when set.
inline bool WriteMediaArchive(const std::filesystem::path& data, const std::string& name,
                              const std::vector<std::pair<std::string, std::string>>& members,
                              const std::string& password = {},
                              platform::Compression compression = platform::Compression::Store) {
  std::filesystem::create_directories(data);
  platform::ArchiveWriter writer(data / name, compression, password);
  for (const auto& [member, bytes] : members) {
    if (!writer.AddMemory(member, bytes)) return false;
  }
  return writer.Commit();
}

// Adds a media name with its extension to a name table and its count.
inline void AddMedia(quenplay::Rmediaspeicher& table, int& count, int slot, std::string name,
                     std::string ext) {
  table.names[slot] = std::move(name);
  table.exts[slot] = std::move(ext);
  count = 10 + slot;
}

}  // namespace mediafixture
