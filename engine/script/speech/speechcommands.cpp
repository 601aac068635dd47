/*
 * Shows what a character or the narrator says and can make the script wait while it is shown. Both
 * handlers fetch the text through LanguageText, expand it, start the voice through PlayVoice and
 * hand its result to DisplayTime, so the voice has to come before the time. The number of steps is
 * stored with the speaker and, when a wait is due, also given to SetTimedWait. Each speaker keeps
 * the channel number of the last voice, so that the next one can stop it.
 */
#include "engine/script/speech/speechcommands.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/characters/characterhelpers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "platform/fs/barename.h"

namespace quenplay::script {

namespace {

bool Skipping(const World& w) { return w.CutMode.running && w.CutMode.skipping; }

// The sources a text holds while it is shown; a click handler outside a cutscene goes on.
bool Holding(const World& w) {
  const ScriptState& s = w.script;
  return s.InMainScript || s.InLoop1 || s.InLoop2 || s.InFunction || w.CutMode.running ||
         w.TextMode.active;
}

// The smaller of the two limits keeps the search inside the stored names when SoundCount is
// larger.
bool IsSound(const World& w, const std::string& name) {
  const int last = std::min(w.SoundCount, w.Sounds.names.HighestSlot());
  for (int i = 1; i <= last; ++i) {
    if (w.Sounds.names[i] == name) return true;
  }
  return false;
}

}  // namespace

// The returns without a voice all come before the Stop, so a call that starts nothing does not
// stop the speaker's last voice and leaves `channel` unchanged.
std::optional<double> PlayVoice(Interpreter& interpreter, std::string_view argument,
                                std::string_view kind, int& channel) {
  const auto text = interpreter.LanguageText(argument, kind);
  if (!text) return std::nullopt;
  const std::string voice = common::LowerCase(*text);
  if (voice.empty() || voice == "dontwait") return std::nullopt;
  const std::string bare = platform::ReduceToBareName(voice);
  World& w = interpreter.world();
  if (bare.empty() || !IsSound(w, bare)) return std::nullopt;
  platform::AudioDevice* audio = interpreter.host().Audio();
  if (audio == nullptr) return std::nullopt;

  // The sound cache takes the next effect channel only when it could prepare a stream.
  const int before = w.sound.EffectSlot;
  interpreter.host().LoadSound(bare, before);
  const int used = w.sound.EffectSlot;
  const platform::SoundHandle stream = std::as_const(w).sound.EffectChannels[used].stream;
  if (used == before || !stream) return std::nullopt;

  // The speaker's last voice stops; on the channel just reused it went with its stream.
  if (channel >= 1 && channel <= 5 && channel != used) {
    audio->Stop(std::as_const(w).sound.EffectChannels[channel].stream);
  }
  audio->SetVolume(stream, static_cast<float>(w.sound.SpeechVolume / 100.0));
  audio->Play(stream);
  w.speech.Talking = true;
  channel = used;
  return audio->LengthSeconds(stream);
}

// A voice counts 50 steps a second. With fadeFrames 10, a voice of 2.5 seconds gives 125 + 20 + 15
// = 160 steps; without a voice, 40 characters at TextSpeed 3 give 120 + 20 + 50 = 190. `font` must
// be a valid index into Fonts.
int DisplayTime(const World& world, std::size_t textLength, int font,
                std::optional<double> voiceSeconds) {
  const int fades = 2 * world.Fonts[font].fadeFrames;
  if (voiceSeconds) return static_cast<int>(common::Round(*voiceSeconds * 50.0)) + fades + 15;
  return static_cast<int>(textLength) * world.speech.TextSpeed + fades + 50;
}

CommandResult SpeechCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  if (Skipping(read)) return CommandResult::EndChain;
  const CharacterArg who = CharacterArgument(interpreter, call, 1);
  if (who.stop) return CommandResult::EndChain;
  if (who.index < 1) return CommandResult::Continue;
  const auto text = interpreter.LanguageText(call.Arg(2), "speech");
  if (!text) return CommandResult::Continue;
  {
    Rroomchar& c = w.RoomChars[who.index];
    // The font set for the character in the room wins unless it is -1; then the definition's font
    // counts, with 0 read as font 1. So -1 with a definition of 0 gives 1, while 4 stays 4
    // whatever the definition says.
    const int own = DefinitionOf(read, who.index).font;
    c.speechFont = c.font != -1 ? c.font : (own == 0 ? 1 : own);
  }
  std::string said = interpreter.ExpandText(*text, false);
  Rroomchar& c = w.RoomChars[who.index];
  c.speech = std::move(said);
  const auto voice = PlayVoice(interpreter, call.Arg(3), "voicespeech", c.voiceChannel);
  c.talkTime = DisplayTime(read, c.speech.size(), c.speechFont, voice);
  c.talkElapsed = 0;
  // The script waits as long as the text stays, unless "dontwait" stands in the voice's place or
  // in the one after it.
  if (Holding(read) && call.Arg(3) != "dontwait" && call.Arg(4) != "dontwait") {
    SetTimedWait(interpreter, c.talkTime);
  }
  return CommandResult::Continue;
}

CommandResult OffSpeechCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  const double size = SetCellSizeFor(w, read.view.CurrentRoom);
  if (Skipping(read)) return CommandResult::EndChain;
  SpeechState& narrator = w.speech;
  // Narrator positions count whole cells from 0: the top-left corner of a cell.
  w.script.CurrentValue = size > 0.0 ? static_cast<double>(common::Trunc(narrator.NarratorX / size)) : 0.0;
  // CurrentValue holds the old column while x is evaluated. With a cell size of 10, an old
  // NarratorX of 95 gives 9, and an x of 9 is stored as 90, the cell's left edge. A size of 0
  // gives 0 instead of a division.
  const auto x = NumberArgument(interpreter, call.Arg(1));
  if (!x) return CommandResult::Continue;
  narrator.NarratorX = static_cast<int>(common::Round(*x * size));
  w.script.CurrentValue = size > 0.0 ? static_cast<double>(common::Trunc(narrator.NarratorY / size)) : 0.0;
  // The new x is already stored here, so a y that gives no number ends the command with x changed
  // but the old y and text kept.
  const auto y = NumberArgument(interpreter, call.Arg(2));
  if (!y) return CommandResult::Continue;
  narrator.NarratorY = static_cast<int>(common::Round(*y * size));
  const auto text = interpreter.LanguageText(call.Arg(3), "offspeech");
  if (!text) return CommandResult::Continue;
  narrator.NarratorText = interpreter.ExpandText(*text, false);
  narrator.NarratorFont = read.speech.DefaultFont;
  const auto voice = PlayVoice(interpreter, call.Arg(4), "voiceoffspeech", narrator.NarratorChannel);
  narrator.NarratorTime =
      DisplayTime(read, narrator.NarratorText.size(), narrator.NarratorFont, voice);
  narrator.NarratorHasVoice = voice.has_value();
  narrator.NarratorElapsed = 0;
  if (Holding(read) && call.Arg(4) != "dontwait" && call.Arg(5) != "dontwait") {
    SetTimedWait(interpreter, narrator.NarratorTime);
  }
  return CommandResult::Continue;
}

void RegisterSpeechCommands(HandlerTable& table) {
  SetHandlerByName(table, "speech", &SpeechCommand);
  SetHandlerByName(table, "offspeech", &OffSpeechCommand);
}

}  // namespace quenplay::script
