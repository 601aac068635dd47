/*
 * Loads the game's bitmap fonts and the built-in font from their archives into world.Fonts, and
 * frees their textures again. LoadFonts opens the archives, ReadFont takes one font's metrics and
 * pages from an archive, and ReadFontMetrics checks and parses the text. The metrics come first
 * because they give the number of pages to read. A failure ends the loading with a message in
 * `error`, and fonts read before it stay in the world.
 */
#include "engine/media/bitmapfonts.h"

#include <cstring>
#include <utility>
#include <vector>

#include "common/text/lines.h"
#include "common/text/numbers.h"
#include "engine/world/console.h"
#include "engine/world/world.h"
#include "platform/archive/archivereader.h"
#include "platform/image/imagepair.h"

namespace quenplay {

namespace {

constexpr int kPageSide = 256;
constexpr int kFirstCode = 32;
// Codes 32 to 255, since 32 + 224 = 256.
constexpr int kCodes = 224;

// A page texture of 256 x 256 pixels from a joined page pair.
platform::TextureId PageTexture(platform::GraphicsDevice& device, const platform::Image& page) {
  // Starts as all zeros, so a page smaller than 256 x 256 is transparent to the right and below; a
  // larger one is cropped.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kPageSide) * kPageSide * 4, 0);
  const int width = std::min(page.width, kPageSide);
  const int height = std::min(page.height, kPageSide);
  for (int y = 0; y < height; ++y) {
    // Copied row by row because the page's width can differ from the texture's.
    std::memcpy(rgba.data() + static_cast<std::size_t>(y) * kPageSide * 4, page.pixel(0, y),
                static_cast<std::size_t>(width) * 4);
  }
  return device.CreateTexture(kPageSide, kPageSide, rgba);
}

// Reads one font from an archive holding its metrics file and its page pairs, named
// `metrics` and `pagePrefix` + ".bm" / ".al" + page number.
bool ReadFont(const platform::ArchiveReader& archive, const std::string& label,
              const std::string& metrics, const std::string& pagePrefix, BitmapFont& font,
              platform::GraphicsDevice& device, std::string& error) {
  auto member = [&](const std::string& name, std::string& bytes) {
    const int index = archive.FindMember(name);
    if (index < 0) {
      error = label + ": " + name + " is missing.";
      return false;
    }
    return archive.ReadMember(index, bytes, {}, &error);
  };
  std::string text;
  if (!member(metrics, text)) return false;
  // The comma expression sets the message, with the font's label in front, and then returns false.
  if (!ReadFontMetrics(text, font, error)) return error = label + ": " + error, false;
  for (int k = 1; k <= font.pages; ++k) {
    std::string colour;
    std::string alpha;
    const std::string number = std::to_string(k);
    if (!member(pagePrefix + ".bm" + number, colour) ||
        !member(pagePrefix + ".al" + number, alpha)) {
      return false;
    }
    platform::Image page;
    if (!platform::DecodePair(colour, alpha, page, &error)) {
      return error = label + ": page " + number + ": " + error, false;
    }
    // Overwrites the old handle without freeing it, so FreeFonts has to run before a slot is
    // loaded again. Pages stored before a later page fails stay in the font, where FreeFonts finds
    // them.
    font.pageImages[k] = PageTexture(device, page);
  }
  return true;
}

}  // namespace

// Expects five header lines and one advance for each of the 224 codes, 229 lines in all; further
// lines are ignored. The font is filled while the advances are still being parsed, so after a
// false result its contents must not be used.
bool ReadFontMetrics(std::string_view text, BitmapFont& font, std::string& error) {
  const std::vector<std::string> lines = common::SplitLines(text);
  if (lines.size() < static_cast<std::size_t>(5 + kCodes)) {
    error = "the font metrics have " + std::to_string(lines.size()) + " lines, " +
            std::to_string(5 + kCodes) + " expected";
    return false;
  }
  int values[5] = {};
  for (int i = 0; i < 5; ++i) {
    const auto value = common::StrToInt(lines[static_cast<std::size_t>(i)]);
    if (!value) {
      error = "'" + lines[static_cast<std::size_t>(i)] + "' is not a valid integer value";
      return false;
    }
    values[i] = *value;
  }
  // The page count is later used as an index into pageImages, so it may not exceed kFontPages.
  if (values[0] < 1 || values[0] > kFontPages || values[1] < 1 || values[2] < 1 ||
      values[3] < 1 || values[4] < 1) {
    error = "the font metrics name " + std::to_string(values[0]) + " pages of cells " +
            std::to_string(values[1]) + " x " + std::to_string(values[2]);
    return false;
  }
  font.pages = values[0];
  font.cellWidth = values[1];
  font.cellHeight = values[2];
  font.cols = values[3];
  font.rows = values[4];
  for (int c = 0; c < kCodes; ++c) {
    // Code 65 has c = 33 and so comes from index 38, the 39th line.
    const std::string& line = lines[static_cast<std::size_t>(5 + c)];
    const auto value = common::StrToInt(line);
    if (!value) {
      error = "'" + line + "' is not a valid integer value";
      return false;
    }
    font.advance[kFirstCode + c] = *value;
  }
  return true;
}

bool LoadFonts(World& world, MediaArchives& archives, platform::GraphicsDevice& device,
               std::string& error) {
  if (world.FontCount > 0) {
    const platform::ArchiveReader* fonts = archives.Archive("fonts.dat", &error);
    if (fonts == nullptr) return false;
    for (int n = 1; n <= world.FontCount; ++n) {
      const std::string number = std::to_string(n);
      // The number is appended without padding, so font 12 is "font.0012".
      const std::string name = "font.00" + number;
      const int index = fonts->FindMember(name);
      std::string bytes;
      if (index < 0) return error = "data\\fonts.dat: " + name + " is missing.", false;
      if (!fonts->ReadMember(index, bytes, {}, &error)) return false;
      platform::ArchiveReader font;
      // Each font is an archive inside the archive, opened from the bytes just read.
      if (!font.OpenMemory(std::move(bytes), &error)) return false;
      if (!ReadFont(font, name, "fontdata.00" + number, "font" + number, world.Fonts[n], device,
                    error)) {
        return false;
      }
    }
  }
  // Loaded even when the game has no fonts of its own.
  const platform::ArchiveReader* builtIn = archives.Archive("font.dat", &error);
  if (builtIn == nullptr) return false;
  BitmapFont& font = world.Fonts[kBuiltInFont];
  if (!ReadFont(*builtIn, "data\\font.dat", "fontdata.sta", "fontsta", font, device, error)) {
    return false;
  }
  world.BuiltInFontLineHeight = font.cellHeight - 2;
  AddConsoleLine(world.Console,
                 StatusLine("Gamefonts loaded (" + std::to_string(world.FontCount) + ")."));
  return true;
}

void FreeFonts(World& world, platform::GraphicsDevice& device) {
  const World& read = world;
  for (int n = 1; n <= kFontSlots; ++n) {
    if (!read.Fonts.Created(n)) continue;
    for (int k = 1; k <= kFontPages; ++k) {
      // Goes through every possible page rather than font.pages, which also covers a font that was
      // only partly loaded. Setting the handle to 0 keeps a second call from freeing the texture
      // twice.
      TextureHandle& page = world.Fonts[n].pageImages[k];
      if (page != 0) device.FreeTexture(page);
      page = 0;
    }
  }
}

}  // namespace quenplay
