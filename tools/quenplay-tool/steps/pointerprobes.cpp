// Fields of the pointer and the verb being built: what the pointer is over, the label its mouse
// block showed, the selected verb and cursor, the pending action and the action line as the
// interface pass composes it.
#include <functional>
#include <map>
#include <string>

#include "engine/render/actionline.h"
#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/probes.h"

namespace quenplaytool {

namespace {

using quenplay::World;

const std::map<std::string, std::function<std::string(const World&)>>& Fields() {
  static const std::map<std::string, std::function<std::string(const World&)>> fields = {
      {"HotspotName", [](const World& w) { return w.pointer.HotspotName; }},
      {"HoverLabel", [](const World& w) { return w.pointer.HoverLabel; }},
      {"CurrentCommand", [](const World& w) { return w.pointer.CurrentCommand; }},
      {"Cursor", [](const World& w) { return Num(w.MouseCursors.current); }},
      {"PendingAction", [](const World& w) { return w.script.PendingAction; }},
      {"ActionLine", [](const World& w) { return quenplay::ComposeActionLine(w).text; }},
      {"MainQueue", [](const World& w) { return Joined(w.MainQueue, " | "); }},
  };
  return fields;
}

const ProbeRegistration pointer{
    {{"HotspotName HoverLabel CurrentCommand Cursor PendingAction ActionLine MainQueue"},
     [](const ProbeContext& c, const std::string& field) -> std::optional<std::string> {
       const auto found = Fields().find(field);
       if (found == Fields().end()) return std::nullopt;
       return found->second(c.world);
     }}};

}  // namespace

}  // namespace quenplaytool
