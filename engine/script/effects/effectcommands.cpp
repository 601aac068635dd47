// starteffect, stopeffect, enablefxshape and settransparency (the particle commands are in
// particlecommands.cpp).
#include "engine/script/effects/effectcommands.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/logic/screeneffectcounters.h"
#include "engine/script/effects/effectargs.h"
#include "engine/world/world.h"

namespace quenplay::script {

namespace {

// Starts one effect; false when an argument that must be a number is none (the command stops
// there, keeping what it set).
using EffectStart = bool (*)(World& w, EffectArgs& args, Interpreter& interpreter);

// Any other word, or none, means the effect starts without fading.
bool FadeWord(EffectArgs& args, int n) { return args.Word(n) == "fade"; }

// The strength of a percentage argument: `fallback` for 0 (also a missing argument).
std::optional<int> Percent(EffectArgs& args, int fallback) {
  // The strength is read from argument 2 whatever the effect. Negative and very large values pass
  // through here; StartSlowMotion, StartBloomKind, StartMotionBlur and StartDrugged bound them
  // afterwards.
  const auto p = args.Expression(2);
  if (!p) return std::nullopt;
  return *p == 0 ? fallback : *p;
}

bool StartFog(World& w, EffectArgs& args, Interpreter&) {
  const auto p = Percent(args, 50);
  // Leaving before the first assignment means a bad strength does not disturb a fog that is
  // already running.
  if (!p) return false;
  ScreenEffects& fx = w.ScreenEffects;
  fx.fog = true;
  // The default 50 gives 50 * 2.54 = 127, stored as 0x7F000000. A strength of 100 gives 254, not
  // 255.
  fx.fogTarget = AlphaOf(PercentOf(*p, 2.54));
  fx.fogColour = 0;
  fx.fogFade = FadeWord(args, 3);
  return true;
}

bool StartNoise(World& w, EffectArgs& args, Interpreter&) {
  const auto p = Percent(args, 10);
  if (!p) return false;
  ScreenEffects& fx = w.ScreenEffects;
  fx.noise = true;
  fx.noiseTarget = AlphaOf(PercentOf(*p, 2.54));
  // The current strength restarts at 0 on each start, even if noise was already showing.
  fx.noiseCurrent = 0;
  fx.noiseFade = FadeWord(args, 3);
  return true;
}

// Works like StartNoise but on fields of its own, so both kinds of noise can run together and be
// stopped separately.
bool StartColourNoise(World& w, EffectArgs& args, Interpreter&) {
  const auto p = Percent(args, 10);
  if (!p) return false;
  ScreenEffects& fx = w.ScreenEffects;
  fx.colourNoise = true;
  fx.colourNoiseTarget = AlphaOf(PercentOf(*p, 2.54));
  fx.colourNoiseCurrent = 0;
  fx.colourNoiseFade = FadeWord(args, 3);
  return true;
}

bool StartScanlines(World& w, EffectArgs& args, Interpreter&) {
  const auto p = Percent(args, 25);
  if (!p) return false;
  w.ScreenEffects.scanlines = true;
  w.ScreenEffects.scanlinesStrength = AlphaOf(PercentOf(*p, 2.54));
  return true;
}

bool StartMonitor(World& w, EffectArgs& args, Interpreter&) {
  const auto p = Percent(args, 34);
  if (!p) return false;
  ScreenEffects& fx = w.ScreenEffects;
  fx.monitor = true;
  fx.monitorStrength = AlphaOf(PercentOf(*p, 2.54));
  // This is an integer division, so a game height of 600 starts the offset at -150.
  fx.monitorOffset = -(w.game.GameHeight / 4);
  return true;
}

bool StartSuper8(World& w, EffectArgs&, Interpreter&) {
  w.ScreenEffects.super8 = true;
  return true;
}

bool StartSlowMotion(World& w, EffectArgs& args, Interpreter&) {
  const auto p = Percent(args, 50);
  if (!p) return false;
  ScreenEffects& fx = w.ScreenEffects;
  fx.slowMotion = true;
  // The clamp keeps the target below the starting level of 255, and makes the cast to int fit. A
  // request of 20 gives 51 and is raised to 88; 100 gives 255 and is lowered to 254.
  fx.slowMotionTarget = static_cast<int>(std::clamp<std::int64_t>(PercentOf(*p, 2.55), 88, 254));
  fx.slowMotionLevel = 255;
  fx.slowMotionFade = FadeWord(args, 3);
  return true;
}

bool StartFlip(World& w, EffectArgs&, Interpreter&) {
  ScreenEffects& fx = w.ScreenEffects;
  // Flip and heat exclude each other. The row count is cleared along with the flag because
  // leftover heat rows count as an effect still winding down. Mirror is left alone, so a picture
  // can be flipped and mirrored at once.
  fx.heat = false;
  fx.heatRows = 0;
  fx.flip = true;
  fx.postProcessing = true;
  return true;
}

bool StartMirror(World& w, EffectArgs&, Interpreter&) {
  ScreenEffects& fx = w.ScreenEffects;
  // Heat is ended here in the same way as for flip, and a running flip stays on.
  fx.heat = false;
  fx.heatRows = 0;
  fx.mirror = true;
  fx.postProcessing = true;
  return true;
}

bool StartPixelate(World& w, EffectArgs& args, Interpreter&) {
  const auto level = args.Expression(2);
  if (!level) return false;
  ScreenEffects& fx = w.ScreenEffects;
  fx.pixelate = true;
  fx.postProcessing = true;
  // There is no default here: a level of 0 or less becomes 1, and anything above 3 becomes 3.
  fx.pixelateLevel = std::clamp(*level, 1, 3);
  w.targets.CanvasAntialias = false;
  return true;
}

bool StartBlur(World& w, EffectArgs&, Interpreter&) {
  ScreenEffects& fx = w.ScreenEffects;
  // Blur uses the same flag and level as pixelate and differs in switching canvas antialiasing on.
  // Starting one of them therefore replaces the other.
  fx.pixelate = true;
  fx.postProcessing = true;
  fx.pixelateLevel = 1;
  w.targets.CanvasAntialias = true;
  return true;
}

// bloom, darkbloom, whoosh, hell and art: one bloom in five styles.
bool StartBloomKind(World& w, EffectArgs& args, int kind) {
  auto s = Percent(args, 17);
  if (!s) return false;
  // After the default of 17 for 0 has been applied, a negative strength or one above 50 becomes
  // 50.
  if (*s < 0 || *s > 50) s = 50;
  ScreenEffects& fx = w.ScreenEffects;
  // The strength is used directly as the alpha byte, without the percentage conversion: 17 becomes
  // 0x11000000.
  fx.bloomStrength = AlphaOf(*s);
  fx.bloom = true;
  fx.motionBlur = false;
  fx.heat = false;
  fx.underwater = false;
  fx.heatRows = 0;
  fx.postProcessing = true;
  fx.bloomFade = FadeWord(args, 3);
  // The level starts at 0 and is marked as rising, so the bloom builds up again even when another
  // style was already at full level.
  fx.bloomLevel = 0.0;
  fx.bloomRising = true;
  fx.bloomKind = kind;
  return true;
}
// The five styles share one flag and differ in this number, so the style started last replaces the
// one before.
bool StartBloom(World& w, EffectArgs& a, Interpreter&) { return StartBloomKind(w, a, 1); }
bool StartDarkBloom(World& w, EffectArgs& a, Interpreter&) { return StartBloomKind(w, a, 2); }
bool StartWhoosh(World& w, EffectArgs& a, Interpreter&) { return StartBloomKind(w, a, 3); }
bool StartHell(World& w, EffectArgs& a, Interpreter&) { return StartBloomKind(w, a, 4); }
bool StartArt(World& w, EffectArgs& a, Interpreter&) { return StartBloomKind(w, a, 5); }

bool StartHeat(World& w, EffectArgs& args, Interpreter& interpreter) {
  ScreenEffects& fx = w.ScreenEffects;
  fx.heat = true;
  // These effects cannot run together with heat. The bloom level is reset as well, because a level
  // left over would count as a bloom still fading out.
  fx.bloom = false;
  fx.motionBlur = false;
  fx.pixelate = false;
  fx.flip = false;
  fx.mirror = false;
  fx.bloomLevel = 0.0;
  fx.postProcessing = true;
  fx.heatBand = 0;
  const bool fade = FadeWord(args, 2);
  // A negative height becomes 0, so there is at least one row and the index `height` used further
  // down is valid.
  const int height = std::max(0, w.game.GameHeight);
  const auto rows = static_cast<std::size_t>(height) + 1;
  // Fading in, the bands rise from the bottom into a calm picture; otherwise the picture is
  // waving at once: runs of 1..10 rows of one band, a band changing by one step at a time.
  std::vector<std::uint8_t> bands(rows + 9, 0);
  if (!fade) {
    int previous = 0;
    for (std::size_t line = 0; line < rows;) {
      int v = RandomBelow(interpreter, 3);
      // A jump between 0 and 2 is replaced by the middle band: after 0, a drawn 2 becomes 1.
      if ((previous == 0 && v == 2) || (previous == 2 && v == 0)) v = 1;
      const int run = RandomBelow(interpreter, 10) + 1;
      for (int k = 0; k < run; ++k) {
        bands[line + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v);
      }
      line += static_cast<std::size_t>(run);
      previous = v;
    }
  }
  bands.resize(rows);
  fx.heatRowBands = std::move(bands);
  // The current band continues from the bottom row, which is 0 when fading in because the vector
  // was filled with zeros.
  fx.heatBand = fx.heatRowBands[static_cast<std::size_t>(height)];
  fx.heatRows = fade ? height : 1;
  fx.heatFlatBand = false;
  return true;
}

bool StartMotionBlur(World& w, EffectArgs& args, Interpreter&) {
  ScreenEffects& fx = w.ScreenEffects;
  // The flags are set before the strength is read. A strength that is no number therefore still
  // switches motion blur on, with the alpha and counters it had before.
  fx.motionBlur = true;
  fx.bloom = false;
  fx.pixelate = false;
  fx.heat = false;
  fx.underwater = false;
  fx.bloomLevel = 0.0;
  fx.heatRows = 0;
  fx.postProcessing = true;
  auto s = Percent(args, 30);
  if (!s) return false;
  // The same bound as for bloom applies: below 0 or above 50 becomes 50, and the result is the
  // alpha byte itself.
  if (*s < 0 || *s > 50) s = 50;
  fx.motionAlpha = AlphaOf(*s);
  fx.motionSlot = 1;
  fx.motionCount = 0;
  fx.motionCapture = false;
  return true;
}

bool StartDrugged(World& w, EffectArgs& args, Interpreter&) {
  const auto s = Percent(args, 100);
  if (!s) return false;
  ScreenEffects& fx = w.ScreenEffects;
  fx.drugged = true;
  fx.postProcessing = true;
  // 100 is the default for 0, and the bounds then apply: -5 becomes 10 and 900 becomes 500.
  fx.druggedStrength = std::clamp(*s, 10, 500);
  // Targets and offsets both return to zero, so a restart begins from the undistorted picture. The
  // quad is then marked unsettled.
  fx.quadTargets.Fill(IntPoint{});
  fx.quadOffsets.Fill(IntPoint{});
  fx.quadSettled = false;
  return true;
}

bool StartZoom(World& w, EffectArgs& args, Interpreter&) {
  ScreenEffects& fx = w.ScreenEffects;
  // Each value is stored as soon as it has been read. If the y argument is no number, the zoom
  // stays on with the new x and the earlier y and target.
  fx.zoom = true;
  fx.postProcessing = true;
  const auto x = args.Expression(2);
  if (!x) return false;
  fx.zoomX = *x;
  const auto y = args.Expression(3);
  if (!y) return false;
  fx.zoomY = *y;
  const auto percent = args.Expression(4);
  if (!percent) return false;
  // 151 becomes 150, and -3 becomes -2, since the remainder of a negative number is negative in
  // C++.
  fx.zoomTarget = *percent - *percent % 2;  // an even number, toward 0
  const std::string how = args.Word(5);
  // Comparing the first four letters lets "fadeslow" count as a fade too. substr(0, 4) is also
  // valid for a shorter or empty word.
  fx.zoomFade = how.substr(0, 4) == "fade";
  fx.zoomSlow = how == "fadeslow";
  fx.zoomPercent = 100;
  return true;
}

bool StartUnderwater(World& w, EffectArgs&, Interpreter&) {
  ScreenEffects& fx = w.ScreenEffects;
  // Bloom and motion blur started later switch underwater off again, but pixelate, flip and mirror
  // do not. The order of the commands therefore decides what is shown together.
  fx.underwater = true;
  fx.heat = false;
  fx.bloom = false;
  fx.motionBlur = false;
  fx.pixelate = false;
  fx.flip = false;
  fx.mirror = false;
  fx.bloomLevel = 0.0;
  fx.postProcessing = true;
  fx.underwaterPhase = 1;
  return true;
}

bool StartClassicDark(World& w, EffectArgs&, Interpreter&) {
  // Switches no other effect off, so it can be laid over whatever is running.
  w.ScreenEffects.classicDark = true;
  w.ScreenEffects.postProcessing = true;
  return true;
}

// Steps of a white-flash phase from its milliseconds (plain text); the level counts in a byte.
std::optional<int> FlashSteps(const std::string& text, int fallback) {
  if (text.empty()) return fallback / 20;
  const auto ms = common::StrToInt(text);
  if (!ms) return std::nullopt;
  // One step is 20 milliseconds, so 200 gives 10 steps. 6000 would give 300 and is held at 255.
  return std::min(*ms / 20, 255);
}

bool StartWhiteFlash(World& w, EffectArgs& args, Interpreter&) {
  const auto rise = FlashSteps(args.Raw(2), 200);
  if (!rise) return false;
  // Both times are converted before anything is stored, so one bad number leaves a running flash
  // unchanged. Without arguments the flash rises in 10 steps and falls in 20.
  const auto fall = FlashSteps(args.Raw(3), 400);
  if (!fall) return false;
  ScreenEffects& fx = w.ScreenEffects;
  fx.whiteFlash = true;
  fx.whiteFlashRise = *rise;
  fx.whiteFlashFall = *fall;
  return true;
}

// New kinks of a bolt between its end points; the bolt shows them at once.
void MakeKinks(LightningBolt& bolt, Interpreter& interpreter) {
  // The stored count has an upper bound but may be negative. Clamping here keeps the point index
  // in range and the divisor below at 1 or more.
  const int count = std::clamp(bolt.count, 0, kBoltPoints);
  const double step = 1.0 / (count + 1);
  const double dx = bolt.x2 - bolt.x1;
  const double dy = bolt.y2 - bolt.y1;
  const double half = bolt.spread / 2.0;
  for (int i = 1; i <= count; ++i) {
    // Each kink moves at most half a step from its even place, so the kinks keep their order along
    // the bolt. With 4 kinks the step is 0.2, and the first lies between 0.1 and just under 0.3.
    const double t = i * step + (RandomBelow(interpreter, 100) - 50) / 100.0 * step;
    // The kink is moved off the straight line by a random amount centred on it: a spread of 20
    // gives -10 to 9. The y coordinate gets its own random amount.
    const double x = RandomBelow(interpreter, bolt.spread) - half + dx * t + bolt.x1;
    const double y = RandomBelow(interpreter, bolt.spread) - half + dy * t + bolt.y1;
    bolt.points[i] = FloatPoint{static_cast<float>(x), static_cast<float>(y)};
  }
  bolt.previousPoints = bolt.points;
  bolt.active = true;
}

bool StartLightning(World& w, EffectArgs& args, Interpreter& interpreter) {
  const auto number = args.Text(2);
  if (!number) return false;
  // Bolts are numbered from 1. A number outside the range changes no bolt but does not count as a
  // failed start, so the command still goes on to its last step.
  if (*number < 1 || *number > kLightningBolts) return true;
  LightningBolt& bolt = w.LightningBolts[*number];
  // Without end points the bolt keeps the shape it had.
  if (!args.Raw(3).empty()) {
    const auto x1 = args.Text(3);
    if (!x1) return false;
    // Every value goes into the bolt as soon as it is read. A later argument that is no number
    // ends the command with the earlier ones kept and no new kinks made.
    bolt.x1 = static_cast<float>(*x1);
    const auto y1 = args.Expression(4);
    if (!y1) return false;
    bolt.y1 = static_cast<float>(*y1);
    const auto x2 = args.Expression(5);
    if (!x2) return false;
    bolt.x2 = static_cast<float>(*x2);
    const auto y2 = args.Expression(6);
    if (!y2) return false;
    bolt.y2 = static_cast<float>(*y2);
    const auto red = args.Text(7);
    if (!red) return false;
    const auto green = args.Text(8);
    if (!green) return false;
    const auto blue = args.Text(9);
    if (!blue) return false;
    // Red goes into the lowest byte, then green, then blue: 255, 128, 0 gives 255 + 32768 = 33023.
    bolt.colour = static_cast<std::uint32_t>(*red + 256 * *green + 65536 * *blue);
    const auto points = args.Expression(10);
    if (!points) return false;
    bolt.count = std::min(*points, kBoltPoints);
    const auto spread = args.Expression(11);
    if (!spread) return false;
    bolt.spread = *spread;
    const auto period = args.Expression(12);
    if (!period) return false;
    bolt.interval = std::min(*period, 10);
  }
  // This also runs when no end points were given, so naming just a number draws fresh kinks
  // between the stored ends and switches the bolt on again.
  MakeKinks(bolt, interpreter);
  return true;
}

struct NamedEffect {
  std::string_view name;
  EffectStart start;
};

// Pairs the script names with their start functions. A new effect also needs an entry or a branch
// in StopEffectCommand, or it cannot be stopped by name.
constexpr NamedEffect kEffects[] = {
    {"lightning", &StartLightning},   {"fog", &StartFog},
    {"noise", &StartNoise},           {"colornoise", &StartColourNoise},
    {"scanlines", &StartScanlines},   {"monitor", &StartMonitor},
    {"super8", &StartSuper8},         {"slowmotion", &StartSlowMotion},
    {"flip", &StartFlip},             {"mirror", &StartMirror},
    {"pixelate", &StartPixelate},     {"blur", &StartBlur},
    {"bloom", &StartBloom},           {"darkbloom", &StartDarkBloom},
    {"whoosh", &StartWhoosh},         {"hell", &StartHell},
    {"art", &StartArt},               {"heat", &StartHeat},
    {"motionblur", &StartMotionBlur}, {"drugged", &StartDrugged},
    {"zoom", &StartZoom},             {"underwater", &StartUnderwater},
    {"classicdark", &StartClassicDark}, {"whiteflash", &StartWhiteFlash},
};

// Stops one effect by name ("all": every one); true when the name is one.
bool Stops(const std::string& name, std::string_view effect) {
  return name == "all" || name == effect;
}

}  // namespace

// Prepares the shared effect state, runs the start function with the matching name and then has
// the host make the render targets. Every outcome returns Continue, so a bad argument does not
// stop the script.
CommandResult StartEffectCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  ScreenEffects& fx = w.ScreenEffects;
  // The chain counts its frames afresh once it is switched on again.
  if (!fx.postProcessing) {
    fx.postReady = false;
    fx.postWarmup = 0;
  }
  const std::string name = NameArgument(interpreter, call, 1);
  EffectArgs args(interpreter, call);
  for (const NamedEffect& effect : kEffects) {
    if (effect.name != name) continue;
    // A failed start skips the render targets but does not undo fields the start function has
    // already set.
    if (!effect.start(w, args, interpreter)) return CommandResult::Continue;
    break;
  }
  // A name that is not in the table reaches this call as well, because the loop then ends without
  // a match.
  interpreter.host().MakeEffectTargets(name);
  return CommandResult::Continue;
}

// Clears flags without leaving early, so that "all" passes through every block. The check on the
// effect passes must stay last, since it depends on the flags cleared before it.
CommandResult StopEffectCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  ScreenEffects& fx = w.ScreenEffects;
  const std::string name = NameArgument(interpreter, call, 1);
  if (Stops(name, "lightning")) {
    const std::string bolt = interpreter.ExpandText(call.Arg(2), false);
    // No bolt number means all bolts, and "all" ignores the second argument. A text that is no
    // number, or a number out of range, stops no bolt.
    if (bolt.empty() || name == "all") {
      for (int b = 1; b <= kLightningBolts; ++b) w.LightningBolts[b].active = false;
    } else if (const auto n = common::StrToInt(bolt); n && *n >= 1 && *n <= kLightningBolts) {
      w.LightningBolts[*n].active = false;
    }
  }
  struct Flag {
    std::string_view name;
    // A pointer to a member lets one loop clear a different bool of ScreenEffects for each name.
    bool ScreenEffects::*on;
  };
  static constexpr Flag kFlags[] = {
      {"fog", &ScreenEffects::fog},           {"noise", &ScreenEffects::noise},
      {"colornoise", &ScreenEffects::colourNoise}, {"whiteflash", &ScreenEffects::whiteFlash},
      {"scanlines", &ScreenEffects::scanlines}, {"monitor", &ScreenEffects::monitor},
      {"super8", &ScreenEffects::super8},     {"slowmotion", &ScreenEffects::slowMotion},
      {"flip", &ScreenEffects::flip},         {"classicdark", &ScreenEffects::classicDark},
      {"mirror", &ScreenEffects::mirror},     {"zoom", &ScreenEffects::zoom},
      {"motionblur", &ScreenEffects::motionBlur}, {"heat", &ScreenEffects::heat},
      {"underwater", &ScreenEffects::underwater},
  };
  for (const Flag& flag : kFlags) {
    if (Stops(name, flag.name)) fx.*flag.on = false;
  }
  if (Stops(name, "pixelate")) {
    fx.pixelate = false;
    // Starting pixelate switched antialiasing off, so it comes back if the game setting asks for
    // it. The blur block does the opposite, and with "all" the two together always end on the
    // game's own setting.
    if (w.game.Antialias) w.targets.CanvasAntialias = true;
  }
  if (Stops(name, "blur")) {
    fx.pixelate = false;
    if (!w.game.Antialias) w.targets.CanvasAntialias = false;
  }
  if (Stops(name, "drugged")) {
    // The corners drift back to rest; the logic step then marks the quad settled.
    fx.drugged = false;
    fx.quadTargets.Fill(IntPoint{});
  }
  for (std::string_view bloom : {"bloom", "darkbloom", "hell", "art", "whoosh"}) {
    // All five styles share this flag, so naming any of them ends whichever style is running. The
    // level is left as it is, which allows the bloom to fade out.
    if (Stops(name, bloom)) fx.bloom = false;
  }
  // Effects still winding down (a bloom fading out, heat rows, a zoom on its way back, the
  // drugged corners) and classic dark keep the effect passes.
  if (!PostProcessingNeeded(w)) fx.postProcessing = false;
  return CommandResult::Continue;
}

CommandResult EnableFxShapeCommand(Interpreter& interpreter, const CommandCall& call) {
  // Only the word "true", in any case, enables the shapes; every other text, including "1" or
  // nothing, disables them.
  interpreter.world().view.EnableFxShape = common::LowerCase(call.args) == "true";
  return CommandResult::Continue;
}

CommandResult SetTransparencyCommand(Interpreter& interpreter, const CommandCall& call) {
  const auto p = NumberArgument(interpreter, common::LowerCase(call.args));
  if (!p) return CommandResult::Continue;
  World& w = interpreter.world();
  // 0 is opaque, 100 invisible; other values wrap as the alpha byte does.
  const std::int64_t a = 255 - PercentOf(*p, 2.55);
  // For 40 the alpha is 255 - 102 = 153, kept as a plain number here and as 0x99000000 in the two
  // masks. For -1 it is 258: the plain number stays 258, while the masks keep the low byte, 2.
  w.game.AnywhereAlpha = static_cast<int>(a);
  w.game.AnywhereAlphaMask = AlphaOf(a);
  w.view.TaskbarAlpha = AlphaOf(a);
  return CommandResult::Continue;
}

// Binds each script command name to its handler, including the particle commands, so one call
// makes the whole group available.
void RegisterEffectCommands(HandlerTable& table) {
  SetHandlerByName(table, "starteffect", &StartEffectCommand);
  SetHandlerByName(table, "stopeffect", &StopEffectCommand);
  SetHandlerByName(table, "enablefxshape", &EnableFxShapeCommand);
  SetHandlerByName(table, "settransparency", &SetTransparencyCommand);
  SetHandlerByName(table, "particleview", &ParticleViewCommand);
  SetHandlerByName(table, "startparticles", &StartParticlesCommand);
  SetHandlerByName(table, "stopparticles", &StopParticlesCommand);
  SetHandlerByName(table, "setparticles", &SetParticlesCommand);
}

}  // namespace quenplay::script
