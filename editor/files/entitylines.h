#pragma once
// Groups of lines that the entity file (".002") and the character and room exchange files
// share: the frames of a state or action, an effect shape, an object instance, an object
// block and the walkmap line. The readers stop at the first bad value with the reader's error.
#include <cstdint>
#include <string_view>

#include "common/text/fields.h"
#include "common/text/numbers.h"
#include "editor/files/textlines.h"
#include "editor/model/project.h"

namespace quendrel {

// The frames of one state or action: image 1, image 2, then "x1;y1;x2;y2;" and the frame
// script with its ";" escaped.
template <class Grid>
void WriteFrameLines(LineWriter& w, const Grid& frames, int row) {
  static const Rframe kUnused;
  for (int f = 1; f <= Grid::ColCount; ++f) {
    const Rframe& fr = frames(row, f);
    if (fr == kUnused) {  // most frames of a project: written without any formatting
      w.Line("");
      w.Line("");
      w.Line("0;0;0;0;");
      continue;
    }
    w.Line(fr.image1);
    w.Line(fr.image2);
    w.Line(common::IntToStr(fr.x1) + ";" + common::IntToStr(fr.y1) + ";" + common::IntToStr(fr.x2) + ";" +
           common::IntToStr(fr.y2) + ";" + common::EscapeSemicolons(fr.script));
  }
}

// Reads what WriteFrameLines wrote. Frames stay unallocated in the record until one differs
// from an empty frame.
template <class Grid>
bool ReadFrameLines(LineReader& r, Grid& frames, int row, std::string_view what) {
  for (int f = 1; f <= Grid::ColCount; ++f) {
    std::string_view image1, image2, line;
    if (!r.Take(image1, what) || !r.Take(image2, what) || !r.Take(line, what)) return false;
    // Most frames of a project are unused: nothing to store for them.
    if (image1.empty() && image2.empty() && line == "0;0;0;0;") continue;
    Rframe fr;
    fr.image1 = image1;
    fr.image2 = image2;
    if (!r.ToInt(common::FieldView(line, 1), fr.x1, "frame offset x1") ||
        !r.ToInt(common::FieldView(line, 2), fr.y1, "frame offset y1") ||
        !r.ToInt(common::FieldView(line, 3), fr.x2, "frame offset x2") ||
        !r.ToInt(common::FieldView(line, 4), fr.y2, "frame offset y2"))
      return false;
    fr.script = common::UnescapeSemicolons(common::FieldView(line, 5));
    if (!(fr == Rframe{})) *frames.Edit(row, f) = std::move(fr);
  }
  return true;
}

// A number line kept in a byte or a word (cut to its low bits, as the files were read).
bool TakeByte(LineReader& r, uint8_t& out, std::string_view what);
bool TakeWord(LineReader& r, uint16_t& out, std::string_view what);

// An effect shape: "active;roomRelative", style, room name, mirror line, offsets x and y,
// strength, and the four corners as "x;y;" pairs on one line.
void WriteFxShapeLines(LineWriter& w, const Rfxshape& shape);
// A missing room-relative field leaves it as it is; the shape's centre is worked out.
bool ReadFxShapeLines(LineReader& r, Rfxshape& shape);

// ";;Roomobject " + instance name, then the object's name, x, y, state, layer, baseline and
// locked.
void WriteRoomObjectLines(LineWriter& w, const Rroomobj& instance);
// The seven lines after the header (the instance name is the caller's).
bool ReadRoomObjectFields(LineReader& r, Rroomobj& instance);

// "//Object " + name, width, height, lighten, then per state 1..10 its 30 frames and speed.
void WriteObjectBlock(LineWriter& w, const Robj& object);
// The lines after the header; `withLighten` is false for files from before the lighten line.
bool ReadObjectBody(LineReader& r, Robj& object, bool withLighten);

// The walkmap line: every cell is blocked without a script first; a line longer than 15000
// characters holds 192 x 96 cells, a shorter one the 96 x 48 of older files (column outer, row
// inner, two characters per cell, "1" setting the flag). A short line leaves the rest blocked.
bool ReadWalkmapLine(LineReader& r, Walkmap& map);

}  // namespace quendrel
