/*
 * Turns the bytes of a save into a SaveGameData without changing the world, then judges whether
 * the save fits the game. ReadHead takes the opening lines in their fixed order; ReadSections then
 * picks a reader by the first field of each line, and that reader may take further lines. They
 * share one LineCursor, which holds the position and the first failure, so the order of the read
 * calls is the file format itself. Names are turned into slots by NameFinders. Walk maps stay
 * views into the bytes, which must therefore outlive the result.
 */
#include "engine/saves/savereader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "common/text/numbers.h"
#include "engine/saves/savefields.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

// The second size tried for a walk map, when its line does not fit the size of Walkmap.
constexpr int kOlderWalkRows = 48;
constexpr int kOlderWalkColumns = 72;

// Positions are written as whole numbers; one that no integer holds (or no finite number) is
// damage.
bool PositionInRange(double value) {
  // The bounds are 2147483647 either way. Callers later cast to int or float, and casting a double
  // outside the int range to int is undefined.
  return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<int>::max();
}

// The file's lines, one at a time: each ends with CR LF or LF (a save never holds a lone CR:
// texts carry theirs escaped), the last one also at the end of the file. The first failure met
// is kept; after it every read gives an empty line or a zero, so the readers below run to their
// end without checks and the failure is looked at once per section.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : bytes_(bytes) {}

  // A line feed at the very end leaves no further empty line, because the position then equals the
  // size.
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  // The next line; a failure when the file has ended.
  std::string_view Next(const char* what) {
    if (Failed()) return {};
    if (AtEnd()) {
      Fail(std::string("the file ends before ") + what);
      return {};
    }
    // At least one byte is left here, as the end was ruled out above.
    const char* begin = bytes_.data() + pos_;
    const std::size_t left = bytes_.size() - pos_;
    const void* lf = std::memchr(begin, '\n', left);
    std::size_t length =
        lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : left;
    // The position moves past the LF before the CR is cut from the length. In "ab\r\ncd" the LF is
    // at 3: the position becomes 4 and the line "ab"; the next line has no LF and takes the
    // remaining 2 bytes.
    pos_ += lf != nullptr ? length + 1 : length;
    if (length > 0 && begin[length - 1] == '\r') --length;
    ++number_;
    return std::string_view(begin, length);
  }

  // Keeps the first failure, naming the line about to be read.
  void Fail(const std::string& why) {
    if (!Failed()) error_ = "line " + std::to_string(number_ + (AtEnd() ? 0 : 1)) + ": " + why;
  }
  // Keeps the first failure, naming the line last read.
  void FailHere(const std::string& why) {
    if (!Failed()) error_ = "line " + std::to_string(number_) + ": " + why;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  int number_ = 0;
  std::string error_;
};

// The fields of one line as views (escaped texts decoded into storage of their own), with
// checked conversions: a field that is no number is a failure of the cursor and reads as 0.
class Fields {
 public:
  // Splits by the same rules as SplitSaveFields but keeps views, so the bytes of the line must
  // stay in place while this object is used. An empty line still counts as one empty field.
  Fields(LineCursor& lines, std::string_view line) : lines_(lines) {
    if (!line.empty() && line.front() == ';') line.remove_prefix(1);
    std::size_t start = 0;
    while (true) {
      std::size_t end = start;
      while (end < line.size() && line[end] != ';') ++end;
      const std::string_view raw = line.substr(start, end - start);
      // Marks the last field; a line ending in ";" does not stop here but goes round once more and
      // adds an empty field.
      if (end == line.size()) end = std::string_view::npos;
      // The test for empty has to come first, since front() and back() need a character.
      if (raw.empty() ||
          (raw.front() != ' ' && raw.front() != '"' && raw.back() != ' ' && raw.back() != '"')) {
        Add(raw);  // most fields need neither trimming nor unquoting
      } else {
        std::string decoded;
        std::string_view field = ReadSaveFieldView(raw, decoded);
        // Equal addresses mean the view lies in the local string, which ends with this block;
        // other views lie in the line and need no storage.
        if (!decoded.empty() && field.data() == decoded.data()) {
          decoded_.push_back(std::make_unique<std::string>(std::move(decoded)));
          // The view is taken anew after the move, because a short string keeps its characters
          // inside the object and so changes address. The unique_ptr then keeps that object in
          // place when decoded_ grows.
          field = *decoded_.back();
        }
        Add(field);
      }
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }
  Fields(const Fields&) = delete;
  Fields& operator=(const Fields&) = delete;

  // Counts fields from 1, as the tag is field 1. A field the line does not have reads as empty, so
  // a required number that is missing becomes a failure and an optional one becomes nothing.
  std::string_view Text(int n) const {
    if (n < 1 || n > count_) return {};
    return n <= kInline ? inline_[static_cast<std::size_t>(n - 1)]
                        : more_[static_cast<std::size_t>(n - 1 - kInline)];
  }
  bool Empty(int n) const { return Text(n).empty(); }

  int Int(int n, const char* what) const { return Checked(SaveInt(Text(n)), n, what); }
  bool Bool(int n, const char* what) const { return Checked(SaveBool(Text(n)), n, what); }
  std::uint32_t Colour(int n, const char* what) const {
    return Checked(SaveColour(Text(n)), n, what);
  }
  double Real(int n, const char* what) const { return Checked(SaveReal(Text(n)), n, what); }
  // A position: a real inside the integers' range, as the writer writes them; a position past
  // it is damage, refused before anything rounds or narrows it.
  double Position(int n, const char* what) const {
    const double value = Real(n, what);
    // If Real has already failed, its 0 passes here and the first message stands.
    if (PositionInRange(value)) return value;
    lines_.FailHere(std::string(what) + " out of range");
    return 0.0;
  }
  std::optional<int> OptionalInt(int n, const char* what) const {
    if (Empty(n)) return std::nullopt;
    return Int(n, what);
  }
  std::optional<double> OptionalReal(int n, const char* what) const {
    if (Empty(n)) return std::nullopt;
    return Real(n, what);
  }

 private:
  // Lines of up to 32 fields need no allocation for their views; field 33 is the first in more_.
  static constexpr int kInline = 32;

  void Add(std::string_view field) {
    if (count_ < kInline) {
      inline_[static_cast<std::size_t>(count_)] = field;
    } else {
      more_.push_back(field);
    }
    ++count_;
  }

  template <typename T>
  T Checked(const std::optional<T>& value, int n, const char* what) const {
    if (value) return *value;
    // The quoted text is cut to 40 characters, so a damaged line cannot flood the message.
    lines_.FailHere(std::string(what) + " is no number (\"" + std::string(Text(n).substr(0, 40)) +
                    "\")");
    return T{};
  }

  LineCursor& lines_;
  std::array<std::string_view, kInline> inline_;
  std::vector<std::string_view> more_;
  int count_ = 0;
  std::vector<std::unique_ptr<std::string>> decoded_;
};

// The slot of a name in a table of the game, or -1. Saves list their entries in slot order, so
// the slot found last and the one after it are tried first; otherwise the names are indexed
// once.
template <typename Table>
class NameFinder {
 public:
  explicit NameFinder(const Table& table) : table_(table) {}

  // After each hit next_ is last_ + 1, so a list in slot order is matched by one comparison per
  // name. A miss leaves both as they were, and a name the game lacks does not disturb the run that
  // follows it.
  int Find(std::string_view name) {
    if (name.empty()) return -1;
    if (next_ <= table_.HighestSlot() && table_[next_].name == name) {
      last_ = next_;
      return next_++;
    }
    // Before the first hit last_ lies below the first slot and must not be used as an index.
    if (last_ >= Table::kFirst && table_[last_].name == name) return last_;
    if (!indexed_) {
      indexed_ = true;
      for (int i = Table::kFirst; i <= table_.HighestSlot(); ++i) {
        // Slots without a name are left out, and emplace keeps the lowest slot when a name occurs
        // twice.
        if (!table_[i].name.empty()) index_.emplace(table_[i].name, i);
      }
    }
    const auto found = index_.find(name);
    if (found == index_.end()) return -1;
    last_ = found->second;
    next_ = found->second + 1;
    return found->second;
  }

 private:
  const Table& table_;
  int last_ = Table::kFirst - 1;  // the slot found last, asked for again by the next line
  int next_ = Table::kFirst;
  bool indexed_ = false;
  // The keys are views into the names of the table, so the table must not change while the finder
  // is in use.
  std::unordered_map<std::string_view, int> index_;
};

using RoomObjects = SlotTable<Rroomobj, 1, kRoomObjects>;

// Everything the sections need while the file is read.
struct Reader {
  Reader(std::string_view bytes, const World& world)
      : lines(bytes),
        world(world),
        scripts(world.Cutscenes),
        bools(world.GameBools),
        items(world.Items),
        rooms(world.Rooms),
        characters(world.RoomChars) {}

  LineCursor lines;
  const World& world;
  NameFinder<decltype(World::Cutscenes)> scripts;
  NameFinder<decltype(World::GameBools)> bools;
  NameFinder<decltype(World::Items)> items;
  NameFinder<decltype(World::Rooms)> rooms;
  NameFinder<decltype(World::RoomChars)> characters;
  // The room the last plain object line named, and its slot.
  std::string_view objectRoomName;
  int objectRoomSlot = -1;
  // The objects of the room the last object line named.
  int objectRoom = 0;
  // Kept from line to line, because a new finder would lose its place in the slot order and its
  // index. It is replaced when another known room is named.
  std::unique_ptr<NameFinder<RoomObjects>> objects;
};

// A line that holds one value.
int OneInt(LineCursor& lines, const char* what) {
  // Reads the first field of the line; the number is returned by value, so nothing refers to the
  // temporary Fields afterwards.
  return Fields(lines, lines.Next(what)).Int(1, what);
}
bool OneBool(LineCursor& lines, const char* what) {
  return Fields(lines, lines.Next(what)).Bool(1, what);
}
double OneReal(LineCursor& lines, const char* what) {
  return Fields(lines, lines.Next(what)).Real(1, what);
}
// Takes the whole line as one field: a ";" in it does not split it. The copy is needed because the
// view may lie in the local string.
std::string OneText(LineCursor& lines, const char* what) {
  std::string decoded;
  return std::string(ReadSaveFieldView(lines.Next(what), decoded));
}

// Entries go to the current inventory, "next" moves on to the following one and "end" finishes.
// Names and counts grow together, so the same index in both belongs to one item.
void ReadInventories(LineCursor& lines, std::array<SavedInventory, 5>& inventories) {
  std::size_t n = 0;
  while (true) {
    const std::string_view line = lines.Next("the end of the inventories");
    // Without the test for failure this loop would not end, since after a failure the cursor keeps
    // giving empty lines.
    if (lines.Failed() || line == "end") return;
    if (line == "next") {
      ++n;
      continue;
    }
    // Checked only when an entry arrives, so a "next" after the fifth inventory is accepted.
    if (n >= inventories.size()) {
      lines.FailHere("an inventory entry after the fifth inventory");
      return;
    }
    const Fields f(lines, line);
    inventories[n].names.emplace_back(f.Text(1));
    // An entry without a count stands for one item.
    inventories[n].counts.push_back(f.Empty(2) ? 1 : f.Int(2, "an item count"));
  }
}

// The lines carry no tags, so their order alone gives them meaning; a new value in between would
// shift the lines after it.
void ReadHead(LineCursor& lines, SavedHead& head) {
  head.focus = OneText(lines, "the focus");
  head.previousFocus = OneText(lines, "the previous focus");
  // A character named none is the focus nobody has.
  if (head.focus == "none") head.focus = kNoFocus;
  if (head.previousFocus == "none") head.previousFocus = kNoFocus;
  {
    const Fields f(lines, lines.Next("the room"));
    head.currentRoom = f.Int(1, "the room");
    head.musicVolumeTarget = f.OptionalInt(2, "the music volume");
    head.currentInventory = f.OptionalInt(3, "the inventory shown");
  }
  head.narratorFont = OneInt(lines, "the narrator font");
  head.fadeStyle = OneInt(lines, "the fade style");
  head.textOn = OneBool(lines, "the text switch");
  head.textSpeed = OneInt(lines, "the text speed");
  head.offtextColor =
      Fields(lines, lines.Next("the narrator colour")).Colour(1, "the narrator colour");
  head.taskbarOn = OneBool(lines, "the task bar switch");
  head.actionTextShown = OneBool(lines, "the action line switch");
  // Timers come as pairs of lines, the command and then its steps, until "end" stands where a
  // command would. The command is taken as it is, neither trimmed, unquoted nor split at ";".
  while (true) {
    const std::string_view command = lines.Next("the end of the timers");
    if (lines.Failed() || command == "end") break;
    ScriptTimer timer;
    timer.command = std::string(command);
    timer.steps = OneInt(lines, "a timer's steps");
    head.timers.push_back(std::move(timer));
  }
  head.sceneActive = OneBool(lines, "the text scene switch");
  head.sceneLevel = OneInt(lines, "the text scene level");
  head.sceneName = OneText(lines, "the text scene name");
  ReadInventories(lines, head.inventories);
}

void ReadRowFlags(Reader& r, const Fields& tag, SaveGameData& data) {
  SavedRowFlags flags;
  // May be -1 for a script the game lacks. The level lines are read all the same, so the cursor
  // ends at the next section, and the result is dropped at the end.
  flags.script = r.scripts.Find(tag.Text(2));
  for (int level = 0; level < kSceneLevels; ++level) {
    const std::string_view line = r.lines.Next("a text-scene level");
    const Fields f(r.lines, line);
    // A line with just "2" is short for a level whose flags are all -1. The test for an empty
    // second field tells it from a full row of values that begins with 2.
    if (f.Text(1) == "2" && f.Empty(2)) {
      flags.flags[static_cast<std::size_t>(level)].fill(-1);
      continue;
    }
    for (int row = 0; row < kSceneRows; ++row) {
      const int value = f.Int(row + 1, "a row flag");
      // The flag is one signed byte, and 255 is accepted as another way to write -1. Values such
      // as 128 or 254 are refused instead of being wrapped.
      if ((value < -128 || value > 127) && value != 255)
        r.lines.FailHere("a row flag out of range");
      flags.flags[static_cast<std::size_t>(level)][static_cast<std::size_t>(row)] =
          static_cast<std::int8_t>(value == 255 ? -1 : value);
    }
  }
  if (flags.script >= 1) data.rowFlags.push_back(flags);
}

void ReadTextSlot(const Fields& f, SaveGameData& data) {
  SavedTextSlot& t = data.texts.emplace_back();
  t.slot = f.Int(2, "a text slot");
  // Anything but "yes", a missing field included, means false and is no failure.
  t.active = f.Text(3) == "yes";
  t.source = f.Text(4);
  t.shown = f.Text(5);
  t.x = f.Position(6, "a text x");
  t.y = f.Position(7, "a text y");
  t.font = f.Int(8, "a text font");
  t.colour = f.Colour(9, "a text colour");
  t.layer = f.Empty(10) ? 0 : f.Int(10, "a text binding");
  t.room = f.Text(11);
  // Without a target of its own the text gets its rounded position as target. The cast is in range
  // because Position has already checked the value.
  t.targetX = f.Empty(12) ? static_cast<int>(common::Round(t.x)) : f.Int(12, "a text target");
  t.targetY = f.Empty(13) ? static_cast<int>(common::Round(t.y)) : f.Int(13, "a text target");
  t.hiding = f.Text(14) == "yes";
  const std::string_view align = f.Text(15);
  // Alignments other than "1" and "2" read as 0 and are no failure.
  t.align = align == "1" ? 1 : align == "2" ? 2 : 0;
  t.moveSpeed = f.OptionalReal(16, "a text move speed");
}

// Whether the line is exactly `rows` rows of "2" or `width` cells.
bool WalkRowsFit(std::string_view line, int rows, int width) {
  // Each row takes one character if it begins with "2" and `width` characters otherwise. With 3
  // rows of width 4, a "2", four cells and another "2" move the position to 1, 5 and 6, which must
  // be the length of the line.
  std::size_t pos = 0;
  for (int y = 0; y < rows; ++y) {
    if (pos >= line.size()) return false;
    if (line[pos] == '2') {
      ++pos;
      continue;
    }
    if (line.size() - pos < static_cast<std::size_t>(width)) return false;
    pos += static_cast<std::size_t>(width);
  }
  // Characters left over after the last row mean the line has another layout.
  return pos == line.size();
}

void ReadRoom(Reader& r, const Fields& f, SaveGameData& data) {
  SavedRoom room;
  const std::string_view name = f.Text(2);
  room.slot = r.rooms.Find(name);
  room.scrollX = f.Int(3, "a room scroll");
  room.scrollY = f.Int(4, "a room scroll");
  room.targetScrollX = f.Int(5, "a room scroll target");
  room.targetScrollY = f.Int(6, "a room scroll target");
  for (int k = 0; k < 6; ++k) {
    room.light[static_cast<std::size_t>(k)] = f.OptionalInt(7 + k, "a room light");
  }
  // The map is on a line of its own after the room line and has to be taken even for an unknown
  // room, or it would be read as the next section.
  const std::string_view line = r.lines.Next("a walk map");
  room.walkmap.line = line;
  // The current size is tried first; a line that fits only the second size is kept with the
  // `older` mark, and one that fits neither is a failure.
  if (!WalkRowsFit(line, Walkmap::kHeight, Walkmap::kWidth)) {
    room.walkmap.older = true;
    if (!WalkRowsFit(line, kOlderWalkRows, kOlderWalkColumns)) {
      r.lines.FailHere("the walk map of room " + std::string(name) + " is damaged");
    }
  }
  // Counts the rooms of the file, while roomsKnown counts those the game has too;
  // SaveBelongsToGame compares the two, so both must be counted before anything is dropped.
  ++data.roomsNamed;
  if (room.slot < 1) return;
  ++data.roomsKnown;
  data.rooms.push_back(room);
}

// Ten values 0..255, each followed by ";", as the writer puts them; true when the line is so.
bool ReadPlainQueue(std::string_view line, std::array<std::uint8_t, 10>& queue) {
  std::size_t pos = 0;
  for (std::uint8_t& value : queue) {
    int number = 0;
    const std::size_t begin = pos;
    // At most three digits are taken, so the number stays below 1000 and cannot overflow. A fourth
    // digit then stands where the ";" should be and makes the line not plain.
    while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9' && pos - begin < 3) {
      number = number * 10 + (line[pos++] - '0');
    }
    // On false some values may already be written; ReadQueue then sets all ten again.
    if (pos == begin || number > 255 || pos >= line.size() || line[pos] != ';') return false;
    ++pos;
    value = static_cast<std::uint8_t>(number);
  }
  return pos == line.size();
}

void ReadQueue(LineCursor& lines, std::array<std::uint8_t, 10>& queue, const char* what) {
  const std::string_view line = lines.Next(what);
  if (ReadPlainQueue(line, queue)) return;
  // Works on the line already fetched, without moving the cursor. A line with 300 in it fails the
  // plain reading and gets its "out of range" message here.
  const Fields f(lines, line);
  for (int k = 0; k < 10; ++k) {
    const int value = f.Int(k + 1, what);
    if (value < 0 || value > 255) lines.FailHere(std::string(what) + " out of range");
    queue[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(value);
  }
}

void ReadObject(Reader& r, const Fields& f, SaveGameData& data) {
  SavedObject o;
  // An unknown room or object does not end the reading: the values are still checked and the queue
  // line still taken, and only the last step drops the entry.
  o.room = r.rooms.Find(f.Text(2));
  o.slot = -1;
  if (o.room >= 1) {
    if (o.room != r.objectRoom || !r.objects) {
      r.objectRoom = o.room;
      r.objects = std::make_unique<NameFinder<RoomObjects>>(r.world.Rooms[o.room].objects);
    }
    o.slot = r.objects->Find(f.Text(3));
  }
  o.state = f.Int(4, "an object state");
  o.pendingState = f.Int(5, "an object state");
  // Sets the bit of a value that is present, so that a missing one can be told from a written 0.
  // It works only while each SavedObject constant is its field number minus 6: the speed in field
  // 16 needs the constant 10.
  const auto given = [&](int field) {
    if (f.Empty(field + 6)) return false;
    o.given = static_cast<std::uint16_t>(o.given | (1U << field));
    return true;
  };
  if (given(SavedObject::kTargetX)) o.targetX = f.Int(6, "an object target");
  if (given(SavedObject::kTargetY)) o.targetY = f.Int(7, "an object target");
  // Narrowed to float only after Position has checked the range.
  if (given(SavedObject::kX)) o.x = static_cast<float>(f.Position(8, "an object position"));
  if (given(SavedObject::kY)) o.y = static_cast<float>(f.Position(9, "an object position"));
  for (int k = 0; k < 6; ++k) {
    if (given(SavedObject::kTints + k)) {
      o.tints[static_cast<std::size_t>(k)] = f.Int(10 + k, "an object tint");
    }
  }
  if (given(SavedObject::kSpeed)) o.speed = f.Real(16, "an object speed");
  ReadQueue(r.lines, o.nextStates, "the queued states");
  if (o.slot >= 1) data.objects.push_back(o);
}

// A field as the writer puts plain values: no blanks or quotes at its ends, so it reads as it
// stands.
bool Plain(std::string_view field) {
  return field.empty() || (field.front() != ' ' && field.front() != '"' && field.back() != ' ' &&
                           field.back() != '"');
}

// An object line as the writer puts it ("o;room;object;" and 13 plain numbers), read without
// the general field handling: a game at capacity has 200000 of them. False, with nothing
// kept, when the line is anything else; the general reading then takes it.
bool ReadPlainObject(Reader& r, std::string_view line, SaveGameData& data) {
  // One more than the 16 fields of an object line, for the empty field that a closing ";" leaves.
  constexpr std::size_t kMost = 17;
  std::string_view fields[kMost];  // filled up to `count`
  std::size_t count = 0;
  std::size_t start = 0;
  while (count < kMost) {
    std::size_t end = start;
    while (end < line.size() && line[end] != ';') ++end;
    // Indexes start at 0 here and at 1 in Fields, so the state is fields[3] here and field 4 in
    // ReadObject.
    fields[count++] = line.substr(start, end - start);
    if (end == line.size()) break;
    start = end + 1;
  }
  if (count != 16 && !(count == 17 && fields[16].empty())) return false;
  for (std::size_t k = 1; k < 16; ++k) {
    if (!Plain(fields[k])) return false;
  }
  // The returns of false below all come before the queue line is taken and before the Reader is
  // changed, so ReadObject can start again from the same line.
  SavedObject o;
  const auto integer = [&](std::size_t k, int& out) {
    // Up to 9 digits with an optional "-", read here; anything else the general way.
    const std::string_view text = fields[k];
    std::size_t pos = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() > pos && text.size() - pos <= 9) {
      int value = 0;
      for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + (text[pos] - '0');
      }
      // Reached with the position at the end only if every character after the sign was a digit;
      // "12a" goes on to SaveInt.
      if (pos == text.size()) {
        out = text.front() == '-' ? -value : value;
        return true;
      }
    }
    const auto value = SaveInt(text);
    if (value) out = *value;
    return value.has_value();
  };
  if (!integer(3, o.state) || !integer(4, o.pendingState)) return false;
  int* const ints[] = {&o.targetX, &o.targetY};
  for (int k = 0; k < 2; ++k) {
    // An empty field keeps the default of SavedObject and leaves its bit unset.
    if (fields[5 + static_cast<std::size_t>(k)].empty()) continue;
    if (!integer(5 + static_cast<std::size_t>(k), *ints[k])) return false;
    o.given = static_cast<std::uint16_t>(o.given | (1U << (SavedObject::kTargetX + k)));
  }
  float* const reals[] = {&o.x, &o.y};
  for (int k = 0; k < 2; ++k) {
    if (fields[7 + static_cast<std::size_t>(k)].empty()) continue;
    const auto value = SaveReal(fields[7 + static_cast<std::size_t>(k)]);
    // Refused without a message; the general reading meets the same value again and reports it.
    if (!value || !PositionInRange(*value)) return false;
    *reals[k] = static_cast<float>(*value);
    o.given = static_cast<std::uint16_t>(o.given | (1U << (SavedObject::kX + k)));
  }
  for (int k = 0; k < 6; ++k) {
    if (fields[9 + static_cast<std::size_t>(k)].empty()) continue;
    if (!integer(9 + static_cast<std::size_t>(k), o.tints[static_cast<std::size_t>(k)]))
      return false;
    o.given = static_cast<std::uint16_t>(o.given | (1U << (SavedObject::kTints + k)));
  }
  if (!fields[15].empty()) {
    const auto speed = SaveReal(fields[15]);
    if (!speed) return false;
    o.speed = *speed;
    o.given = static_cast<std::uint16_t>(o.given | (1U << SavedObject::kSpeed));
  }
  // Objects come room by room: the room named by the line before is most often named again.
  if (fields[1] != r.objectRoomName || r.objectRoomName.empty()) {
    // This view lies in the bytes of the file and not in a Fields object, so it is still good when
    // later lines are read.
    r.objectRoomName = fields[1];
    r.objectRoomSlot = r.rooms.Find(fields[1]);
  }
  o.room = r.objectRoomSlot;
  o.slot = -1;
  if (o.room >= 1) {
    // Shares the finder with ReadObject, so plain and general object lines can be mixed without
    // losing the place.
    if (o.room != r.objectRoom || !r.objects) {
      r.objectRoom = o.room;
      r.objects = std::make_unique<NameFinder<RoomObjects>>(r.world.Rooms[o.room].objects);
    }
    o.slot = r.objects->Find(fields[2]);
  }
  // The queue is on the line after the object and is taken for unknown objects too. A failure in
  // it stays in the cursor, so the result is still true and the caller's loop ends on Failed().
  ReadQueue(r.lines, o.nextStates, "the queued states");
  if (o.slot >= 1) data.objects.push_back(o);
  return true;
}

void ReadGroup(const Fields& f, SaveGameData& data) {
  SavedGroup& g = data.groups.emplace_back();
  g.slot = f.Int(2, "a group");
  g.name = f.Text(3);
  // A line with fewer members leaves the rest empty, because missing fields read as empty texts.
  for (int m = 0; m < kGroupMembers; ++m) g.members[static_cast<std::size_t>(m)] = f.Text(4 + m);
}

// A character takes several lines: its own, the queued animations, the first shown entry, and the
// inventories up to their "end". They are taken in this order even when the game has no such
// character, which is dropped only afterwards.
void ReadCharacter(Reader& r, const Fields& f, SaveGameData& data) {
  SavedCharacter c;
  c.name = f.Text(2);
  c.slot = r.characters.Find(c.name);
  c.room = f.Text(3);
  c.x = static_cast<float>(f.Position(4, "a character position"));
  c.y = static_cast<float>(f.Position(5, "a character position"));
  c.walkTargetX = f.Int(6, "a walk target");
  c.walkTargetY = f.Int(7, "a walk target");
  c.pendingDirection = f.Int(8, "a direction");
  c.direction = f.Int(9, "a direction");
  c.animation = f.Int(10, "an animation");
  for (int k = 0; k < 6; ++k) {
    c.tints[static_cast<std::size_t>(k)] = f.OptionalInt(11 + k, "a character tint");
  }
  c.font = f.OptionalInt(17, "a character font");
  c.zoomTarget = f.OptionalInt(18, "a character zoom");
  c.walkSound = f.Text(19);
  ReadQueue(r.lines, c.nextAnims, "the queued animations");
  c.firstShown = OneInt(r.lines, "the first shown entry");
  ReadInventories(r.lines, c.inventories);
  if (c.slot >= 1) data.characters.push_back(std::move(c));
}

// Reads thirteen lines of one value each. Nothing on them says which value it is, so the order of
// these calls must match the writer's.
void ReadEmitter(LineCursor& lines, SavedEmitter& p) {
  const char* what = "a particle value";
  p.active = OneBool(lines, what);
  p.rate = OneInt(lines, what);
  p.speed = OneInt(lines, what);
  p.direction = OneInt(lines, what);
  p.variance = OneInt(lines, what);
  p.object = OneInt(lines, what);
  p.states = OneInt(lines, what);
  p.spin = OneInt(lines, what);
  p.counter = OneInt(lines, what);
  p.windTargetX = OneReal(lines, what);
  p.windTargetY = OneReal(lines, what);
  p.windX = OneReal(lines, what);
  p.windY = OneReal(lines, what);
}

// Takes fifteen lines in a fixed order, one for each group of values. Each Fields lives in its own
// block, so its views are gone before the next line is read.
void ReadEffects(LineCursor& lines, SavedEffects& e) {
  const char* what = "a screen-effect value";
  { e.postProcessing = OneBool(lines, what); }
  {
    const Fields f(lines, lines.Next(what));
    e.fog = f.Bool(1, what);
    e.fogTarget = f.Colour(2, what);
    e.fogColour = f.Colour(3, what);
    e.fogFade = f.Bool(4, what);
  }
  {
    const Fields f(lines, lines.Next(what));
    e.noise = f.Bool(1, what);
    e.noiseTarget = f.Colour(2, what);
    e.noiseCurrent = f.Colour(3, what);
    e.noiseFade = f.Bool(4, what);
    e.noiseFrame = f.Int(5, what);
  }
  {
    const Fields f(lines, lines.Next(what));
    e.colourNoise = f.Bool(1, what);
    e.colourNoiseTarget = f.Colour(2, what);
    e.colourNoiseCurrent = f.Colour(3, what);
    e.colourNoiseFade = f.Bool(4, what);
    e.colourNoiseFrame = f.Int(5, what);
  }
  {
    const Fields f(lines, lines.Next(what));
    e.scanlines = f.Bool(1, what);
    e.scanlinesStrength = f.Colour(2, what);
  }
  {
    const Fields f(lines, lines.Next(what));
    e.monitor = f.Bool(1, what);
    e.monitorStrength = f.Colour(2, what);
    e.monitorOffset = f.Int(3, what);
    e.monitorFrame = f.Int(4, what);
  }
  {
    const Fields f(lines, lines.Next(what));
    e.super8 = f.Bool(1, what);
    e.super8Flicker = f.Int(2, what);
  }
  {
    const Fields f(lines, lines.Next(what));
    e.slowMotion = f.Bool(1, what);
    e.slowMotionTarget = f.Int(2, what);
    e.slowMotionLevel = f.Int(3, what);
    e.slowMotionFade = f.Bool(4, what);
    e.lastTimerSpeed = f.Real(5, what);
    e.timerSpeed = f.Real(6, what);
  }
  {
    const Fields f(lines, lines.Next(what));
    e.flip = f.Bool(1, what);
    e.mirror = f.Bool(2, what);
  }
  {
    const Fields f(lines, lines.Next(what));
    e.pixelate = f.Bool(1, what);
    e.pixelateLevel = f.Int(2, what);
    e.antialias = f.Bool(3, what);
  }
  {
    const Fields f(lines, lines.Next(what));
    e.bloom = f.Bool(1, what);
    e.bloomStrength = f.Colour(2, what);
    e.bloomKind = f.Int(3, what);
    e.bloomFade = f.Bool(4, what);
    e.bloomRising = f.Bool(5, what);
    e.bloomLevel = f.Real(6, what);
  }
  {
    const Fields f(lines, lines.Next(what));
    e.heat = f.Bool(1, what);
    e.heatFlatBand = f.Bool(2, what);
  }
  {
    const Fields f(lines, lines.Next(what));
    e.motionBlur = f.Bool(1, what);
    e.motionAlpha = f.Colour(2, what);
  }
  {
    const Fields f(lines, lines.Next(what));
    e.drugged = f.Bool(1, what);
    e.druggedStrength = f.Int(2, what);
  }
  e.underwater = OneBool(lines, what);
}

// Takes two lines: a single switch, then the five zoom values together.
void ReadZoom(LineCursor& lines, SavedZoom& z) {
  const char* what = "a zoom value";
  z.classicDark = OneBool(lines, what);
  const Fields f(lines, lines.Next(what));
  z.zoom = f.Bool(1, what);
  z.zoomX = f.Int(2, what);
  z.zoomY = f.Int(3, what);
  z.zoomTarget = f.Int(4, what);
  z.zoomPercent = f.Int(5, what);
}

void ReadBolts(LineCursor& lines, std::array<SavedBolt, 10>& bolts) {
  const char* what = "a lightning value";
  // All ten lines are expected, also for bolts that are not active, since the line's place gives
  // the bolt its index.
  for (SavedBolt& b : bolts) {
    const Fields f(lines, lines.Next(what));
    b.active = f.Bool(1, what);
    b.x1 = static_cast<float>(f.Position(2, what));
    b.y1 = static_cast<float>(f.Position(3, what));
    b.x2 = static_cast<float>(f.Position(4, what));
    b.y2 = static_cast<float>(f.Position(5, what));
    b.interval = f.Int(6, what);
    b.spread = f.Int(7, what);
    b.count = f.Int(8, what);
    b.colour = f.Colour(9, what);
  }
}

void ReadSections(Reader& r, SaveGameData& data) {
  LineCursor& lines = r.lines;
  // The sections written once; a file without all of them ended early.
  std::array<bool, 6> once{};
  // The test for failure ends the loop at the first damaged line. An empty line between sections
  // counts as damage too, as its tag matches nothing.
  while (!lines.AtEnd() && !lines.Failed()) {
    const std::string_view line = lines.Next("a section");
    // Object lines try the quick reading first; if it declines, the same line goes on to the
    // general reading below.
    if (line.size() > 2 && line[0] == 'o' && line[1] == ';' && ReadPlainObject(r, line, data)) {
      continue;
    }
    const Fields f(lines, line);
    const std::string_view tag = f.Text(1);
    if (tag == "t") {
      ReadRowFlags(r, f, data);
    } else if (tag == "b") {
      const int slot = r.bools.Find(f.Text(2));
      // The value is read before the slot is looked at, so a damaged number is a failure even when
      // the game has no such boolean.
      const bool value = f.Bool(3, "a boolean");
      if (slot >= 1) data.bools.emplace_back(slot, value);
    } else if (tag == "i") {
      // Variables are kept by name without a lookup, unlike booleans and items, so those unknown
      // to the game's tables remain in the data.
      Rgameint& v = data.variables.emplace_back();
      v.name = f.Text(2);
      v.value = f.Int(3, "a variable");
      v.isString = f.Text(4) == "yes";
      v.text = f.Text(5);
      v.real = f.Real(6, "a variable's real value");
    } else if (tag == "u") {
      data.functions.emplace_back(std::string(f.Text(2)), f.Int(3, "a function's runs"));
    } else if (tag == "z") {
      ReadTextSlot(f, data);
    } else if (tag == "m") {
      const int slot = r.items.Find(f.Text(2));
      const int state = f.Int(3, "an item state");
      if (slot >= 1) data.items.emplace_back(slot, state);
    } else if (tag == "r") {
      ReadRoom(r, f, data);
    } else if (tag == "o") {
      ReadObject(r, f, data);
    } else if (tag == "g") {
      ReadGroup(f, data);
    } else if (tag == "c") {
      ReadCharacter(r, f, data);
    } else if (tag == "x") {
      ReadEmitter(lines, data.emitter);
      // Each of these six flags belongs to one tag: "x", "f", "1", "2", "l" and "d", in this
      // order. A section given twice is read twice and the later values stand.
      once[0] = true;
    } else if (tag == "f") {
      ReadEffects(lines, data.effects);
      once[1] = true;
    } else if (tag == "1") {
      ReadZoom(lines, data.zoom);
      once[2] = true;
    } else if (tag == "2") {
      ReadBolts(lines, data.bolts);
      once[3] = true;
    } else if (tag == "l") {
      data.languageIndex = f.Int(2, "the language");
      once[4] = true;
    } else if (tag == "d") {
      data.runningFactor = f.Real(2, "the running factor");
      once[5] = true;
    } else {
      // Reading cannot go on past an unknown tag, because the number of lines belonging to it is
      // not known.
      lines.FailHere("unknown section \"" + std::string(tag.substr(0, 20)) + "\"");
    }
  }
  for (const bool seen : once) {
    // Fail keeps the first message, so an earlier failure is not replaced by this one.
    if (!seen) lines.Fail("the file ends before its last sections");
  }
}

}  // namespace

bool ReadSaveGame(std::string_view bytes, const World& world, SaveGameData& data,
                  std::string& error) {
  // Starts from empty tables, so nothing of an earlier read mixes with this one.
  data = SaveGameData{};
  // At most every object of the game is kept.
  std::size_t objects = 0;
  for (int r = 1; r <= world.Rooms.HighestSlot(); ++r) {
    // A negative highest slot would turn into a huge number in the cast, so it counts as 0.
    objects += static_cast<std::size_t>(std::max(0, world.Rooms[r].objects.HighestSlot()));
  }
  data.objects.reserve(objects);
  Reader reader(bytes, world);
  ReadHead(reader.lines, data.head);
  if (!reader.lines.Failed()) ReadSections(reader, data);
  if (!reader.lines.Failed()) return true;
  error = reader.lines.Error();
  // The sections add to `data` while they read, so a failed read empties it again and the caller
  // gets no half-filled tables.
  data = SaveGameData{};
  return false;
}

// Meant for data that ReadSaveGame has accepted, as it rests on the room counts gathered there;
// `error` is set only when the answer is false.
bool SaveBelongsToGame(const SaveGameData& data, const World& world, std::string& error) {
  bool anyRoom = false;
  for (int r = 1; r <= world.Rooms.HighestSlot() && !anyRoom; ++r) {
    anyRoom = !world.Rooms[r].name.empty();
  }
  // At least half of the rooms in the save must exist in the game: with 10 named, 5 known pass (10
  // >= 10) and 4 do not (8 < 10). A save that names no rooms fits only a game without named rooms.
  const bool belongs = data.roomsNamed == 0 ? !anyRoom : data.roomsKnown * 2 >= data.roomsNamed;
  if (!belongs) error = "the save belongs to another game";
  return belongs;
}

}  // namespace quenplay
