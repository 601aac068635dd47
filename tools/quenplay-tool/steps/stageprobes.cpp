// Fields of the world's own stages of the logic step that are worked out from several world
// fields: the room fade, the current room's scroll, the music mixer, the particles in flight and
// the logic rate.
#include <string>

#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/probes.h"

namespace quenplaytool {

namespace {

using quenplay::World;

std::string Fade(const World& w) { return w.view.FadeState + " " + Num(w.view.FadeLevel); }

std::string Scroll(const World& w) {
  const quenplay::Rroom& room = w.Rooms[w.view.CurrentRoom];
  return Num(room.scrollX) + "," + Num(room.scrollY) + " -> " + Num(room.targetScrollX) + "," +
         Num(room.targetScrollY);
}

std::string Music(const World& w) {
  const quenplay::SoundState& s = w.sound;
  return "volume " + Num(s.MusicVolume) + " mix " + Num(s.MusicMix) + " -> " +
         Num(s.MusicMixTarget) + " slot1 " + Num(s.MusicSlotVolume[1]) + "/" +
         Num(s.MusicSlotApplied[1]) + " slot2 " + Num(s.MusicSlotVolume[2]) + "/" +
         Num(s.MusicSlotApplied[2]) + " duck " + Num(s.MusicDuck);
}

std::string ParticleCount(const World& w) {
  int flying = 0;
  for (int i = 1; i <= w.Particles.HighestSlot(); ++i) flying += w.Particles[i].active ? 1 : 0;
  return Num(flying);
}

const ProbeRegistration registration{
    {{"Fade (FadeState and FadeLevel: \"fadeout 220\")",
      "Scroll (the current room's scroll and its target: \"40,0 -> 120,0\")",
      "Music (volume, mix and target, slot volumes/applied, ducking factor)",
      "ParticleCount (particles in flight)", "LogicRate (logic steps a second)"},
     [](const ProbeContext& c, const std::string& field) -> std::optional<std::string> {
       if (field == "Fade") return Fade(c.world);
       if (field == "Scroll") return Scroll(c.world);
       if (field == "Music") return Music(c.world);
       if (field == "ParticleCount") return ParticleCount(c.world);
       if (field == "LogicRate") return Num(c.world.step.TimerSpeed);
       return std::nullopt;
     }}};

}  // namespace

}  // namespace quenplaytool
