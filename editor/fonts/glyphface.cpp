/*
 * Open asks fontconfig for a font file, loads it with FreeType, decides whether bold or italic
 * must be imitated, and fixes the line's ascent and descent. Advance and Render then both go
 * through LoadGlyph, so measured and drawn glyphs get the same treatment. They share the face's
 * single glyph slot, which each load overwrites; what is needed from it must be read or copied
 * before the next load. Render also relies on the ascent set by Open to place glyphs in the text
 * cell.
 */
#include "editor/fonts/glyphface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>

#include "common/text/cp1252.h"

namespace quendrel {

struct GlyphFace::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  bool embolden = false;  // bold asked for, the face is not bold
  bool oblique = false;   // italic asked for, the face is upright

  // The face goes before the library, since closing the library also frees its faces. The null
  // checks matter because Open can give up after creating only part of this.
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

namespace {

// The defaults for index, weight and slant stay in force when the match does not supply them.
struct FoundFont {
  std::string file;
  int index = 0;
  std::string family;
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
};

// The font fontconfig picks for the name, weight and slant: the face itself when the system has
// it, else its substitute.
bool FindFont(const std::string& name, bool bold, bool italic, int pixelSize, FoundFont& found) {
  if (!FcInit()) return false;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return false;
  const std::string family = common::Cp1252ToUtf8(name);
  // Without a name no family is requested, and fontconfig chooses by the other properties and its
  // defaults.
  if (!family.empty())
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelSize);
  // Both substitutions must run before FcFontMatch: the first applies the configured rules, the
  // second fills in what is still unset.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  FcChar8* text = nullptr;
  bool ok = FcPatternGetString(match, FC_FILE, 0, &text) == FcResultMatch && text;
  if (ok) {
    // The string belongs to `match`, so it is copied before the pattern is destroyed below.
    found.file = reinterpret_cast<const char*>(text);
    if (FcPatternGetString(match, FC_FAMILY, 0, &text) == FcResultMatch && text)
      found.family = reinterpret_cast<const char*>(text);
    FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &found.weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &found.slant);
  }
  FcPatternDestroy(match);
  return ok;
}

// A font unit value scaled to pixels at the face's size, rounded.
int ScaleToPixels(long units, FT_Face face, int pixelSize) {
  // For example, 1854 units of a 2048-unit em at 16 pixels are 14.48, giving 14.
  return static_cast<int>(std::lround(static_cast<double>(units) * pixelSize / face->units_per_EM));
}

}  // namespace

GlyphFace::GlyphFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlyphFace::~GlyphFace() = default;

std::unique_ptr<GlyphFace> GlyphFace::Open(const std::string& name, bool bold, bool italic,
                                           int pixelSize, std::string* error) {
  // Returning early also releases whatever `impl` has opened so far.
  auto fail = [&](const std::string& why) -> std::unique_ptr<GlyphFace> {
    if (error) *error = why;
    return nullptr;
  };
  if (pixelSize < 1) pixelSize = 1;
  FoundFont found;
  if (!FindFont(name, bold, italic, pixelSize, found))
    return fail("No font could be found for \"" + common::Cp1252ToUtf8(name) + "\".");

  auto impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&impl->library) != 0) return fail("The font rasteriser could not start.");
  if (FT_New_Face(impl->library, found.file.c_str(), found.index, &impl->face) != 0)
    return fail("The font file " + found.file + " could not be read.");
  FT_Face face = impl->face;
  // A width of 0 means the same as the height.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    // A bitmap-only face offers fixed sizes: take its first.
    if (face->num_fixed_sizes < 1 || FT_Select_Size(face, 0) != 0)
      return fail("The font " + found.family + " has no size " + std::to_string(pixelSize) + ".");
  }
  // A demibold match already counts as bold and is not thickened again; likewise, a face that is
  // already slanted is not slanted further.
  impl->embolden = bold && found.weight < FC_WEIGHT_DEMIBOLD;
  impl->oblique = italic && found.slant == FC_SLANT_ROMAN;

  // The constructor is private, so make_unique cannot be used. `face` stays valid because only
  // ownership of the Impl moves.
  std::unique_ptr<GlyphFace> result(new GlyphFace(std::move(impl)));
  result->family_ = found.family;
  // The line height is the font's Windows ascent and descent where the font gives them, as
  // text drawing on Windows measures a line; else the face's own line metrics.
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // FreeType marks a missing OS/2 table with version 0xFFFF. The scalable test comes first because
  // ScaleToPixels divides by units_per_EM, which has meaning only for scalable faces.
  if (FT_IS_SCALABLE(face) && os2 && os2->version != 0xFFFF &&
      os2->usWinAscent + os2->usWinDescent > 0) {
    result->ascent_ = ScaleToPixels(os2->usWinAscent, face, pixelSize);
    result->descent_ = ScaleToPixels(os2->usWinDescent, face, pixelSize);
  } else {
    // These metrics are in 1/64 pixel and are rounded up: 845 becomes 14. The descender is
    // negative below the baseline, so it is negated to let Height add the two.
    result->ascent_ = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    result->descent_ = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
  }
  return result;
}

bool GlyphFace::LoadGlyph(char32_t ch) {
  FT_Face face = impl_->face;
  const FT_UInt index = FT_Get_Char_Index(face, ch);
  // Outlines are preferred over embedded bitmaps; the second try accepts a bitmap when the first
  // load fails.
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0 &&
      FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0)
    return false;
  if (impl_->oblique) FT_GlyphSlot_Oblique(face->glyph);
  // Thickening also widens the advance, which is why Advance measures after this step.
  if (impl_->embolden) FT_GlyphSlot_Embolden(face->glyph);
  return true;
}

int GlyphFace::Advance(char32_t ch) {
  if (ch == 0 || !LoadGlyph(ch)) return 0;
  // Rounds 1/64 pixels to the nearest whole pixel: 500 gives 8.
  return static_cast<int>((impl_->face->glyph->advance.x + 32) >> 6);
}

GlyphCoverage GlyphFace::Render(char32_t ch) {
  GlyphCoverage glyph;
  if (ch == 0 || !LoadGlyph(ch)) return glyph;
  FT_GlyphSlot slot = impl_->face->glyph;
  // A glyph loaded as a bitmap needs no rendering; an outline is turned into one in the same slot.
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
    return glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.left = slot->bitmap_left;
  // bitmap_top counts upward from the baseline, top downward from the cell's edge: ascent 14 and
  // bitmap_top 11 give 3. A glyph taller than the ascent gets a negative top.
  glyph.top = ascent_ - slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.pixels.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
  for (int y = 0; y < glyph.height; ++y) {
    // Rows are pitch bytes apart, which can differ from the width through padding or packed bits.
    const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
    for (int x = 0; x < glyph.width; ++x) {
      // Pixels in a mode other than the two below stay at 0.
      uint8_t v = 0;
      if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        // Stretches the grey range to 0..255: with 16 levels, 8 becomes 136 and 15 becomes 255;
        // with 256 levels values are unchanged.
        v = static_cast<uint8_t>(row[x] * 255 /
                                 (bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255));
      } else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        // Eight pixels share a byte, leftmost in the highest bit: x = 10 tests bit 0x20 of byte 1.
        v = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      }
      glyph.pixels[static_cast<size_t>(y) * glyph.width + x] = v;
    }
  }
  return glyph;
}

}  // namespace quendrel
