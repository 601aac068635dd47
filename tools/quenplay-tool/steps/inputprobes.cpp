// Fields of the developer console's input, the built-in menu and the developer keys (the
// console's log is the field "console").
#include <functional>
#include <map>
#include <string>

#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/probes.h"

namespace quenplaytool {

namespace {

using quenplay::World;

const std::map<std::string, std::function<std::string(const World&)>>& Fields() {
  // Built on the first call, which makes it ready when the registration below calls Usage during
  // start-up, whatever the order of the other globals. The references handed out stay valid
  // because the map is never changed afterwards.
  static const std::map<std::string, std::function<std::string(const World&)>> fields = {
      {"ConsoleInput", [](const World& w) { return w.Console.input; }},
      {"ConsoleOpen", [](const World& w) { return Num(w.Console.open); }},
      {"BuiltInMenuOpen", [](const World& w) { return Num(w.menu.BuiltInMenuOpen); }},
      {"ConfirmShown", [](const World& w) { return Num(w.menu.ConfirmShown); }},
      {"MenuHover", [](const World& w) { return w.menu.MenuHover; }},
      {"MenuSlot", [](const World& w) { return Num(w.menu.MenuSlot); }},
      {"SaveSlotNames",
       [](const World& w) {
         std::vector<std::string> names;
         // Save slots count from 1, so the first entry of the list is slot 1 and the last is slot
         // 10.
         for (int n = 1; n <= 10; ++n) names.push_back(w.SaveSlotNames[n]);
         return Joined(names);
       }},
      {"SpeedFactor", [](const World& w) { return Num(w.menu.SpeedFactor); }},
      {"DevPause", [](const World& w) { return Num(w.menu.DevPause); }},
      {"GameinfoShown", [](const World& w) { return Num(w.menu.GameinfoShown); }},
      {"LoadSlotPending", [](const World& w) { return Num(w.view.LoadSlotPending); }},
  };
  return fields;
}

std::vector<std::string> Usage() {
  std::string line;
  // The names come in the map's sorted order, not the order written above: the line starts
  // "BuiltInMenuOpen ConfirmShown ConsoleInput".
  for (const auto& field : Fields()) line += (line.empty() ? "" : " ") + field.first;
  return {line + " (list fields one entry a line)"};
}

const ProbeRegistration registration{
    {Usage(), [](const ProbeContext& c, const std::string& field) -> std::optional<std::string> {
       const auto found = Fields().find(field);
       // No value means the name is not one of these fields, which differs from a known field
       // whose text is empty, such as a ConsoleInput with nothing typed.
       if (found == Fields().end()) return std::nullopt;
       return found->second(c.world);
     }}};

}  // namespace

}  // namespace quenplaytool
