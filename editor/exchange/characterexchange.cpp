/*
 * Turns a character record into lines of text and back, and collects the image paths that its
 * frames use. The lines carry no labels, so the reader depends on taking them in exactly the order
 * in which the writer puts them; a change to one side needs the same change on the other. Reading
 * stops at the first line that fails and leaves the record partly filled, so a caller must drop it
 * on false.
 */
#include "editor/exchange/characterexchange.h"

#include "editor/exchange/entityarchive.h"
#include "editor/files/entitylines.h"
#include "editor/texts/uitexts.h"

namespace quendrel {

std::string WriteCharacterData(const Rcharacter& c) {
  LineWriter w;
  w.Line("//Character " + c.name);
  w.Int(c.textColor);
  w.Int(c.walkSpeed);
  for (int a = 1; a <= Rcharacter::Actions; ++a) {
    w.Int(c.width[a]);
    w.Int(c.height[a]);
    w.Int(c.footpoint[a].x);
    w.Int(c.footpoint[a].y);
    WriteFrameLines(w, c.frames, a);
    w.Int(c.speed[a]);
  }
  std::string extras;
  for (int k = 1; k <= Rcharacter::ExtraActions; ++k) extras += c.extraNames[k] + ";";
  w.Line(extras);
  return w.Take();
}

bool ReadCharacterData(std::string_view bytes, Rcharacter& c, ReadReport& report) {
  c = Rcharacter{};
  c.startZoom = 100;
  // Names 17 to 20 come from texts 410 to 413: for k = 18 the number is 410 + 18 - 17 = 411.
  for (int k = 1; k <= Rcharacter::ExtraActions; ++k)
    c.extraNames[k] = k <= 16 ? "Extra " + std::to_string(k) : GetLangText(410 + k - 17);
  LineReader r(bytes, "char.dat", report);
  std::string_view line;
  if (!r.Take(line, "the character line") || !r.TakeInt(c.textColor, "character text colour") ||
      !TakeByte(r, c.walkSpeed, "character walk speed"))
    return false;
  for (int a = 1; a <= Rcharacter::Actions; ++a) {
    if (!TakeWord(r, c.width[a], "action width") || !TakeWord(r, c.height[a], "action height") ||
        !r.TakeInt(c.footpoint[a].x, "foot point x") || !r.TakeInt(c.footpoint[a].y, "foot point y") ||
        !ReadFrameLines(r, c.frames, a, "character frame") || !TakeByte(r, c.speed[a], "action speed"))
      return false;
  }
  // Data that ends after the last action is still accepted, and the default names set above stay.
  if (!r.AtEnd() && r.Take(line, "the extra action names"))
    for (int k = 1; k <= Rcharacter::ExtraActions; ++k) c.extraNames[k] = common::GetField(line, k);
  return true;
}

std::vector<std::string> CharacterImagePaths(const Project& p, const Rcharacter& c) {
  std::vector<std::string> paths;
  // A character without frame storage has no images, and its frames must not be indexed.
  if (!c.frames.Allocated()) return paths;
  for (int a = 1; a <= Rcharacter::Actions; ++a)
    for (int f = 1; f <= Rcharacter::FramesPerAction; ++f) {
      AddImagePath(p, c.frames(a, f).image1, paths);
      AddImagePath(p, c.frames(a, f).image2, paths);
    }
  return paths;
}

}  // namespace quendrel
