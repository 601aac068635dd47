/*
 * Turns bitmap bytes into an RGBA picture, and a picture into a 5-6-5 bitmap. Decoding goes in
 * order through header, size and format checks, palette and a test that the pixel data is complete
 * before it allocates the picture. The loop over uncompressed rows indexes the file without bounds
 * tests, so it depends on those checks. Run-length data is walked twice by one routine, first to
 * validate and then to draw. Results are assigned only at the end, so a failure leaves the
 * caller's output unchanged.
 */
#include "platform/image/bmpcodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace platform {
namespace {

constexpr std::uint32_t kRgb = 0;        // uncompressed
constexpr std::uint32_t kRle8 = 1;       // run-length coded 8-bit
constexpr std::uint32_t kBitFields = 3;  // uncompressed with colour masks
constexpr std::uint32_t kAlphaBitFields = 6;

std::uint32_t U16(const unsigned char* p) { return p[0] | (p[1] << 8); }
// The top byte is widened before its shift: as an int, a value of 0x80 or more moved up 24 bits
// would not fit.
std::uint32_t U32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void Put16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Returns false so that a failing check can report and leave in one statement; a null `error`
// drops the text.
bool SetError(std::string* error, const std::string& text) {
  if (error) *error = "BMP: " + text;
  return false;
}

// One colour channel given by a bit mask, scaled to 8 bits.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  int bits = 0;

  // The width runs from the lowest set bit to the highest: 0x07E0 gives shift 5 and 6 bits. An
  // empty mask leaves early, since its 32 trailing zeros would make an invalid shift.
  explicit Channel(std::uint32_t m) : mask(m) {
    if (m == 0) return;
    shift = std::countr_zero(m);
    bits = 32 - std::countl_zero(m >> shift);
  }
  std::uint8_t Get(std::uint32_t pixel) const {
    if (bits == 0) return 0;
    const std::uint32_t v = (pixel & mask) >> shift;
    if (bits >= 8) return static_cast<std::uint8_t>(v >> (bits - 8));
    // Narrow channels are scaled with rounding so that full intensity reaches 255: of 5 bits, 31
    // gives 255 and 16 gives (4080 + 15) / 31 = 132.
    const std::uint32_t max = (1u << bits) - 1;
    return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
  }
};

struct Header {
  long long width = 0;
  long long height = 0;  // negative: rows stored top-down
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t colorsUsed = 0;
  std::uint32_t masks[3] = {0, 0, 0};
  std::size_t paletteOffset = 0;
  std::size_t paletteEntrySize = 4;
};

bool ReadHeader(const unsigned char* b, std::size_t size, Header& h, std::string* error) {
  if (size < 14 + 12) return SetError(error, "the file is too short");
  const std::uint32_t headerSize = U32(b + 14);
  if (headerSize == 12) {  // the old header: 16-bit sizes, 3-byte palette entries
    h.width = U16(b + 18);
    h.height = U16(b + 20);
    h.bitsPerPixel = U16(b + 24);
    h.paletteOffset = 14 + 12;
    h.paletteEntrySize = 3;
    return true;
  }
  // The upper limit keeps 14 + headerSize from wrapping in 32 bits. Passing this test means at
  // least 54 bytes, enough for the fixed offsets below.
  if (headerSize < 40 || headerSize > 4096 || size < 14 + headerSize)
    return SetError(error, "unsupported or truncated header");
  h.width = static_cast<std::int32_t>(U32(b + 18));
  h.height = static_cast<std::int32_t>(U32(b + 22));
  h.bitsPerPixel = U16(b + 28);
  h.compression = U32(b + 30);
  h.colorsUsed = U32(b + 46);
  h.paletteOffset = 14 + headerSize;
  if (h.compression == kBitFields || h.compression == kAlphaBitFields) {
    const unsigned char* m = b + 54;  // inside the larger headers, right after the short one
    // After a 40-byte header the masks lie between it and the palette, which moves on by 12 or 16
    // bytes; a header of 52 bytes or more already contains them. The fourth mask is stepped over,
    // not read.
    if (headerSize == 40) {
      const std::size_t maskBytes = h.compression == kAlphaBitFields ? 16 : 12;
      if (size < 54 + maskBytes) return SetError(error, "the colour masks are missing");
      h.paletteOffset += maskBytes;
    } else if (headerSize < 52) {
      return SetError(error, "the colour masks are missing");
    }
    for (int i = 0; i < 3; ++i) h.masks[i] = U32(m + 4 * i);
  }
  return true;
}

// Walks the run-length codes from `pos` to the end of the bitmap or past its last row, calling
// `put(x, row, index)` for each pixel a code gives (x may pass the picture's width). False when
// the data ends inside a code.
template <class Put>
bool WalkRle8(const unsigned char* b, std::size_t size, std::size_t pos, long long height, Put&& put) {
  long long x = 0, row = 0;
  // `row` changes only between runs, so `put` gets a row below `height` even when a move code has
  // jumped past the end.
  while (row < height) {
    if (pos + 2 > size) return false;
    const unsigned count = b[pos], code = b[pos + 1];
    pos += 2;
    if (count > 0) {
      for (unsigned i = 0; i < count; ++i) put(x++, row, code);
    } else if (code == 0) {  // end of line
      x = 0;
      ++row;
    } else if (code == 1) {  // end of bitmap
      return true;
    } else if (code == 2) {  // move right and up
      if (pos + 2 > size) return false;
      x += b[pos];
      row += b[pos + 1];
      pos += 2;
    } else {  // a literal run, padded to an even length
      // Only the pixels must be present here. When the padding byte is absent, `pos` ends one past
      // the data and the test at the top of the loop fails. A run of 3 advances by 4.
      if (pos + code > size) return false;
      for (unsigned i = 0; i < code; ++i) put(x++, row, b[pos + i]);
      pos += code + (code & 1);
    }
  }
  return true;
}

}  // namespace

bool LooksLikeBmp(std::string_view bytes) { return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

bool DecodeBmp(std::string_view bytes, Image& out, std::string* error) {
  if (!LooksLikeBmp(bytes)) return SetError(error, "not a bitmap file");
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  Header h;
  if (!ReadHeader(b, size, h, error)) return false;

  // The height is held in 64 bits, so even the lowest 32-bit value can be negated.
  const bool topDown = h.height < 0;
  const long long height = topDown ? -h.height : h.height;
  if (!ImageSizeAllowed(h.width, height))
    return SetError(error, "picture size " + std::to_string(h.width) + "x" + std::to_string(height) +
                               " is empty or too large");
  const std::uint32_t bpp = h.bitsPerPixel;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    return SetError(error, std::to_string(bpp) + " bits per pixel are not supported");
  const bool masked = h.compression == kBitFields || h.compression == kAlphaBitFields;
  const bool compressionOk = h.compression == kRgb || (h.compression == kRle8 && bpp == 8) ||
                             (masked && (bpp == 16 || bpp == 32));
  if (!compressionOk) return SetError(error, "compression " + std::to_string(h.compression) + " is not supported");

  // Palette: missing entries stay black.
  std::array<std::array<std::uint8_t, 3>, 256> palette{};
  if (bpp <= 8) {
    // Zero colours used means the full table for the depth, 16 entries at 4 bits. The cap of 256
    // protects the array, and the next test keeps only whole entries inside the file.
    std::size_t count = h.colorsUsed ? std::min<std::size_t>(h.colorsUsed, 256) : (1u << bpp);
    if (h.paletteOffset < size)
      count = std::min(count, (size - h.paletteOffset) / h.paletteEntrySize);
    else
      count = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const unsigned char* e = b + h.paletteOffset + i * h.paletteEntrySize;
      palette[i] = {e[2], e[1], e[0]};
    }
  }

  const std::size_t dataOffset = U32(b + 10);
  // Refusing an offset at or past the end also keeps `size - dataOffset` below from wrapping.
  if (dataOffset < 14 || dataOffset >= size) return SetError(error, "the pixel data is missing");

  // Rows fill whole 4-byte units: 3 pixels at 24 bits are 72 bits, so the stride is 12 bytes and
  // the bare row 9. The last row is accepted without its padding.
  const std::size_t stride = ((static_cast<std::size_t>(h.width) * bpp + 31) / 32) * 4;
  const std::size_t lastRow = (static_cast<std::size_t>(h.width) * bpp + 7) / 8;
  if (h.compression != kRle8 && size - dataOffset < stride * (height - 1) + lastRow)
    return SetError(error, "the pixel data is truncated");
  // A run-length file cut short is refused before its picture is made: a few bytes may name
  // a picture of millions of pixels.
  if (h.compression == kRle8 && !WalkRle8(b, size, dataOffset, height, [](long long, long long, unsigned) {}))
    return SetError(error, "the compressed pixel data is truncated");

  Image image = MakeImage(static_cast<int>(h.width), static_cast<int>(height));
  const int width = image.width;
  auto destRow = [&](long long fileRow) { return static_cast<int>(topDown ? fileRow : height - 1 - fileRow); };
  // Sets the colour only; alpha stays as the picture was made or filled. Indices come from at most
  // 8 bits, so the 256-entry palette covers them without a test.
  auto putIndex = [&](int x, int y, unsigned index) {
    std::uint8_t* p = image.pixel(x, y);
    p[0] = palette[index][0];
    p[1] = palette[index][1];
    p[2] = palette[index][2];
  };

  if (h.compression == kRle8) {
    FillImage(image, palette[0][0], palette[0][1], palette[0][2], 255);  // skipped pixels show colour 0
    // This repeats the walk that passed above, so its result needs no check. Pixels past the right
    // edge are dropped here, because a run may be longer than the row.
    WalkRle8(b, size, dataOffset, height, [&](long long x, long long row, unsigned index) {
      if (x < width) putIndex(static_cast<int>(x), destRow(row), index);
    });
    out = std::move(image);
    return true;
  }

  std::uint32_t masks[3] = {h.masks[0], h.masks[1], h.masks[2]};
  if (!masked) {
    if (bpp == 16) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    if (bpp == 32) masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
  }
  const Channel red(masks[0]), green(masks[1]), blue(masks[2]);

  for (long long r = 0; r < height; ++r) {
    const unsigned char* src = b + dataOffset + stride * r;
    const int y = destRow(r);
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      switch (bpp) {
        // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
        case 1: putIndex(x, y, (src[x >> 3] >> (7 - (x & 7))) & 1); break;
        // The high half is the left pixel: x = 5 reads the low half of byte 2.
        case 4: putIndex(x, y, (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F); break;
        case 8: putIndex(x, y, src[x]); break;
        case 24:
          p[0] = src[3 * x + 2];
          p[1] = src[3 * x + 1];
          p[2] = src[3 * x];
          break;
        default: {
          const std::uint32_t v = bpp == 16 ? U16(src + 2 * x) : U32(src + 4 * x);
          p[0] = red.Get(v);
          p[1] = green.Get(v);
          p[2] = blue.Get(v);
        }
      }
    }
  }
  out = std::move(image);
  return true;
}

bool EncodeBmp16(const Image& image, std::string& out, std::string* error) {
  if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    return SetError(error, "empty or malformed picture");
  const std::uint32_t stride = ((static_cast<std::uint32_t>(image.width) * 16 + 31) / 32) * 4;
  const std::uint32_t dataSize = stride * static_cast<std::uint32_t>(image.height);
  const std::uint32_t dataOffset = 14 + 40 + 12;
  std::string bytes;
  bytes.reserve(dataOffset + dataSize);
  bytes += "BM";
  Put32(bytes, dataOffset + dataSize);
  Put32(bytes, 0);  // reserved
  Put32(bytes, dataOffset);
  Put32(bytes, 40);
  Put32(bytes, static_cast<std::uint32_t>(image.width));
  Put32(bytes, static_cast<std::uint32_t>(image.height));  // positive: bottom-up rows
  Put16(bytes, 1);                                         // planes
  Put16(bytes, 16);
  Put32(bytes, kBitFields);
  Put32(bytes, dataSize);
  Put32(bytes, 0);  // pixels per metre, x and y
  Put32(bytes, 0);
  Put32(bytes, 0);  // colours used, important
  Put32(bytes, 0);
  Put32(bytes, 0xF800);
  Put32(bytes, 0x07E0);
  Put32(bytes, 0x001F);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.pixel(x, y);
      // Low bits are cut, not rounded: (255, 128, 0) becomes 31, 32 and 0, packed as 0xFC00.
      Put16(bytes, static_cast<std::uint32_t>(((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3)));
    }
    // A row of 3 pixels has 6 bytes and a stride of 8, so 2 zero bytes follow; even widths add
    // none.
    bytes.append(stride - static_cast<std::uint32_t>(image.width) * 2, '\0');
  }
  out = std::move(bytes);
  return true;
}

}  // namespace platform
