#pragma once
// One font face at one pixel size, found by fontconfig and rasterised by FreeType: the text
// measures of the font (the height of a text line, the advance width of a character) and the
// anti-aliased coverage of each glyph. A face name that the system does not have gets the
// system's substitute, as fontconfig chooses it; bold and italic that the chosen face lacks are
// made from the regular outlines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quendrel {

// Coverage of one glyph (0 none .. 255 full), `width` x `height` bytes, row by row; `left` and
// `top` place it relative to the top-left corner of the character's text cell.
struct GlyphCoverage {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

class GlyphFace {
public:
  ~GlyphFace();
  GlyphFace(const GlyphFace&) = delete;
  GlyphFace& operator=(const GlyphFace&) = delete;

  // The face `name` (CP-1252) with an em of `pixelSize` pixels. Null with the reason when no
  // font at all can be loaded.
  static std::unique_ptr<GlyphFace> Open(const std::string& name, bool bold, bool italic,
                                         int pixelSize, std::string* error = nullptr);

  // Family name of the face actually used (UTF-8).
  const std::string& Family() const { return family_; }
  // Pixels from the top of a text line to the baseline, and the height of a text line.
  int Ascent() const { return ascent_; }
  int Height() const { return ascent_ + descent_; }

  // Advance width of `ch` in whole pixels; 0 for the character 0 (nothing drawn).
  int Advance(char32_t ch);
  // The glyph of `ch`; empty for the character 0 and for glyphs without ink (the blank).
  GlyphCoverage Render(char32_t ch);

private:
  struct Impl;
  explicit GlyphFace(std::unique_ptr<Impl> impl);
  bool LoadGlyph(char32_t ch);

  std::unique_ptr<Impl> impl_;
  std::string family_;
  int ascent_ = 0;
  int descent_ = 0;
};

}  // namespace quendrel
