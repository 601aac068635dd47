/*
 * Turns the changeable state of a running game into one text, built in memory and returned as a
 * string. WriteSaveGame reserves room by SizeGuess and hands a buffering Writer to WriteAll, which
 * runs the section functions in the fixed order of the format. They only read the world, and share
 * the Writer's buffer and its note of whether a line has begun. Fields are chained onto a line
 * until End closes it, so a missing End would join two lines. Many lines carry no tag and are
 * known by position alone, so reordering calls changes the format.
 */
#include "engine/saves/savewriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <array>
#include <string_view>

#include "common/text/numbers.h"
#include "engine/saves/savefields.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

// Given outright, so the line ends do not depend on the platform's text mode.
constexpr std::string_view kEnd = "\r\n";
// The walk map of a room whose cells are all blocked: 96 rows of "2".
constexpr char kBlockedMap[] =
    "2222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222"
    "22";

// Writes the lines of the save into a buffer of its own that goes into the text in large
// pieces (a save at capacity has millions of small fields). Each field but the first of a line
// gets a ";" before it.
class Writer {
 public:
  // Holds a reference, so the string must outlive the Writer. What was written is complete in it
  // only after the destructor has flushed the buffer.
  explicit Writer(std::string& out) : out_(out) {}
  ~Writer() { Flush(); }
  // A copy would hold the same unflushed bytes and append them to the same string a second time.
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  Writer& Text(std::string_view text) {
    Next();
    // Plain text goes straight into the buffer; only other text pays for the temporary string that
    // SaveText makes.
    if (IsPlainSaveText(text)) {
      Put(text);
    } else {
      Put(SaveText(text));
    }
    return *this;
  }
  // A text written whole (timer commands, the "yes"/"no" words, tags).
  Writer& Raw(std::string_view text) {
    Next();
    Put(text);
    return *this;
  }
  Writer& Int(long long value) {
    Next();
    PutInt(value);
    return *this;
  }
  // Booleans have two spellings in the format, -1/0 here and yes/no in Yes. Which one a field
  // takes is part of the layout, so they are not interchangeable.
  Writer& Bool(bool value) { return Raw(value ? "-1" : "0"); }
  Writer& Yes(bool value) { return Raw(value ? "yes" : "no"); }
  // Widened before printing so that a colour with its top bit set stays positive: 0xFFFFFFFF is
  // written as 4294967295, not -1.
  Writer& Colour(std::uint32_t value) { return Int(static_cast<long long>(value)); }
  Writer& Real(double value) {
    Next();
    std::string text;
    AppendReal(text, value);
    Put(text);
    return *this;
  }
  Writer& Rgb(const RgbInt& c) { return Int(c.r).Int(c.g).Int(c.b); }
  Writer& Rgb(const RgbByte& c) { return Int(c.r).Int(c.g).Int(c.b); }
  void End() {
    Put(kEnd);
    // The next field opens a new line and so gets no ";" before it.
    first_ = true;
  }
  // A value followed by ";", as the queue and row-flag lines hold them.
  Writer& Item(long long value) {
    // Bypasses Next, so the separator follows each value and the line also ends with one: 3, 0, 5
    // gives "3;0;5;".
    PutInt(value);
    Put(';');
    return *this;
  }
  // Text of a line that is not a field (the walk-map rows).
  void Put(std::string_view text) {
    // used_ never exceeds kSize, so the unsigned subtraction cannot wrap. With 65530 bytes used, a
    // text of 6 still fits, while one of 7 flushes first.
    if (text.size() > kSize - used_) {
      Flush();
      // A text larger than the whole buffer goes directly to the output. The flush just before
      // keeps it behind everything written earlier.
      if (text.size() > kSize) {
        out_.append(text);
        return;
      }
    }
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void Put(char c) {
    if (used_ == kSize) Flush();
    buffer_[used_++] = c;
  }

 private:
  static constexpr std::size_t kSize = 64 * 1024;

  void Next() {
    if (!first_) Put(';');
    first_ = false;
  }
  void PutInt(long long value) {
    // The longest long long, -9223372036854775808, takes 20 characters, so the conversion always
    // fits and its error code need not be checked.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    Put(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
  }
  void Flush() {
    out_.append(buffer_.data(), used_);
    used_ = 0;
  }

  std::string& out_;
  std::array<char, kSize> buffer_;
  std::size_t used_ = 0;
  bool first_ = true;
};

// Names and counts are matched by index, and a name beyond the end of the counts is written with
// count 1. With plain names key and coin and the single count 3, the lines are "key;3", "coin;1"
// and "next". An empty inventory is just "next", which keeps the following inventories in their
// places.
void WriteInventory(Writer& w, const StringList& names, const IntList& counts) {
  for (std::size_t k = 0; k < names.size(); ++k) {
    w.Text(names[k]).Int(k < counts.size() ? counts[k] : 1).End();
  }
  w.Raw("next").End();
}

// The focus nobody has is the word none in double quotes, written as it stands (it reads back
// as none, which the reader takes for it).
void WriteFocus(Writer& w, const std::string& focus) {
  if (focus == kNoFocus) {
    w.Raw(focus).End();
  } else {
    w.Text(focus).End();
  }
}

// These lines have no tags, so each is known only by its place. The two lists of varying length,
// timers and inventories, therefore need their closing "end".
void WriteHead(Writer& w, const World& world) {
  const ViewState& view = world.view;
  WriteFocus(w, view.FocusCharacter);
  WriteFocus(w, view.PreviousFocus);
  w.Int(view.CurrentRoom).Int(world.sound.MusicVolumeTarget).Int(view.CurrentInventory).End();
  w.Int(world.speech.NarratorFont).End();
  w.Int(view.FadeStyle).End();
  w.Bool(world.speech.TextOn).End();
  w.Int(world.speech.TextSpeed).End();
  w.Colour(world.game.OfftextColor).End();
  w.Bool(world.game.TaskbarOn).End();
  w.Bool(world.game.ActionTextShown).End();
  for (int i = 1; i <= world.ScriptTimers.HighestSlot(); ++i) {
    const ScriptTimer& timer = world.ScriptTimers[i];
    // Timers that are not running are left out and slot numbers are not written. Slots 1, 2 and 3
    // with 40, 0 and 5 steps give two pairs of lines, for slots 1 and 3, with no trace of the gap.
    if (timer.steps <= 0) continue;
    w.Raw(timer.command).End();
    w.Int(timer.steps).End();
  }
  w.Raw("end").End();
  w.Bool(world.TextMode.active).End();
  w.Int(world.TextMode.level).End();
  w.Text(world.TextMode.scene).End();
  for (int n = 1; n <= kInventoriesPerOwner; ++n) {
    WriteInventory(w, world.Inventories[n].names, world.Inventories[n].counts);
  }
  w.Raw("end").End();
}

// Flags are stored by script slot but saved under the script's name, so the text does not depend
// on slot numbers.
void WriteRowFlags(Writer& w, const World& world) {
  for (int s = 1; s <= world.Cutscenes.HighestSlot(); ++s) {
    const Rcutscene& script = world.Cutscenes[s];
    if (script.name.empty()) continue;
    w.Raw("t").Text(script.name).End();
    for (int level = 1; level <= kSceneLevels; ++level) {
      bool unset = true;
      // A level counts as unset only if every row holds -1; the search stops at the first other
      // value. One set row makes the whole level be written, its -1 rows included.
      for (int row = 1; row <= kSceneRows && unset; ++row) {
        unset = world.TextMode.flags.Get(s, level, row) == -1;
      }
      if (unset) {
        w.Raw("2").End();
        continue;
      }
      for (int row = 1; row <= kSceneRows; ++row) w.Item(world.TextMode.flags.Get(s, level, row));
      w.End();
    }
  }
}

void WriteValues(Writer& w, const World& world) {
  for (int i = 1; i <= world.GameBools.HighestSlot(); ++i) {
    const RGamebool& flag = world.GameBools[i];
    if (!flag.name.empty()) w.Raw("b").Text(flag.name).Bool(flag.value).End();
  }
  for (int i = 1; i <= world.GameVars.HighestSlot(); ++i) {
    const Rgameint& v = world.GameVars[i];
    if (v.name.empty()) continue;
    // The number, text and real are all written whichever kind the variable is, so the line has
    // the same number of fields for both.
    w.Raw("i").Text(v.name).Int(v.value).Yes(v.isString).Text(v.text).Real(v.real).End();
  }
  for (int i = 1; i <= world.FunctionSlots.HighestSlot(); ++i) {
    const Rfunction& slot = world.FunctionSlots[i];
    if (!slot.name.empty()) w.Raw("u").Text(slot.name).Int(slot.count).End();
  }
  // Text slots have no name to be found by, so the slot number is written and unused slots are not
  // skipped.
  for (int n = 1; n <= 1000; ++n) {
    const RTextline& t = world.TextLines[n];
    // These three statements build a single line, which ends only at the End below. Positions are
    // rounded to whole numbers, while the move speed stays real.
    w.Raw("z").Int(n).Yes(t.active).Text(t.source).Text(t.shown);
    w.Int(common::Round(t.x)).Int(common::Round(t.y)).Int(t.font).Colour(t.color).Int(t.layer);
    w.Text(t.room).Int(t.targetX).Int(t.targetY).Yes(t.hiding).Int(t.align).Real(t.moveSpeed);
    w.End();
  }
  for (int i = 1; i <= world.Items.HighestSlot(); ++i) {
    const RItem& item = world.Items[i];
    if (!item.name.empty()) w.Raw("m").Text(item.name).Int(item.state).End();
  }
}

// Cells are stored by column but written by row, with no separator between rows. A fully blocked
// row shrinks to one "2"; any other takes kWidth digits, 1 for blocked and 0 for free. The first
// character of a row thus tells its length: "2" ends it at once, 0 or 1 starts a full row.
void WriteWalkmap(Writer& out, const Walkmap& map) {
  if (map.Column(1) == nullptr) {  // never written: every cell blocked
    out.Put(std::string_view(kBlockedMap, Walkmap::kHeight));
    out.End();
    return;
  }
  // The column pointers are fetched once, before the row loop, instead of once for every cell.
  // Column counts from 1, the array and the cells within a column from 0.
  std::array<const WalkmapCell*, Walkmap::kWidth> columns{};
  for (int x = 1; x <= Walkmap::kWidth; ++x)
    columns[static_cast<std::size_t>(x - 1)] = map.Column(x);
  char row[Walkmap::kWidth];
  for (int y = 0; y < Walkmap::kHeight; ++y) {
    bool blocked = true;
    for (int x = 0; x < Walkmap::kWidth; ++x) {
      const bool cell = columns[static_cast<std::size_t>(x)][y].blocked != 0;
      row[x] = cell ? '1' : '0';
      blocked = blocked && cell;
    }
    if (blocked) {
      out.Put('2');
    } else {
      out.Put(std::string_view(row, sizeof row));
    }
  }
  out.End();
}

// About the size of the save, so that the text grows once.
std::size_t SizeGuess(const World& world) {
  // Only a reservation: too low a guess costs further growth of the string, too high a one memory,
  // and the text is the same. Ten named rooms with unwritten maps and 20 object slots each add 10
  // * (128 + 96 + 2240) = 24640 bytes.
  std::size_t size = 64 * 1024;
  for (int r = 1; r <= world.Rooms.HighestSlot(); ++r) {
    const Rroom& room = world.Rooms[r];
    if (room.name.empty()) continue;
    size += 128 + (room.walkmap.Column(1) != nullptr ? Walkmap::kWidth * Walkmap::kHeight : 96);
    // The clamp to 0 comes before the multiplication because a negative slot number cast to size_t
    // would become a huge size.
    size += static_cast<std::size_t>(std::max(0, room.objects.HighestSlot())) * 112;
  }
  size += static_cast<std::size_t>(std::max(0, world.Cutscenes.HighestSlot())) * 40;
  size += static_cast<std::size_t>(std::max(0, world.GameVars.HighestSlot())) * 64;
  size += static_cast<std::size_t>(std::max(0, world.RoomChars.HighestSlot())) * 256;
  return size;
}

void WriteRooms(Writer& w, const World& world) {
  for (int r = 1; r <= world.Rooms.HighestSlot(); ++r) {
    const Rroom& room = world.Rooms[r];
    if (room.name.empty()) continue;
    w.Raw("r").Text(room.name).Int(room.scrollX).Int(room.scrollY);
    w.Int(room.targetScrollX).Int(room.targetScrollY).Rgb(room.lightTarget).Rgb(room.light).End();
    WriteWalkmap(w, room.walkmap);
  }
  // Objects get a second pass, so every room line comes before the first object line. Each object
  // line repeats its room's name, as its position no longer shows which room it belongs to.
  for (int r = 1; r <= world.Rooms.HighestSlot(); ++r) {
    const Rroom& room = world.Rooms[r];
    if (room.name.empty()) continue;
    for (int k = 1; k <= room.objects.HighestSlot(); ++k) {
      const Rroomobj& o = room.objects[k];
      if (o.name.empty()) continue;
      w.Raw("o").Text(room.name).Text(o.name).Int(o.state).Int(o.pendingState);
      w.Int(o.targetX).Int(o.targetY).Int(common::Round(o.x)).Int(common::Round(o.y));
      w.Rgb(o.tint).Rgb(o.tintTarget).Real(o.speed).End();
      for (int q = 1; q <= 10; ++q) w.Item(o.nextStates[q]);
      w.End();
    }
  }
}

void WriteGroupsAndCharacters(Writer& w, const World& world) {
  for (int n = 1; n <= 25; ++n) {
    const RGroup& group = world.Groups[n];
    if (group.name.empty()) continue;
    w.Raw("g").Int(n).Text(group.name);
    // Empty member places are written too, so every group line has the same number of fields.
    for (int m = 1; m <= kGroupMembers; ++m) w.Text(group.members[m]);
    w.End();
  }
  for (int i = 1; i <= world.RoomChars.HighestSlot(); ++i) {
    const Rroomchar& c = world.RoomChars[i];
    if (c.name.empty()) continue;
    w.Raw("c").Text(c.name).Text(c.room).Real(c.x).Real(c.y).Int(c.walkTargetX);
    w.Int(c.walkTargetY).Int(c.pendingDirection).Int(c.direction).Int(c.animation);
    w.Rgb(c.tint).Rgb(c.tintTarget).Int(c.font).Int(c.zoomTarget).Text(c.walkSound).End();
    for (int q = 1; q <= 10; ++q) w.Item(c.nextAnims[q]);
    w.End();
    // Of the first-entry positions only that of inventory 1 is saved.
    w.Int(c.invFirst[1]).End();
    for (int n = 1; n <= kInventoriesPerOwner; ++n) {
      WriteInventory(w, c.inventories[n], c.counts[n]);
    }
    w.Raw("end").End();
  }
}

// After the tag come 13 lines of one value each, told apart only by their order.
void WriteEmitter(Writer& w, const World& world) {
  const ParticleEmitter& p = world.ParticleSettings;
  w.Raw("x").End();
  w.Bool(p.active).End();
  w.Int(p.rate).End();
  w.Int(p.speed).End();
  w.Int(p.direction).End();
  w.Int(p.variance).End();
  w.Int(p.object).End();
  w.Int(p.states).End();
  w.Int(p.spin).End();
  w.Int(p.counter).End();
  w.Real(p.windTargetX).End();
  w.Real(p.windTargetY).End();
  w.Real(p.windX).End();
  w.Real(p.windY).End();
}

// Three tagged sections, each with a fixed number of lines. Every effect is written whether it is
// on or off, so switched-off effects keep their settings and later lines keep their places.
void WriteEffects(Writer& w, const World& world) {
  const ScreenEffects& e = world.ScreenEffects;
  w.Raw("f").End();
  w.Bool(e.postProcessing).End();
  w.Bool(e.fog).Colour(e.fogTarget).Colour(e.fogColour).Bool(e.fogFade).End();
  w.Bool(e.noise).Colour(e.noiseTarget).Colour(e.noiseCurrent).Bool(e.noiseFade);
  w.Int(e.noiseFrame).End();
  w.Bool(e.colourNoise).Colour(e.colourNoiseTarget).Colour(e.colourNoiseCurrent);
  w.Bool(e.colourNoiseFade).Int(e.colourNoiseFrame).End();
  w.Bool(e.scanlines).Colour(e.scanlinesStrength).End();
  w.Bool(e.monitor).Colour(e.monitorStrength).Int(e.monitorOffset).Int(e.monitorFrame).End();
  w.Bool(e.super8).Int(e.super8Flicker).End();
  w.Bool(e.slowMotion).Int(e.slowMotionTarget).Int(e.slowMotionLevel).Bool(e.slowMotionFade);
  // The current timer speed lives in the step state, not among the effects, but is saved on the
  // slow-motion line. The canvas antialias setting joins the pixelate line in the same way.
  w.Real(e.lastTimerSpeed).Real(world.step.TimerSpeed).End();
  w.Bool(e.flip).Bool(e.mirror).End();
  w.Bool(e.pixelate).Int(e.pixelateLevel).Bool(world.targets.CanvasAntialias).End();
  w.Bool(e.bloom).Colour(e.bloomStrength).Int(e.bloomKind).Bool(e.bloomFade);
  w.Bool(e.bloomRising).Real(e.bloomLevel).End();
  w.Bool(e.heat).Bool(e.heatFlatBand).End();
  w.Bool(e.motionBlur).Colour(e.motionAlpha).End();
  w.Bool(e.drugged).Int(e.druggedStrength).End();
  w.Bool(e.underwater).End();

  w.Raw("1").End();
  w.Bool(e.classicDark).End();
  w.Bool(e.zoom).Int(e.zoomX).Int(e.zoomY).Int(e.zoomTarget).Int(e.zoomPercent).End();

  w.Raw("2").End();
  for (int n = 1; n <= kLightningBolts; ++n) {
    const LightningBolt& b = world.LightningBolts[n];
    w.Bool(b.active).Real(b.x1).Real(b.y1).Real(b.x2).Real(b.y2).Int(b.interval);
    w.Int(b.spread).Int(b.count).Colour(b.colour).End();
  }
}

// The head must come first, since its untagged lines are found by counting from the start of the
// text.
void WriteAll(Writer& w, const World& world) {
  WriteHead(w, world);
  WriteRowFlags(w, world);
  WriteValues(w, world);
  WriteRooms(w, world);
  WriteGroupsAndCharacters(w, world);
  WriteEmitter(w, world);
  WriteEffects(w, world);
  w.Raw("l").Int(world.script.LanguageIndex).End();
  w.Raw("d").Real(world.view.RunningFactor).End();
}

}  // namespace

std::string WriteSaveGame(const World& world) {
  std::string out;
  out.reserve(SizeGuess(world));
  {
    // The inner block destroys the Writer, and so flushes its last bytes into the string, before
    // the return. Without it the flush would run only after the return value was formed, and the
    // tail of the save could be lost.
    Writer w(out);
    WriteAll(w, world);
  }
  return out;
}

}  // namespace quenplay
