/*
 * Writes and reads the groups of lines that several file kinds have in common, in pairs that must
 * agree on the order of lines. The readers chain their steps so that the first bad line ends them
 * with false; what was read up to there stays in the record, which the caller should then not use.
 * Numbers for narrow fields go through TakeByte and TakeWord.
 */
#include "editor/files/entitylines.h"

#include "editor/files/entitywriter.h"
#include "editor/files/fxshapecenter.h"

namespace quendrel {

using common::GetField;
using common::IntToStr;

// Keeps the low 8 bits: 300 becomes 44 and -1 becomes 255. A line that is no number leaves the
// target as it was.
bool TakeByte(LineReader& r, uint8_t& out, std::string_view what) {
  int32_t v = 0;
  if (!r.TakeInt(v, what)) return false;
  out = static_cast<uint8_t>(v);
  return true;
}

// The same with 16 bits: 70000 becomes 4464.
bool TakeWord(LineReader& r, uint16_t& out, std::string_view what) {
  int32_t v = 0;
  if (!r.TakeInt(v, what)) return false;
  out = static_cast<uint16_t>(v);
  return true;
}

void WriteFxShapeLines(LineWriter& w, const Rfxshape& s) {
  w.Line(common::BoolToStr(s.active) + ";" + common::BoolToStr(s.roomRelative));
  w.Int(s.style);
  w.Line(s.roomName);
  w.Int(s.mirrorLine);
  w.Int(s.offsetX);
  w.Int(s.offsetY);
  w.Int(s.strength);
  std::string corners;
  // With a ";" after each number, corner k sits in fields 2k - 1 and 2k, so corner 3 is read from
  // fields 5 and 6.
  for (int k = 1; k <= Rfxshape::Corners; ++k) corners += IntToStr(s.corners[k].x) + ";" + IntToStr(s.corners[k].y) + ";";
  w.Line(corners);
}

bool ReadFxShapeLines(LineReader& r, Rfxshape& s) {
  std::string_view flags, corners;
  if (!r.Take(flags, "effect shape switches") || !r.ToBool(GetField(flags, 1), s.active, "effect shape active"))
    return false;
  std::string relative = GetField(flags, 2);
  if (!relative.empty() && !r.ToBool(relative, s.roomRelative, "effect shape room relative")) return false;
  if (!r.TakeInt(s.style, "effect shape style") || !r.Take(s.roomName, "effect shape room") ||
      !r.TakeInt(s.mirrorLine, "effect shape mirror line") || !r.TakeInt(s.offsetX, "effect shape offset x") ||
      !r.TakeInt(s.offsetY, "effect shape offset y") || !r.TakeInt(s.strength, "effect shape strength") ||
      !r.Take(corners, "effect shape corners"))
    return false;
  for (int k = 1; k <= Rfxshape::Corners; ++k)
    if (!r.ToInt(GetField(corners, 2 * k - 1), s.corners[k].x, "effect shape corner x") ||
        !r.ToInt(GetField(corners, 2 * k), s.corners[k].y, "effect shape corner y"))
      return false;
  // The centre is not in the file, so it has to be worked out again once the corners are known.
  calcziehpunkt(s);
  return true;
}

void WriteRoomObjectLines(LineWriter& w, const Rroomobj& o) {
  w.Line(";;Roomobject " + o.name);
  w.Line(o.objName);
  w.Int(o.x);
  w.Int(o.y);
  w.Int(o.state);
  w.Int(o.layer);
  w.Int(o.baseline);
  w.Bool(o.locked);
}

bool ReadRoomObjectFields(LineReader& r, Rroomobj& o) {
  // The order of the && chain is the order of the lines in the file.
  return r.Take(o.objName, "room object's object") && r.TakeInt(o.x, "room object x") &&
         r.TakeInt(o.y, "room object y") && TakeByte(r, o.state, "room object state") &&
         TakeByte(r, o.layer, "room object layer") && r.TakeInt(o.baseline, "room object baseline") &&
         r.TakeBool(o.locked, "room object locked");
}

void WriteObjectBlock(LineWriter& w, const Robj& obj) {
  w.Line("//Object " + obj.name);
  w.Int(obj.width);
  w.Int(obj.height);
  w.Bool(obj.lighten);
  for (int s = 1; s <= Robj::States; ++s) {
    WriteFrameLines(w, obj.frames, s);
    w.Int(obj.speed[s]);
  }
}

bool ReadObjectBody(LineReader& r, Robj& obj, bool withLighten) {
  if (!TakeWord(r, obj.width, "object width") || !TakeWord(r, obj.height, "object height")) return false;
  if (withLighten && !r.TakeBool(obj.lighten, "object lighten")) return false;
  for (int s = 1; s <= Robj::States; ++s)
    if (!ReadFrameLines(r, obj.frames, s, "object frame") || !TakeByte(r, obj.speed[s], "object speed")) return false;
  return true;
}

bool ReadWalkmapLine(LineReader& r, Walkmap& map) {
  std::string_view line;
  if (!r.Take(line, "walkmap line")) return false;
  // Everything starts out blocked, so cells that the line does not reach, such as columns 97 to
  // 192 of an old map, stay blocked.
  map.Fill(1);
  // Lines of older files hold 96 columns of 48 rows, in the same order.
  const bool old = line.size() < 15001;
  const int columns = old ? 96 : kWalkmapFileColumns;
  const int rows = old ? 48 : kWalkmapFileRows;
  size_t i = 0;
  // Cell (x, y) starts at offset 2 * ((x - 1) * rows + y - 1): with 96 rows, cell (2, 1) is at
  // 192.
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y <= rows; ++y, i += 2) {
      if (i >= line.size()) return true;
      if (line[i] != '1') map.SetBlocked(x, y, 0);
      // The length is checked again because a line of odd length ends in the middle of a cell.
      if (i + 1 < line.size() && line[i + 1] == '1') map.SetHasScript(x, y, 1);
    }
  return true;
}

}  // namespace quendrel
