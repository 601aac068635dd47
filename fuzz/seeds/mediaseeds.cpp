/*
 * Makes pictures for the image decoder targets, inputs for the media cache and fonts targets, and
 * zips for the archive target. For each format a helper runs through variants with the test image
 * writers and returns the files in memory, and AddAll numbers them into seeds. MediaSeeds keeps
 * these lists, because their first and last entries are used again as media cache inputs and as
 * zip members. The demo's media and the built-in font go through scratch files instead, and are
 * read back before they become seeds.
 */
#include <fstream>
#include <sstream>

#include "editor/builder/builtinfont.h"
#include "fuzz/seeds/seeds.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/memoryzip.h"
#include "fuzz/support/scratchfolder.h"
#include "platform/archive/archivereader.h"
#include "platform/image/bmpcodec.h"
#include "platform/image/decodeimage.h"
#include "platform/image/imagepair.h"
#include "platform/image/jpegcodec.h"
#include "platform/image/pngcodec.h"
#include "tests/platform/image/testimages.h"
#include "tools/make-demo/demomedia.h"

namespace fuzz::seeds {

namespace {

using testimages::Rgb;

// The casts wrap at 256: entry 7 has red 7 * 37 = 259, stored as 3. Since 37 is odd, the red
// values stay distinct for up to 256 entries, so no two colours of a palette are equal.
std::vector<Rgb> Palette(int n) {
  std::vector<Rgb> colours;
  for (int i = 0; i < n; ++i)
    colours.push_back({static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(255 - i * 11),
                       static_cast<std::uint8_t>(i * 5)});
  return colours;
}

std::vector<std::string> PngSeeds() {
  std::vector<std::string> files;
  // The channel count must match the PNG colour type (0 grey, 2 RGB, 3 palette, 4 grey with alpha,
  // 6 RGBA), because it alone decides how many samples are made for the picture.
  const struct { int depth, type, channels; bool interlace; } kinds[] = {
      {8, 2, 3, false}, {8, 6, 4, true}, {16, 2, 3, false}, {1, 0, 1, false}, {4, 0, 1, true},
      {8, 4, 2, false}, {8, 3, 1, false}, {2, 3, 1, true},
  };
  for (const auto& k : kinds) {
    testimages::PngSpec s;
    s.width = 7;
    s.height = 5;
    s.depth = k.depth;
    s.colourType = k.type;
    s.interlace = k.interlace;
    // This is the largest sample the depth can hold, used as a mask: depth 2 gives 3, so sample 5
    // becomes 35 & 3 = 3. For palette pictures the same mask keeps each index inside the palette,
    // which gets top + 1 entries.
    const unsigned top = (1u << k.depth) - 1;
    for (int i = 0; i < s.width * s.height * k.channels; ++i) s.samples.push_back(static_cast<unsigned>(i * 7) & top);
    if (k.type == 3) {
      s.palette = Palette(static_cast<int>(top) + 1);
      // The alpha list is shorter than the palette; PNG treats the entries after it as opaque.
      s.trnsAlpha = {0, 128};
    }
    if (k.type == 0) s.trnsGrey = 0;
    files.push_back(testimages::WritePng(s));
  }
  std::string png;
  // The last file comes from the platform's own encoder rather than the test writer.
  if (platform::EncodePng(testimages::Pattern(12, 9, true), png)) files.push_back(png);
  return files;
}

std::vector<std::string> JpegSeeds() {
  // The height of 17 is no multiple of the 8-pixel JPEG block, so the bottom row of blocks is only
  // partly filled by the picture.
  const platform::Image picture = testimages::Pattern(24, 17);
  std::vector<std::string> files;
  // This gives six files, with the one-component, non-progressive one first. MediaSeeds relies on
  // the list having a first entry.
  for (const int components : {1, 3, 4})
    for (const bool progressive : {false, true}) files.push_back(testimages::WriteJpeg(picture, 80, components, progressive));
  std::string jpeg;
  if (platform::EncodeJpeg(picture, 96, jpeg)) files.push_back(jpeg);
  return files;
}

std::vector<std::string> GifSeeds() {
  std::vector<std::string> files;
  // Variant 0 is plain, 1 has a transparent index and 2 is interlaced. Variant 3 puts the frame at
  // (2, 3) on a larger screen, where it still fits: 2 + 8 = 10 of 12 across, 3 + 6 = 9 of 10 down.
  // Variant 4 has the loop extension, a local palette and a transparent index for the second
  // frame.
  for (int variant = 0; variant < 5; ++variant) {
    testimages::GifSpec s;
    s.screenWidth = variant == 3 ? 12 : 8;
    s.screenHeight = variant == 3 ? 10 : 6;
    s.colourResolution = 3;
    s.global = Palette(8);
    s.width = 8;
    s.height = 6;
    s.left = variant == 3 ? 2 : 0;
    s.top = variant == 3 ? 3 : 0;
    s.transparent = variant == 1 || variant == 3 ? 2 : -1;
    s.interlace = variant == 2;
    s.loopExtension = variant == 4;
    if (variant == 4) s.local = Palette(4);
    s.secondFrameTransparent = variant == 4 ? 1 : -1;
    // The indices wrap at the size of the palette in force, 4 for the local one and 8 for the
    // global one, so none points past its end.
    for (int i = 0; i < s.width * s.height; ++i) s.indices.push_back(static_cast<std::uint8_t>(i % (variant == 4 ? 4 : 8)));
    files.push_back(testimages::WriteGif(s));
  }
  return files;
}

std::vector<std::string> BmpSeeds() {
  std::vector<std::string> files;
  constexpr int kW = 5, kH = 3;
  for (const int bpp : {1, 4, 8, 24, 32, 16}) {
    testimages::BmpSpec s;
    s.width = kW;
    // A negative height marks a BMP whose rows run from top to bottom; the 24-bit file covers that
    // case.
    s.height = bpp == 24 ? -kH : kH;
    s.bitsPerPixel = bpp;
    if (bpp <= 8) s.palette = Palette(1 << bpp);
    if (bpp == 32) {
      s.compression = 3;
      s.masks = {0xFF0000, 0xFF00, 0xFF};
    }
    // The bits of a row are rounded up to whole bytes, without the padding to four: 5 pixels take
    // 1 byte at 1 bit, 3 bytes at 4 bits and 15 bytes at 24 bits. Any bit pattern is a valid index
    // in the palette files, as their palettes have 1 << bpp entries.
    const std::size_t rowBytes = (static_cast<std::size_t>(kW) * bpp + 7) / 8;
    for (int y = 0; y < kH; ++y) {
      std::string row;
      for (std::size_t i = 0; i < rowBytes; ++i) row += static_cast<char>((y * 31 + static_cast<int>(i) * 17) & 0xFF);
      s.rows.push_back(row);
    }
    files.push_back(testimages::WriteBmp(s));
  }
  testimages::BmpSpec old;
  // The 12-byte header is the old BMP core header.
  old.headerSize = 12;
  old.width = kW;
  old.height = kH;
  old.bitsPerPixel = 8;
  old.palette = Palette(16);
  for (int y = 0; y < kH; ++y) old.rows.push_back(std::string(kW, static_cast<char>(y)));
  files.push_back(testimages::WriteBmp(old));
  testimages::BmpSpec rle;
  rle.width = kW;
  rle.height = kH;
  rle.bitsPerPixel = 8;
  rle.compression = 1;
  rle.palette = Palette(16);
  // The length is given because the data contains zero bytes; without it the string would end at
  // the first one.
  rle.rle = std::string("\x02\x01\x00\x03\x02\x03\x04\x00\x00\x00\x00\x02\x02\x00\x03\x05\x00\x00\x05\x07\x00\x01", 22);
  files.push_back(testimages::WriteBmp(rle));
  std::string bmp16;
  if (platform::EncodeBmp16(testimages::Pattern(9, 4), bmp16)) files.push_back(bmp16);
  return files;
}

std::vector<std::string> TgaSeeds() {
  std::vector<std::string> files;
  constexpr int kW = 4, kH = 3;
  for (const int type : {1, 2, 3, 9, 10, 11}) {
    testimages::TgaSpec s;
    s.imageType = type;
    s.width = kW;
    s.height = kH;
    const bool mapped = type == 1 || type == 9;
    const bool grey = type == 3 || type == 11;
    s.bitsPerPixel = mapped || grey ? 8 : (type == 10 ? 32 : 24);
    s.descriptor = type == 10 ? 0x28 : 0;
    if (mapped) {
      s.colourMapType = 1;
      s.colourMapLength = 4;
      s.colourMapBits = 24;
      // Four entries of 24 bits make 12 bytes. The pixel values below are 1 or i % 4, so they stay
      // inside this map.
      s.colourMap = std::string("\x10\x20\x30\x40\x50\x60\x70\x80\x90\xA0\xB0\xC0", 12);
    }
    const int bytes = s.bitsPerPixel / 8;
    std::string pixels;
    if (type >= 9) {
      // A run of 5, then the rest as raw pixels.
      pixels += static_cast<char>(0x84);
      pixels += std::string(static_cast<std::size_t>(bytes), '\x01');
      // A TGA packet header holds the pixel count less one, with the high bit set for a run. The
      // run of 5 is therefore 0x80 + 4, and the remaining 12 - 5 = 7 pixels give 6 here.
      pixels += static_cast<char>(kW * kH - 5 - 1);
      for (int i = 5; i < kW * kH; ++i) pixels += std::string(static_cast<std::size_t>(bytes), static_cast<char>(i % 4));
    } else {
      for (int i = 0; i < kW * kH; ++i) pixels += std::string(static_cast<std::size_t>(bytes), static_cast<char>(i % 4));
    }
    s.pixelData = pixels;
    s.footer = type == 2;
    files.push_back(testimages::WriteTga(s));
  }
  return files;
}

// The number comes from the position in the list, so an empty file leaves a gap and the others
// keep their names.
void AddAll(Seeds& seeds, const std::string& target, const std::string& stem, const std::vector<std::string>& files) {
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!files[i].empty()) seeds.Add(target, stem + std::to_string(i + 1), files[i]);
}

// The built-in font's archive with its pages cut to 32 x 32 pixels (whole pages are 128 KB
// each): the metrics and the page pairs as the fonts target's parts.
void FontSeeds(Seeds& seeds) {
  const std::filesystem::path file = ScratchFolder() / "font.dat";
  std::string error;
  if (!quendrel::WriteBuiltInFontArchive(file, &error)) return;
  platform::ArchiveReader archive;
  if (!archive.OpenFile(file, &error)) return;
  // Slot 0 is set aside for the metrics; the pages follow as colour and alpha in turn, which makes
  // nine parts when all four pages are there.
  std::vector<std::string> parts(1);
  archive.ReadMember(archive.FindMember("fontdata.sta"), parts[0]);
  std::vector<std::string> whole = parts;
  for (int page = 1; page <= 4; ++page) {
    for (const char* kind : {".bm", ".al"}) {
      const int index = archive.FindMember("fontsta" + std::string(kind) + std::to_string(page));
      // The break leaves only the loop over the two kinds, so the next page is still tried. A page
      // that is found but cannot be read, decoded or encoded ends the function before any font
      // seed is added.
      if (index < 0) break;
      std::string bytes;
      platform::Image picture;
      std::string small;
      if (!archive.ReadMember(index, bytes) || !platform::DecodeImage(bytes, "page.bmp", picture) ||
          !platform::EncodeBmp16(platform::CopyRect(picture, 0, 0, 32, 32), small))
        return;
      parts.push_back(small);
    }
  }
  seeds.Add("fonts", "builtin", JoinParts(parts));
  // One page only, and a metrics file alone.
  if (parts.size() >= 3) seeds.Add("fonts", "onepage", JoinParts({parts[0], parts[1], parts[2]}));
  seeds.Add("fonts", "metrics", parts[0]);
}

}  // namespace

void MediaSeeds(Seeds& seeds) {
  const std::vector<std::string> png = PngSeeds(), jpeg = JpegSeeds(), gif = GifSeeds(), bmp = BmpSeeds(),
                                 tga = TgaSeeds();
  AddAll(seeds, "imagepng", "png", png);
  AddAll(seeds, "imagejpeg", "jpeg", jpeg);
  AddAll(seeds, "imagegif", "gif", gif);
  AddAll(seeds, "imagebmp", "bmp", bmp);
  AddAll(seeds, "imagetga", "tga", tga);

  // The demo's sprites as make-demo writes them, and the image pairs the builder makes of them.
  const std::filesystem::path media = FreshScratchFolder("media");
  quendrel::demo::DemoMedia demo;
  std::string error;
  quendrel::demo::WriteDemoMedia(media, demo, error);
  for (const auto& image : demo.images) {
    const std::string bytes = FileBytes(image.path);
    platform::Image picture;
    // The sprites; the backgrounds are too large to fuzz fast.
    if (!platform::DecodeImage(bytes, image.path.filename().string(), picture) || picture.width * picture.height > 80 * 160)
      continue;
    // Inside the loop body this name hides the list of JPEG files, which is used again further
    // down. The target is chosen by the bytes, not by the file's extension.
    const bool jpeg = platform::DetectImageFormat(bytes) == platform::ImageFormat::Jpeg;
    seeds.Add(jpeg ? "imagejpeg" : "imagepng", image.path.filename().string(), bytes);
    platform::ImagePairBytes pair;
    if (platform::EncodePair(picture, pair))
      seeds.Add("mediacache", image.name + ".pnj", JoinParts({image.name + ".pnj", pair.colour, pair.alpha}));
  }
  const std::pair<const char*, const std::vector<std::string>*> singles[] = {
      {"pic.png", &png}, {"pic.jpg", &jpeg}, {"pic.gif", &gif}, {"pic.bmp", &bmp}, {"pic.tga", &tga}};
  // The input is a file name followed by the bytes of that file. Taking the first entry needs
  // lists that are not empty, which holds because every helper adds its test-writer files without
  // a condition.
  for (const auto& [name, files] : singles) seeds.Add("mediacache", name, JoinParts({name, files->front()}));
  // The last TGA file is the run-length grey one. Only the seed's name gets the suffix; the name
  // inside the input stays pic.tga.
  seeds.Add("mediacache", "pic.tga.2", JoinParts({"pic.tga", tga.back()}));

  FontSeeds(seeds);

  // Archives: stored, deflated and encrypted members, names with folder parts for the
  // extraction, and the font archive.
  const std::vector<ZipMember> texts = {{"game.001", "3.2 Quendrel\r\nline\r\n"}, {"Game.002", std::string(300, 'x')}};
  // The same two members go through all four combinations of password and deflate, and the 300
  // equal characters give deflate something to shrink.
  seeds.Add("archive", "stored.zip", MemoryZip(texts));
  seeds.Add("archive", "deflated.zip", MemoryZip(texts, {}, true));
  seeds.Add("archive", "encrypted.zip", MemoryZip(texts, "fuzz"));
  seeds.Add("archive", "encrypted-deflated.zip", MemoryZip(texts, "fuzz", true));
  seeds.Add("archive", "folders.zip",
            MemoryZip({{"../up.txt", "a"}, {"sub/inner.txt", "b"}, {"/abs.txt", "c"}, {"C:\\drive.txt", "d"}, {"ok.txt", "e"}}));
  // Both halves of the door pair are JPEG files of the same 24 x 17 picture, so their sizes agree.
  seeds.Add("archive", "media.zip", MemoryZip({{"door.pnj", jpeg.front()}, {"door.pna", jpeg.back()}, {"pic.gif", gif.front()}}));
}

}  // namespace fuzz::seeds
