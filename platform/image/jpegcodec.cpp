#include "platform/image/jpegcodec.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// Working memory one decode may take (progressive files keep all coefficients).
constexpr long kMaxDecoderMemory = 768L * 1024 * 1024;

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->jump, 1);
}

// Warnings are ignored, except the one that says the compressed data stopped before the picture
// was complete: such a file is truncated or corrupt and is refused.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_HIT_MARKER) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(manager->message, sizeof manager->message, "the compressed data ends early");
    std::longjmp(manager->jump, 1);
  }
}

// Clears a compress or decompress struct and its error manager and routes errors and warnings
// to OnError and OnMessage.
template <typename Info>
void ClearWithErrors(Info& info, ErrorManager& errors) {
  std::memset(&info, 0, sizeof info);
  std::memset(&errors, 0, sizeof errors);
  info.err = jpeg_std_error(&errors.pub);
  errors.pub.error_exit = OnError;
  errors.pub.emit_message = OnMessage;
}

// Reads from memory. At the end of the bytes it supplies an end-of-image marker without a
// warning, so that a file missing only its closing marker decodes and a cut file is caught by
// the entropy decoder's own check (OnMessage).
struct MemorySource {
  jpeg_source_mgr pub;
};

const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

void InitSource(j_decompress_ptr) {}
void TermSource(j_decompress_ptr) {}

boolean FillInput(j_decompress_ptr info) {
  info->src->next_input_byte = kEndOfImage;
  info->src->bytes_in_buffer = sizeof kEndOfImage;
  return TRUE;
}

void SkipInput(j_decompress_ptr info, long count) {
  if (count <= 0) return;
  if (static_cast<std::size_t>(count) >= info->src->bytes_in_buffer) {
    FillInput(info);
    return;
  }
  info->src->next_input_byte += count;
  info->src->bytes_in_buffer -= static_cast<std::size_t>(count);
}

bool SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

void CmykRowToRgba(const JSAMPLE* cmyk, std::uint8_t* rgba, int width, bool adobeInverted) {
  for (int x = 0; x < width; ++x, cmyk += 4, rgba += 4) {
    // Adobe files store the inks inverted: the stored value is the amount of light left.
    const int c = adobeInverted ? cmyk[0] : 255 - cmyk[0];
    const int m = adobeInverted ? cmyk[1] : 255 - cmyk[1];
    const int y = adobeInverted ? cmyk[2] : 255 - cmyk[2];
    const int k = adobeInverted ? cmyk[3] : 255 - cmyk[3];
    rgba[0] = static_cast<std::uint8_t>((c * k + 127) / 255);
    rgba[1] = static_cast<std::uint8_t>((m * k + 127) / 255);
    rgba[2] = static_cast<std::uint8_t>((y * k + 127) / 255);
    rgba[3] = 255;
  }
}

// The libjpeg work; everything it changes lives behind the pointers, so the longjmp back into
// this frame leaves no local in doubt.
bool RunDecode(jpeg_decompress_struct* info, ErrorManager* errors, MemorySource* source, std::string_view bytes,
               Image* image, std::vector<JSAMPLE>* scratch) {
  if (setjmp(errors->jump)) return false;
  jpeg_create_decompress(info);
  info->mem->max_memory_to_use = kMaxDecoderMemory;
  source->pub.init_source = InitSource;
  source->pub.fill_input_buffer = FillInput;
  source->pub.skip_input_data = SkipInput;
  source->pub.resync_to_restart = jpeg_resync_to_restart;
  source->pub.term_source = TermSource;
  source->pub.next_input_byte = reinterpret_cast<const JOCTET*>(bytes.data());
  source->pub.bytes_in_buffer = bytes.size();
  info->src = &source->pub;

  jpeg_read_header(info, TRUE);
  if (!ImageSizeAllowed(info->image_width, info->image_height)) {
    std::snprintf(errors->message, sizeof errors->message, "picture of %ux%u pixels is too large",
                  info->image_width, info->image_height);
    return false;
  }
  const bool cmyk = info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
  info->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(info);

  image->width = static_cast<int>(info->output_width);
  image->height = static_cast<int>(info->output_height);
  image->hasAlpha = false;
  image->pixels.resize(static_cast<std::size_t>(image->width) * image->height * 4);
  if (cmyk) scratch->resize(static_cast<std::size_t>(image->width) * 4);
  while (info->output_scanline < info->output_height) {
    const int y = static_cast<int>(info->output_scanline);
    JSAMPROW row = cmyk ? scratch->data() : image->pixel(0, y);
    if (jpeg_read_scanlines(info, &row, 1) != 1) {
      std::snprintf(errors->message, sizeof errors->message, "the compressed data ends early");
      return false;
    }
    if (cmyk) CmykRowToRgba(scratch->data(), image->pixel(0, y), image->width, info->saw_Adobe_marker);
  }
  // The rest of the file (trailing markers) is not needed.
  return true;
}

bool RunEncode(jpeg_compress_struct* info, ErrorManager* errors, const Image* image, int quality,
               unsigned char** buffer, unsigned long* size) {
  if (setjmp(errors->jump)) return false;
  jpeg_create_compress(info);
  jpeg_mem_dest(info, buffer, size);
  info->image_width = static_cast<JDIMENSION>(image->width);
  info->image_height = static_cast<JDIMENSION>(image->height);
  info->input_components = 4;
  info->in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(info);
  jpeg_set_quality(info, std::clamp(quality, 1, 100), TRUE);
  jpeg_start_compress(info, TRUE);
  while (info->next_scanline < info->image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image->pixel(0, static_cast<int>(info->next_scanline)));
    jpeg_write_scanlines(info, &row, 1);
  }
  jpeg_finish_compress(info);
  return true;
}

}  // namespace

bool LooksLikeJpeg(std::string_view bytes) {
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

bool DecodeJpeg(std::string_view bytes, Image& out, std::string* error) {
  if (!LooksLikeJpeg(bytes)) return SetError(error, "not a JPEG file");
  jpeg_decompress_struct info;
  ErrorManager errors;
  ClearWithErrors(info, errors);
  MemorySource source;
  std::memset(&source, 0, sizeof source);
  Image image;
  std::vector<JSAMPLE> scratch;
  const bool ok = RunDecode(&info, &errors, &source, bytes, &image, &scratch);
  jpeg_destroy_decompress(&info);
  if (!ok) return SetError(error, std::string("JPEG: ") + errors.message);
  out = std::move(image);
  return true;
}

bool EncodeJpeg(const Image& image, int quality, std::string& out, std::string* error) {
  if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    return SetError(error, "JPEG: empty or malformed picture");
  jpeg_compress_struct info;
  ErrorManager errors;
  ClearWithErrors(info, errors);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool ok = RunEncode(&info, &errors, &image, quality, &buffer, &size);
  jpeg_destroy_compress(&info);
  if (ok) out.assign(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  if (!ok) return SetError(error, std::string("JPEG: ") + errors.message);
  return true;
}

}  // namespace platform
