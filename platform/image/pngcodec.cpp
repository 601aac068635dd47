/*
 * Converts between PNG bytes in memory and RGBA pictures, and can read a colour type without
 * decoding. DecodePng and EncodePng own the libpng structs, the buffers and a PngJob, and leave
 * the work that can fail to ReadPng and WritePng. A libpng error runs OnError, which stores its
 * text in the job and jumps back to the setjmp there; the function returns false and its caller
 * destroys the structs. `out` is assigned only after success.
 */
#include "platform/image/pngcodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace platform {
namespace {

constexpr double kMaxDeflateRatio = 1032;
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Everything the libpng callbacks touch. The work between setjmp and longjmp only uses this
// record through a pointer, so nothing in the frame that calls setjmp changes after it.
struct PngJob {
  // Borrowed from the caller's bytes, which must stay alive during the decode.
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  // Next byte to read. It stays at or below `size`, so the subtraction in ReadBytes cannot wrap.
  std::size_t pos = 0;
  std::string* sink = nullptr;  // writing
  // Set by OnError, cut to fit. It lies outside the libpng structs, so it can still be read after
  // they are destroyed.
  char message[200] = {};
};

// libpng does not allow an error handler to return, so this leaves by longjmp. The jump runs no
// destructors: keep objects that need one out of the frames it crosses.
void OnError(png_structp png, png_const_charp message) {
  auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
  std::snprintf(job->message, sizeof job->message, "%s", message ? message : "PNG error");
  png_longjmp(png, 1);
}

// Replaces libpng's default handler, which prints warnings to stderr.
void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  // png_error does not return, so the copy below runs only when enough bytes are left.
  if (count > job->size - job->pos) png_error(png, "the file ends too early");
  std::memcpy(out, job->data + job->pos, count);
  job->pos += count;
}

void WriteBytes(png_structp png, png_bytep data, png_size_t count) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  job->sink->append(reinterpret_cast<const char*>(data), count);
}

void FlushNothing(png_structp) {}

bool SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

// Reads the header, sets up the conversions to RGBA8 and decodes into `image`. Returns false
// with job->message set on any libpng error.
bool ReadPng(png_structp png, png_infop info, PngJob* job, Image* image, std::vector<png_bytep>* rows) {
  // An error in the calls below arrives here a second time with a non-zero value. `image` and
  // `rows` belong to the caller, so their memory is still released normally.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, job, ReadBytes);
  // This limits the sides only; the limit on the total number of pixels is checked after the
  // header is read.
  png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
  png_read_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int depth = png_get_bit_depth(png, info);
  const int type = png_get_color_type(png, info);
  if (!ImageSizeAllowed(width, height)) png_error(png, "the picture is too large");
  // Deflate packs at most 1032 bytes into one, so a file too short to hold its picture's
  // pixel bits even so is refused before the picture's memory is taken.
  const double pixelBytes = static_cast<double>(width) * height * png_get_channels(png, info) * depth / 8;
  // An 8-bit RGBA picture of 1000 x 1000 needs 4,000,000 bytes, so a file under 3876 bytes is
  // refused.
  if (pixelBytes > kMaxDeflateRatio * static_cast<double>(job->size)) png_error(png, "the file ends too early");
  const bool hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;

  // The conversions bring each colour type to four 8-bit channels. A 2-bit grey sample of 1, for
  // example, expands to 85, is repeated as (85, 85, 85) and gets alpha 255 if the file has no
  // tRNS.
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (hasTrns) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_scale_16(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Added only when neither the colour type nor tRNS supplies alpha, otherwise a row would not
  // have exactly four channels.
  if (!(type & PNG_COLOR_MASK_ALPHA) && !hasTrns) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // The row pointers below lie width * 4 bytes apart, so longer rows would overwrite their
  // neighbours and run past the last one.
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4)
    png_error(png, "unexpected row layout after conversion");

  image->width = static_cast<int>(width);
  image->height = static_cast<int>(height);
  image->hasAlpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || hasTrns;
  image->pixels.resize(static_cast<std::size_t>(width) * height * 4);
  rows->resize(height);
  // Taken after the resize, because resizing `pixels` again could move the memory and leave these
  // pointers dangling.
  for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = image->pixel(0, static_cast<int>(y));
  png_read_image(png, rows->data());
  // The chunks after the image data are not needed; a file cut after them still decodes.
  return true;
}

bool WritePng(png_structp png, png_infop info, PngJob* job, const Image* image, bool withAlpha,
              std::vector<png_bytep>* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, job, WriteBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image->width), static_cast<png_uint_32>(image->height), 8,
               withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The header is written before the filler is set: the filler describes the four-byte pixels
  // handed in, not the RGB format stored in the file.
  png_write_info(png, info);
  // Without alpha the fourth byte of each pixel is dropped while writing.
  if (!withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_write_image(png, rows->data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool LooksLikePng(std::string_view bytes) {
  return bytes.size() >= sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

bool DecodePng(std::string_view bytes, Image& out, std::string* error) {
  if (!LooksLikePng(bytes)) return SetError(error, "not a PNG file");
  PngJob job;
  job.data = reinterpret_cast<const unsigned char*>(bytes.data());
  job.size = bytes.size();
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, OnError, OnWarning);
  if (!png) return SetError(error, "out of memory");
  png_infop info = png_create_info_struct(png);
  if (!info) {
    // No info struct exists yet, so only the read struct is destroyed.
    png_destroy_read_struct(&png, nullptr, nullptr);
    return SetError(error, "out of memory");
  }
  Image image;
  std::vector<png_bytep> rows;
  const bool ok = ReadPng(png, info, &job, &image, &rows);
  // Runs after success and failure alike, so ReadPng needs no cleanup of its own.
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) return SetError(error, std::string("PNG: ") + job.message);
  out = std::move(image);
  return true;
}

bool EncodePng(const Image& image, std::string& out, std::string* error) {
  if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    return SetError(error, "PNG: empty or malformed picture");
  bool withAlpha = false;
  // Looks at the pixels, not at `hasAlpha`: a picture marked transparent whose alpha is 255
  // everywhere is written as RGB. The scan stops at the first other value.
  for (std::size_t i = 3; i < image.pixels.size() && !withAlpha; i += 4) withAlpha = image.pixels[i] != 255;

  std::string bytes;
  PngJob job;
  job.sink = &bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, OnError, OnWarning);
  if (!png) return SetError(error, "out of memory");
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return SetError(error, "out of memory");
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  // The cast only satisfies libpng's parameter type; it transforms a copy of each row, so the
  // const picture is not changed.
  for (int y = 0; y < image.height; ++y) rows[y] = const_cast<png_bytep>(image.pixel(0, y));
  const bool ok = WritePng(png, info, &job, &image, withAlpha, &rows);
  png_destroy_write_struct(&png, &info);
  if (!ok) return SetError(error, std::string("PNG: ") + job.message);
  out = std::move(bytes);
  return true;
}

int PngColourType(std::string_view head) {
  // Signature, then the IHDR chunk: length 13, "IHDR", width, height, bit depth, colour type.
  if (head.size() < 26 || !LooksLikePng(head)) return -1;
  const auto* b = reinterpret_cast<const unsigned char*>(head.data());
  // The chunk length is big-endian, so 13 appears as 0, 0, 0, 13.
  const bool ihdr = b[8] == 0 && b[9] == 0 && b[10] == 0 && b[11] == 13 && std::memcmp(b + 12, "IHDR", 4) == 0;
  if (!ihdr) return -1;
  // Signature 8, length 4, name 4, width 4, height 4 and depth 1 put the colour type at offset 25,
  // hence the minimum of 26 bytes.
  const int type = b[25];
  return (type == 0 || type == 2 || type == 3 || type == 4 || type == 6) ? type : -1;
}

int PngColourTypeOfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char head[26];
  // The read fails both when the file did not open and when it is shorter than 26 bytes.
  if (!in.read(head, sizeof head)) return -1;
  return PngColourType(std::string_view(head, sizeof head));
}

}  // namespace platform
