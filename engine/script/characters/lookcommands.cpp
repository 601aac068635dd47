// charzoom, stopzooming, setcharlight, setwalksound, linkchar and unlinkchar: size, depth
// scaling, tint, footsteps and riding along with a room object.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/characters/charactercommands.h"
#include "engine/script/characters/characterhelpers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "platform/fs/barename.h"

namespace quenplay::script {

// Once the number is read, the target size is stored. Without the word fade, in any letter case,
// the current size jumps to it in the same call; with it, zoom keeps its value for now.
CommandResult CharZoomCommand(Interpreter& interpreter, const CommandCall& call) {
  const CharacterArg who = CharacterArgument(interpreter, call, 1);
  if (who.stop) return CommandResult::EndChain;
  if (who.index < 1) return CommandResult::Continue;
  const auto percent = NumberArgument(interpreter, call.Arg(2));
  if (!percent) return CommandResult::Continue;
  Rroomchar& c = interpreter.world().RoomChars[who.index];
  c.zoomTarget = *percent;
  if (common::LowerCase(call.Arg(3)) != "fade") c.zoom = c.zoomTarget;
  return CommandResult::Continue;
}

// Anything but the exact word false fixes the scale, so leaving the second argument out does too.
CommandResult StopZoomingCommand(Interpreter& interpreter, const CommandCall& call) {
  const CharacterArg who = CharacterArgument(interpreter, call, 1);
  if (who.stop) return CommandResult::EndChain;
  if (who.index < 1) return CommandResult::Continue;
  interpreter.world().RoomChars[who.index].scaleFixed = call.Arg(2) != "false";
  return CommandResult::Continue;
}

CommandResult SetCharLightCommand(Interpreter& interpreter, const CommandCall& call) {
  const CharacterArg who = CharacterArgument(interpreter, call, 1);
  if (who.stop) return CommandResult::EndChain;
  if (who.index < 1) return CommandResult::Continue;
  World& w = interpreter.world();
  std::uint8_t* components[3] = {&w.RoomChars[who.index].tintTarget.r,
                                 &w.RoomChars[who.index].tintTarget.g,
                                 &w.RoomChars[who.index].tintTarget.b};
  for (int k = 0; k < 3; ++k) {
    // A signed argument counts from CurrentValue, so it is set to the component about to be read:
    // +10 on a red of 100 gives 110.
    w.script.CurrentValue = *components[k];
    const auto value = NumberArgument(interpreter, call.Arg(k + 2));
    // Components already read stay in tintTarget when a later one is no number, but tint is not
    // touched.
    if (!value) return CommandResult::Continue;
    // Kept in one byte: 300 becomes 44.
    *components[k] = static_cast<std::uint8_t>(static_cast<unsigned>(*value) & 0xFFU);
  }
  const std::string mode = common::LowerCase(call.Arg(5));
  Rroomchar& c = w.RoomChars[who.index];
  // Both fade and true keep tint as it is; another word, or none, sets it to the target at once.
  if (mode != "fade" && mode != "true") c.tint = c.tintTarget;
  return CommandResult::Continue;
}

// Replaces the footstep stream of a character. The name is stored first, then the sound is looked
// up, unpacked to a file and opened; an unknown sound, a missing file or a missing audio device
// clears hasWalkSound. Every path past the character check ends the chain.
CommandResult SetWalkSoundCommand(Interpreter& interpreter, const CommandCall& call) {
  const CharacterArg who = CharacterArgument(interpreter, call, 1);
  if (who.stop) return CommandResult::EndChain;
  if (who.index < 1) return CommandResult::Continue;
  World& w = interpreter.world();
  const World& read = w;
  const std::string sound = NameArgument(interpreter, call, 2);
  // Naming the present sound again returns before the stream is freed, so it is not reopened.
  if (sound == read.RoomChars[who.index].walkSound) return CommandResult::EndChain;
  Rroomchar& c = w.RoomChars[who.index];
  c.walkSound = sound;
  c.hasWalkSound = true;
  std::string extension;
  bool known = false;
  for (int i = 1; i <= std::min(read.SoundCount, read.Sounds.names.HighestSlot()); ++i) {
    // The first entry with the name wins, and an empty name matches nothing.
    if (read.Sounds.names[i] != sound || sound.empty()) continue;
    extension = read.Sounds.exts[i];
    known = true;
    break;
  }
  // The file is the sound's bare name: a name with folders never reaches outside data/temp.
  const std::string bare = platform::ReduceToBareName(sound);
  if (!known || bare.empty()) {
    c.hasWalkSound = false;
    return CommandResult::EndChain;
  }
  // The dot is added when the file name is built, so .ogg and ogg both give name.ogg.
  if (!extension.empty() && extension[0] == '.') extension.erase(0, 1);
  const std::filesystem::path file = interpreter.host().UnpackedSound(bare + "." + extension);
  platform::AudioDevice* audio = interpreter.host().Audio();
  if (file.empty() || audio == nullptr) {
    c.hasWalkSound = false;
    return CommandResult::EndChain;
  }
  // The old stream is freed before walkChannel is overwritten, as its handle is lost after that.
  audio->Free(c.walkChannel);
  platform::SoundHandle stream = audio->OpenStream(file, {.loop = false, .reverb = true});
  // If opening with reverb gives no stream, the file is tried again with default options.
  if (!stream) stream = audio->OpenStream(file, {});
  c.walkChannel = stream;
  c.walkFreq = audio->SampleRate(stream);
  // Playback speed follows the game timer, with 50 as the normal value: a 44100 Hz file plays at
  // 52920 Hz when TimerSpeed is 60.
  audio->SetFrequency(stream, static_cast<float>(common::Round(c.walkFreq / 50.0 *
                                                                read.step.TimerSpeed)));
  c.walkSoundPlaying = false;
  return CommandResult::EndChain;
}

// Ties every placed character of that name to a room object. While linked is set, walkto, stepto
// and follow refuse to move the character.
CommandResult LinkCharCommand(Interpreter& interpreter, const CommandCall& call) {
  const auto name = CharacterName(interpreter, call, 1);
  if (!name) return CommandResult::EndChain;
  World& w = interpreter.world();
  const World& read = w;
  const std::string object = NameArgument(interpreter, call, 2);
  if (name->empty() || object.empty()) return CommandResult::Continue;
  for (int v = 1; v <= read.RoomChars.HighestSlot(); ++v) {
    if (read.RoomChars[v].name != *name) continue;
    for (int r = 1; r <= read.Rooms.HighestSlot(); ++r) {
      const Rroom& room = read.Rooms[r];
      if (room.name.empty()) continue;
      for (int o = 1; o <= room.objects.HighestSlot(); ++o) {
        const Rroomobj& obj = room.objects[o];
        if (obj.name != object) continue;
        Rroomchar& c = w.RoomChars[v];
        c.linked = true;
        c.linkedObject = obj.name;
        c.waypoints[0] = IntPoint{static_cast<int>(common::Round(obj.x)),
                                  static_cast<int>(common::Round(obj.y))};
        // This leaves only the object loop. Later rooms are still searched, so with the name in
        // rooms 2 and 5 the object of room 5 is kept.
        break;
      }
    }
  }
  return CommandResult::Continue;
}

// Clears the link of every placed character with the name. The walk target is renewed as well,
// since one from before the link would otherwise still stand.
CommandResult UnlinkCharCommand(Interpreter& interpreter, const CommandCall& call) {
  const auto name = CharacterName(interpreter, call, 1);
  if (!name) return CommandResult::EndChain;
  World& w = interpreter.world();
  const World& read = w;
  if (name->empty()) return CommandResult::Continue;
  for (int v = 1; v <= read.RoomChars.HighestSlot(); ++v) {
    if (read.RoomChars[v].name != *name) continue;
    // Worked out per character, as those sharing the name may be in rooms with different cell
    // sizes.
    const double size = SetCellSizeFor(w, read.RoomChars[v].room);
    Rroomchar& c = w.RoomChars[v];
    c.linked = false;
    // It stands where the object left it: that cell becomes its walk target.
    if (size > 0.0) {
      // Cells count from 1: at size 10, x 52 gives 57 / 10 = 5.7, rounded to cell 6, the one
      // covering 50 to 60.
      c.walkTargetX = static_cast<int>(common::Round((size / 2.0 + c.x) / size));
      c.walkTargetY = static_cast<int>(common::Round((size / 2.0 + c.y) / size));
    }
    c.carryX = c.carryY = 0.0F;
  }
  return CommandResult::Continue;
}

}  // namespace quenplay::script
