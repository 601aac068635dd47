/*
 * Fills the starting inputs and dictionaries of the engine's fuzz targets through one `Seeds`
 * object passed from group to group. Game data, demo scripts and most configuration texts come
 * from the demo projects or the programs' own writers, while expressions, live-test updates and
 * some edge cases are spelled out by hand. A seed must have the shape its target takes apart:
 * parts joined by JoinParts where the target calls SplitParts, plain text elsewhere.
 */
#include <algorithm>

#include "common/file/archivepassword.h"
#include "common/text/lines.h"
#include "editor/files/projecttexts.h"
#include "editor/texts/positionsave.h"
#include "engine/script/executor/commandtable.h"
#include "engine/startup/engineconfig.h"
#include "fuzz/seeds/seeds.h"
#include "fuzz/support/demodata.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/scratchfolder.h"

namespace fuzz::seeds {

namespace {

// The last line gets its "\r\n" too, so a caller can append further lines directly; an empty list
// gives an empty text.
std::string Join(const quenplay::StringList& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string FileText(const std::filesystem::path& file) {
  quenplay::StringList lines;
  common::ReadTextLines(file, lines);
  return Join(lines);
}

void GameDataSeeds(Seeds& seeds) {
  // The small demo's game (the whole demo's game.002 holds 150 KB of walk maps and frames).
  const DemoProject small = SmallDemo();
  for (const bool protection : {false, true}) {
    std::vector<ZipMember> members = GameTexts(small, protection ? "FuzzPasswordTwenty20" : "");
    // The target sees no member names: it calls the first part game.001, the second game.002 and
    // so on. Sorting by name before the names are dropped puts each text in its place.
    std::sort(members.begin(), members.end(), [](const ZipMember& a, const ZipMember& b) { return a.name < b.name; });
    std::vector<std::string> parts;
    for (const ZipMember& m : members) parts.push_back(m.bytes);
    seeds.Add("gamedata", protection ? "protected" : "small", JoinParts(parts));
  }
  for (const auto& [name, project] : {std::pair<std::string, DemoProject>{"tiny", TinyDemo()},
                                      {"empty", DemoProject{quendrel::FreshProject(quendrel::Project{}, "Empty"), {}}}}) {
    std::vector<ZipMember> members = GameTexts(project);
    std::sort(members.begin(), members.end(), [](const ZipMember& a, const ZipMember& b) { return a.name < b.name; });
    std::vector<std::string> parts;
    for (const ZipMember& m : members) parts.push_back(m.bytes);
    seeds.Add("gamedata", name, JoinParts(parts));
  }
  // Four empty parts push the encoded password into fifth place, which the target stores as
  // game.005.
  seeds.Add("gamedata", "password", JoinParts({"", "", "", "", common::EncodeArchivePassword("FuzzPasswordTwenty20")}));
  seeds.Dictionary("gamedata", {std::string(kPartSeparator)});
}

// Every script of the demo game, and one line for each command of the language with arguments
// named after the demo's things.
void ScriptSeeds(Seeds& seeds) {
  const quenplay::World& w = DemoWorld();
  int n = 0;
  // Empty scripts are passed over before `n` is raised, so the seed names run demo1, demo2, ...
  // without gaps.
  auto add = [&](const quenplay::StringList& script) {
    if (!script.empty()) seeds.Add("script", "demo" + std::to_string(++n), Join(script));
  };
  for (int i = 1; i <= w.CutsceneCount; ++i) add(w.Cutscenes[i].script);
  for (int i = 1; i <= w.ItemCount; ++i) add(w.Items[i].script);
  for (int i = 1; i <= w.RoomCharCount; ++i) add(w.RoomChars[i].script);
  for (int r = 1; r <= w.RoomCount; ++r) {
    add(w.Rooms[r].script);
    for (int o = 1; o <= w.Rooms[r].objectCount; ++o) add(w.Rooms[r].objects[o].script);
  }
  const char* arguments[] = {"hero", "2", "halldoor", "hall", "key", "10", "look", "1"};
  std::vector<std::string> words = {"on (", "if_", "{", "}", "(", ")", ";", "\r\n", "(*", "*)", "[", "]",
                                    "[mousex]", "[obj:halldoor]", "[charx]", "self", "true", "false", "click",
                                    "look", "use", "enter", "exit", "loop1", "loop2", "cantall", "hero",
                                    "guide", "halldoor", "halllamp", "hall", "cellar", "garden", "key",
                                    "oil", "intro", "main", "fadeblack"};
  for (const quenplay::script::CommandInfo& command : quenplay::script::CommandChain()) {
    std::string line(command.name);
    line += "(";
    // A command listed with no arguments still gets one, and none gets more than six.
    const int count = std::clamp(command.editorArgs, 1, 6);
    // The index depends on the length of the line so far, which varies the arguments between
    // commands. A six-letter name with three arguments starts at length 7 and picks 7, then (1 +
    // 8) % 8 = 1, then (2 + 11) % 8 = 5, giving "(1; 2; 10)". The 8 must stay the size of
    // `arguments`.
    for (int a = 0; a < count; ++a) line += (a ? "; " : "") + std::string(arguments[(a + line.size()) % 8]);
    line += ")";
    seeds.Add("script", std::string(command.name), line + "\r\n");
    words.emplace_back(command.name);
  }
  // 1e32 lies far beyond a 64-bit integer, so this reaches the handling of huge numbers in a
  // division.
  seeds.Add("script", "divide", "setnum(x;1e32:3)\r\n");
  seeds.Dictionary("script", words);
}

void ExpressionSeeds(Seeds& seeds) {
  // The names in brackets match variables the target sets: `which` holds "halldoor", so
  // "[obj:[which]]" nests one placeholder in another. Broken forms such as "an [unterminated"
  // belong here as well.
  const char* texts[] = {"10-2*3", "7:2", "5*-3", "<[score]", "> 3 + 4", "3*[half]", "[x]+2", "+1", ":2",
                         "[obj:[which]]", "[charx:hero]", "[charzoom]", "[minute]", "[year]-[month]-[day]",
                         "an [unterminated", "[leftbracket]a[rightbracket]", "|#00001#|", "2.5e3/7", "1e32:3"};
  int n = 0;
  for (const char* text : texts) seeds.Add("expression", "text" + std::to_string(++n), text);
  seeds.Dictionary("expression", {"[", "]", "[mousex]", "[mousey]", "[charx]", "[chary]", "[charx:", "[chary:",
                                  "[obj:", "[objx:", "[objy:", "[charzoom]", "[charzoom:", "[hour]", "[minute]",
                                  "[second]", "[year]", "[month]", "[day]", "[leftbracket]", "[rightbracket]",
                                  "[actiontext]", "[currentroom]", "[roomx]", "[roomy]", "[empty]", "[score]",
                                  "[which]", "|#", "#|", "e", ":", "*", "/", "~"});
}

void ConfigSeeds(Seeds& seeds) {
  const std::filesystem::path editor = FreshScratchFolder("seed-editor");
  quendrel::MainWindowState state;
  state.maximised = true;
  state.width = 1024;
  state.height = 700;
  state.windowOpen[2] = true;
  state.openPath = "C:\\Games\\Castle";
  quendrel::positionsave(state, editor);
  // Adds keys that the target looks up one by one; "EN" and "yes" are no numbers, unlike "20".
  seeds.Add("configini", "config.ini", FileText(editor / "config.ini") + "Lang = EN\r\nRaum Top = 20\r\nCoinInfo = yes\r\n");

  const std::filesystem::path file = ScratchFolder() / "config.cfg";
  quenplay::EngineConfig config;
  quenplay::WriteConfigFile(file, config);
  seeds.Add("configcfg", "default", FileText(file));
  config.screen = 0;
  config.devMode = true;
  config.vsync = false;
  config.devOptionHidden = true;
  // Writes to the same path again, so the default text had to be read into its seed first.
  quenplay::WriteConfigFile(file, config);
  seeds.Add("configcfg", "window", FileText(file));
  seeds.Add("configcfg", "words", "0\r\ntrue\r\nFALSE\r\n-1\r\n");
}

void LiveTestSeeds(Seeds& seeds) {
  const char* updates[][2] = {
      {"0intro", "speech(hero; \"Hello again.\")\r\n(* a comment *)\r\nsetnum(x; 1)"},
      {"1key", "on (look)\r\n{\r\n  speech(hero; \"A key.\")\r\n}"},
      {"8hall", "on (enter)\r\n{\r\n  playmusic(theme)\r\n}"},
      {"71", "on (talk)\r\n{\r\n  speech(self; \"Hi.\")\r\n}"},
      {"6001hall", "on (click)\r\n{\r\n  setobj(halldoor; 2)\r\n}"},
      {"5020080hall", "speech(hero; \"Draughty.\")"},
  };
  for (const auto& u : updates) seeds.Add("livetest", u[0], std::string(u[0]) + "\r\n" + u[1] + "\r\n");
}

}  // namespace

void EngineSeeds(Seeds& seeds) {
  GameDataSeeds(seeds);
  ScriptSeeds(seeds);
  ExpressionSeeds(seeds);
  ConfigSeeds(seeds);
  LiveTestSeeds(seeds);
  // These two targets split their input into parts, so the separator as a dictionary word lets a
  // mutation add a part in one step.
  for (const char* target : {"mediacache", "fonts"}) seeds.Dictionary(target, {std::string(kPartSeparator)});
}

}  // namespace fuzz::seeds
