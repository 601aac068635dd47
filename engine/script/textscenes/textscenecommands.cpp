#include "engine/script/textscenes/textscenecommands.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "engine/script/values/lookups.h"

namespace quenplay::script {

namespace {

// A panel field of textscene: relative to its present value; a value that is not above 0 (as
// the text compares) is 0, the default. Empty optional when the expression fails.
std::optional<int> PanelField(Interpreter& interpreter, const std::string& text, int present) {
  interpreter.world().script.CurrentValue = present;
  const auto value = interpreter.EvalExpression(text);
  if (!value) return std::nullopt;
  if (!(*value > "0")) return 0;
  return common::StrToInt(*value);
}

CommandResult SetRowFlag(Interpreter& interpreter, const CommandCall& call, std::int8_t flag) {
  World& w = interpreter.world();
  std::string scene = NameArgument(interpreter, call, 1);
  if (scene == "self") scene = w.TextMode.scene;
  const int script = FindCutscene(w, scene);
  const auto level = common::StrToInt(call.Arg(2));
  const auto row = common::StrToInt(call.Arg(3));
  // Unknown scenes, and levels and rows outside 1..9, change nothing.
  if (script < 1 || !level || !row) return CommandResult::Continue;
  w.TextMode.flags.Set(script, *level, *row, flag);
  return CommandResult::Continue;
}

}  // namespace

CommandResult TextSceneCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  Rtextmode& scene = w.TextMode;
  if (scene.active) return CommandResult::Continue;
  // The name is lower-cased before its placeholders are expanded, and once more after, since
  // the names of the scripts are kept in lower case.
  const std::string name =
      common::LowerCase(interpreter.ExpandText(common::LowerCase(call.Arg(1)), false));
  if (FindCutscene(w, name) < 1) return CommandResult::Continue;
  scene.scene = name;
  for (const auto& [n, field] : {std::pair{2, &Rtextmode::x}, std::pair{3, &Rtextmode::y},
                                 std::pair{4, &Rtextmode::width}}) {
    const auto value = PanelField(interpreter, call.Arg(n), scene.*field);
    if (!value) return CommandResult::Continue;
    scene.*field = *value;
  }
  scene.level = 1;
  scene.state = 1;
  scene.ready = false;
  scene.active = true;
  w.view.PanelFade.shown = true;
  w.view.PanelFade.level = 0;
  return CommandResult::Continue;
}

CommandResult TextSceneStyleCommand(Interpreter& interpreter, const CommandCall& call) {
  const std::string style = common::LowerCase(interpreter.ExpandText(call.args, false));
  if (style == "useitem") interpreter.world().game.MultipleChoiceMode = true;
  if (style == "usetext") interpreter.world().game.MultipleChoiceMode = false;
  return CommandResult::Continue;
}

CommandResult ActivateCommand(Interpreter& interpreter, const CommandCall& call) {
  return SetRowFlag(interpreter, call, 1);
}

CommandResult DeactivateCommand(Interpreter& interpreter, const CommandCall& call) {
  return SetRowFlag(interpreter, call, 0);
}

CommandResult GotoLevelCommand(Interpreter& interpreter, const CommandCall& call) {
  // The new level is used when the rows are next built; levels outside 1..9 change nothing.
  const auto level = common::StrToInt(call.args);
  if (!level || *level < 1 || *level > kSceneLevels) return CommandResult::Continue;
  interpreter.world().TextMode.level = *level;
  return CommandResult::Continue;
}

CommandResult EndSceneCommand(Interpreter& interpreter, const CommandCall&) {
  World& w = interpreter.world();
  // A visible panel fades out first; the interface upkeep ends the scene when it is gone.
  if (w.view.PanelFade.level == 0) {
    w.TextMode.active = false;
  } else {
    w.view.PanelClosing = true;
  }
  return CommandResult::Continue;
}

void RegisterTextSceneCommands(HandlerTable& table) {
  SetHandlerByName(table, "textscene", &TextSceneCommand);
  SetHandlerByName(table, "textscenestyle", &TextSceneStyleCommand);
  SetHandlerByName(table, "activate", &ActivateCommand);
  SetHandlerByName(table, "deactivate", &DeactivateCommand);
  SetHandlerByName(table, "gotolevel", &GotoLevelCommand);
  SetHandlerByName(table, "endscene", &EndSceneCommand);
}

}  // namespace quenplay::script
