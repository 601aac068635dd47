// playmusic, stopmusic, fadespeed and musicvolume: the two music slots and the mixer state the
// logic step's cross-fade moves (MusicMixTarget is the slot to be heard: +1000 slot 1, -1000
// slot 2).
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "engine/script/sound/soundcommands.h"
#include "engine/script/sound/soundhelpers.h"
#include "platform/audio/audiodevice.h"
#include "platform/fs/barename.h"

namespace quenplay::script {

namespace {

constexpr int kSlotOneHeard = 1000;
constexpr int kSlotTwoHeard = -1000;
constexpr int kFullCrossFade = 2000;  // units from one end of the mix to the other

bool IsOneOf(std::string_view ext, std::initializer_list<std::string_view> list) {
  for (std::string_view e : list) {
    if (ext == e) return true;
  }
  return false;
}

void FreeSlot(World& w, platform::AudioDevice* audio, int slot) {
  MusicSlot& s = w.sound.MusicSlots[slot];
  if (audio != nullptr) {
    if (s.module) audio->Free(s.module);
    if (s.stream) audio->Free(s.stream);
  }
  s.module = {};
  s.stream = {};
}

// The extension of the first Music entry of that name (without a leading "."); nothing when
// there is none. Every entry is searched: game files of old versions do not count their music.
std::optional<std::string> MusicExtension(const World& w, const std::string& name) {
  const int last = w.Music.names.HighestSlot();
  for (int i = 1; i <= last; ++i) {
    if (w.Music.names[i] != name) continue;
    std::string ext = w.Music.exts[i];
    if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
    return common::LowerCase(ext);
  }
  return std::nullopt;
}

// Opens a streamed music file into the slot and starts it looping, silent until the mixer
// raises it.
void StartStream(World& w, platform::AudioDevice& audio, int slot,
                 const std::filesystem::path& file) {
  const bool reverb = w.sound.Sound3D;
  SoundHandle stream = audio.OpenStream(file, {.loop = false, .reverb = reverb});
  if (!stream && reverb) stream = audio.OpenStream(file, {});
  w.sound.MusicSlots[slot].stream = stream;
  if (!stream) return;
  w.sound.MusicSlots[slot].streamFrequency = StartAtTimerSpeed(audio, stream, w.step.TimerSpeed);
  audio.SetVolume(stream, 0.0F);
  audio.SetLooping(stream, true);
  audio.Play(stream);
}

// Opens tracker music into the slot and starts it looping at `order` (argument 2 unless it is
// empty or "true"), silent until the mixer raises it. False when the order is no integer: the
// command stops there.
bool StartModule(World& w, platform::AudioDevice& audio, int slot,
                 const std::filesystem::path& file, const std::string& orderText) {
  const SoundHandle module = audio.OpenMusic(file, {.loop = true, .reverb = w.sound.Sound3D});
  w.sound.MusicSlots[slot].module = module;
  if (module) {
    w.sound.MusicSlots[slot].moduleFrequency = StartAtTimerSpeed(audio, module, w.step.TimerSpeed);
    audio.SetVolume(module, 0.0F);
    audio.SetLooping(module, true);
  }
  const auto order = common::StrToInt(orderText);
  if (!order) return false;
  if (!module) return true;
  audio.SetMusicOrder(module, *order);
  audio.Play(module);
  return true;
}

}  // namespace

CommandResult PlayMusicCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  if (CutsceneSkipping(read)) {
    // Only the last music asked for during the skip is started when it ends.
    w.CutMode.deferredMusic = common::LowerCase(call.line);
    return CommandResult::Continue;
  }
  const std::string name = NameArgument(interpreter, call, 1);
  const std::string second = common::LowerCase(call.Arg(2));
  if (name == read.sound.CurrentMusic && (second.empty() || second == "true")) {
    return CommandResult::Continue;
  }
  platform::AudioDevice* audio = interpreter.host().Audio();
  // The slot not heard now takes the new music and becomes the one heard; the mixer fades
  // the other out.
  const int slot = read.sound.MusicMixTarget == kSlotTwoHeard ? 1 : 2;
  FreeSlot(w, audio, slot);
  w.sound.MusicMixTarget = slot == 1 ? kSlotOneHeard : kSlotTwoHeard;

  const auto ext = MusicExtension(read, name);
  const std::string bare = platform::ReduceToBareName(name);
  if (ext && !bare.empty() && audio != nullptr) {
    const std::filesystem::path file = interpreter.host().MusicFile(bare + "." + *ext);
    if (!file.empty() && IsOneOf(*ext, {"wav", "mp3", "mp2", "mp1", "ogg"})) {
      StartStream(w, *audio, slot, file);
    } else if (!file.empty() && IsOneOf(*ext, {"it", "xm", "s3m", "mo3", "mod", "umx"})) {
      const std::string order = second.empty() || second == "true" ? "0" : call.Arg(2);
      if (!StartModule(w, *audio, slot, file, order)) return CommandResult::Continue;
    }
  }
  // Also when nothing could be loaded: the music heard before fades out all the same.
  w.sound.CurrentMusic = name;
  return CommandResult::Continue;
}

CommandResult StopMusicCommand(Interpreter& interpreter, const CommandCall&) {
  World& w = interpreter.world();
  w.CutMode.deferredMusic.clear();
  w.sound.CurrentMusic.clear();
  platform::AudioDevice* audio = interpreter.host().Audio();
  if (CutsceneSkipping(w)) {
    FreeSlot(w, audio, 1);
    FreeSlot(w, audio, 2);
    return CommandResult::Continue;
  }
  // The silent slot is emptied and becomes the one heard, so the music heard fades out.
  if (w.sound.MusicMixTarget == kSlotTwoHeard) {
    FreeSlot(w, audio, 1);
    w.sound.MusicMixTarget = kSlotOneHeard;
  } else if (w.sound.MusicMixTarget == kSlotOneHeard) {
    FreeSlot(w, audio, 2);
    w.sound.MusicMixTarget = kSlotTwoHeard;
  }
  return CommandResult::Continue;
}

CommandResult FadeSpeedCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const std::string x = interpreter.ExpandText(call.args, false);
  if (x.size() >= 2 && common::LowerCase(x.substr(x.size() - 2)) == "ms") {
    // A full cross-fade lasts that many milliseconds at the normal speed.
    const auto ms = common::StrToInt(std::string_view(x).substr(0, x.size() - 2));
    if (!ms) return CommandResult::Continue;
    if (*ms <= 0) {
      w.sound.MusicFadeSpeed = kFullCrossFade;
      return CommandResult::Continue;
    }
    // Fades longer than the speed can count still move, one unit a step.
    const auto speed = common::Round(kFullCrossFade / (*ms / 20.0));
    w.sound.MusicFadeSpeed = static_cast<int>(std::max<std::int64_t>(1, speed));
    return CommandResult::Continue;
  }
  static constexpr std::array<int, 16> kSpeeds = {0, 1,  2,  3,  4,  5,  6,   7,
                                                  8, 10, 15, 20, 25, 40, 100, 200};
  const auto code = common::StrToInt(x);
  // Codes outside 1..15 name no speed and change nothing.
  if (!code || *code < 1 || *code > 15) return CommandResult::Continue;
  w.sound.MusicFadeSpeed = kSpeeds[static_cast<std::size_t>(*code)];
  return CommandResult::Continue;
}

CommandResult MusicVolumeCommand(Interpreter& interpreter, const CommandCall& call) {
  const auto n = NumberArgument(interpreter, call.args);
  if (!n || *n < 0 || *n > 100) return CommandResult::Continue;
  interpreter.world().sound.MusicVolumeTarget = *n * 10;
  return CommandResult::Continue;
}

}  // namespace quenplay::script
