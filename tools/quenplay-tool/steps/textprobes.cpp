// Fields of the text slots, the text prompt, the text settings and the pointer and menu flags
// that the text and pointer commands write.
#include <functional>
#include <map>
#include <string>

#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/probes.h"

namespace quenplaytool {

namespace {

using quenplay::World;
using Reader = std::function<std::string(const World&)>;

// The readers capture nothing and take the world on each call, so the map can be built once and
// still give current values. Both the usage text and the lookup go through it, so a new row here
// is enough to add a field. Names such as "EnterText.x" are plain keys matched whole; the dot has
// no meaning in this map.
const std::map<std::string, Reader>& Scalars() {
  static const std::map<std::string, Reader> scalars = {
      {"TextEnabled", [](const World& w) { return Num(w.speech.TextOn); }},
      {"DefaultFont", [](const World& w) { return Num(w.speech.DefaultFont); }},
      {"InfoTextColor", [](const World& w) { return Num(w.game.InfotextColor); }},
      {"OffTextColor", [](const World& w) { return Num(w.game.OfftextColor); }},
      {"HoverLabel", [](const World& w) { return w.pointer.HoverLabel; }},
      {"LanguageIndex", [](const World& w) { return Num(w.script.LanguageIndex); }},
      {"MenuEnabled", [](const World& w) { return Num(w.menu.MenuEnabled); }},
      {"MouseDisabled", [](const World& w) { return Num(w.pointer.MouseDisabled); }},
      {"PointerVisible", [](const World& w) { return Num(w.pointer.PointerShown); }},
      {"CurrentCommand", [](const World& w) { return w.pointer.CurrentCommand; }},
      {"Rmouse.current", [](const World& w) { return Num(w.MouseCursors.current); }},
      {"Rmouse.instantSlot", [](const World& w) { return Num(w.MouseCursors.instantSlot); }},
      {"EnterText.active", [](const World& w) { return Num(w.EnterText.active); }},
      {"EnterText.shown", [](const World& w) { return w.EnterText.shown; }},
      {"EnterText.template", [](const World& w) { return w.EnterText.templateText; }},
      {"EnterText.x", [](const World& w) { return Num(w.EnterText.x); }},
      {"EnterText.y", [](const World& w) { return Num(w.EnterText.y); }},
      {"EnterText.font", [](const World& w) { return Num(w.EnterText.font); }},
      {"EnterText.maxLength", [](const World& w) { return Num(w.EnterText.maxLength); }},
      {"EnterText.color", [](const World& w) { return Num(w.EnterText.color); }},
      {"EnterText.caret", [](const World& w) { return Num(w.EnterText.caret); }},
      {"EnterText.previous", [](const World& w) { return w.EnterText.previous; }},
  };
  return scalars;
}

using RowReader = std::function<std::string(const quenplay::RTextline&)>;

// TextLines fields besides shown, alpha and active (read by the world's probe).
const std::map<std::string, RowReader>& SlotFields() {
  using quenplay::RTextline;
  // These readers get a single row instead of the world and an index, which leaves the range check
  // and the row lookup to Read, in one place for all of them.
  static const std::map<std::string, RowReader> fields = {
      {"source", [](const RTextline& t) { return t.source; }},
      {"x", [](const RTextline& t) { return Num(t.x); }},
      {"y", [](const RTextline& t) { return Num(t.y); }},
      {"font", [](const RTextline& t) { return Num(t.font); }},
      {"color", [](const RTextline& t) { return Num(t.color); }},
      {"layer", [](const RTextline& t) { return Num(t.layer); }},
      {"room", [](const RTextline& t) { return t.room; }},
      {"align", [](const RTextline& t) { return Num(t.align); }},
      {"hiding", [](const RTextline& t) { return Num(t.hiding); }},
      {"fadeCount", [](const RTextline& t) { return Num(t.fadeCount); }},
      {"targetX", [](const RTextline& t) { return Num(t.targetX); }},
      {"targetY", [](const RTextline& t) { return Num(t.targetY); }},
      {"moveSpeed", [](const RTextline& t) { return Num(t.moveSpeed); }},
  };
  return fields;
}

// Runs while the program's statics are being initialised, as an argument of the registration
// below. That works because the maps are local statics, built on their first call. The scalars
// come out in the map's sorted order, not in the order written above.
std::vector<std::string> Usage() {
  std::vector<std::string> lines;
  for (const auto& scalar : Scalars()) lines.push_back(scalar.first);
  lines.push_back(FieldForm("TextLines[i].FIELD ", SlotFields()));
  return lines;
}

// Whether a name is known depends on the name alone, not on the state of the game. The steps
// command relies on this: it tests each field once before the first step and afterwards
// dereferences the result without a check.
std::optional<std::string> Read(const ProbeContext& context, const std::string& field) {
  if (const auto scalar = Scalars().find(field); scalar != Scalars().end()) {
    return scalar->second(context.world);
  }
  // "TextLines[3].font" gives table "TextLines", index 3 and rest "font", and so reads the font of
  // row 3.
  const auto indexed = SplitIndexedField(field);
  if (!indexed || indexed->table != "TextLines") return std::nullopt;
  // Slots count from 1, so index 0 and index 1001 both yield no value, and the row is not touched.
  if (indexed->index < 1 || indexed->index > 1000) return std::nullopt;
  const auto reader = SlotFields().find(indexed->rest);
  // The fields shown, alpha and active end here with no value, since this map leaves them to the
  // world's probe.
  if (reader == SlotFields().end()) return std::nullopt;
  return reader->second(context.world.TextLines[indexed->index]);
}

const ProbeRegistration registration{{Usage(), Read}};

}  // namespace

}  // namespace quenplaytool
