#include "platform/image/tgacodec.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

// stb_image is compiled here for Targa only, with its symbols kept inside this unit.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 16384
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

static_assert(STBI_MAX_DIMENSIONS == platform::kMaxImageSide);

namespace platform {
namespace {

bool SetError(std::string* error, const std::string& text) {
  if (error) *error = "TGA: " + text;
  return false;
}

// stb_image reads zeros past the end of its input without complaint; reading through callbacks
// tells a file that ends before its pixels do.
struct Reader {
  const char* data;
  std::size_t size;
  std::size_t pos;
  bool ranOut;
};

int ReadBytes(void* user, char* out, int count) {
  auto* reader = static_cast<Reader*>(user);
  const std::size_t n = std::min<std::size_t>(count < 0 ? 0 : count, reader->size - reader->pos);
  if (n == 0 && count > 0) reader->ranOut = true;
  std::memcpy(out, reader->data + reader->pos, n);
  reader->pos += n;
  return static_cast<int>(n);
}

void SkipBytes(void* user, int count) {
  auto* reader = static_cast<Reader*>(user);
  if (count < 0) {
    const std::size_t back = std::min<std::size_t>(static_cast<std::size_t>(-static_cast<long long>(count)), reader->pos);
    reader->pos -= back;
    return;
  }
  const std::size_t left = reader->size - reader->pos;
  if (static_cast<std::size_t>(count) > left) reader->ranOut = true;
  reader->pos += std::min<std::size_t>(count, left);
}

int AtEnd(void* user) {
  auto* reader = static_cast<Reader*>(user);
  return reader->pos >= reader->size;
}

}  // namespace

bool LooksLikeTga(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > INT_MAX) return false;
  int width = 0, height = 0, channels = 0;
  return stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                               &height, &channels) != 0;
}

bool DecodeTga(std::string_view bytes, Image& out, std::string* error) {
  if (bytes.size() < 18) return SetError(error, "the file is too short");
  if (bytes.size() > INT_MAX) return SetError(error, "the file is too large");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return SetError(error, "not a Targa file");
  if (!ImageSizeAllowed(width, height)) return SetError(error, "picture size is empty or too large");
  // The file must be able to hold its pixels; checked before any memory is taken. An
  // uncompressed file holds every pixel; a run-length packet is one byte and at least one pixel
  // value and stands for at most 128 pixels, so the bytes after the header bound the pixels.
  const auto* b = data;
  const int imageType = b[2];
  const std::size_t mapBytes = b[1] == 1 ? static_cast<std::size_t>(b[5] | (b[6] << 8)) * ((b[7] + 7) / 8) : 0;
  const std::size_t head = 18 + b[0] + mapBytes;
  const std::size_t left = bytes.size() > head ? bytes.size() - head : 0;
  const std::size_t pixelCount = static_cast<std::size_t>(width) * height;
  if (imageType >= 1 && imageType <= 3 && left < pixelCount * ((b[16] + 7) / 8))
    return SetError(error, "the file ends too early");
  if (imageType >= 9 && imageType <= 11 && left * 128 < pixelCount) return SetError(error, "the file ends too early");
  Reader reader{bytes.data(), bytes.size(), 0, false};
  const stbi_io_callbacks callbacks{ReadBytes, SkipBytes, AtEnd};
  stbi_uc* pixels = stbi_load_from_callbacks(&callbacks, &reader, &width, &height, &channels, 4);
  if (pixels && reader.ranOut) {
    stbi_image_free(pixels);
    return SetError(error, "the file ends too early");
  }
  if (!pixels) return SetError(error, stbi_failure_reason() ? stbi_failure_reason() : "unreadable file");
  Image image;
  image.width = width;
  image.height = height;
  image.hasAlpha = true;
  image.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  bool anyAlpha = false;
  for (std::size_t i = 3; i < image.pixels.size() && !anyAlpha; i += 4) anyAlpha = image.pixels[i] != 0;
  if (!anyAlpha)
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  out = std::move(image);
  return true;
}

}  // namespace platform
