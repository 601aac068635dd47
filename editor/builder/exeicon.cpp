/*
 * Takes the first picture out of an icon file and stores it as a PNG beside an executable.
 * SetExeIcon reads the file, DecodeFirstIconImage checks the directory and picks a decoder from
 * the image data, and DecodeIconBitmap unpacks a bitmap into RGBA pixels. A failure at one step
 * ends the chain with its reason in `error`, so the target is replaced only after decoding and
 * encoding have succeeded.
 */
#include "editor/builder/exeicon.h"

#include <cstdint>

#include "common/file/atomicfile.h"
#include "common/text/lines.h"
#include "platform/image/pngcodec.h"

namespace quendrel {

namespace {

// Reads a little-endian number of up to four bytes, highest byte first: 28 00 00 00 in hex gives
// 40. The caller must have checked that the bytes lie inside `b`.
uint32_t Le(std::string_view b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = "The icon cannot be read: " + why;
  return false;
}

// A bitmap of an icon entry: the info header, a palette for 8 bits and fewer, the colour rows
// and the 1-bit mask rows (set = transparent), both bottom-up and padded to 4 bytes. The header's
// height counts both halves.
bool DecodeIconBitmap(std::string_view dib, platform::Image& out, std::string* error) {
  if (dib.size() < 40) return Fail(error, "the bitmap header is cut short");
  const uint32_t headerSize = Le(dib, 0, 4);
  const int32_t width = static_cast<int32_t>(Le(dib, 4, 4));
  // A 32 by 32 icon stores 64 here. A negative height, or a height of 1, ends up at zero or below
  // and is refused further down.
  const int32_t height = static_cast<int32_t>(Le(dib, 8, 4)) / 2;
  const int bits = static_cast<int>(Le(dib, 14, 2));
  const uint32_t compression = Le(dib, 16, 4);
  if (headerSize < 40 || headerSize > dib.size()) return Fail(error, "the bitmap header is damaged");
  if (width <= 0 || height <= 0 || width > 1024 || height > 1024) return Fail(error, "the bitmap size is not valid");
  if (compression != 0 && !(compression == 3 && bits == 32)) return Fail(error, "compressed bitmaps are not supported");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
    return Fail(error, std::to_string(bits) + " bits per pixel are not supported");
  uint32_t colours = bits <= 8 ? Le(dib, 32, 4) : 0;
  // A count of zero, or one larger than the bits can address, means the full palette, such as 16
  // entries for 4 bits.
  if (bits <= 8 && (colours == 0 || colours > (1u << bits))) colours = 1u << bits;
  const size_t palette = headerSize;
  const size_t pixels = palette + colours * 4;
  // Rounds the row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, which take 4 units
  // or 16 bytes.
  const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
  const size_t maskStride = (static_cast<size_t>(width) + 31) / 32 * 4;
  const size_t mask = pixels + stride * static_cast<size_t>(height);
  const bool hasMask = mask + maskStride * static_cast<size_t>(height) <= dib.size();
  // The mask starts where the colour rows end, so this one test keeps the palette and pixel reads
  // below inside the data. A mask that is cut short is tolerated and counts as no mask.
  if (mask > dib.size()) return Fail(error, "the bitmap data is cut short");

  out = platform::MakeImage(width, height);
  out.hasAlpha = true;
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    // Row 0 of the output is the last row stored.
    const size_t row = pixels + stride * static_cast<size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      uint8_t* px = out.pixel(x, y);
      if (bits >= 24) {
        const size_t at = row + static_cast<size_t>(x) * static_cast<size_t>(bits / 8);
        // The bytes are stored as blue, green, red, so they are read in reverse.
        px[0] = static_cast<uint8_t>(dib[at + 2]);
        px[1] = static_cast<uint8_t>(dib[at + 1]);
        px[2] = static_cast<uint8_t>(dib[at]);
        px[3] = bits == 32 ? static_cast<uint8_t>(dib[at + 3]) : 255;
        anyAlpha = anyAlpha || (bits == 32 && px[3] != 0);
      } else {
        const size_t bit = static_cast<size_t>(x) * static_cast<size_t>(bits);
        const uint32_t byte = static_cast<uint8_t>(dib[row + bit / 8]);
        // The leftmost pixel sits in the highest bits. With 4 bits, pixel 2 starts at bit 8 and is
        // shifted down by 4, and pixel 3 starts at bit 12 and is not shifted.
        const uint32_t index = byte >> (8 - bits - bit % 8) & ((1u << bits) - 1);
        // An index past a shortened palette takes entry 0, which keeps the read out of the pixel
        // data.
        const size_t at = palette + (index < colours ? index : 0) * 4;
        px[0] = static_cast<uint8_t>(dib[at + 2]);
        px[1] = static_cast<uint8_t>(dib[at + 1]);
        px[2] = static_cast<uint8_t>(dib[at]);
        px[3] = 255;
      }
    }
  }
  // A 32-bit bitmap with an alpha channel carries its transparency there; the others (and
  // 32-bit ones whose alpha is all zero) in the mask.
  if (bits == 32 && anyAlpha) return true;
  for (int y = 0; y < height; ++y) {
    const size_t row = mask + maskStride * static_cast<size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      // `hasMask` comes first because without it the mask bytes may not exist; every pixel is then
      // opaque. Pixel 10 is in byte 1, shifted down by 5.
      const bool transparent = hasMask && (static_cast<uint8_t>(dib[row + static_cast<size_t>(x) / 8]) >> (7 - x % 8) & 1);
      out.pixel(x, y)[3] = transparent ? 0 : 255;
    }
  }
  return true;
}

}  // namespace

bool DecodeFirstIconImage(std::string_view ico, platform::Image& out, std::string* error) {
  // The 6-byte header and one 16-byte directory entry make 22 bytes, so the reads below stay
  // inside the file.
  if (ico.size() < 22 || Le(ico, 0, 2) != 0 || Le(ico, 2, 2) != 1 || Le(ico, 4, 2) == 0)
    return Fail(error, "it is no icon file");
  const uint32_t size = Le(ico, 6 + 8, 4);
  const uint32_t offset = Le(ico, 6 + 12, 4);
  // Subtracting avoids the sum of offset and size, which could wrap around in 32 bits; the first
  // test keeps the difference from going below zero.
  if (offset > ico.size() || size > ico.size() - offset) return Fail(error, "its first image lies outside the file");
  const std::string_view data = ico.substr(offset, size);
  if (platform::LooksLikePng(data)) return platform::DecodePng(data, out, error);
  return DecodeIconBitmap(data, out, error);
}

bool SetExeIcon(const std::filesystem::path& iconFile, const std::filesystem::path& executable, std::string* error) {
  std::string ico, png;
  platform::Image image;
  if (!common::ReadFileBytes(iconFile, ico, error) || !DecodeFirstIconImage(ico, image, error) ||
      !platform::EncodePng(image, png, error))
    return false;
  std::filesystem::path target = executable;
  // Appends to the name without a separator and keeps its extension: "game.exe" becomes
  // "game.exe.png".
  target += ".png";
  return common::ReplaceFile(target, png, error);
}

}  // namespace quendrel
