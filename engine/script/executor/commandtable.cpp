/*
 * Holds the command chain as a constant table and derives from it, once on first use, what the
 * executor needs to find a handler quickly. Building numbers the handlers and files each chain
 * position under the first two letters of its name. For a line, the executor fetches one such
 * bucket, filters it with MatchesCommand and uses the entry's handler index in its own
 * HandlerTable. Registration goes the other way, from name to chain number to handler index. Chain
 * numbers count from 1, while array positions and handler indexes count from 0.
 */
#include "engine/script/executor/commandtable.h"

#include <cstddef>
#include <unordered_map>

#include "common/text/fields.h"

namespace quenplay::script {

std::string CommandCall::Arg(int n) const { return common::GetArgument(args, n); }

namespace {

using G = CommandGroup;

// The source form of a chain entry, before handler indexes exist. A twinOf of 0 means the command
// gets a handler index of its own; otherwise it must name an earlier row. Inserting or moving a
// row shifts the chain numbers after it, so the twinOf values have to be adjusted with it.
struct Row {
  std::string_view name;
  int editorArgs;
  CommandGroup group;
  std::string_view notPrefix = {};
  int twinOf = 0;  // chain number of the command whose handler this one shares
};

// The chain in test order. The order is part of the language: a line runs every command whose
// name is a prefix of it, so the exclusions and twins below keep every line to one handler.
constexpr Row kRows[kCommandCount] = {
    {"wait", 1, G::Flow},
    {"moviewait", 1, G::Flow},
    {"entertext", 1, G::Text},
    {"setlanguage", 1, G::Text},
    {"stopskip", 0, G::Flow},
    {"starteffect", 1, G::Effects},
    {"enablefxshape", 1, G::Effects},
    {"stopeffect", 1, G::Effects},
    {"settransparency", 1, G::Effects},
    {"simclick", 1, G::Overlays},
    {"charsimclick", -1, G::Overlays},
    {"itemsimclick", -1, G::Overlays},
    {"group", 3, G::RoomsAndObjects},
    {"seteax", 1, G::Sound},
    {"textout", 1, G::Text},
    {"textalign", 2, G::Text},
    {"bindtext", 2, G::Text},
    {"texthide", 1, G::Text},
    {"hidealltext", 0, G::Text},
    {"showalltext", 0, G::Text},
    {"setstring", 2, G::Variables},
    {"particleview", 1, G::Effects},
    {"startparticles", 0, G::Effects},
    {"stopparticles", 0, G::Effects},
    {"setparticles", 6, G::Effects},
    {"stopavi", 0, G::Video},
    {"stopvideo", 0, G::Video, {}, 26},
    {"stopswf", 0, G::Video},
    {"playswf", 1, G::Video},
    {"playavi", 2, G::Video},
    {"playvideo", 2, G::Video, {}, 30},
    {"test", -1, G::Video},
    {"textspeed", 1, G::Text},
    {"textenabled", 1, G::Text},
    {"quit", 0, G::Flow},  // stands in front of every test after it
    {"loadgame", 1, G::Flow},
    {"savegame", 1, G::Flow},
    {"enablemenu", 1, G::Pointer},
    {"enablemouse", 1, G::Pointer},
    {"showmouse", 1, G::Pointer},
    {"linkchar", 2, G::Characters},
    {"unlinkchar", 1, G::Characters},
    {"movetext", 4, G::Text},
    {"moveobj", 4, G::RoomsAndObjects},
    {"savestring", 1, G::Variables},
    {"loadstring", 1, G::Variables},
    {"savenum", 1, G::Variables},
    {"loadnum", 1, G::Variables},
    {"restart", 0, G::Flow},
    {"taskbar", 1, G::RoomsAndObjects},
    {"jiggle", 1, G::RoomsAndObjects},
    {"randomnum", 2, G::Variables},
    {"sqrt", 1, G::Variables},
    {"setnum", 2, G::Variables},
    {"switchchar", 2, G::Characters},
    {"exchange", 2, G::Inventory},
    {"textscene", 1, G::TextScenes, "textscenestyle"},
    {"textscenestyle", 1, G::TextScenes},
    {"timer", 1, G::Flow},
    {"activate", 3, G::TextScenes},
    {"deactivate", 3, G::TextScenes},
    {"gotolevel", 1, G::TextScenes},
    {"endscene", 0, G::TextScenes},
    {"minicut", 0, G::Flow},
    {"cutscene", 1, G::Flow},
    {"function", 1, G::Flow},
    {"stopfunction", 1, G::Flow},
    {"setpos", 3, G::RoomsAndObjects},
    {"scrollspeed", 1, G::RoomsAndObjects},
    {"givelink", 0, G::Inventory},
    {"link", 1, G::Inventory, "linkchar"},
    {"stopzooming", 2, G::Characters},
    {"charzoom", 2, G::Characters},
    {"setcharlight", 4, G::Characters},
    {"setlight", 4, G::RoomsAndObjects},
    {"setobjlight", 4, G::RoomsAndObjects},
    {"realcoinreturn", -1, G::Overlays},
    {"realreturn", 0, G::Overlays},
    {"return", 0, G::Overlays},
    {"coinreturn", -1, G::Overlays},
    {"popupcoin", 0, G::Overlays},
    {"coinsub", -1, G::Overlays},
    {"subroom", 1, G::Overlays},
    {"setwalksound", 2, G::Characters},
    {"setwalkmap", 4, G::RoomsAndObjects},
    {"set_rect_walkmap", 6, G::RoomsAndObjects},
    {"inv_up", 1, G::Inventory},
    {"inv_down", 1, G::Inventory},
    {"showinv", 1, G::Inventory},
    {"showinventory", 1, G::Inventory, {}, 89},
    {"setitem", 2, G::Inventory},
    {"additem", 2, G::Inventory},
    {"delitem", 2, G::Inventory},
    {"pickup", 1, G::Inventory},
    {"command", 0, G::Overlays},
    {"instmouse", 1, G::Pointer},
    {"instobj", 2, G::RoomsAndObjects},
    {"setfont", 1, G::Text},
    {"showinfo", 2, G::Text},
    {"infotextcolor", 3, G::Text},
    {"offtextcolor", 3, G::Text},
    {"beamto", 4, G::Characters},
    {"offspeech", 3, G::Speech},
    {"speech", 2, G::Speech, "speechvolume"},
    {"lookto", 2, G::Characters},
    {"follow", 2, G::Characters},
    {"stepto", 2, G::Characters},
    {"walkto", 3, G::Characters},
    {"runto", 3, G::Characters, {}, 108},
    {"runspeed", 1, G::Characters},
    {"setfocus", 1, G::Characters},
    {"fadespeed", 1, G::Sound},
    {"stopmusic", 0, G::Sound},
    {"musicvolume", 1, G::Sound},
    {"speechvolume", 1, G::Sound},
    {"playmusic", 1, G::Sound},
    {"setscreenchange", 1, G::RoomsAndObjects},
    {"loopstop", 1, G::Sound},
    {"loopsound", 1, G::Sound},
    {"stopsound", 1, G::Sound},
    {"playsound", 1, G::Sound},
    {"break", 0, G::Flow},
    {"setbool", 2, G::Variables},
    {"setobj", 2, G::RoomsAndObjects, "setobjlight"},
    {"setchar", 2, G::Characters, "setcharlight"},
    {"loadchar", 1, G::Characters},
    {"turnitoff", -1, G::Flow},
    {"unloadroom", 0, G::RoomsAndObjects},
    {"loadroom", 1, G::RoomsAndObjects},
};

constexpr std::size_t kBuckets = 1024;

// Pairs of lower-case letters never collide: their sums run from 3104 to 3904, fewer than 1024
// different values. "qu" gives 113 * 31 + 117 = 3620, bucket 548. Other characters may land in a
// bucket in use, so a bucket only proposes candidates. The casts keep bytes above 127 from giving
// a negative index.
std::size_t Bucket(char a, char b) {
  return (static_cast<unsigned char>(a) * 31u + static_cast<unsigned char>(b)) % kBuckets;
}

// Both members are indexed by or filled with 0-based chain positions. These are stored as unsigned
// char, which holds them as long as the chain has at most 256 entries.
struct Tables {
  std::array<CommandInfo, kCommandCount> chain{};
  std::array<std::basic_string<unsigned char>, kBuckets> byStart;
};

Tables BuildTables() {
  Tables t;
  int nextHandler = 0;
  for (int k = 0; k < kCommandCount; ++k) {
    const Row& row = kRows[k];
    CommandInfo& info = t.chain[static_cast<std::size_t>(k)];
    info.name = row.name;
    info.editorArgs = row.editorArgs;
    info.group = row.group;
    info.notPrefix = row.notPrefix;
    // A twin copies the index of a row already built, which is why its partner must stand earlier.
    // "stopavi" at position 25 gets handler 25, "stopvideo" copies 25, and "stopswf" after it gets
    // 26. Four twins among 129 rows leave 125 indexes, the size of HandlerTable; a new row or twin
    // must keep kCommandCount and kHandlerCount in step.
    info.handler = row.twinOf > 0 ? t.chain[static_cast<std::size_t>(row.twinOf - 1)].handler
                                  : nextHandler++;
    // Rows are appended in ascending order, so each bucket keeps the test order of the chain.
    // Reading two characters relies on names having at least two.
    t.byStart[Bucket(row.name[0], row.name[1])].push_back(static_cast<unsigned char>(k));
  }
  return t;
}

// The tables are built on the first call and stay unchanged until the program ends, so references
// handed out by CommandChain and ChainEntriesStartingWith remain valid.
const Tables& GetTables() {
  static const Tables tables = BuildTables();
  return tables;
}

}  // namespace

const std::array<CommandInfo, kCommandCount>& CommandChain() { return GetTables().chain; }

int CommandNumber(std::string_view name) {
  // Looked up by a table made once: every interpreter installs its handlers by name.
  static const std::unordered_map<std::string_view, int> numbers = [] {
    // The keys are views of the string literals in kRows, so they outlive the map without a copy.
    std::unordered_map<std::string_view, int> byName;
    const auto& chain = CommandChain();
    for (int k = 0; k < kCommandCount; ++k) byName.emplace(chain[static_cast<std::size_t>(k)].name, k + 1);
    return byName;
  }();
  const auto found = numbers.find(name);
  return found == numbers.end() ? 0 : found->second;
}

const std::basic_string<unsigned char>& ChainEntriesStartingWith(char a, char b) {
  static const Tables& tables = GetTables();
  return tables.byStart[Bucket(a, b)];
}

bool MatchesCommand(const CommandInfo& info, std::string_view match) {
  const std::string_view name = info.name;
  // The length test must come first, as it keeps the index inside the match text. Comparing the
  // last character then rejects many names before the full prefix comparison.
  if (match.size() < name.size() || match[name.size() - 1] != name.back()) return false;
  if (!match.starts_with(name)) return false;
  // For "setcharlight(...)" the entry "setchar" passes the prefix test but is refused here,
  // leaving the line to the entry "setcharlight".
  return info.notPrefix.empty() || !match.starts_with(info.notPrefix);
}

bool SetHandlerByName(HandlerTable& table, std::string_view name, CommandHandler handler) {
  const int number = CommandNumber(name);
  if (number == 0) return false;
  // The chain number is not the table index: it leads to the entry, whose handler index may be
  // shared. Setting "stopvideo" therefore also replaces the handler of "stopavi".
  table[static_cast<std::size_t>(CommandChain()[static_cast<std::size_t>(number - 1)].handler)] =
      handler;
  return true;
}

}  // namespace quenplay::script
