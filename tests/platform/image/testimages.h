#pragma once
// Writers for the pictures the image tests decode: files are made in the test itself, with the
// format libraries or byte by byte, so that each case states exactly what the file holds.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/image/image.h"

namespace testimages {

struct Rgb {
  std::uint8_t r, g, b;
};

// A picture whose every pixel differs from its neighbours (x, y and their sum in R, G, B).
platform::Image Pattern(int width, int height, bool withAlpha = false);
// RGBA of pixel (x, y), for short asserts.
std::vector<int> At(const platform::Image& image, int x, int y);
// Largest difference of any channel between two pictures of the same size; -1 when the sizes
// differ. `channels` 3 compares RGB only.
int MaxDifference(const platform::Image& a, const platform::Image& b, int channels = 4);

// PNG through libpng with exactly the given IHDR values. `samples` holds width x height pixels of
// the colour type's channels in row order, each sample in 0..2^depth-1; they are packed as the
// format stores them.
struct PngSpec {
  int width = 0, height = 0, depth = 8, colourType = 2;
  bool interlace = false;
  std::vector<unsigned> samples;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> trnsAlpha;  // palette files: alpha per palette entry
  int trnsGrey = -1;                    // grey files: the transparent grey sample
  bool tightest = false;                // no row filters, deflate at its best (level 9)
};
std::string WritePng(const PngSpec& spec);

// JPEG through libjpeg with a chosen colour space: 1 (grey, from the R channel), 3 (YCbCr) or
// 4 (CMYK: the picture's R, G, B, A bytes are written as the stored C, M, Y, K samples).
std::string WriteJpeg(const platform::Image& image, int quality, int components, bool progressive);

// GIF through giflib: one frame of colour indices on a logical screen.
struct GifSpec {
  int screenWidth = 0, screenHeight = 0;
  int colourResolution = 8;     // the screen descriptor's colour resolution field (1..8)
  std::vector<Rgb> global;      // a power of two entries, or empty for none
  int background = 0;
  bool loopExtension = false;   // an application extension before the frame's control block
  int transparent = -1;         // the first frame's transparent index, -1 for none
  int left = 0, top = 0, width = 0, height = 0;
  bool interlace = false;
  std::vector<Rgb> local;       // the frame's own colour table, or empty
  std::vector<std::uint8_t> indices;  // width x height, row order
  int secondFrameTransparent = -1;    // when >= 0 a second frame follows with this index
};
std::string WriteGif(const GifSpec& spec);

// A Targa file byte by byte: the 18-byte header, `colourMap` and `pixelData` as given (already
// in file order and encoding), and the 2.0 footer when asked.
struct TgaSpec {
  int imageType = 2, width = 0, height = 0, bitsPerPixel = 24, descriptor = 0;
  int colourMapType = 0, colourMapLength = 0, colourMapBits = 0;
  std::string colourMap, pixelData;
  bool footer = false;
};
std::string WriteTga(const TgaSpec& spec);

// A bitmap file byte by byte. `rows` are the stored rows in file order without padding;
// uncompressed rows are padded to 4 bytes here, RLE data (`rle`) is stored as given.
struct BmpSpec {
  int headerSize = 40;
  int width = 0, height = 0, bitsPerPixel = 24, compression = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint32_t> masks;  // written after a 40-byte header, or inside a larger one
  std::vector<std::string> rows;
  std::string rle;
};
std::string WriteBmp(const BmpSpec& spec);

}  // namespace testimages
