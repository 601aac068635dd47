/*
 * Runs the script commands that write, align, bind, move, hide and show the slots of
 * World::TextLines. A handler that takes a slot number checks it first, then changes fields of
 * that slot; the result is Continue even when an argument fails. Fades are requested through
 * hiding, fadeCount and alpha, and glides through the target, factor and speed fields, which the
 * logic step then works off. The source field holds the text as written and shown its expanded
 * form. A slot whose source is empty is not activated by textout or showalltext.
 */
#include "engine/script/texts/textslotcommands.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "engine/script/texts/textcolour.h"

namespace quenplay::script {

namespace {

using TextSlots = decltype(World::TextLines);

// "" and "-1" leave an optional argument as it is.
bool Given(std::string_view argument) { return !argument.empty() && argument != "-1"; }

// The slot of the evaluated first argument; 0 when the argument is no number or names no slot
// (the command does nothing).
int SlotArgument(Interpreter& interpreter, std::string_view text) {
  const auto n = NumberArgument(interpreter, text);
  return n && TextSlots::InRange(*n) ? *n : 0;
}

// Pixels per logic step of the speed codes 0..9 of movetext; 0 jumps.
double SpeedOfCode(int code) {
  // Code 5 gives 13 pixels a step. Codes outside 0..9 jump like code 0, because 9999 covers the
  // distance in one step.
  static constexpr double kSpeeds[10] = {9999, 25, 21, 18, 15, 13, 9, 6, 3, 1};
  return code >= 0 && code <= 9 ? kSpeeds[code] : 9999;
}

}  // namespace

// Arguments are applied from left to right and each is stored at once. One that fails to evaluate
// ends the command there: earlier changes stay, but the font check and the activation at the end
// are not reached.
CommandResult TextOutCommand(Interpreter& interpreter, const CommandCall& call) {
  const int n = SlotArgument(interpreter, call.Arg(1));
  if (n == 0) return CommandResult::Continue;
  World& world = interpreter.world();
  const auto text = interpreter.LanguageText(call.Arg(2), "textout");
  if (!text) return CommandResult::Continue;
  if (Given(*text)) {
    // Expanded with realNumbers false, so numeric variables appear as integers. The unexpanded
    // text goes into source, so that the slot can be expanded again when a value changes.
    std::string shown = interpreter.ExpandText(*text, false);
    RTextline& slot = world.TextLines[n];
    slot.source = *text;
    slot.shown = std::move(shown);
  }
  const std::string x = call.Arg(3);
  // Given looks at the argument before it is evaluated, so a literal "-1" means "keep x" and
  // cannot be used as a coordinate.
  if (Given(x)) {
    const auto value = NumberArgument(interpreter, x);
    if (!value) return CommandResult::Continue;
    world.TextLines[n].x = static_cast<float>(*value);
    // The target is set together with the position. With the old target left in place, the text
    // would have a distance to glide, and a later relative movetext would count from the wrong
    // point.
    world.TextLines[n].targetX = *value;
  }
  const std::string y = call.Arg(4);
  if (Given(y)) {
    const auto value = NumberArgument(interpreter, y);
    if (!value) return CommandResult::Continue;
    world.TextLines[n].y = static_cast<float>(*value);
    world.TextLines[n].targetY = *value;
  }
  const std::string font = call.Arg(5);
  // For the font "0" also means "keep", besides the empty text and "-1".
  if (Given(font) && font != "0") {
    const auto value = NumberArgument(interpreter, font);
    if (!value) return CommandResult::Continue;
    world.TextLines[n].font = *value;
  }
  // Checked even when no font was given, so a slot whose stored font is not loaded falls back to
  // font 1 as well.
  if (!GameFontLoaded(world, world.TextLines[n].font)) world.TextLines[n].font = 1;
  // Argument 6 alone decides whether a colour is read; ColourArguments starts from that index.
  if (Given(call.Arg(6))) {
    const auto colour = ColourArguments(interpreter, call, 6);
    if (!colour) return CommandResult::Continue;
    world.TextLines[n].color = *colour;
  }
  RTextline& slot = world.TextLines[n];
  // An empty text argument leaves source alone, so this case is a slot that has no text stored,
  // for example when textout sets just the position of an unused slot.
  if (slot.source.empty()) {
    slot.active = false;
  } else if (!slot.active) {
    // A slot already shown keeps its fade, also while it fades out: only a new text changes.
    slot.hiding = false;
    slot.fadeCount = 0;
    slot.alpha = 0;
    slot.active = true;
  }
  return CommandResult::Continue;
}

CommandResult TextAlignCommand(Interpreter& interpreter, const CommandCall& call) {
  const int n = SlotArgument(interpreter, call.Arg(1));
  if (n == 0) return CommandResult::Continue;
  const std::string word = common::LowerCase(call.Arg(2));
  // Any word other than "center" and "right", a missing one included, gives 0.
  interpreter.world().TextLines[n].align = word == "center" ? 1 : word == "right" ? 2 : 0;
  return CommandResult::Continue;
}

CommandResult BindTextCommand(Interpreter& interpreter, const CommandCall& call) {
  const int n = SlotArgument(interpreter, call.Arg(1));
  if (n == 0) return CommandResult::Continue;
  std::string where = common::LowerCase(call.Arg(2));
  RTextline& slot = interpreter.world().TextLines[n];
  if (where == "menu") {
    slot.layer = 2;
  } else if (where == "any") {
    slot.layer = 3;
  } else if (where == "taskbar") {
    slot.layer = 4;
  } else {
    // Any other word is taken as a room name, kept in lower case. The three named layers leave the
    // room field as it was.
    slot.layer = 1;
    slot.room = std::move(where);
  }
  return CommandResult::Continue;
}

// Sets a new target and works out the speed for the glide. The targets are stored before the speed
// is read, so a bad "ms" value leaves the new targets with the previous speed.
CommandResult MoveTextCommand(Interpreter& interpreter, const CommandCall& call) {
  const auto number = common::StrToInt(NameArgument(interpreter, call, 1));
  if (!number || !TextSlots::InRange(*number)) return CommandResult::Continue;
  const int n = *number;
  World& world = interpreter.world();
  const bool skipping = world.CutMode.skipping;

  // Relative targets count from the last target, not from where the text is now.
  world.script.CurrentValue = std::as_const(world).TextLines[n].targetX;
  const auto targetX = NumberArgument(interpreter, call.Arg(2));
  if (!targetX) return CommandResult::Continue;
  world.TextLines[n].targetX = *targetX;
  // CurrentValue is the base of a relative form, so it is loaded anew for each axis: with a
  // targetY of 100, "+20" gives 120.
  world.script.CurrentValue = world.TextLines[n].targetY;
  const auto targetY = NumberArgument(interpreter, call.Arg(3));
  if (!targetY) return CommandResult::Continue;
  RTextline& slot = world.TextLines[n];
  slot.targetY = *targetY;

  const double dx = std::fabs(slot.targetX - static_cast<double>(slot.x));
  const double dy = std::fabs(slot.targetY - static_cast<double>(slot.y));
  const double longer = dy > dx ? dy : dx;
  // The longer axis moves at full speed and the other in proportion, so both arrive together: dx
  // 30 and dy 40 give factorY 1 and factorX 0.75. Without a distance the factors stay as they are,
  // which also avoids dividing 0 by 0.
  if (longer > 0.0) {
    if (dy > dx) {
      slot.factorY = 1.0F;
      slot.factorX = static_cast<float>(dx / dy);
    } else {
      slot.factorX = 1.0F;
      slot.factorY = static_cast<float>(dy / dx);
    }
  }

  const std::string speed = interpreter.ExpandText(call.Arg(4), false);
  int frames = 1;
  if (speed.size() >= 2 && common::LowerCase(speed.substr(speed.size() - 2)) == "ms") {
    std::string_view number(speed);
    number.remove_suffix(2);
    while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
    const auto ms = common::StrToInt(number);
    if (!ms) return CommandResult::Continue;
    slot.moveTime = skipping ? 0 : *ms;
    // A step counts as 20 ms: 200 pixels in "400ms" is 20 steps of 10 pixels, and frames becomes
    // 21. A time of 0, as when skipping, jumps.
    slot.moveSpeed = slot.moveTime > 0 ? longer / (slot.moveTime / 20.0) : 9999.0;
    frames = slot.moveTime / 20 + 1;
  } else {
    const auto code = common::StrToInt(speed);
    // A speed that is no number jumps too.
    slot.moveSpeed = skipping || !code ? 9999.0 : SpeedOfCode(*code);
    // The speeds here are at least 1, so the divisor is never 0. 200 pixels at 13 a step give 15 +
    // 1 = 16 frames, and a shorter distance than one step still gives 1.
    frames = static_cast<int>(common::Round(longer) / static_cast<int64_t>(slot.moveSpeed)) + 1;
  }

  // While skipping, the script goes on without a wait.
  if (!skipping && common::LowerCase(call.Arg(5)) == "wait") SetTimedWait(interpreter, frames);
  return CommandResult::Continue;
}

CommandResult TextHideCommand(Interpreter& interpreter, const CommandCall& call) {
  const int n = SlotArgument(interpreter, call.args);
  if (n == 0) return CommandResult::Continue;
  // Marks the slot for fading out. Its text, position and active flag are untouched here, so
  // showalltext can bring it back.
  interpreter.world().TextLines[n].hiding = true;
  return CommandResult::Continue;
}

CommandResult HideAllTextCommand(Interpreter& interpreter, const CommandCall& /*call*/) {
  World& world = interpreter.world();
  // Slots above the highest one written are not shown and fade in again when written.
  const int highest = std::as_const(world).TextLines.HighestSlot();
  for (int i = 1; i <= highest; ++i) world.TextLines[i].hiding = true;
  return CommandResult::Continue;
}

CommandResult ShowAllTextCommand(Interpreter& interpreter, const CommandCall& /*call*/) {
  World& world = interpreter.world();
  const int highest = std::as_const(world).TextLines.HighestSlot();
  for (int i = 1; i <= highest; ++i) {
    RTextline& slot = world.TextLines[i];
    // Unused slots between used ones are passed over. The others restart their fade from alpha 0,
    // even those fully visible now.
    if (slot.source.empty()) continue;
    slot.active = true;
    slot.hiding = false;
    slot.fadeCount = 0;
    slot.alpha = 0;
  }
  return CommandResult::Continue;
}

void RegisterTextSlotCommands(HandlerTable& table) {
  SetHandlerByName(table, "textout", &TextOutCommand);
  SetHandlerByName(table, "textalign", &TextAlignCommand);
  SetHandlerByName(table, "bindtext", &BindTextCommand);
  SetHandlerByName(table, "movetext", &MoveTextCommand);
  SetHandlerByName(table, "texthide", &TextHideCommand);
  SetHandlerByName(table, "hidealltext", &HideAllTextCommand);
  SetHandlerByName(table, "showalltext", &ShowAllTextCommand);
}

}  // namespace quenplay::script
