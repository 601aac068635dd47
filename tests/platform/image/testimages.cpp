/*
 * Builds PNG, JPEG, GIF, Targa and BMP files in memory from small descriptions, and supplies the
 * test picture and pixel comparison used with them. PNG and GIF bytes reach the result through
 * callbacks that append to a string handed to the library, JPEG comes from a buffer that libjpeg
 * allocates, and Targa and BMP are assembled with the little-endian Put helpers. Each writer fills
 * a string of its own, so calls share no state.
 */
#include "tests/platform/image/testimages.h"

#include <cstdio>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

namespace testimages {
namespace {

// Keeps only the low byte, so callers may pass a shifted value without masking it: Put16 of 0x1234
// appends 34 then 12.
void Put8(std::string& out, unsigned v) { out.push_back(static_cast<char>(v & 0xFF)); }
void Put16(std::string& out, unsigned v) {
  Put8(out, v);
  Put8(out, v >> 8);
}
void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Samples per pixel for a PNG colour type. Grey (0) and palette (3) both store one sample and take
// the default.
int ChannelsOf(int colourType) {
  switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
  }
}

void AppendPng(png_structp png, png_bytep data, png_size_t n) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}
// Nothing is buffered here, but the function is still needed: given a null flush callback, libpng
// falls back to one that treats the io pointer as a FILE.
void FlushPng(png_structp) {}

// Giflib takes a count other than n as a failed write.
int AppendGif(GifFileType* gif, const GifByteType* data, int n) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), n);
  return n;
}

// An empty list gives null, which giflib reads as no colour table. GifMakeMapObject copies the
// entries, so the vector may go, and the caller frees the map.
ColorMapObject* MakeMap(const std::vector<Rgb>& colours) {
  if (colours.empty()) return nullptr;
  std::vector<GifColorType> entries;
  for (const Rgb& c : colours) entries.push_back({c.r, c.g, c.b});
  return GifMakeMapObject(static_cast<int>(entries.size()), entries.data());
}

}  // namespace

// Values wrap modulo 256. Pixel (1, 2) is R 48, G 113, B 188 and, with alpha, A 33; at x = 7 red
// is 270 and wraps to 14.
platform::Image Pattern(int width, int height, bool withAlpha) {
  platform::Image image = platform::MakeImage(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x * 37 + 11);
      p[1] = static_cast<std::uint8_t>(y * 53 + 7);
      p[2] = static_cast<std::uint8_t>((x + y) * 29 + 101);
      p[3] = withAlpha ? static_cast<std::uint8_t>((x * 7 + y * 13) % 256) : 255;
    }
  }
  image.hasAlpha = withAlpha;
  return image;
}

std::vector<int> At(const platform::Image& image, int x, int y) {
  const std::uint8_t* p = image.pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

int MaxDifference(const platform::Image& a, const platform::Image& b, int channels) {
  if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return -1;
  int worst = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    // i % 4 is the channel within an RGBA pixel, so 3 channels skips each alpha byte.
    if (static_cast<int>(i % 4) >= channels) continue;
    worst = std::max(worst, std::abs(a.pixels[i] - b.pixels[i]));
  }
  return worst;
}

std::string WritePng(const PngSpec& spec) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const int channels = ChannelsOf(spec.colourType);
  // Rounds up to whole bytes: 3 samples of 4 bits are 12 bits, (12 + 7) / 8 = 2 bytes.
  const std::size_t rowBytes = (static_cast<std::size_t>(spec.width) * channels * spec.depth + 7) / 8;
  std::vector<std::vector<png_byte>> rows(spec.height, std::vector<png_byte>(rowBytes, 0));
  for (int y = 0; y < spec.height; ++y) {
    for (int i = 0; i < spec.width * channels; ++i) {
      // at() throws when the spec has too few samples, instead of reading past the end.
      const unsigned v = spec.samples.at(static_cast<std::size_t>(y) * spec.width * channels + i);
      auto& row = rows[y];
      if (spec.depth == 16) {
        // PNG stores 16-bit samples high byte first.
        row[2 * i] = static_cast<png_byte>(v >> 8);
        row[2 * i + 1] = static_cast<png_byte>(v & 0xFF);
      } else if (spec.depth == 8) {
        row[i] = static_cast<png_byte>(v);
      } else {
        const int bit = i * spec.depth;
        // Small samples fill a byte from its high bits down. At depth 2, sample 1 starts at bit 2
        // and is shifted by 8 - 2 - 2 = 4, so a 3 becomes 0x30. The OR relies on the rows starting
        // at zero, and a sample above its range would spill into its left neighbour.
        row[bit / 8] |= static_cast<png_byte>(v << (8 - spec.depth - bit % 8));
      }
    }
  }
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  std::vector<png_color> palette;
  for (const Rgb& c : spec.palette) palette.push_back({c.r, c.g, c.b});
  // Libpng reports errors by jumping back here, and the result is then an empty string. The
  // vectors are built before this point so that a jump skips no destructor.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, AppendPng, FlushPng);
  png_set_IHDR(png, info, spec.width, spec.height, spec.depth, spec.colourType,
               spec.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (!spec.trnsAlpha.empty())
    png_set_tRNS(png, info, spec.trnsAlpha.data(), static_cast<int>(spec.trnsAlpha.size()), nullptr);
  png_color_16 grey{};
  // Sample 0 can be the transparent one, so a negative value stands for none.
  if (spec.trnsGrey >= 0) {
    grey.gray = static_cast<png_uint_16>(spec.trnsGrey);
    png_set_tRNS(png, info, nullptr, 0, &grey);
  }
  if (spec.tightest) {
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_set_compression_strategy(png, 0);  // Z_DEFAULT_STRATEGY
  }
  png_write_info(png, info);
  // Makes the Adam7 passes itself, so the rows are laid out the same with or without interlacing.
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string WriteJpeg(const platform::Image& image, int quality, int components, bool progressive) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // A null buffer makes jpeg_mem_dest allocate and grow its own, which has to be released with
  // free().
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = image.width;
  info.image_height = image.height;
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
  // Reads in_color_space to choose the stored colour space, so that must be set first; quality and
  // progression come after because this call resets them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(image.width) * components);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < image.width; ++x)
      for (int c = 0; c < components; ++c) row[x * components + c] = image.pixel(x, info.next_scanline)[c];
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Buffer and size hold their final values only once jpeg_finish_compress has run.
  std::string out(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return out;
}

std::string WriteGif(const GifSpec& spec) {
  std::string out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, AppendGif, &error);
  // Must precede the screen descriptor, since the version is written in the header along with it.
  EGifSetGifVersion(gif, true);
  ColorMapObject* global = MakeMap(spec.global);
  ColorMapObject* local = MakeMap(spec.local);
  EGifPutScreenDesc(gif, spec.screenWidth, spec.screenHeight, spec.colourResolution, spec.background, global);
  if (spec.loopExtension) {
    const GifByteType loop[3] = {1, 0, 0};
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
    EGifPutExtensionBlock(gif, 3, loop);
    EGifPutExtensionTrailer(gif);
  }
  // A control block applies to the image after it, so call this just before that frame's
  // EGifPutImageDesc.
  auto putControl = [&](int transparent) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 10, transparent};
    GifByteType bytes[4];
    const size_t n = EGifGCBToExtension(&control, bytes);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), bytes);
  };
  if (spec.transparent >= 0) putControl(spec.transparent);
  EGifPutImageDesc(gif, spec.left, spec.top, spec.width, spec.height, spec.interlace, local);
  std::vector<int> order;
  // Giflib writes lines in the order it gets them, so the four interlace passes are spelled out
  // here. Ten rows go out as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
  if (spec.interlace) {
    const int starts[4] = {0, 4, 2, 1}, steps[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (int row = starts[pass]; row < spec.height; row += steps[pass]) order.push_back(row);
  } else {
    for (int row = 0; row < spec.height; ++row) order.push_back(row);
  }
  std::vector<GifPixelType> line(spec.width);
  for (int row : order) {
    // EGifPutLine wants a writable line and the spec is const, hence the copy.
    std::copy_n(spec.indices.begin() + static_cast<std::ptrdiff_t>(row) * spec.width, spec.width, line.begin());
    EGifPutLine(gif, line.data(), spec.width);
  }
  if (spec.secondFrameTransparent >= 0) {
    putControl(spec.secondFrameTransparent);
    // The second frame is all index 0, sits at the screen's corner whatever left and top say, and
    // has no table of its own.
    EGifPutImageDesc(gif, 0, 0, spec.width, spec.height, false, nullptr);
    std::fill(line.begin(), line.end(), 0);
    for (int row = 0; row < spec.height; ++row) EGifPutLine(gif, line.data(), spec.width);
  }
  // Closing writes the trailer, so the string is complete only after this. Giflib made its own
  // copies of the maps, which leaves these two to be freed here.
  EGifCloseFile(gif, &error);
  if (global) GifFreeMapObject(global);
  if (local) GifFreeMapObject(local);
  return out;
}

// Fields are written as given, without checks against the data, so a test can state a header that
// contradicts its pixels.
std::string WriteTga(const TgaSpec& spec) {
  std::string out;
  Put8(out, 0);  // no id field
  Put8(out, spec.colourMapType);
  Put8(out, spec.imageType);
  Put16(out, 0);
  Put16(out, spec.colourMapLength);
  Put8(out, spec.colourMapBits);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, spec.width);
  Put16(out, spec.height);
  Put8(out, spec.bitsPerPixel);
  Put8(out, spec.descriptor);
  out += spec.colourMap;
  out += spec.pixelData;
  if (spec.footer) {
    // Two zero offsets say that there is no extension area and no developer directory. With the
    // 17-character signature and its NUL the footer is 26 bytes.
    Put32(out, 0);
    Put32(out, 0);
    out += "TRUEVISION-XFILE.";
    out.push_back('\0');
  }
  return out;
}

std::string WriteBmp(const BmpSpec& spec) {
  std::string header;
  // The 12-byte header has 16-bit sizes and 3-byte palette entries; the larger ones have 32-bit
  // sizes and a fourth, zero byte per entry.
  const bool core = spec.headerSize == 12;
  Put32(header, spec.headerSize);
  if (core) {
    Put16(header, spec.width);
    Put16(header, spec.height);
    Put16(header, 1);
    Put16(header, spec.bitsPerPixel);
  } else {
    Put32(header, static_cast<std::uint32_t>(spec.width));
    // A negative height keeps its two's complement bits, which is how a bitmap marks top-down
    // rows.
    Put32(header, static_cast<std::uint32_t>(spec.height));
    Put16(header, 1);
    Put16(header, spec.bitsPerPixel);
    Put32(header, spec.compression);
    Put32(header, 0);
    Put32(header, 2835);
    Put32(header, 2835);
    Put32(header, static_cast<std::uint32_t>(spec.palette.size()));
    Put32(header, 0);
    if (spec.headerSize > 40) {
      // Four masks bring the header to 56 bytes, missing ones being zero. The resize then pads to
      // the stated size, or for a 52-byte header cuts the fourth mask off.
      for (int i = 0; i < 4; ++i) Put32(header, i < static_cast<int>(spec.masks.size()) ? spec.masks[i] : 0);
      header.resize(spec.headerSize, '\0');
    } else {
      for (std::uint32_t m : spec.masks) Put32(header, m);
    }
  }
  for (const Rgb& c : spec.palette) {
    Put8(header, c.b);
    Put8(header, c.g);
    Put8(header, c.r);
    if (!core) Put8(header, 0);
  }
  std::string data = spec.rle;
  for (const std::string& row : spec.rows) {
    data += row;
    // A 9-byte row gets 3 zero bytes. The outer % 4 keeps a 12-byte row from getting 4.
    data.append((4 - row.size() % 4) % 4, '\0');
  }
  std::string out = "BM";
  // 14 is the file header: "BM" and three 32-bit fields. The last field is the offset of the
  // pixels, past the header, masks and palette.
  Put32(out, static_cast<std::uint32_t>(14 + header.size() + data.size()));
  Put32(out, 0);
  Put32(out, static_cast<std::uint32_t>(14 + header.size()));
  return out + header + data;
}

}  // namespace testimages
