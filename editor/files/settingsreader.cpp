/*
 * Reads the settings text line by line into the project, its game settings, its command list and
 * the two pool trees. Mostly the position of a line alone tells what it means, so the steps of
 * SettingsReader must run in the order of the file, and one line too many or too few shifts all
 * that follows. The version from the first line decides which optional lines are expected. A
 * missing line or a malformed number ends the reading with false, while entries beyond a table's
 * capacity are dropped with a note.
 */
#include "editor/files/settingsreader.h"

#include <algorithm>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "common/text/versiongate.h"
#include "editor/files/storedpath.h"
#include "editor/tree/treefile.h"

namespace quendrel {

namespace {

using common::GateFrom;
using common::GateFrom99Passes;
using common::GateFromOr99;

struct Resolution {
  int32_t key, width, height, rows, gameres;
};
// The key is the three-character number in the resolution line, not always the width: 200 and 320
// both mean 320 pixels across, with 200 or 240 down, and 102 means 1024 by 768.
constexpr Resolution kResolutions[] = {
    {102, 1024, 768, 24, 4}, {200, 320, 200, 20, 1}, {320, 320, 240, 24, 2},
    {640, 640, 480, 24, 0},  {800, 800, 600, 24, 3},
};

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

class SettingsReader {
public:
  SettingsReader(std::string_view bytes, const std::string& fileName, const std::filesystem::path& projectDir,
                 Project& p, PoolTrees& trees, ReadReport& report)
      : r_(bytes, fileName, report), projectDir_(projectDir), p_(p), g_(p.gamesetup), trees_(trees) {}

  bool Read(int& version);

private:
  bool Line(std::string& out, std::string_view what) { return r_.Take(out, what); }
  bool KeyValue(size_t col, size_t len, std::string& out, std::string_view what);
  bool KeyInt(size_t col, size_t len, int32_t& out, std::string_view what);
  bool Int(int32_t& out, std::string_view what) { return r_.TakeInt(out, what); }
  bool Bool(bool& out, std::string_view what) { return r_.TakeBool(out, what); }

  bool Resolution();
  bool Fonts();
  bool GameIcon();
  bool Checks();
  bool Setup();
  bool TextsAndColours();
  bool Flags();
  bool Verbs();
  bool Tree(TreeModel& tree, std::string_view endLine);
  // Media pairs up to `endLine`, or to the end of the file when it is empty. Names go to
  // completion list `list` (0: none); videos go to list 10 or 11 by their path.
  bool Media(mediaspeicher& table, std::string_view endLine, int list, bool videos, std::string_view kind);

  LineReader r_;
  // Held by reference, so the path must outlive the reader; ReadSettingsFile uses the reader
  // within a single call.
  const std::filesystem::path& projectDir_;
  Project& p_;
  GameSettings& g_;
  PoolTrees& trees_;
  // The file version. Read sets it before the first gate is asked.
  int v_ = 0;
};

// Takes one line and keeps up to `len` characters from column `col`. The key word in front is not
// checked, so a line out of place would be cut just the same.
bool SettingsReader::KeyValue(size_t col, size_t len, std::string& out, std::string_view what) {
  std::string_view line;
  if (!r_.Take(line, what)) return false;
  out.assign(Column(line, col, len));
  return true;
}

bool SettingsReader::KeyInt(size_t col, size_t len, int32_t& out, std::string_view what) {
  std::string_view line;
  return r_.Take(line, what) && r_.ToInt(Column(line, col, len), out, what);
}

bool SettingsReader::Resolution() {
  int32_t key = 0;
  if (!KeyInt(16, 3, key, "resolution")) return false;
  // Inside this class the name Resolution means the method, hence `auto` for the table's element
  // type. A key that is not in the table is no error and leaves the sizes as they were.
  for (const auto& res : kResolutions) {
    if (res.key != key) continue;
    p_.GameWidth = res.width;
    p_.GameHeight = res.height;
    p_.GameRows = res.rows;
    g_.gameres = res.gameres;
  }
  return true;
}

// The file gives no count of fonts: they end at the first line starting with "GameFont", which is
// only peeked at because Read takes its value next. If the text ends first, that next step fails.
bool SettingsReader::Fonts() {
  int slot = 0;
  while (!r_.AtEnd() && !StartsWith(r_.Peek(), "GameFont")) {
    std::string_view line;
    r_.Take(line, "font");
    if (slot == FontTable::Capacity) {
      // The line has already been taken, so its number is one less than the reader's current one.
      r_.Note(r_.FileName() + ": more than 99 fonts; line " + std::to_string(r_.LineNumber() - 1) + " left out");
      continue;
    }
    RFont& f = *p_.Fonts.Edit(++slot);
    f.name = common::GetField(line, 1);
    int32_t charset = 0;
    // The character set may be empty and then counts as 0; the other numbers must be present.
    std::string charsetText = common::GetField(line, 6);
    if (!r_.ToBool(common::GetField(line, 2), f.bold, "font bold") ||
        !r_.ToBool(common::GetField(line, 3), f.italic, "font italic") ||
        !r_.ToInt(common::GetField(line, 4), f.size, "font size") ||
        !r_.ToInt(common::GetField(line, 5), f.outline, "font outline") ||
        (!charsetText.empty() && !r_.ToInt(charsetText, charset, "font character set")))
      return false;
    f.charset = static_cast<uint16_t>(charset);
    // Fields 7 to 9 are read only when the gate for 13 passes; otherwise these zeros stand.
    f.shadow = f.fill = f.fadeTime = 0;
    if (GateFrom(v_, 13) && (!r_.ToInt(common::GetField(line, 7), f.shadow, "font shadow") ||
                             !r_.ToInt(common::GetField(line, 8), f.fill, "font fill") ||
                             !r_.ToInt(common::GetField(line, 9), f.fadeTime, "font fade time")))
      return false;
  }
  return true;
}

bool SettingsReader::GameIcon() {
  if (!KeyValue(12, std::string_view::npos, p_.GameIconFile, "game icon")) return false;
  // A stored path that leads to no file is forgotten without failing the read.
  if (!p_.GameIconFile.empty() && !StoredFileExists(p_.GameIconFile, projectDir_)) p_.GameIconFile.clear();
  return true;
}

bool SettingsReader::Checks() {
  std::string flags;
  if (!KeyValue(10, 9, flags, "checks")) return false;
  // The order of this array is the file format: character k of the flags belongs to entry k. "101"
  // switches on textonoff and commandtext and switches off the other six, since a missing
  // character counts as off.
  bool* controls[] = {&g_.textonoff, &g_.itemicon, &g_.commandtext, &g_.bedienfeld,
                      &g_.noanti,    &g_.oben,     &g_.groupitems,  &g_.protect};
  for (size_t k = 0; k < std::size(controls); ++k) *controls[k] = k < flags.size() && flags[k] == '1';
  // Not stored in the file, but derived as the opposite of `oben`.
  g_.unten = !g_.oben;
  return true;
}

// The first two characters are switches, and fields 2 and 3 hold words. "10;hide;2" sets CheckBox1
// and SilentDelete, clears infozeile and InfoLine, sets taskhide and makes RightClickMode 2.
bool SettingsReader::Setup() {
  std::string value;
  if (!KeyValue(9, std::string_view::npos, value, "setup")) return false;
  g_.CheckBox1 = p_.SilentDelete = value.size() > 0 && value[0] == '1';
  g_.infozeile = p_.InfoLine = value.size() > 1 && value[1] == '1';
  g_.taskhide = common::GetField(value, 2) == "hide";
  std::string mode = common::GetField(value, 3);
  // Other text leaves the mode as it was.
  if (mode == "0" || mode == "1" || mode == "2") p_.RightClickMode = mode[0] - '0';
  return true;
}

bool SettingsReader::TextsAndColours() {
  // The gate stands in front of the reads, so when it is closed no line is taken and the next
  // value is still found in its place.
  if (GateFrom(v_, 14) &&
      !(Bool(p_.MouseCursors.useWheel, "mouse wheel") && Int(g_.fadebarmenu, "menu fade time") &&
        Int(g_.scenefadebar, "text scene fade time") && Int(g_.transany, "anywhere transparency")))
    return false;
  std::string off;
  if (!KeyInt(14, std::string_view::npos, g_.targacolor, "targa colour") ||
      !KeyInt(15, std::string_view::npos, g_.bordercolor, "border colour") ||
      !KeyInt(19, std::string_view::npos, g_.backgroundcolor, "background colour") ||
      !KeyInt(13, std::string_view::npos, g_.textcolor, "text colour") ||
      !KeyValue(16, std::string_view::npos, off, "off-text colour") ||
      !r_.ToInt(common::GetField(off, 1), g_.offtextcolor, "off-text colour"))
    return false;
  // The off-text line can carry a second colour. When that field is empty, infotextcolor keeps its
  // value.
  std::string info = common::GetField(off, 2);
  if (!info.empty() && !r_.ToInt(info, g_.infotextcolor, "info text colour")) return false;
  if (GateFromOr99(v_, 5)) {
    if (!Int(g_.textscene_style, "text scene style") || !Int(g_.textscene_border, "text scene border") ||
        !Int(g_.textscene_bcolor, "text scene colour") || !Int(g_.textscene_area, "text scene area colour") ||
        !Int(g_.textscene_selected, "text scene selection colour"))
      return false;
    // Style and border are stored one higher than they are kept: 1 in the file becomes 0 here.
    g_.textscene_style -= 1;
    g_.textscene_border -= 1;
  }
  if (GateFrom(v_, 15) && !Int(g_.Shape1, "text scene text colour")) return false;
  // The same gate as above, asked again because the line behind the gate for 15 lies between the
  // two groups.
  if (GateFromOr99(v_, 5)) {
    if (!Bool(p_.MultipleChoice, "multiple choice")) return false;
    g_.RadioGroup1 = p_.MultipleChoice ? 1 : 0;
  }
  if (GateFromOr99(v_, 16) && !Bool(g_.CheckBox4, "mute music during speech")) return false;
  if (GateFromOr99(v_, 17) &&
      !(Bool(g_.CheckBox5, "coin interface") && Bool(g_.CheckBox6, "coin popup") && Line(g_.coinroom, "coin room") &&
        Int(g_.coinfadebar, "coin fade time") && Int(g_.Image3Top, "coin centre top") &&
        Int(g_.Image3Left, "coin centre left")))
    return false;
  CommandSettings& c = p_.commandlist;
  return KeyValue(12, std::string_view::npos, c.linktext, "link text") &&
         KeyValue(12, std::string_view::npos, c.givelink, "give text") &&
         KeyValue(12, std::string_view::npos, c.walktext, "walk text");
}

// Reads one switch per line up to "Commands :". The opening title line is taken without being
// compared, and empty lines are passed over.
bool SettingsReader::Flags() {
  std::string_view line;
  if (!r_.Take(line, "\"Booleans :\"")) return false;
  for (;;) {
    if (!r_.Take(line, "\"Commands :\"")) return false;
    if (line == "Commands :") break;
    if (line.empty()) continue;
    // The value sits at the end of the line without a separator: a false one is the single
    // character 0, any other takes two characters. "Door0" gives "Door" and false, "Door-1" gives
    // "Door" and true. The `min` keeps a one-character line from making the length wrap around.
    bool value = line.back() != '0';
    std::string name(line.substr(0, line.size() - (value ? std::min<size_t>(2, line.size()) : 1)));
    p_.CompletionLists[kBoolWords].Add(name);
    p_.commandlist.CheckListBox1.Add(std::move(name), value);
  }
  p_.CompletionLists[kBoolWords].Sort();
  return true;
}

// Verbs come as pairs of lines, name and then text. "Mediapool :" ends them only where a name is
// due; as a text it would be kept.
bool SettingsReader::Verbs() {
  int row = VerbGrid::FirstVerbRow;
  for (;;) {
    std::string name, text;
    if (!Line(name, "\"Mediapool :\"")) return false;
    if (name == "Mediapool :") break;
    if (!Line(text, "verb text")) return false;
    // Tested after the text is taken, so a surplus verb uses up both its lines and the pairs stay
    // in step.
    if (row > VerbGrid::LastVerbRow) {
      r_.Note(r_.FileName() + ": more than 19 verbs; verb \"" + name + "\" left out");
      continue;
    }
    p_.commandlist.StringGrid1.Cells(0, row) = name;
    p_.commandlist.StringGrid1.Cells(1, row) = std::move(text);
    ++row;
    p_.CompletionLists[kVerbWords].Add(name);
    // The last use of `name`, which is why it may be moved here and not earlier.
    p_.CompletionLists[kEventWords].Add(std::move(name));
  }
  p_.CompletionLists[kVerbWords].Sort();
  p_.CompletionLists[kEventWords].Sort();
  return true;
}

// Feeds lines to the tree until `endLine`, which is consumed. The comparison comes before Add,
// because the end line is not a tree line and would be reported as an error.
bool SettingsReader::Tree(TreeModel& tree, std::string_view endLine) {
  TreeLineReader lines(tree);
  const std::string what = std::string(1, '"').append(endLine).append(1, '"');
  for (;;) {
    std::string_view line;
    if (!r_.Take(line, what)) return false;
    if (line == endLine) return true;
    if (!lines.Add(line)) return r_.Fail("a tree line (two-digit image index) expected, found \"" + std::string(line) + "\"");
  }
}

// Each entry is a name line followed by a path line. The end line is looked for only where a name
// is due, and completion lists get the name before it is moved into the table.
bool SettingsReader::Media(mediaspeicher& table, std::string_view endLine, int list, bool videos,
                           std::string_view kind) {
  const bool toEnd = endLine.empty();
  const std::string what =
      toEnd ? std::string("media name") : std::string(1, '"').append(endLine).append(1, '"');
  int slot = 0;
  bool full = false;
  for (;;) {
    if (toEnd && r_.AtEnd()) break;
    std::string name, path;
    if (!Line(name, what)) return false;
    if (!toEnd && name == endLine) break;
    // The last section may end right after a name: its path is then empty.
    if (!(toEnd && r_.AtEnd()) && !Line(path, "media path")) return false;
    // Pairs past the capacity are still read, since the end line has to be found for the next
    // section; `full` limits the note to one.
    if (slot == kMediaCapacity) {
      if (!full)
        r_.Note(r_.FileName() + ": more than 15000 " + std::string(kind) + "; the rest are left out");
      full = true;
      continue;
    }
    if (videos)
      p_.CompletionLists[CompletionListSet::VideoListFor(path)].Add(name);
    else if (list)
      p_.CompletionLists[list].Add(name);
    MediaEntry& e = *table.Edit(++slot);
    e.name = std::move(name);
    e.path = std::move(path);
  }
  if (list) p_.CompletionLists[list].Sort();
  return true;
}

// Runs the steps in file order. Each `||` or `&&` chain stops at the first failure, so regrouping
// the calls is possible only if their sequence stays the same.
bool SettingsReader::Read(int& version) {
  std::string_view header;
  if (!r_.Take(header, "the file header")) return false;
  version = v_ = common::FileVersion(header);
  std::string ignored;
  if (!Line(ignored, "an empty line")) return false;
  if (GateFrom(v_, 8) && !Line(p_.LastGameDir, "folder of the last built game")) return false;
  if (!Resolution()) return false;
  if (GateFrom(v_, 6) && !Fonts()) return false;
  // This is the line at which Fonts stopped. The numbered ones below have a key one character
  // longer, so their value starts at column 13 instead of 12.
  if (!KeyValue(12, std::string_view::npos, p_.GameFontLines[1], "\"GameFont\"")) return false;
  for (int i = 2; i <= 3; ++i)
    if (!KeyValue(13, std::string_view::npos, p_.GameFontLines[i], "\"GameFont" + std::to_string(i) + "\"")) return false;
  if (GateFrom(v_, 5))
    for (int i = 4; i <= 6; ++i)
      if (!KeyValue(13, std::string_view::npos, p_.GameFontLines[i], "\"GameFont" + std::to_string(i) + "\"")) return false;
  if (!GameIcon()) return false;
  if (GateFrom(v_, 7)) {
    if (!Line(p_.LoadingImage, "loading image")) return false;
    g_.loadinggfx = p_.LoadingImage;
  }
  if (GateFrom(v_, 10) && !(Bool(g_.CheckBox3, "text scene image") && Line(g_.textscenebg, "text scene image name")))
    return false;
  if (!KeyValue(15, std::string_view::npos, g_.startskript, "start script")) return false;
  // Emptied first, so that both stay empty when the gate for 4 is closed and the lines are not
  // read.
  g_.mainscript.clear();
  g_.anywhereobj.clear();
  if (GateFrom99Passes(v_, 4) && !(Line(g_.mainscript, "main script") && Line(g_.anywhereobj, "anywhere room")))
    return false;
  if (!KeyInt(16, 1, g_.screenchange, "screen change") || !Checks()) return false;
  if (GateFrom(v_, 11) && !Line(g_.Edit3, "action text height")) return false;
  if (GateFrom99Passes(v_, 2) && !(Bool(g_.CheckBox2, "own menu") && Line(g_.Edit2, "menu room"))) return false;
  if (!KeyValue(14, 3, g_.Edit1, "task bar height") ||
      !KeyValue(12, std::string_view::npos, g_.bedienraum, "task bar room") ||
      !KeyInt(13, 1, g_.bedienpopup, "task bar popup") || !Setup() || !TextsAndColours() || !Flags() || !Verbs())
    return false;

  // Each end line is also the title of the next section: Verbs consumed "Mediapool :", the media
  // tree consumes "Gamepool :", and the game tree "Images :".
  if (!Tree(trees_.media, "Gamepool :") || !Tree(trees_.game, "Images :")) return false;
  const bool hasMovies = GateFrom99Passes(v_, 3);
  // Without a movie section the media tree gets its "VIDEO" root here, before NameMediaRoots runs,
  // so that it is present when the roots are named.
  if (!hasMovies) {
    trees_.media.AddRoot("VIDEO", kFolderNode);
    trees_.media.SortRoots();
  }
  NameMediaRoots(trees_.media);
  NameGameRoots(trees_.game);

  if (!Media(p_.Images, "Sounds :", 0, false, "images") || !Media(p_.Sounds, "Music :", kSoundWords, false, "sounds"))
    return false;
  // Here the music is the last section and runs to the end of the text; otherwise "Movie :" closes
  // it and the videos run to the end.
  if (!hasMovies) return Media(p_.Music, "", 0, false, "music entries");
  return Media(p_.Music, "Movie :", kMusicWords, false, "music entries") &&
         Media(p_.Movies, "", 0, true, "videos");
}

}  // namespace

bool ReadSettingsFile(std::string_view bytes, const std::string& fileName, const std::filesystem::path& projectDir,
                      Project& project, PoolTrees& trees, int& version, ReadReport& report) {
  // Stays 0 when the text lacks even its first line.
  version = 0;
  return SettingsReader(bytes, fileName, projectDir, project, trees, report).Read(version);
}

}  // namespace quendrel
