/*
 * Turns one room into the two texts of its exchange file and the list of its image paths, and
 * reads the texts back. The data writer and reader walk the same, mostly unlabelled sequence of
 * lines, so a change of order on one side needs the same change on the other. Reading fills a
 * separate room record and touches no project. The data must be read before the scripts, because
 * object scripts find their instances by the names that the data brought in.
 */
#include "editor/exchange/roomexchange.h"

#include <cstdio>

#include "common/text/lowercase.h"
#include "editor/exchange/entityarchive.h"
#include "editor/files/entitylines.h"
#include "editor/files/entityreader.h"
#include "editor/files/entitywriter.h"
#include "editor/files/scriptfile.h"

namespace quendrel {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Pads to a fixed width, 7 to "007", because the walkmap header runs x, y and the room name
// together with nothing between them.
std::string ThreeDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", v);
  return buf;
}

}  // namespace

std::vector<const Robj*> UsedObjects(const Project& p, const Rroom& room) {
  std::vector<std::string> names;
  room.objects.ForEachUsed([&](int, const Rroomobj& o) {
    // The return leaves just the callback for this instance; the walk over the others goes on.
    for (const std::string& n : names)
      if (common::SameText(n, o.objName)) return;
    names.push_back(o.objName);
  });
  std::vector<const Robj*> objects;
  // FindExact gives 0 for no match, as slots count from 1. The pointers lead into the project's
  // own table, so use them before it changes.
  for (const std::string& n : names)
    if (const int slot = p.Objects.FindExact(n)) objects.push_back(&p.Objects[slot]);
  return objects;
}

std::string WriteRoomData(const Project& p, const Rroom& room) {
  LineWriter w;
  w.Line("//Room " + room.name);
  for (int32_t v : {room.width, room.height, room.scrollX, room.scrollY, room.depthLine1, room.depthLine2,
                    room.zoomFactor})
    w.Int(v);
  w.Line(room.background);
  w.Line(room.parallax);
  // The reader cuts the boolean off at offset 8, the length of this word.
  w.Line("doppelwm" + common::BoolToStr(room.doubleWalkmap));
  w.Line("fxshape");
  for (int k = 1; k <= Rroom::FxShapes; ++k) WriteFxShapeLines(w, room.fxShapes[k]);
  w.Bool(room.invField);
  w.Line(common::IntToStr(room.invX) + ";" + common::IntToStr(room.invY) + ";" + common::IntToStr(room.invCols) + ";" +
         common::IntToStr(room.invRows) + ";" + common::FloatToStr(room.invSpacingX) + ";" +
         common::FloatToStr(room.invSpacingY));
  w.Line(WalkmapLine(room.walkmap));
  room.objects.ForEachUsed([&w](int, const Rroomobj& o) { WriteRoomObjectLines(w, o); });
  // Has to come last: once the instances end, the reader takes what is left as object blocks.
  for (const Robj* obj : UsedObjects(p, room)) WriteObjectBlock(w, *obj);
  return w.Take();
}

std::string WriteRoomScripts(const Rroom& room) {
  LineWriter w;
  auto block = [&w](const std::string& header, const Lines& script) {
    w.Line(header);
    for (const std::string& line : script) w.Line(line);
  };
  block("//Room " + room.name, room.script);
  room.objects.ForEachUsed([&](int, const Rroomobj& o) { block("//Object " + o.name + ";" + room.name, o.script); });
  room.walkmap.ForEachScript([&](int x, int y, const Lines& script) {
    // Cell 12, 34 gives "//Walkmap #012034" and then the room name. Rows past the file's last one
    // are not written, and the reader has the same limit.
    if (y <= kWalkmapFileRows) block("//Walkmap #" + ThreeDigits(x) + ThreeDigits(y) + room.name, script);
  });
  return w.Take();
}

std::vector<std::string> RoomImagePaths(const Project& p, const Rroom& room) {
  std::vector<std::string> paths;
  AddImagePath(p, room.background, paths);
  AddImagePath(p, room.parallax, paths);
  for (const Robj* obj : UsedObjects(p, room)) {
    if (!obj->frames.Allocated()) continue;
    for (int s = 1; s <= Robj::States; ++s)
      for (int f = 1; f <= Robj::FramesPerState; ++f) {
        AddImagePath(p, obj->frames(s, f).image1, paths);
        AddImagePath(p, obj->frames(s, f).image2, paths);
      }
  }
  return paths;
}

bool ReadRoomData(std::string_view bytes, ExchangedRoom& out, ReadReport& report) {
  // Starts from a fresh record, so nothing of an earlier read shows through; after a false return
  // it may be partly filled.
  out = ExchangedRoom{};
  Rroom& room = out.room;
  for (int k = 1; k <= Rroom::FxShapes; ++k) room.fxShapes[k] = DefaultFxShape(k);
  LineReader r(bytes, "room.dat", report);
  std::string_view line;
  if (!r.Take(line, "the room line")) return false;
  for (int32_t* v : {&room.width, &room.height, &room.scrollX, &room.scrollY, &room.depthLine1, &room.depthLine2,
                     &room.zoomFactor})
    if (!r.TakeInt(*v, "room size, scroll position, depth line or zoom factor")) return false;
  if (!r.Take(room.background, "room background") || !r.Take(room.parallax, "room parallax")) return false;
  if (StartsWith(r.Peek(), "doppelwm")) {
    r.Take(line, "double walkmap");
    if (!r.ToBool(line.substr(8), room.doubleWalkmap, "room double walkmap")) return false;
  }
  if (r.Peek() == "fxshape") {
    r.Skip();
    for (int k = 1; k <= Rroom::FxShapes; ++k)
      if (!ReadFxShapeLines(r, room.fxShapes[k])) return false;
  }
  std::string_view inv;
  if (!r.TakeBool(room.invField, "room inventory field") || !r.Take(inv, "room inventory field place") ||
      !r.ToInt(common::GetField(inv, 1), room.invX, "inventory x") ||
      !r.ToInt(common::GetField(inv, 2), room.invY, "inventory y") ||
      !r.ToInt(common::GetField(inv, 3), room.invCols, "inventory columns") ||
      !r.ToInt(common::GetField(inv, 4), room.invRows, "inventory rows"))
    return false;
  double* spacing[] = {&room.invSpacingX, &room.invSpacingY};
  for (int k = 0; k < 2; ++k) {
    const std::string text = common::GetField(inv, 5 + k);
    *spacing[k] = 1.0;
    // Fields 5 and 6: "10;20;4;2;;1.5" gives the spacings 1.0 and 1.5.
    if (!text.empty() && !r.ToReal(text, *spacing[k], "inventory spacing")) return false;
  }
  if (!ReadWalkmapLine(r, room.walkmap)) return false;

  int slot = 0;
  while (!r.AtEnd() && StartsWith(r.Peek(), ";;Roomobject")) {
    std::string_view header;
    r.Take(header, "room object");
    Rroomobj o;
    // The marker and its space take 13 characters, so the name starts at column 14.
    o.name = Column(header, 14);
    // Read before the slot check, so that an instance left out still uses up its seven lines and
    // the next header is in place.
    if (!ReadRoomObjectFields(r, o)) return false;
    if (slot == Rroom::ObjectSlots) {
      r.Note("room.dat: more than 200 objects in the room; \"" + o.name + "\" left out");
      continue;
    }
    *room.objects.Edit(++slot) = std::move(o);
  }
  while (!r.AtEnd()) {
    std::string_view header;
    r.Take(header, "an object block");
    if (header.empty()) continue;
    // Blank lines may stand between blocks, but other text here ends the read with an error.
    if (!StartsWith(header, "//Object")) return r.Fail("an object block expected");
    Robj obj;
    obj.name = Column(header, 10);
    if (!ReadObjectBody(r, obj, true)) return false;
    out.objects.push_back(std::move(obj));
  }
  return true;
}

void ReadRoomScripts(std::string_view bytes, Rroom& room, ReadReport& report) {
  LineReader r(bytes, "script.dat", report);
  Lines* target = nullptr;
  bool inBlock = false;  // the lines after a header belong to it, also when it was left out
  bool noted = false;
  while (!r.AtEnd()) {
    const std::string_view line = r.Peek();
    const int number = r.LineNumber();
    if (StartsWith(line, "//")) {
      // A line with "//" that does not parse as a header falls through and is kept as a line of
      // the current script.
      if (std::optional<ScriptHeader> h = ParseScriptHeader(line)) {
        r.Skip();
        // Without this the lines of a block left out would join the script before it.
        target = nullptr;
        inBlock = true;
        switch (h->kind) {
          case ScriptBlockKind::Room: target = &room.script; break;
          case ScriptBlockKind::Object:
            if (const int slot = room.objects.FindExact(h->name)) target = &room.objects.Edit(slot)->script;
            break;
          case ScriptBlockKind::Walkmap:
            if (h->y <= kWalkmapFileRows) target = room.walkmap.EditScript(h->x, h->y);
            break;
          default: break;
        }
        if (target) {
          // If a header comes twice for one target, the later block replaces the earlier.
          target->clear();
        } else {
          r.Note("script.dat, line " + std::to_string(number) + ": \"" + h->name +
                 "\" is nothing of this room; its script is left out");
        }
        // The header is already skipped; going on to the Skip below would lose the first script
        // line.
        continue;
      }
    }
    if (target) {
      target->emplace_back(line);
    } else if (!inBlock && !noted && !line.empty()) {
      r.Note("script.dat, line " + std::to_string(number) + ": outside any script; passed over");
      noted = true;
    }
    r.Skip();
  }
}

}  // namespace quendrel
