#include "engine/saves/savereader.h"

#include <unordered_set>
#include <vector>

#include "common/text/numbers.h"
#include "engine/saves/savefields.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

constexpr int kOlderWalkRows = 48;
constexpr int kOlderWalkColumns = 72;

// The file's lines, one at a time (CR LF, a lone CR and a lone LF each end a line), and the
// first failure met. After a failure every read gives an empty line or a zero, so the readers
// below run to their end without checks and the failure is looked at once per section.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  int Number() const { return number_; }

  // The next line; a failure when the file has ended.
  std::string_view Next(const char* what) {
    if (Failed()) return {};
    if (AtEnd()) {
      Fail(std::string("the file ends before ") + what);
      return {};
    }
    std::size_t end = pos_;
    while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
    const std::string_view line = bytes_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ + 1 < bytes_.size() && bytes_[pos_] == '\r' && bytes_[pos_ + 1] == '\n') {
      pos_ += 2;
    } else if (pos_ < bytes_.size()) {
      ++pos_;
    }
    ++number_;
    return line;
  }

  // Keeps the first failure, naming the line last read.
  void Fail(const std::string& why) {
    if (!Failed()) error_ = "line " + std::to_string(number_ + (AtEnd() ? 0 : 1)) + ": " + why;
  }
  void FailHere(const std::string& why) {
    if (!Failed()) error_ = "line " + std::to_string(number_) + ": " + why;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  int number_ = 0;
  std::string error_;
};

// The fields of the line just read, with checked conversions: a field that is no number is a
// failure of the cursor and reads as 0.
class Fields {
 public:
  Fields(LineCursor& lines, std::string_view line) : lines_(lines) {
    SplitSaveFields(line, fields_);
  }

  const std::string& Text(int n) const {
    static const std::string empty;
    return n >= 1 && n <= static_cast<int>(fields_.size()) ? fields_[n - 1] : empty;
  }
  bool Empty(int n) const { return Text(n).empty(); }

  int Int(int n, const char* what) const { return Checked(SaveInt(Text(n)), n, what); }
  bool Bool(int n, const char* what) const { return Checked(SaveBool(Text(n)), n, what); }
  std::uint32_t Colour(int n, const char* what) const {
    return Checked(SaveColour(Text(n)), n, what);
  }
  double Real(int n, const char* what) const { return Checked(SaveReal(Text(n)), n, what); }
  std::optional<int> OptionalInt(int n, const char* what) const {
    if (Empty(n)) return std::nullopt;
    return Int(n, what);
  }
  std::optional<double> OptionalReal(int n, const char* what) const {
    if (Empty(n)) return std::nullopt;
    return Real(n, what);
  }

 private:
  template <typename T>
  T Checked(const std::optional<T>& value, int n, const char* what) const {
    if (value) return *value;
    lines_.FailHere(std::string(what) + " is no number (\"" + Text(n).substr(0, 40) + "\")");
    return T{};
  }

  LineCursor& lines_;
  std::vector<std::string> fields_;
};

// A line that holds one value.
Fields One(LineCursor& lines, const char* what) { return Fields(lines, lines.Next(what)); }

void ReadInventories(LineCursor& lines, std::array<SavedInventory, 5>& inventories) {
  std::size_t n = 0;
  while (true) {
    const std::string_view line = lines.Next("the end of the inventories");
    if (lines.Failed() || line == "end") return;
    if (line == "next") {
      ++n;
      continue;
    }
    if (n >= inventories.size()) {
      lines.FailHere("an inventory entry after the fifth inventory");
      return;
    }
    const Fields f(lines, line);
    inventories[n].names.push_back(f.Text(1));
    inventories[n].counts.push_back(f.Empty(2) ? 1 : f.Int(2, "an item count"));
  }
}

void ReadHead(LineCursor& lines, SavedHead& head) {
  head.focus = ReadSaveField(lines.Next("the focus"));
  head.previousFocus = ReadSaveField(lines.Next("the previous focus"));
  // A character named none is the focus nobody has.
  if (head.focus == "none") head.focus = kNoFocus;
  if (head.previousFocus == "none") head.previousFocus = kNoFocus;
  {
    const Fields f(lines, lines.Next("the room"));
    head.currentRoom = f.Int(1, "the room");
    head.musicVolumeTarget = f.OptionalInt(2, "the music volume");
    head.currentInventory = f.OptionalInt(3, "the inventory shown");
  }
  head.narratorFont = One(lines, "the narrator font").Int(1, "the narrator font");
  head.fadeStyle = One(lines, "the fade style").Int(1, "the fade style");
  head.textOn = One(lines, "the text switch").Bool(1, "the text switch");
  head.textSpeed = One(lines, "the text speed").Int(1, "the text speed");
  head.offtextColor = One(lines, "the narrator colour").Colour(1, "the narrator colour");
  head.taskbarOn = One(lines, "the task bar switch").Bool(1, "the task bar switch");
  head.actionTextShown = One(lines, "the action line switch").Bool(1, "the action line switch");
  while (true) {
    const std::string_view command = lines.Next("the end of the timers");
    if (lines.Failed() || command == "end") break;
    ScriptTimer timer;
    timer.command = std::string(command);
    timer.steps = One(lines, "a timer's steps").Int(1, "a timer's steps");
    head.timers.push_back(std::move(timer));
  }
  head.sceneActive = One(lines, "the text scene").Bool(1, "the text scene switch");
  head.sceneLevel = One(lines, "the text scene level").Int(1, "the text scene level");
  head.sceneName = ReadSaveField(lines.Next("the text scene name"));
  ReadInventories(lines, head.inventories);
}

void ReadRowFlags(LineCursor& lines, const Fields& tag, SaveGameData& data) {
  SavedRowFlags& flags = data.rowFlags.emplace_back();
  flags.script = tag.Text(2);
  for (int level = 0; level < kSceneLevels; ++level) {
    const std::string_view line = lines.Next("a text-scene level");
    if (ReadSaveField(line) == "2") {
      flags.flags[static_cast<std::size_t>(level)].fill(-1);
      continue;
    }
    const Fields f(lines, line);
    for (int row = 0; row < kSceneRows; ++row) {
      const int value = f.Int(row + 1, "a row flag");
      if ((value < -128 || value > 127) && value != 255) lines.FailHere("a row flag out of range");
      flags.flags[static_cast<std::size_t>(level)][static_cast<std::size_t>(row)] =
          static_cast<std::int8_t>(value == 255 ? -1 : value);
    }
  }
}

void ReadTextSlot(const Fields& f, SaveGameData& data) {
  SavedTextSlot& t = data.texts.emplace_back();
  t.slot = f.Int(2, "a text slot");
  t.active = f.Text(3) == "yes";
  t.source = f.Text(4);
  t.shown = f.Text(5);
  t.x = f.Real(6, "a text x");
  t.y = f.Real(7, "a text y");
  t.font = f.Int(8, "a text font");
  t.colour = f.Colour(9, "a text colour");
  t.layer = f.Empty(10) ? 0 : f.Int(10, "a text binding");
  t.room = f.Text(11);
  t.targetX = f.Empty(12) ? static_cast<int>(common::Round(t.x)) : f.Int(12, "a text target");
  t.targetY = f.Empty(13) ? static_cast<int>(common::Round(t.y)) : f.Int(13, "a text target");
  t.hiding = f.Text(14) == "yes";
  const std::string& align = f.Text(15);
  t.align = align == "1" ? 1 : align == "2" ? 2 : 0;
  t.moveSpeed = f.OptionalReal(16, "a text move speed");
}

// Rows of "2" (the whole row blocked) or `width` cells; true when the line is exactly `rows`
// such rows.
bool ReadWalkRows(std::string_view line, int rows, int width, std::vector<std::uint8_t>& cells) {
  cells.assign(static_cast<std::size_t>(rows * width), 1);
  std::size_t pos = 0;
  for (int y = 0; y < rows; ++y) {
    if (pos >= line.size()) return false;
    if (line[pos] == '2') {
      ++pos;
      continue;
    }
    if (line.size() - pos < static_cast<std::size_t>(width)) return false;
    std::uint8_t* row = cells.data() + static_cast<std::size_t>(y * width);
    for (int x = 0; x < width; ++x) row[x] = line[pos + static_cast<std::size_t>(x)] == '1';
    pos += static_cast<std::size_t>(width);
  }
  return pos == line.size();
}

void ReadRoom(LineCursor& lines, const Fields& f, SaveGameData& data) {
  SavedRoom& room = data.rooms.emplace_back();
  room.name = f.Text(2);
  room.scrollX = f.Int(3, "a room scroll");
  room.scrollY = f.Int(4, "a room scroll");
  room.targetScrollX = f.Int(5, "a room scroll target");
  room.targetScrollY = f.Int(6, "a room scroll target");
  for (int k = 0; k < 6; ++k) room.light[static_cast<std::size_t>(k)] = f.OptionalInt(7 + k, "a room light");
  const std::string_view line = lines.Next("a walk map");
  if (ReadWalkRows(line, Walkmap::kHeight, Walkmap::kWidth, room.walkmap.blocked)) return;
  room.walkmap.older = true;
  if (ReadWalkRows(line, kOlderWalkRows, kOlderWalkColumns, room.walkmap.blocked)) return;
  lines.FailHere("the walk map of room " + room.name + " is damaged");
}

void ReadQueue(LineCursor& lines, std::array<std::uint8_t, 10>& queue, const char* what) {
  const Fields f(lines, lines.Next(what));
  for (int k = 0; k < 10; ++k) {
    const int value = f.Int(k + 1, what);
    if (value < 0 || value > 255) lines.FailHere(std::string(what) + " out of range");
    queue[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(value);
  }
}

void ReadObject(LineCursor& lines, const Fields& f, SaveGameData& data) {
  SavedObject& o = data.objects.emplace_back();
  o.room = f.Text(2);
  o.name = f.Text(3);
  o.state = f.Int(4, "an object state");
  o.pendingState = f.Int(5, "an object state");
  o.targetX = f.OptionalInt(6, "an object target");
  o.targetY = f.OptionalInt(7, "an object target");
  o.x = f.OptionalReal(8, "an object position");
  o.y = f.OptionalReal(9, "an object position");
  for (int k = 0; k < 6; ++k) o.tints[static_cast<std::size_t>(k)] = f.OptionalInt(10 + k, "an object tint");
  o.speed = f.OptionalReal(16, "an object speed");
  ReadQueue(lines, o.nextStates, "the queued states");
}

void ReadGroup(const Fields& f, SaveGameData& data) {
  SavedGroup& g = data.groups.emplace_back();
  g.slot = f.Int(2, "a group");
  g.name = f.Text(3);
  for (int m = 0; m < kGroupMembers; ++m) g.members[static_cast<std::size_t>(m)] = f.Text(4 + m);
}

void ReadCharacter(LineCursor& lines, const Fields& f, SaveGameData& data) {
  SavedCharacter& c = data.characters.emplace_back();
  c.name = f.Text(2);
  c.room = f.Text(3);
  c.x = static_cast<float>(f.Real(4, "a character position"));
  c.y = static_cast<float>(f.Real(5, "a character position"));
  c.walkTargetX = f.Int(6, "a walk target");
  c.walkTargetY = f.Int(7, "a walk target");
  c.pendingDirection = f.Int(8, "a direction");
  c.direction = f.Int(9, "a direction");
  c.animation = f.Int(10, "an animation");
  for (int k = 0; k < 6; ++k) c.tints[static_cast<std::size_t>(k)] = f.OptionalInt(11 + k, "a character tint");
  c.font = f.OptionalInt(17, "a character font");
  c.zoomTarget = f.OptionalInt(18, "a character zoom");
  c.walkSound = f.Text(19);
  ReadQueue(lines, c.nextAnims, "the queued animations");
  c.firstShown = One(lines, "the first shown entry").Int(1, "the first shown entry");
  ReadInventories(lines, c.inventories);
}

void ReadEmitter(LineCursor& lines, SavedEmitter& p) {
  const char* what = "a particle value";
  p.active = One(lines, what).Bool(1, what);
  p.rate = One(lines, what).Int(1, what);
  p.speed = One(lines, what).Int(1, what);
  p.direction = One(lines, what).Int(1, what);
  p.variance = One(lines, what).Int(1, what);
  p.object = One(lines, what).Int(1, what);
  p.states = One(lines, what).Int(1, what);
  p.spin = One(lines, what).Int(1, what);
  p.counter = One(lines, what).Int(1, what);
  p.windTargetX = One(lines, what).Real(1, what);
  p.windTargetY = One(lines, what).Real(1, what);
  p.windX = One(lines, what).Real(1, what);
  p.windY = One(lines, what).Real(1, what);
}

void ReadEffects(LineCursor& lines, SavedEffects& e) {
  const char* what = "a screen-effect value";
  {
    e.postProcessing = One(lines, what).Bool(1, what);
  }
  {
    const Fields f = One(lines, what);
    e.fog = f.Bool(1, what);
    e.fogTarget = f.Colour(2, what);
    e.fogColour = f.Colour(3, what);
    e.fogFade = f.Bool(4, what);
  }
  {
    const Fields f = One(lines, what);
    e.noise = f.Bool(1, what);
    e.noiseTarget = f.Colour(2, what);
    e.noiseCurrent = f.Colour(3, what);
    e.noiseFade = f.Bool(4, what);
    e.noiseFrame = f.Int(5, what);
  }
  {
    const Fields f = One(lines, what);
    e.colourNoise = f.Bool(1, what);
    e.colourNoiseTarget = f.Colour(2, what);
    e.colourNoiseCurrent = f.Colour(3, what);
    e.colourNoiseFade = f.Bool(4, what);
    e.colourNoiseFrame = f.Int(5, what);
  }
  {
    const Fields f = One(lines, what);
    e.scanlines = f.Bool(1, what);
    e.scanlinesStrength = f.Colour(2, what);
  }
  {
    const Fields f = One(lines, what);
    e.monitor = f.Bool(1, what);
    e.monitorStrength = f.Colour(2, what);
    e.monitorOffset = f.Int(3, what);
    e.monitorFrame = f.Int(4, what);
  }
  {
    const Fields f = One(lines, what);
    e.super8 = f.Bool(1, what);
    e.super8Flicker = f.Int(2, what);
  }
  {
    const Fields f = One(lines, what);
    e.slowMotion = f.Bool(1, what);
    e.slowMotionTarget = f.Int(2, what);
    e.slowMotionLevel = f.Int(3, what);
    e.slowMotionFade = f.Bool(4, what);
    e.lastTimerSpeed = f.Real(5, what);
    e.timerSpeed = f.Real(6, what);
  }
  {
    const Fields f = One(lines, what);
    e.flip = f.Bool(1, what);
    e.mirror = f.Bool(2, what);
  }
  {
    const Fields f = One(lines, what);
    e.pixelate = f.Bool(1, what);
    e.pixelateLevel = f.Int(2, what);
    e.antialias = f.Bool(3, what);
  }
  {
    const Fields f = One(lines, what);
    e.bloom = f.Bool(1, what);
    e.bloomStrength = f.Colour(2, what);
    e.bloomKind = f.Int(3, what);
    e.bloomFade = f.Bool(4, what);
    e.bloomRising = f.Bool(5, what);
    e.bloomLevel = f.Real(6, what);
  }
  {
    const Fields f = One(lines, what);
    e.heat = f.Bool(1, what);
    e.heatFlatBand = f.Bool(2, what);
  }
  {
    const Fields f = One(lines, what);
    e.motionBlur = f.Bool(1, what);
    e.motionAlpha = f.Colour(2, what);
  }
  {
    const Fields f = One(lines, what);
    e.drugged = f.Bool(1, what);
    e.druggedStrength = f.Int(2, what);
  }
  e.underwater = One(lines, what).Bool(1, what);
}

void ReadZoom(LineCursor& lines, SavedZoom& z) {
  const char* what = "a zoom value";
  z.classicDark = One(lines, what).Bool(1, what);
  const Fields f = One(lines, what);
  z.zoom = f.Bool(1, what);
  z.zoomX = f.Int(2, what);
  z.zoomY = f.Int(3, what);
  z.zoomTarget = f.Int(4, what);
  z.zoomPercent = f.Int(5, what);
}

void ReadBolts(LineCursor& lines, std::array<SavedBolt, 10>& bolts) {
  const char* what = "a lightning value";
  for (SavedBolt& b : bolts) {
    const Fields f = One(lines, what);
    b.active = f.Bool(1, what);
    b.x1 = static_cast<float>(f.Real(2, what));
    b.y1 = static_cast<float>(f.Real(3, what));
    b.x2 = static_cast<float>(f.Real(4, what));
    b.y2 = static_cast<float>(f.Real(5, what));
    b.interval = f.Int(6, what);
    b.spread = f.Int(7, what);
    b.count = f.Int(8, what);
    b.colour = f.Colour(9, what);
  }
}

void ReadSections(LineCursor& lines, SaveGameData& data) {
  // The sections written once; a file without all of them ended early.
  std::unordered_set<std::string> once;
  while (!lines.AtEnd() && !lines.Failed()) {
    const Fields f(lines, lines.Next("a section"));
    const std::string& tag = f.Text(1);
    if (tag == "t") {
      ReadRowFlags(lines, f, data);
    } else if (tag == "b") {
      data.bools.emplace_back(f.Text(2), f.Bool(3, "a boolean"));
    } else if (tag == "i") {
      Rgameint& v = data.variables.emplace_back();
      v.name = f.Text(2);
      v.value = f.Int(3, "a variable");
      v.isString = f.Text(4) == "yes";
      v.text = f.Text(5);
      v.real = f.Real(6, "a variable's real value");
    } else if (tag == "u") {
      data.functions.emplace_back(f.Text(2), f.Int(3, "a function's runs"));
    } else if (tag == "z") {
      ReadTextSlot(f, data);
    } else if (tag == "m") {
      data.items.emplace_back(f.Text(2), f.Int(3, "an item state"));
    } else if (tag == "r") {
      ReadRoom(lines, f, data);
    } else if (tag == "o") {
      ReadObject(lines, f, data);
    } else if (tag == "g") {
      ReadGroup(f, data);
    } else if (tag == "c") {
      ReadCharacter(lines, f, data);
    } else if (tag == "x") {
      ReadEmitter(lines, data.emitter);
    } else if (tag == "f") {
      ReadEffects(lines, data.effects);
    } else if (tag == "1") {
      ReadZoom(lines, data.zoom);
    } else if (tag == "2") {
      ReadBolts(lines, data.bolts);
    } else if (tag == "l") {
      data.languageIndex = f.Int(2, "the language");
    } else if (tag == "d") {
      data.runningFactor = f.Real(2, "the running factor");
    } else {
      lines.FailHere("unknown section \"" + tag.substr(0, 20) + "\"");
    }
    if (tag == "x" || tag == "f" || tag == "1" || tag == "2" || tag == "l" || tag == "d") {
      once.insert(tag);
    }
  }
  if (!lines.Failed() && once.size() < 6) lines.Fail("the file ends before its last sections");
}

}  // namespace

bool ReadSaveGame(std::string_view bytes, SaveGameData& data, std::string& error) {
  data = SaveGameData{};
  LineCursor lines(bytes);
  ReadHead(lines, data.head);
  if (!lines.Failed()) ReadSections(lines, data);
  if (!lines.Failed()) return true;
  error = lines.Error();
  data = SaveGameData{};
  return false;
}

bool SaveBelongsToGame(const SaveGameData& data, const World& world, std::string& error) {
  std::unordered_set<std::string_view> rooms;
  for (int r = 1; r <= world.Rooms.HighestSlot(); ++r) {
    if (!world.Rooms[r].name.empty()) rooms.insert(world.Rooms[r].name);
  }
  std::size_t known = 0;
  for (const SavedRoom& room : data.rooms) known += rooms.count(room.name);
  const bool belongs = data.rooms.empty() ? rooms.empty() : known * 2 >= data.rooms.size();
  if (!belongs) error = "the save belongs to another game";
  return belongs;
}

}  // namespace quenplay
