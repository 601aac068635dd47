/*
 * Builds the whole entity file in memory through one LineWriter, with one function per kind of
 * block. Most blocks are told apart by a "//" line, and inside a block a value is known only by
 * its position, so a line added, dropped or moved here needs the same change in the reader. The
 * order of the kinds matters too: characters go before placed characters and objects before rooms,
 * since the reader drops a reference to something it has not read yet.
 */
#include "editor/files/entitywriter.h"

#include "common/text/fields.h"
#include "common/text/numbers.h"
#include "editor/files/entitylines.h"
#include "editor/files/projectheader.h"
#include "editor/files/textlines.h"

namespace quendrel {

namespace {

using common::IntToStr;

// The cursor set gets no opening line. Each state is its frame lines in order, then four numbers.
void WriteCursors(LineWriter& w, const Rmouse& m) {
  for (int s = 1; s <= Rmouse::States; ++s) {
    for (int f = 1; f <= Rmouse::FramesPerState; ++f) w.Line(m.frames[s][f]);
    w.Int(m.command[s]);
    w.Int(m.speed[s]);
    w.Int(m.clickPoint[s].x);
    w.Int(m.clickPoint[s].y);
  }
}

void WriteItem(LineWriter& w, const RItem& item) {
  w.Line("//Item " + item.name);
  for (int s = 1; s <= RItem::States; ++s) {
    for (int f = 1; f <= RItem::FramesPerState; ++f) {
      const ItemFrame& fr = item.frames(s, f);
      // An unused frame still takes a line, because the frame number is not written and the reader
      // can only count lines.
      if (fr.image.empty() && fr.script.empty()) {
        w.Line(";");
        continue;
      }
      // The first ";" parts image from script, so semicolons inside the script are escaped to keep
      // them from looking like separators.
      w.Line(fr.image + ";" + common::EscapeSemicolons(fr.script));
    }
    w.Int(item.speed[s]);
  }
}

void WriteCharacter(LineWriter& w, const Rcharacter& c) {
  w.Line("//Character " + c.name);
  w.Int(c.textColor);
  w.Int(c.walkSpeed);
  w.Bool(c.noZoom);
  w.Bool(c.realLeft);
  w.Bool(c.memResident);
  w.Bool(c.ghost);
  w.Line(c.walkSound);
  std::string extras;
  // Every name is followed by ";", even an empty one, so the names "wave" and "" give "wave;;" and
  // later names keep their position.
  for (int k = 1; k <= Rcharacter::ExtraActions; ++k) extras += c.extraNames[k] + ";";
  w.Line(extras);
  w.Int(c.font);
  w.Int(c.startZoom);
  for (int a = 1; a <= Rcharacter::Actions; ++a) {
    w.Int(c.width[a]);
    w.Int(c.height[a]);
    w.Int(c.footpoint[a].x);
    w.Int(c.footpoint[a].y);
    WriteFrameLines(w, c.frames, a);
    w.Int(c.speed[a]);
  }
}

void WriteRoomChar(LineWriter& w, const Rroomchar& rc) {
  w.Line("//Rcharacter " + rc.name);
  w.Line(rc.charName);
  w.Line(rc.room);
  w.Int(rc.x);
  w.Int(rc.y);
  w.Int(rc.direction);
  w.Bool(rc.movable);
  w.Bool(rc.locked);
}

void WriteRoom(LineWriter& w, const Rroom& room) {
  w.Line("//Room " + room.name);
  // The order in this list is the order of the lines in the file.
  for (int32_t v : {room.width, room.height, room.scrollX, room.scrollY, room.depthLine1, room.depthLine2,
                    room.zoomFactor})
    w.Int(v);
  w.Line(room.background);
  w.Line(room.parallax);
  w.Bool(room.doubleWalkmap);
  for (int k = 1; k <= Rroom::FxShapes; ++k) WriteFxShapeLines(w, room.fxShapes[k]);
  w.Bool(room.invField);
  w.Line(IntToStr(room.invX) + ";" + IntToStr(room.invY) + ";" + IntToStr(room.invCols) + ";" +
         IntToStr(room.invRows) + ";" + common::FloatToStr(room.invSpacingX) + ";" +
         common::FloatToStr(room.invSpacingY));
  w.Line(WalkmapLine(room.walkmap));
  room.objects.ForEachUsed([&w](int, const Rroomobj& o) { WriteRoomObjectLines(w, o); });
}

}  // namespace

std::string WalkmapLine(const Walkmap& walkmap) {
  // All cells start as free and without script. Cell (x, y) owns the characters at ((x - 1) * 96 +
  // y - 1) * 2 and the one after it, so cell (2, 1) has 192 and 193.
  std::string line(static_cast<size_t>(kWalkmapFileColumns) * kWalkmapFileRows * 2, '0');
  if (!walkmap.DenseBlocked()) {
    // Every cell holds the same value.
    if (walkmap.blocked(1, 1) != 0)
      for (size_t i = 0; i < line.size(); i += 2) line[i] = '1';
  } else {
    // The index simply advances by two, which fits the cell positions only while x is the outer
    // loop and y the inner one.
    size_t i = 0;
    for (int x = 1; x <= kWalkmapFileColumns; ++x)
      for (int y = 1; y <= kWalkmapFileRows; ++y, i += 2)
        if (walkmap.blocked(x, y) != 0) line[i] = '1';
  }
  // Rows past 96 are left out, as their index would fall into the next column: (1, 97) would give
  // 193, the script mark of (2, 1).
  walkmap.ForEachScript([&line](int x, int y, const Lines&) {
    if (y <= kWalkmapFileRows) line[(static_cast<size_t>(x - 1) * kWalkmapFileRows + static_cast<size_t>(y - 1)) * 2 + 1] = '1';
  });
  return line;
}

std::string WriteEntityFile(const Project& p) {
  LineWriter w;
  // Roughly what the file takes: a room is mostly its walkmap line, an unused frame 12 bytes.
  w.Reserve(static_cast<size_t>(p.Rooms.UsedCount()) * 38000 + static_cast<size_t>(p.Objects.UsedCount()) * 4000 +
            static_cast<size_t>(p.Characters.UsedCount()) * 14000 + static_cast<size_t>(p.Items.UsedCount()) * 600 +
            65536);
  w.Line(kProjectFileHeader);
  w.Line("");
  WriteCursors(w, p.MouseCursors);
  // Unused slots leave no trace and item blocks carry no slot number, so items in slots 1 and 3
  // are read back into slots 1 and 2.
  p.Items.ForEachUsed([&w](int, const RItem& item) { WriteItem(w, item); });
  p.Objects.ForEachUsed([&w](int, const Robj& obj) { WriteObjectBlock(w, obj); });
  p.Characters.ForEachUsed([&w](int, const Rcharacter& c) { WriteCharacter(w, c); });
  p.RoomChars.ForEachUsed([&w](int, const Rroomchar& rc) { WriteRoomChar(w, rc); });
  p.Rooms.ForEachUsed([&w](int, const Rroom& room) { WriteRoom(w, room); });
  return w.Take();
}

}  // namespace quendrel
