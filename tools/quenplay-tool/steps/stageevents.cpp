// The "set" event of the steps tool: a field that the world's own stages (room change, music,
// camera, particles, speed) read is set before a step, so their timelines can be followed in a
// game whose scripts do not start them.
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "common/text/numbers.h"
#include "engine/app/headlessgame.h"
#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/probes.h"
#include "tools/quenplay-tool/steps/stepevents.h"

namespace quenplaytool {

namespace {

using quenplay::World;
using Setter = std::function<bool(World&, const std::string&)>;

// Builds a setter from a function that returns a reference to the field in the world it is given.
// The reference lets one template write to int, double and bool fields alike.
template <typename Field>
Setter Number(Field field) {
  return [field](World& w, const std::string& value) {
    // A value that does not parse leaves the field as it was, and the false makes Set report it.
    const auto number = common::StrToFloat(value);
    if (!number) return false;
    // The number is parsed as a real and then converted to the field's own type: 2.7 is stored as
    // 2 in an int, while a bool becomes true for anything but 0. The reference has to be stripped
    // from the type first, as a cast to int& would not accept a real.
    field(w) = static_cast<std::remove_reference_t<decltype(field(w))>>(*number);
    return true;
  };
}

// Text is stored exactly as given, the empty text included, so this kind of setter always
// succeeds.
template <typename Field>
Setter Text(Field field) {
  return [field](World& w, const std::string& value) {
    field(w) = value;
    return true;
  };
}

// Whether a row uses Number or Text decides how its VALUE is read. The usage line is made from
// these keys, so a new row documents itself.
const std::map<std::string, Setter>& Setters() {
  static const std::map<std::string, Setter> setters = {
      {"FadeState", Text([](World& w) -> std::string& { return w.view.FadeState; })},
      {"FadeLevel", Number([](World& w) -> int& { return w.view.FadeLevel; })},
      {"FadeStyle", Number([](World& w) -> int& { return w.view.FadeStyle; })},
      {"SavedFadeStyle", Number([](World& w) -> int& { return w.view.SavedFadeStyle; })},
      {"CurrentRoom", Number([](World& w) -> int& { return w.view.CurrentRoom; })},
      {"DeferredCommand", Text([](World& w) -> std::string& { return w.view.DeferredCommand; })},
      {"DeferredCountdown", Number([](World& w) -> int& { return w.view.DeferredCountdown; })},
      {"MusicMix", Number([](World& w) -> int& { return w.sound.MusicMix; })},
      {"MusicMixTarget", Number([](World& w) -> int& { return w.sound.MusicMixTarget; })},
      {"MusicVolumeTarget", Number([](World& w) -> int& { return w.sound.MusicVolumeTarget; })},
      {"MusicFadeSpeed", Number([](World& w) -> int& { return w.sound.MusicFadeSpeed; })},
      {"ScrollSpeed", Number([](World& w) -> int& { return w.view.ScrollSpeed; })},
      {"FollowCamera", Number([](World& w) -> bool& { return w.view.FollowCamera; })},
      {"FocusCharacter", Text([](World& w) -> std::string& { return w.view.FocusCharacter; })},
      {"ParticlesOn", Number([](World& w) -> bool& { return w.ParticleSettings.active; })},
      {"ParticleRate", Number([](World& w) -> int& { return w.ParticleSettings.rate; })},
      {"ParticleObject", Number([](World& w) -> int& { return w.ParticleSettings.object; })},
      {"ParticleWindX", Number([](World& w) -> double& { return w.ParticleSettings.windTargetX; })},
      {"ParticleWindY", Number([](World& w) -> double& { return w.ParticleSettings.windTargetY; })},
      {"ParticlePreRun", Number([](World& w) -> int& { return w.ParticlePreRun; })},
      {"SpeedFactor", Number([](World& w) -> double& { return w.menu.SpeedFactor; })},
  };
  return setters;
}

std::string Usage() {
  return FieldForm("set FIELD VALUE the field is set before the step ", Setters());
}

// Splits the event's text at the first blank: in "FadeState fadeout" the blank is at 9, the name
// is "FadeState" and the value starts at 10.
void Set(EventContext& c, const StepEvent& e) {
  const std::size_t blank = e.text.find(' ');
  const std::string name = e.text.substr(0, blank);
  // Further blanks before the value are skipped, but blanks inside or after it are kept. With no
  // blank, or nothing but blanks after the name, start is npos and the value is empty.
  const std::size_t start =
      blank == std::string::npos ? blank : e.text.find_first_not_of(' ', blank);
  const std::string value = start == std::string::npos ? std::string() : e.text.substr(start);
  const auto setter = Setters().find(name);
  // The lookup is tested first, so a missing setter is never called. An unknown name and an
  // unusable value give the same message, after which Set simply returns and the run goes on.
  if (setter == Setters().end() || !setter->second(c.game.world(), value)) {
    std::fprintf(stderr, "quenplay-tool steps: set: cannot set %s to \"%s\"\n", name.c_str(),
                 value.c_str());
  }
}

const EventRegistration set{{"set", Usage(), 0, true, Set}};

}  // namespace

}  // namespace quenplaytool
