/*
 * Decodes the first picture of a GIF held in memory, using giflib through a read callback. Records
 * are read in file order up to the first image descriptor, keeping the transparent colour from a
 * control extension on the way. The frame's indices are then read in full, and only after that is
 * the picture allocated, filled and painted. Later frames are not read, and the caller's picture
 * is assigned only on success.
 */
#include "platform/image/gifcodec.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {
namespace {

struct Reader {
  const GifByteType* data;
  std::size_t size;
  std::size_t pos;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int count) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  // A negative count reads nothing. Near the end fewer bytes than asked are returned, which tells
  // the library that the data has run out.
  const std::size_t n = std::min<std::size_t>(count < 0 ? 0 : count, reader->size - reader->pos);
  std::memcpy(out, reader->data + reader->pos, n);
  reader->pos += n;
  return static_cast<int>(n);
}

bool SetError(std::string* error, const std::string& text) {
  if (error) *error = "GIF: " + text;
  return false;
}

std::string LibraryError(int code) {
  const char* text = GifErrorString(code);
  return text ? text : "unreadable file";
}

// Closes the handle on every return path of DecodeGif. It is declared after the reader there, so
// the handle is closed while the reader still exists.
struct GifCloser {
  GifFileType* gif;
  ~GifCloser() {
    if (gif) DGifCloseFile(gif, nullptr);
  }
};

}  // namespace

bool LooksLikeGif(std::string_view bytes) {
  return bytes.size() >= 6 && (bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a");
}

bool DecodeGif(std::string_view bytes, Image& out, std::string* error) {
  if (!LooksLikeGif(bytes)) return SetError(error, "not a GIF file");
  Reader reader{reinterpret_cast<const GifByteType*>(bytes.data()), bytes.size(), 0};
  int code = 0;
  GifFileType* gif = DGifOpen(&reader, ReadBytes, &code);
  // There is no handle to ask at this point, so the reason comes from `code`; later failures use
  // gif->Error.
  if (!gif) return SetError(error, LibraryError(code));
  GifCloser closer{gif};

  // Up to the first image: remember the graphic control extension that precedes it.
  int transparent = NO_TRANSPARENT_COLOR;
  bool haveImage = false;
  while (!haveImage) {
    GifRecordType record;
    if (DGifGetRecordType(gif, &record) == GIF_ERROR) return SetError(error, LibraryError(gif->Error));
    if (record == TERMINATE_RECORD_TYPE) return SetError(error, "the file holds no picture");
    if (record == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif) == GIF_ERROR) return SetError(error, LibraryError(gif->Error));
      haveImage = true;
    } else if (record == EXTENSION_RECORD_TYPE) {
      int function = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif, &function, &block) == GIF_ERROR) return SetError(error, LibraryError(gif->Error));
      // block[0] is the length of the data that starts at block + 1. If several control extensions
      // come before the image, the last one readable decides.
      if (function == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        GraphicsControlBlock control;
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) transparent = control.TransparentColor;
      }
      // The remaining sub-blocks must be read through to the terminator, where `block` becomes
      // null, before the next record type can be read.
      while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return SetError(error, LibraryError(gif->Error));
      }
    }
  }

  const GifImageDesc& frame = gif->Image;
  // The frame's own colour table takes precedence over the file's shared one.
  const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (!colours || !colours->Colors || colours->ColorCount < 1) return SetError(error, "the file has no colour table");
  const long long right = static_cast<long long>(frame.Left) + frame.Width;
  const long long bottom = static_cast<long long>(frame.Top) + frame.Height;
  // The picture grows to hold a frame that overhangs the screen: screen width 10 with a frame 5
  // wide at left 8 gives 13.
  const long long width = std::max<long long>(gif->SWidth, right);
  const long long height = std::max<long long>(gif->SHeight, bottom);
  if (frame.Width < 1 || frame.Height < 1 || !ImageSizeAllowed(width, height))
    return SetError(error, "picture size is empty or too large");
  // An index outside the table is dropped, because the fill below reads the table at
  // `transparent`.
  if (transparent >= colours->ColorCount) transparent = NO_TRANSPARENT_COLOR;

  // The frame's colour indices first, row by row as the file holds them: a file that ends
  // early or is damaged is refused before the picture's memory is taken (its screen may be
  // thousands of pixels wide while it holds a few bytes).
  const auto frameWidth = static_cast<std::size_t>(frame.Width);
  std::vector<GifPixelType> indices;
  for (int row = 0; row < frame.Height; ++row) {
    indices.resize(indices.size() + frameWidth);
    // The row pointer is worked out after the resize, which may have moved the buffer.
    if (DGifGetLine(gif, indices.data() + indices.size() - frameWidth, frame.Width) == GIF_ERROR)
      return SetError(error, LibraryError(gif->Error));
  }

  Image image = MakeImage(static_cast<int>(width), static_cast<int>(height));
  image.hasAlpha = transparent != NO_TRANSPARENT_COLOR;
  // The screen outside the frame.
  GifColorType fill{0, 0, 0};
  if (image.hasAlpha)
    fill = colours->Colors[transparent];
  else if (gif->SColorMap && gif->SBackGroundColor < gif->SColorMap->ColorCount)
    fill = gif->SColorMap->Colors[gif->SBackGroundColor];
  FillImage(image, fill.Red, fill.Green, fill.Blue, image.hasAlpha ? 0 : 255);

  // Interlaced frames store rows in four passes.
  std::vector<int> order;
  order.reserve(static_cast<std::size_t>(frame.Height));
  if (frame.Interlace) {
    // For a height of 10 the stored rows belong at 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    const int starts[4] = {0, 4, 2, 1}, steps[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (int row = starts[pass]; row < frame.Height; row += steps[pass]) order.push_back(row);
  } else {
    for (int row = 0; row < frame.Height; ++row) order.push_back(row);
  }

  // `stored` counts rows as they lie in the file, and order[stored] gives the row within the
  // frame, so both layouts share this loop.
  for (std::size_t stored = 0; stored < order.size(); ++stored) {
    const GifPixelType* line = indices.data() + stored * frameWidth;
    const int y = frame.Top + order[stored];
    for (int i = 0; i < frame.Width; ++i) {
      std::uint8_t* p = image.pixel(frame.Left + i, y);
      const int index = line[i];
      if (index >= colours->ColorCount) {  // an index past the table shows black
        p[0] = p[1] = p[2] = 0;
        p[3] = 255;
        continue;
      }
      const GifColorType& c = colours->Colors[index];
      p[0] = c.Red;
      p[1] = c.Green;
      p[2] = c.Blue;
      p[3] = index == transparent ? 0 : 255;
    }
  }
  out = std::move(image);
  return true;
}

}  // namespace platform
