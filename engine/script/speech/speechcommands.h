#pragma once
// speech and offspeech: a character's or the narrator's text, with an optional voice, shown
// for a time that follows the voice's length or the text's length and the text speed.
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/script/executor/commandtable.h"
#include "engine/world/world.h"

namespace quenplay::script {

CommandResult SpeechCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult OffSpeechCommand(Interpreter& interpreter, const CommandCall& call);

// Plays the voice a voice argument names (a text id of `kind` swapped for its text, lower-cased,
// reduced to a bare file name) on the next effect channel, after stopping the speaker's last
// voice on `channel` (1..5; 0 none), which then becomes the new channel. Nothing is played and
// nothing returned when the argument is empty or "dontwait", names no sound, or no stream could
// be prepared; otherwise the voice's length in seconds.
std::optional<double> PlayVoice(Interpreter& interpreter, std::string_view argument,
                                std::string_view kind, int& channel);

// Steps a text stays: with a voice of `voiceSeconds` its length plus the font's fades and 15;
// without, the text's length times the text speed plus the fades and 50.
int DisplayTime(const World& world, std::size_t textLength, int font,
                std::optional<double> voiceSeconds);

void RegisterSpeechCommands(HandlerTable& table);

}  // namespace quenplay::script
