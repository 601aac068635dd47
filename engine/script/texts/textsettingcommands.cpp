/*
 * Changes how texts look and read: the hover label, colours, fonts, speed and language. The
 * handlers write their values into the world, where other commands pick them up: DisplayTime
 * multiplies by TextSpeed, offspeech takes DefaultFont, and entertext falls back on DefaultFont
 * and OfftextColor. The script goes on after each command, whether or not its arguments were
 * usable.
 */
#include "engine/script/texts/textsettingcommands.h"

#include <string>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/interpreter.h"
#include "engine/script/texts/textcolour.h"

namespace quenplay::script {

namespace {

// The translation of an interface word: its line in the origin's command words, taken from
// the same line of the chosen language's list. The shown text stays when the untranslated one
// is empty, is no command word or the language has no such line.
void Translate(const World& world, const RLang& language, const std::string& untranslated,
               std::string& shown) {
  if (untranslated.empty()) return;
  const StringList& origin = world.Languages[0].kommandos;
  for (std::size_t i = 0; i < origin.size(); ++i) {
    if (!common::SameText(origin[i], untranslated)) continue;
    // The first matching line decides, and the search ends there even when the language's list is
    // too short. A word at index 4 of the origin's list becomes the one at index 4 of the
    // language's.
    if (i < language.kommandos.size()) shown = language.kommandos[i];
    return;
  }
}

}  // namespace

CommandResult ShowInfoCommand(Interpreter& interpreter, const CommandCall& call) {
  const std::string flag = common::LowerCase(call.Arg(2));
  const auto text = interpreter.LanguageText(call.Arg(1), "showinfo");
  if (!text) return CommandResult::Continue;
  // The first character of the label is the flag and the text follows it: "Door" with "true"
  // becomes "1Door", without a flag "0Door".
  std::string label = (flag == "true" || flag == "1" ? "1" : "0") +
                      interpreter.ExpandText(*text, false);
  interpreter.world().pointer.HoverLabel = std::move(label);
  return CommandResult::Continue;
}

CommandResult InfoTextColorCommand(Interpreter& interpreter, const CommandCall& call) {
  interpreter.world().script.CurrentValue = 0.0;
  // The arguments 255, 128, 0 give 255 + 32768 = 33023; a part that is no number leaves the old
  // colour.
  const auto colour = ColourArguments(interpreter, call, 1);
  if (colour) interpreter.world().game.InfotextColor = *colour;
  return CommandResult::Continue;
}

CommandResult OffTextColorCommand(Interpreter& interpreter, const CommandCall& call) {
  interpreter.world().script.CurrentValue = 0.0;
  const auto colour = ColourArguments(interpreter, call, 1);
  if (colour) interpreter.world().game.OfftextColor = *colour;
  return CommandResult::Continue;
}

CommandResult SetFontCommand(Interpreter& interpreter, const CommandCall& call) {
  World& world = interpreter.world();
  // The font number is taken as written: no placeholders, no expression.
  const auto n = common::StrToInt(call.Arg(1));
  // Refusing numbers outside 1..FontCount keeps them out of DefaultFont, which DisplayTime later
  // uses as an index.
  if (!n || !GameFontLoaded(world, *n)) return CommandResult::Continue;
  const std::string character = common::LowerCase(call.Arg(2));
  if (!character.empty()) {
    const World& read = world;
    const int last = std::min(read.RoomCharCount, read.RoomChars.HighestSlot());
    for (int i = 1; i <= last; ++i) {
      if (read.RoomChars[i].name == character) {
        world.RoomChars[i].font = *n;
        return CommandResult::Continue;
      }
    }
  }
  // Reached without a character name, and also when no character in the room list has the name
  // given.
  world.speech.DefaultFont = *n;
  return CommandResult::Continue;
}

CommandResult TextSpeedCommand(Interpreter& interpreter, const CommandCall& call) {
  const std::string word = common::LowerCase(call.args);
  // Steps for each character: 40 characters without a voice count 80 at "fast", 160 at "slow" and
  // 120 for any other word, an empty one included, before DisplayTime adds its fixed parts.
  interpreter.world().speech.TextSpeed = word == "fast" ? 2 : word == "slow" ? 4 : 3;
  return CommandResult::Continue;
}

CommandResult TextEnabledCommand(Interpreter& interpreter, const CommandCall& call) {
  interpreter.world().speech.TextOn = common::LowerCase(call.args) == "true";
  return CommandResult::Continue;
}

CommandResult SetLanguageCommand(Interpreter& interpreter, const CommandCall& call) {
  const std::string name = interpreter.ExpandText(common::LowerCase(call.args), false);
  World& world = interpreter.world();
  if (name == "origin") {
    // The interface words keep the texts they have.
    world.script.LanguageIndex = 0;
    return CommandResult::Continue;
  }
  const World& read = world;
  for (int i = 1; i <= 10; ++i) {
    const RLang& language = read.Languages[i];
    // Entries without a name are passed over, so an empty argument chooses nothing. A name that is
    // not found leaves the language and the words as they are.
    if (language.name.empty() || common::LowerCase(language.name) != name) continue;
    world.script.LanguageIndex = i;
    GameSettings& game = world.game;
    // The lookup starts from the untranslated word, not from the one shown, so a change from one
    // translation to another still finds the line.
    Translate(read, language, game.WalkTextOrigin, game.WalkText);
    Translate(read, language, game.LinkTextOrigin, game.LinkText);
    Translate(read, language, game.GiveLinkTextOrigin, game.GiveLinkText);
    for (int c = 1; c <= 20; ++c) {
      Rcommand& command = world.Commands[c];
      Translate(read, language, command.text2, command.text);
    }
    return CommandResult::Continue;
  }
  return CommandResult::Continue;
}

void RegisterTextSettingCommands(HandlerTable& table) {
  SetHandlerByName(table, "showinfo", &ShowInfoCommand);
  SetHandlerByName(table, "infotextcolor", &InfoTextColorCommand);
  SetHandlerByName(table, "offtextcolor", &OffTextColorCommand);
  SetHandlerByName(table, "setfont", &SetFontCommand);
  SetHandlerByName(table, "textspeed", &TextSpeedCommand);
  SetHandlerByName(table, "textenabled", &TextEnabledCommand);
  SetHandlerByName(table, "setlanguage", &SetLanguageCommand);
}

}  // namespace quenplay::script
