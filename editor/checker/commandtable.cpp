/*
 * Keeps the script vocabulary in one constant array and serves it in two ways: as a span in table
 * order, and as a lookup by name through a hash map built from the same array. A command added to
 * the array therefore reaches both. The lookup compares exact bytes, so callers have to lower the
 * case of a name first.
 */
#include "editor/checker/commandtable.h"

#include <unordered_map>

namespace quendrel {
namespace {

// Each count is a minimum of leading arguments that may not be empty, not an exact number:
// "setpos" with 3 fails when its second argument is empty, while a fourth is never looked at.
// Negated conditions need no entry, because CommandNameOf turns "ifnot_bool" into "if_bool" before
// the lookup. Names must be written in lower case here, or no lookup will match them.
constexpr ScriptCommand kCommands[] = {
    {"on", 1}, {"taskbar", 1}, {"if_obj", 2}, {"if_command", 0}, {"if_bool", 2}, {"if_link", 1},
    {"if_textscene", 4}, {"if_focus", 1}, {"if_charin", 2}, {"if_num", 2}, {"if_hasitem", 2},
    {"setobj", 2}, {"setscreenchange", 1}, {"setfocus", 1}, {"setchar", 2}, {"setwalkmap", 4},
    {"set_rect_walkmap", 6}, {"offtextcolor", 3}, {"setfont", 1}, {"instobj", 2}, {"setbool", 2},
    {"setnum", 2}, {"randomnum", 2}, {"playmusic", 1}, {"playsound", 1}, {"stopmusic", 0},
    {"loopsound", 1}, {"loopstop", 1}, {"loadroom", 1}, {"subroom", 1}, {"return", 0},
    {"setlight", 4}, {"setpos", 3}, {"jiggle", 1}, {"level", 1}, {"row", 3}, {"walkto", 3},
    {"speech", 2}, {"follow", 2}, {"offspeech", 3}, {"beamto", 4}, {"pickup", 1}, {"lookto", 2},
    {"inv_up", 1}, {"inv_down", 1}, {"link", 1}, {"givelink", 0}, {"additem", 2}, {"delitem", 2},
    {"exchange", 2}, {"wait", 1}, {"cutscene", 1}, {"textscene", 1}, {"endscene", 0},
    {"activate", 3}, {"deactivate", 3}, {"gotolevel", 1}, {"timer", 1}, {"showinfo", 2},
    {"break", 0}, {"restart", 0}, {"command", 0}, {"savenum", 1}, {"loadnum", 1}, {"unloadroom", 0},
    {"moveobj", 4}, {"if_xobj", 2}, {"if_yobj", 2}, {"if_keydown", 1}, {"showmouse", 1},
    {"savegame", 1}, {"loadgame", 1}, {"quit", 0}, {"textspeed", 1}, {"textenabled", 1},
    {"playavi", 2}, {"stopavi", 0}, {"playswf", 1}, {"stopswf", 0}, {"if_keypressed", 1},
    {"stepto", 2}, {"if_room", 1}, {"setcharlight", 4}, {"if_givelink", 1}, {"realtime", 1},
    {"setparticles", 6}, {"startparticles", 0}, {"stopparticles", 0}, {"if_string", 2},
    {"setstring", 2}, {"fadespeed", 1}, {"showalltext", 0}, {"hidealltext", 0}, {"texthide", 1},
    {"textout", 1}, {"infotextcolor", 3}, {"instmouse", 1}, {"charzoom", 2}, {"if_ischar", 1},
    {"stopzooming", 2}, {"setwalksound", 2}, {"enablemouse", 1}, {"seteax", 1}, {"savestring", 1},
    {"loadstring", 1}, {"group", 3}, {"simclick", 1}, {"musicvolume", 1}, {"switchchar", 2},
    {"if_mousewheel", 1}, {"settransparency", 1}, {"starteffect", 1}, {"stopeffect", 1},
    {"stopskip", 0}, {"realreturn", 0}, {"speechvolume", 1}, {"setlanguage", 1}, {"popupcoin", 0},
    {"minicut", 0}, {"enablefxshape", 1}, {"entertext", 1}, {"showinv", 1}, {"showinventory", 1},
    {"scrollspeed", 1}, {"enablemenu", 1}, {"function", 1}, {"stopfunction", 1}, {"bindtext", 2},
    {"moviewait", 1}, {"loadchar", 1}, {"particleview", 1}, {"linkchar", 2}, {"unlinkchar", 1},
    {"playvideo", 2}, {"stopvideo", 0}, {"textscenestyle", 1}, {"setobjlight", 4}, {"movetext", 4},
    {"textalign", 2}, {"setitem", 2}, {"if_item", 2}, {"runto", 3}, {"runspeed", 1}, {"sqrt", 1},
    {"stopsound", 1},
    // Engine commands that have no argument-count entry of their own in the table above; listed
    // so that scripts using them pass the check. Each count is the arguments they cannot do
    // without.
    {"charsimclick", 1}, {"itemsimclick", 1}, {"coinsub", 1}, {"coinreturn", 0},
    {"realcoinreturn", 0}, {"test", 0}, {"turnitoff", 0},
};

}  // namespace

// The span points at a constant array with static storage, so callers may keep it for as long as
// the program runs.
std::span<const ScriptCommand> CommandTable() { return kCommands; }

std::optional<int> RequiredArguments(std::string_view name) {
  // Built once, on the first call, and shared by later ones. The keys are views of string
  // literals, which outlive the map, so no names are copied.
  static const std::unordered_map<std::string_view, int> byName = [] {
    std::unordered_map<std::string_view, int> map;
    // The first entry of a name wins, as a search from the top of the table finds it.
    for (const ScriptCommand& c : kCommands) map.emplace(c.name, c.requiredArguments);
    return map;
  }();
  auto it = byName.find(name);
  // An unknown name must stay distinct from a count of 0: "quit" gives 0 and is valid without
  // arguments, while a misspelt name gives nullopt and is reported.
  if (it == byName.end()) return std::nullopt;
  return it->second;
}

}  // namespace quendrel
