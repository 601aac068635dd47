// playsound, stopsound, loopsound, loopstop, speechvolume and seteax (the music commands are in
// musiccommands.cpp).
#include "engine/script/sound/soundcommands.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/text/lowercase.h"
#include "engine/media/soundcache.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "engine/script/sound/soundhelpers.h"
#include "platform/audio/audiodevice.h"

namespace quenplay::script {

namespace {

constexpr int kSoundPlaces = 10;  // the places of the sound history playsound uses
// Channels count from 1 up to this number; the loops below leave index 0 out.
constexpr int kLoopChannels = 5;

// The volume argument n: 100 when it is empty; nothing when it is no integer (the command
// stops).
std::optional<int> VolumeArgument(Interpreter& interpreter, const CommandCall& call, int n) {
  const std::string text = call.Arg(n);
  if (text.empty()) return 100;
  return NumberArgument(interpreter, text);
}

// The volume is a percentage: 50 reaches the device as 0.5. Without an audio device or a stream
// nothing happens, so callers pass both on unchecked.
void StartChannel(platform::AudioDevice* audio, SoundHandle stream, int volume, bool loop) {
  if (audio == nullptr || !stream) return;
  audio->SetVolume(stream, static_cast<float>(volume) / 100.0F);
  if (loop) audio->SetLooping(stream, true);
  audio->Play(stream);
}

// LoopSoundCommand asks this twice: before loading, to leave a running loop alone, and afterwards,
// to learn whether the load gave a channel that name.
bool LoopChannelNamed(const World& w, const std::string& name) {
  for (int k = 1; k <= kLoopChannels; ++k) {
    if (w.sound.LoopChannels[k].name == name) return true;
  }
  return false;
}

// The 25 reverb environments by their script names, in the order of their numbers.
constexpr std::array<std::string_view, platform::kReverbEnvironmentCount> kEnvironments = {
    "paddedcell", "room",      "bathroom",   "livingroom", "stoneroom",       "auditorium",
    "concerthall", "cave",     "arena",      "hangar",     "carpetedhallway", "hallway",
    "stonecorridor", "alley",  "forest",     "city",       "mountains",       "quarry",
    "plain",      "parkinglot", "sewerpipe", "underwater", "drugged",         "dizzy",
    "psychotic"};

}  // namespace

// Keeps the sound asked for in place 1 of the history. A name found further back is moved to the
// front, another is loaded, and in both cases the stream of place 1 is the one started.
CommandResult PlaySoundCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  if (CutsceneSkipping(read)) return CommandResult::Continue;
  const std::string name = NameArgument(interpreter, call, 1);
  if (name.empty()) return CommandResult::Continue;
  auto& places = w.sound.SpeechHistory;
  // A sound played before moves to the front with its stream, without unpacking it again.
  for (int i = 2; i <= kSoundPlaces; ++i) {
    if (read.sound.SpeechHistory[i].name != name) continue;
    SoundChannel found = std::move(places[i]);
    // Runs from the back so that no place is overwritten before its content has moved on. With the
    // sound found in place 4, 3 goes to 4, 2 to 3 and 1 to 2, which frees place 1.
    for (int k = i; k > 1; --k) places[k] = std::move(places[k - 1]);
    places[1] = std::move(found);
    break;
  }
  // The name in place 1 is the sign of success. After the move above it matches and nothing is
  // loaded; if a load did not bring the sound there, the second test ends the command.
  if (read.sound.SpeechHistory[1].name != name) interpreter.host().LoadSound(name, kSpeechSound);
  if (read.sound.SpeechHistory[1].name != name) return CommandResult::Continue;
  const auto volume = VolumeArgument(interpreter, call, 2);
  if (!volume) return CommandResult::Continue;
  StartChannel(interpreter.host().Audio(), read.sound.SpeechHistory[1].stream, *volume, false);
  return CommandResult::Continue;
}

// Names and streams stay in the history, so a later playsound can start the same sound without
// loading it.
CommandResult StopSoundCommand(Interpreter& interpreter, const CommandCall&) {
  const World& read = interpreter.world();
  if (CutsceneSkipping(read)) return CommandResult::Continue;
  platform::AudioDevice* audio = interpreter.host().Audio();
  if (audio == nullptr) return CommandResult::Continue;
  for (int i = 1; i <= kSoundPlaces; ++i) {
    const SoundHandle stream = read.sound.SpeechHistory[i].stream;
    if (stream) audio->Stop(stream);
  }
  return CommandResult::Continue;
}

// Unlike playsound, this has no test for a skipped cutscene, so loops are started during a skip as
// well.
CommandResult LoopSoundCommand(Interpreter& interpreter, const CommandCall& call) {
  const World& read = interpreter.world();
  const std::string name = NameArgument(interpreter, call, 1);
  // A sound looping already keeps its channel and its volume.
  if (name.empty() || LoopChannelNamed(read, name)) return CommandResult::Continue;
  // The mode tells LoadSound which loop channel is meant: LoopSlot 1 gives kFirstLoopMode,
  // LoopSlot 3 gives kFirstLoopMode + 2.
  interpreter.host().LoadSound(name, read.sound.LoopSlot + kFirstLoopMode - 1);
  if (!LoopChannelNamed(read, name)) return CommandResult::Continue;
  const auto volume = VolumeArgument(interpreter, call, 2);
  if (!volume) return CommandResult::Continue;
  StartChannel(interpreter.host().Audio(), read.sound.LoopChannels[read.sound.LoopSlot].stream,
               *volume, true);
  return CommandResult::Continue;
}

CommandResult LoopStopCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  // The whole argument text, neither expanded nor split: quotes stay part of the name.
  const std::string name = common::LowerCase(call.args);
  platform::AudioDevice* audio = interpreter.host().Audio();
  for (int k = 1; k <= kLoopChannels; ++k) {
    if (std::as_const(w).sound.LoopChannels[k].name != name) continue;
    SoundChannel& channel = w.sound.LoopChannels[k];
    // The stream stays opened until the channel is reused.
    if (audio != nullptr && channel.stream) audio->Stop(channel.stream);
    // With the name gone, loopsound no longer takes the sound for a looping one and can load and
    // start it again.
    channel.name.clear();
  }
  return CommandResult::Continue;
}

// The percentage is stored, not sent to the device; PlayVoice applies it when it starts a voice. A
// number outside 0..100 leaves the old volume.
CommandResult SpeechVolumeCommand(Interpreter& interpreter, const CommandCall& call) {
  const auto n = NumberArgument(interpreter, call.args);
  if (!n || *n < 0 || *n > 100) return CommandResult::Continue;
  interpreter.world().sound.SpeechVolume = *n;
  return CommandResult::Continue;
}

// Sets two things: Sound3D, which playmusic reads when it opens a file, and the device's reverb
// environment. Without EaxAvailable neither changes.
CommandResult SetEaxCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  if (!w.sound.EaxAvailable) return CommandResult::Continue;
  const std::string e = common::LowerCase(interpreter.ExpandText(call.args, false));
  platform::AudioDevice* audio = interpreter.host().Audio();
  if (e == "none" || e == "off") {
    w.sound.Sound3D = false;
    if (audio != nullptr) audio->SetReverb(platform::ReverbEnvironment::Off);
    return CommandResult::Continue;
  }
  // Any other name makes new music reverberate; a known one chooses the environment.
  w.sound.Sound3D = true;
  for (std::size_t k = 0; k < kEnvironments.size(); ++k) {
    if (kEnvironments[k] != e) continue;
    // The cast relies on the table standing in the order of the enumeration, with the first
    // environment at 1: "bathroom" at index 2 gives 3, "psychotic" at index 24 gives 25.
    if (audio != nullptr) audio->SetReverb(static_cast<platform::ReverbEnvironment>(k + 1));
    break;
  }
  return CommandResult::Continue;
}

void RegisterSoundCommands(HandlerTable& table) {
  SetHandlerByName(table, "playsound", &PlaySoundCommand);
  SetHandlerByName(table, "stopsound", &StopSoundCommand);
  SetHandlerByName(table, "loopsound", &LoopSoundCommand);
  SetHandlerByName(table, "loopstop", &LoopStopCommand);
  SetHandlerByName(table, "playmusic", &PlayMusicCommand);
  SetHandlerByName(table, "stopmusic", &StopMusicCommand);
  SetHandlerByName(table, "fadespeed", &FadeSpeedCommand);
  SetHandlerByName(table, "musicvolume", &MusicVolumeCommand);
  SetHandlerByName(table, "speechvolume", &SpeechVolumeCommand);
  SetHandlerByName(table, "seteax", &SetEaxCommand);
}

}  // namespace quenplay::script
