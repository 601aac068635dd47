// Placeholders, expressions and text ids on one argument text, in the demo game with a few
// variables set, the hero in focus and the hall shown: ExpandText (integer and real numbers),
// ExpandPlaceholders, EvalExpression (plain and relative to a current value) and LanguageText.
#include <cstddef>
#include <cstdint>

#include "engine/script/interpreter.h"
#include "fuzz/support/demodata.h"
#include "fuzz/support/fuzzinput.h"

namespace {

// The game the texts are evaluated in. Evaluating only reads it, apart from the two values of
// the evaluation itself, which every execution sets first; so it is made once, not copied.
quenplay::World& GameWithVariables() {
  static quenplay::World world = [] {
    quenplay::World w = fuzz::DemoWorld();
    w.GameVars[1] = quenplay::Rgameint{"score", false, "", 7, 7.0};
    w.GameVars[2] = quenplay::Rgameint{"x", false, "", -5, -5.0};
    w.GameVars[3] = quenplay::Rgameint{"half", false, "", 2, 2.5};
    w.GameVars[4] = quenplay::Rgameint{"which", true, "halldoor", 0, 0.0};
    w.GameVars[5] = quenplay::Rgameint{"empty", true, "", 0, 0.0};
    w.view.FocusCharacter = "hero";
    w.view.CurrentRoom = 1;
    return w;
  }();
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::InputBytes(data, size);
  quenplay::World& world = GameWithVariables();
  world.script.CurrentValue = 0.0;
  world.script.LastExpression = 0.0;
  quenplay::script::RecordingScriptHost host;
  quenplay::script::Interpreter interpreter(world, host);
  interpreter.ExpandText(text);
  interpreter.ExpandText(text, true);
  interpreter.ExpandPlaceholders(text);
  interpreter.EvalExpression(text);
  world.script.CurrentValue = 12.5;
  interpreter.EvalExpression(text);
  interpreter.LanguageText(text, "speech");
  interpreter.LanguageText(text, "setstring");
  return 0;
}
