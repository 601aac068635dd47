/*
 * Describes a game as plain structs and turns it into the line-by-line text that the loader reads.
 * Settings, Entities, Scripts and Languages each produce the lines of one text file; the first
 * three work from the same Game, so names agree between the files. Files joins the lines into
 * members and WriteArchive packs them, while WriteGame does both. Many lines carry no label and
 * are known only by their position, so the order of the push_back calls and the version gates
 * around them are the format itself. A test changes a few fields of a default Game, or edits the
 * members between Files and WriteArchive.
 */
#pragma once
// Writes small game folders for the loader tests and the benchmark: the text files game.001 ..
// game.004 as the editor and the builder write them, for any file version (optional lines are
// written only where the version has them), packed into data/game.dat.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/text/fields.h"
#include "common/text/lines.h"
#include "common/text/versiongate.h"
#include <zip.h>

namespace fixturegame {

using Lines = std::vector<std::string>;

// Frames are listed sparsely: only filled ones are given, and the writers put empty lines for the
// rest. Both numbers count from 1; an entry outside the written range is silently left out.
struct Frame {
  int slot = 1;   // state or animation
  int frame = 1;  // 1..30 (items 1..25)
  std::string image1, image2, script;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Item {
  std::string name;
  std::vector<Frame> frames;  // image1 and script are used
  // Written once after each state, so all states of an item share it.
  int speed = 20;
};

struct Object {
  std::string name;
  int width = 40, height = 30;
  bool lighten = false;
  std::vector<Frame> frames;
  int speed = 5;
};

struct Character {
  std::string name;
  int textColor = 255, walkSpeed = 4;
  bool noZoom = false, realLeft = false, memResident = false, ghost = false;
  std::string walkSound;
  std::vector<std::string> extraNames;  // up to 20; the rest "Extra n"
  int font = 1, startZoom = 100;
  // An animation without an entry is written with foot point 0, 0.
  std::map<int, std::pair<int, int>> footpoints;  // animation -> foot point
  std::vector<Frame> frames;
};

// Character and room are given by name and are not checked here, so a test can place a character
// that does not exist.
struct Placed {
  std::string name, charName, room;
  int x = 0, y = 0, direction = 1;
  bool movable = true;
};

// Split over two files: position, state, layer and baseline go to game.002, the script goes to
// game.003 under a header with object and room name.
struct RoomObject {
  std::string name, objName;
  int x = 0, y = 0, state = 1, layer = 1, baseline = 10;
  std::vector<std::string> script;
};

struct Shape {
  bool active = false, roomRelative = false;
  bool writeRelative = true;  // older files have only the first flag
  int style = 0;
  std::string roomName;
  int mirrorLine = 15, offsetX = -10, offsetY = -7, strength = 125;
  // Four corners as x, y pairs; the default is a square from 105, 100 to 205, 200.
  int corners[8] = {105, 100, 205, 100, 205, 200, 105, 200};
};

// The cell counts from 1. The old header has room for values up to 99 only, since it keeps the
// last two of three digits.
struct CellScript {
  int x = 1, y = 1;
  std::vector<std::string> script;
  bool oldHeader = false;  // "//Walkmap " with two digits each
};

// A walk-map line of 192 x 96 cells (or 96 x 48), all free, with the given cells blocked.
inline std::string WalkmapLine(bool large = true, std::vector<std::pair<int, int>> blocked = {},
                               std::vector<std::pair<int, int>> scripted = {}) {
  // The length of the line is 2 * w * h: 36864 characters for the large grid and 9216 for the
  // small one.
  const int w = large ? 192 : 96;
  const int h = large ? 96 : 48;
  std::string line;
  line.reserve(static_cast<std::size_t>(2 * w * h));
  // Cells go column by column, y running fastest, and each takes two characters: blocked, then has
  // a script. Cell x, y starts at 2 * ((x - 1) * h + y - 1), so cell 3, 2 of the large grid starts
  // at 2 * (2 * 96 + 1) = 386. Swapping the loops would transpose the map.
  for (int x = 1; x <= w; ++x) {
    for (int y = 1; y <= h; ++y) {
      bool b = false, s = false;
      for (auto& c : blocked) b = b || (c.first == x && c.second == y);
      for (auto& c : scripted) s = s || (c.first == x && c.second == y);
      line += b ? '1' : '0';
      line += s ? '1' : '0';
    }
  }
  return line;
}

struct Room {
  std::string name;
  int width = 1024, height = 768, scrollX = 0, scrollY = 0, depth1 = 10, depth2 = 20;
  int zoom = 5;
  std::string background, parallax;
  bool doubleWalkmap = false;
  // Entities writes eight lines for each entry and no count, so adding or removing an entry shifts
  // the lines after it.
  std::vector<Shape> shapes = {Shape{}, Shape{}, Shape{}};
  bool invField = false;
  // The last two fields, the spacings, may be empty.
  std::string invLine = "10;20;4;2;;";
  std::optional<std::string> walkmap;  // default: WalkmapLine()
  std::vector<RoomObject> objects;
  std::vector<std::string> script;
  std::vector<CellScript> cells;
};

// The defaults make a game that loads without errors, so a test sets only what it is about. Values
// are written without checks, which lets tests go over the loader's limits.
struct Game {
  std::string versionText = "3.2";
  std::string resolution = "1024";
  std::vector<std::string> fonts = {"Arial;-1;0;12;0;0;0;0;400"};
  std::string startScript = "Intro";
  std::string mainScript, anywhereRoom;
  std::string screenchange = "2";
  std::string checks = "00000000";
  int actionTextHeight = 20;
  bool customMenu = false;
  std::string menuRoom;
  std::string taskHeight = "60";
  std::string taskRoom;
  std::string taskPopup = "1";
  std::string setup = "10;show;0";
  bool useWheel = false;
  int menuFade = 400, sceneFade = 200, anywhereTransparency = 0;
  int targa = 16711935, border = 255, background = 0, text = 16777215, offtext = 65280;
  std::string infotext = "12345";
  int sceneStyle = 2, sceneBorder = 1, sceneBColor = 1, sceneArea = 2, sceneSelected = 3;
  int sceneText = 4;
  bool multipleChoice = false, mute = false;
  bool coin = false, coinPopup = false;
  std::string coinRoom;
  int coinFade = 30, coinTop = 75, coinLeft = 100;
  std::string linkText = "with", giveLink = "to", walkText = "Walk to";
  std::vector<std::pair<std::string, bool>> bools;
  std::vector<std::pair<std::string, std::string>> verbs = {{"Look", "Look at"}};
  std::vector<std::pair<std::string, std::string>> images, sounds, music, movies;

  // Cursor 1 has a frame unless cursors say otherwise: cursor -> frame names.
  std::map<int, std::vector<std::string>> cursors = {{1, {"arrow"}}};
  std::vector<Item> items;
  std::vector<Object> objects;
  std::vector<Character> characters;
  std::vector<Placed> placed;
  std::vector<Room> rooms;

  std::vector<std::pair<std::string, std::vector<std::string>>> cutscenes = {
      {"Intro", {"loadroom(hall)"}}};
  // The keys must match the names letter for letter. Character scripts are looked up by the name
  // of the placed character, not by the name of the character it shows.
  std::map<std::string, std::vector<std::string>> itemScripts, characterScripts;

  // Without a value the archive gets no game.004 at all, which differs from an empty one.
  std::optional<Lines> languages;  // game.004 as lines
};

inline int Version(const Game& g) { return common::FileVersion(g.versionText); }
// True is written as -1, not as 1.
inline std::string B(bool b) { return b ? "-1" : "0"; }
inline std::string I(int v) { return std::to_string(v); }

inline Lines Settings(const Game& g) {
  // Lines under GateFrom are missing from a 9.9 file even though its number is the highest, while
  // those under GateFromOr99 are present. The choice of gate matters as much as the number given
  // to it.
  const int v = Version(g);
  using common::GateFrom;
  using common::GateFromOr99;
  Lines l;
  l.push_back(g.versionText + " Quendrel Project File. DO NOT MODIFY!!");
  l.push_back("");
  if (GateFrom(v, 8)) l.push_back("C:\\Games\\Last");
  l.push_back("Resolution X : " + g.resolution);
  if (GateFrom(v, 6)) {
    // No count is written, so only the GameFont line that follows marks the end of the list.
    for (const auto& f : g.fonts) l.push_back(f);
  }
  l.push_back("GameFont : Arial");
  l.push_back("GameFont2 : Arial");
  l.push_back("GameFont3 : Arial");
  if (GateFrom(v, 5)) {
    l.push_back("GameFont4 : ");
    l.push_back("GameFont5 : ");
    l.push_back("GameFont6 : ");
  }
  l.push_back("Gameicon : ");
  if (GateFrom(v, 7)) l.push_back("loading");
  if (GateFrom(v, 10)) {
    l.push_back(B(true));
    l.push_back("SceneBack");
  }
  l.push_back("Startskript : " + g.startScript);
  if (GateFromOr99(v, 4)) {
    l.push_back(g.mainScript);
    l.push_back(g.anywhereRoom);
  }
  l.push_back("Screenchange : " + g.screenchange);
  l.push_back("Checks : " + g.checks);
  if (GateFrom(v, 11)) l.push_back(I(g.actionTextHeight));
  if (GateFromOr99(v, 2)) {
    l.push_back(B(g.customMenu));
    l.push_back(g.menuRoom);
  }
  l.push_back("Taskheight : " + g.taskHeight);
  l.push_back("Taskroom : " + g.taskRoom);
  l.push_back("Taskpopup : " + g.taskPopup);
  l.push_back("Setup : " + g.setup);
  if (GateFrom(v, 14)) {
    l.push_back(B(g.useWheel));
    l.push_back(I(g.menuFade));
    l.push_back(I(g.sceneFade));
    l.push_back(I(g.anywhereTransparency));
  }
  l.push_back("Targacolor : " + I(g.targa));
  l.push_back("Bordercolor : " + I(g.border));
  l.push_back("Backgroundcolor : " + I(g.background));
  l.push_back("Textcolor : " + I(g.text));
  // Two values share this line: colour, then info text, as in "65280;12345".
  l.push_back("Offtextcolor : " + I(g.offtext) + ";" + g.infotext);
  if (GateFromOr99(v, 5)) {
    for (int n : {g.sceneStyle, g.sceneBorder, g.sceneBColor, g.sceneArea, g.sceneSelected}) {
      l.push_back(I(n));
    }
  }
  // Has its own gate between two lines with another one. It cannot join the loop above, because a
  // 9.9 file has the neighbours but not this line.
  if (GateFrom(v, 15)) l.push_back(I(g.sceneText));
  if (GateFromOr99(v, 5)) l.push_back(B(g.multipleChoice));
  if (GateFromOr99(v, 16)) l.push_back(B(g.mute));
  if (GateFromOr99(v, 17)) {
    l.push_back(B(g.coin));
    l.push_back(B(g.coinPopup));
    l.push_back(g.coinRoom);
    l.push_back(I(g.coinFade));
    l.push_back(I(g.coinTop));
    l.push_back(I(g.coinLeft));
  }
  l.push_back("Linktext : " + g.linkText);
  l.push_back("Givelink : " + g.giveLink);
  l.push_back("Walktext : " + g.walkText);
  l.push_back("Booleans :");
  // Name and value are joined without a separator: a true "door" becomes "door-1".
  for (const auto& [name, value] : g.bools) l.push_back(name + B(value));
  l.push_back("Commands :");
  for (const auto& [name, text] : g.verbs) {
    l.push_back(name);
    l.push_back(text);
  }
  // Fixed entries that no field of Game feeds. They stand between the verbs and the image list, so
  // the verb list has to end at the heading and the image list has to start at its own.
  l.push_back("Mediapool :");
  l.push_back("111) IMAGES");
  l.push_back("\"04door");
  l.push_back("Gamepool :");
  l.push_back("111) CHARACTERS");
  l.push_back("Images :");
  // Appends two lines for each entry; the next heading is what ends a list.
  auto pairs = [&](const auto& list) {
    for (const auto& [name, path] : list) {
      l.push_back(name);
      l.push_back(path);
    }
  };
  pairs(g.images);
  l.push_back("Sounds :");
  pairs(g.sounds);
  l.push_back("Music :");
  pairs(g.music);
  // Heading and entries go together: an older file ends after the music list.
  if (common::GateFrom99Passes(v, 3)) {
    l.push_back("Movie :");
    pairs(g.movies);
  }
  return l;
}

// The three lines of each of 30 frames of one state or animation.
inline void FrameLines(Lines& l, const std::vector<Frame>& frames, int slot) {
  // Always writes 30 * 3 = 90 lines, filled or not, since the lines carry no frame number. If two
  // entries name the same slot and frame, the later one wins.
  for (int f = 1; f <= 30; ++f) {
    const Frame* found = nullptr;
    for (const auto& fr : frames) {
      if (fr.slot == slot && fr.frame == f) found = &fr;
    }
    const Frame empty;
    const Frame& fr = found ? *found : empty;
    l.push_back(fr.image1);
    l.push_back(fr.image2);
    // The script is the fifth field of a line split at semicolons, so its own semicolons must be
    // escaped or "x(1;2)" would be cut in two.
    l.push_back(I(fr.x1) + ";" + I(fr.y1) + ";" + I(fr.x2) + ";" + I(fr.y2) + ";" +
                common::EscapeSemicolons(fr.script));
  }
}

inline Lines Entities(const Game& g) {
  const int v = Version(g);
  using common::GateFrom;
  using common::GateFromOr99;
  Lines l = {g.versionText + " Quendrel Project File. DO NOT MODIFY!!", ""};
  for (int c = 1; c <= 10; ++c) {
    const auto it = g.cursors.find(c);
    for (int f = 1; f <= 25; ++f) {
      const bool has = it != g.cursors.end() && f <= static_cast<int>(it->second.size());
      l.push_back(has ? it->second[static_cast<std::size_t>(f - 1)] : "");
    }
    // Cursor 1 gets command 1 and the others c + 1, so cursor 3 gets 4. The click point differs
    // for each cursor as well, so that mixed-up cursors are noticed.
    l.push_back(I(c == 1 ? 1 : c + 1));  // command
    l.push_back(I(10));                  // speed
    l.push_back(I(c));                   // click point
    l.push_back(I(2 * c));
  }
  for (const auto& item : g.items) {
    l.push_back("//Item " + item.name);
    // A state takes 26 lines: 25 frames and the speed. Later versions have 260 for an item, the
    // others 26.
    const int states = GateFrom(v, 22) ? 10 : 1;
    for (int s = 1; s <= states; ++s) {
      for (int f = 1; f <= 25; ++f) {
        // An unused frame is a lone semicolon, an empty image and an empty script, and not an
        // empty line.
        std::string line = ";";
        for (const auto& fr : item.frames) {
          if (fr.slot == s && fr.frame == f) {
            line = fr.image1 + ";" + common::EscapeSemicolons(fr.script);
          }
        }
        l.push_back(line);
      }
      l.push_back(I(item.speed));
    }
  }
  for (const auto& o : g.objects) {
    l.push_back("//Object " + o.name);
    l.push_back(I(o.width));
    l.push_back(I(o.height));
    if (common::GateFrom99Passes(v, 1)) l.push_back(B(o.lighten));
    for (int s = 1; s <= 10; ++s) {
      FrameLines(l, o.frames, s);
      l.push_back(I(o.speed));
    }
  }
  for (const auto& c : g.characters) {
    l.push_back("//Character " + c.name);
    l.push_back(I(c.textColor));
    l.push_back(I(c.walkSpeed));
    if (GateFrom(v, 8)) {
      l.push_back(B(c.noZoom));
      l.push_back(B(c.realLeft));
    }
    if (GateFrom(v, 12)) l.push_back(B(c.memResident));
    if (GateFrom(v, 21)) l.push_back(B(c.ghost));
    // Shares its gate with the two flags above but must stay below the lines added by later
    // versions.
    if (GateFrom(v, 8)) l.push_back(c.walkSound);
    if (GateFrom(v, 20)) {
      std::string names;
      // Always twenty names, each followed by a semicolon. Missing ones are filled by number: with
      // only "Dance" given, the line starts "Dance;Extra 2;Extra 3;".
      for (int n = 1; n <= 20; ++n) {
        names += (n <= static_cast<int>(c.extraNames.size())
                      ? c.extraNames[static_cast<std::size_t>(n - 1)]
                      : "Extra " + I(n)) +
                 ";";
      }
      l.push_back(names);
    }
    if (GateFrom(v, 8)) l.push_back(I(c.font));
    if (GateFrom(v, 9)) l.push_back(I(c.startZoom));
    // An animation takes 95 lines: size and foot point, 90 frame lines and the speed. Size 50 x 80
    // and speed 3 are the same for all 36.
    for (int a = 1; a <= 36; ++a) {
      const auto foot = c.footpoints.count(a) ? c.footpoints.at(a) : std::pair<int, int>{0, 0};
      l.push_back(I(50));
      l.push_back(I(80));
      l.push_back(I(foot.first));
      l.push_back(I(foot.second));
      FrameLines(l, c.frames, a);
      l.push_back(I(3));
    }
  }
  for (const auto& p : g.placed) {
    l.push_back("//Rcharacter " + p.name);
    l.push_back(p.charName);
    l.push_back(p.room);
    l.push_back(I(p.x));
    l.push_back(I(p.y));
    l.push_back(I(p.direction));
    l.push_back(B(p.movable));
    l.push_back(B(false));
  }
  for (const auto& r : g.rooms) {
    l.push_back("//Room " + r.name);
    for (int n : {r.width, r.height, r.scrollX, r.scrollY, r.depth1, r.depth2}) l.push_back(I(n));
    if (GateFromOr99(v, 5)) l.push_back(I(r.zoom));
    l.push_back(r.background);
    if (common::GateFrom99Passes(v, 1)) l.push_back(r.parallax);
    if (GateFromOr99(v, 19)) l.push_back(B(r.doubleWalkmap));
    if (GateFromOr99(v, 18)) {
      for (const auto& s : r.shapes) {
        std::string flags = B(s.active);
        // Leaves the separator out too, so the line is just "0" or "-1" as in older files.
        if (s.writeRelative) flags.append(";").append(B(s.roomRelative));
        l.push_back(flags);
        l.push_back(I(s.style));
        l.push_back(s.roomName);
        l.push_back(I(s.mirrorLine));
        l.push_back(I(s.offsetX));
        l.push_back(I(s.offsetY));
        l.push_back(I(s.strength));
        std::string corners;
        for (int k = 0; k < 8; ++k) corners += I(s.corners[k]) + ";";
        l.push_back(corners);
      }
    }
    l.push_back(B(r.invField));
    l.push_back(r.invLine);
    l.push_back(r.walkmap ? *r.walkmap : WalkmapLine());
    // The header does not name the room, so an object belongs to the room block it follows and
    // must be written before the next room starts.
    for (const auto& o : r.objects) {
      l.push_back(";;Roomobject " + o.name);
      l.push_back(o.objName);
      for (int n : {o.x, o.y, o.state, o.layer, o.baseline}) l.push_back(I(n));
      l.push_back(B(false));
    }
  }
  return l;
}

// Pads with zeros on the left, 7 to "007"; a longer number is not cut.
inline std::string Three(int n) {
  std::string s = I(n);
  while (s.size() < 3) s = "0" + s;
  return s;
}

inline Lines Scripts(const Game& g) {
  Lines l = {g.versionText + " Quendrel Project File. DO NOT MODIFY!!", ""};
  // A script has no end mark; it runs until the next header. An empty script still gets its
  // header.
  auto block = [&](const std::string& header, const std::vector<std::string>& lines) {
    l.push_back(header);
    for (const auto& line : lines) l.push_back(line);
  };
  for (const auto& [name, lines] : g.cutscenes) block("//Cutscene " + name, lines);
  for (const auto& item : g.items) {
    const auto it = g.itemScripts.find(item.name);
    block("//Item " + item.name, it == g.itemScripts.end() ? Lines{} : it->second);
  }
  for (const auto& p : g.placed) {
    const auto it = g.characterScripts.find(p.name);
    block("//Character " + p.name, it == g.characterScripts.end() ? Lines{} : it->second);
  }
  for (const auto& r : g.rooms) {
    block("//Room " + r.name, r.script);
    // With the room in the header, objects of the same name in two rooms keep separate scripts.
    for (const auto& o : r.objects) block("//Object " + o.name + ";" + r.name, o.script);
    for (const auto& c : r.cells) {
      // Cell 7, 45 of room hall gives "#007045hall", or "0745hall" with the old header. The digits
      // have a fixed width because the room name follows without a separator.
      const std::string digits = c.oldHeader ? Three(c.x).substr(1) + Three(c.y).substr(1)
                                             : std::string("#").append(Three(c.x)).append(Three(c.y));
      block("//Walkmap " + digits + r.name, c.script);
    }
  }
  return l;
}

// game.004 with the origin's nine lists (each given by a list of entries) and named languages.
inline Lines Languages(const std::vector<std::pair<std::string, std::vector<Lines>>>& langs) {
  static const char* kinds[] = {"speech",   "voicespeech", "offspeech", "voiceoffspeech",
                                "showinfo", "textout",     "setstring", "row",
                                "kommandos"};
  Lines l;
  for (const auto& [name, lists] : langs) {
    // Writes all nine headings even when fewer lists are given; the missing ones are just empty.
    for (int k = 0; k < 9; ++k) {
      l.push_back("*/*" + name + ";" + kinds[k]);
      if (k < static_cast<int>(lists.size())) {
        for (const auto& e : lists[static_cast<std::size_t>(k)]) l.push_back(e);
      }
    }
  }
  return l;
}

// The files of a game.dat: member name -> text lines.
using Members = std::vector<std::pair<std::string, std::string>>;

// The order matters to callers that edit a member by index: 0, 1 and 2 are game.001 to game.003.
inline Members Files(const Game& g) {
  Members m = {{"game.001", common::JoinLines(Settings(g))},
               {"game.002", common::JoinLines(Entities(g))},
               {"game.003", common::JoinLines(Scripts(g))}};
  if (g.languages) m.push_back({"game.004", common::JoinLines(*g.languages)});
  return m;
}

// Packs members into <folder>/data/<archive>, deflated as the builder packs game.dat. Member
// names are taken as they are, so a test can also write names no builder would.
inline bool WriteArchive(const std::filesystem::path& folder, const Members& members,
                         const std::string& archive = "game.dat") {
  std::filesystem::create_directories(folder / "data");
  const std::filesystem::path file = folder / "data" / archive;
  // ZIP_EXCL makes zip_open fail on an existing file, so a second write to the same folder needs
  // the old archive gone.
  std::filesystem::remove(file);
  int code = 0;
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
  if (zip == nullptr) return false;
  for (const auto& [name, bytes] : members) {
    // The 0 means that libzip does not take over the bytes. It reads them only in zip_close, so
    // the members must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    if (source == nullptr) return zip_discard(zip), false;
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_RAW);
    if (index < 0) {
      // Once zip_file_add succeeds the archive owns the source; only after a failure must it be
      // freed here.
      zip_source_free(source);
      zip_discard(zip);
      return false;
    }
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
  }
  // The file is compressed and written here, so a full disk or a bad path shows up only in this
  // result.
  return zip_close(zip) == 0;
}

inline bool WriteGame(const std::filesystem::path& folder, const Game& g) {
  return WriteArchive(folder, Files(g));
}

}  // namespace fixturegame
