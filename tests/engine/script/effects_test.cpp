// The screen-effect and particle commands: the parameters, defaults, clamps and exclusions
// they set, the lightning kinks, when post-processing may go off, and the particle emitter.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "common/text/lines.h"
#include "tests/engine/script/harness/game.h"

namespace quenplay::script {
namespace {

using testing::Game;

// A 640 x 480 game with the object definition leaf: states 1 and 3 have pictures in their
// first frames, state 2 only in a later one.
struct EffectGame {
  // The script holds just one room, and the leaf is written straight into the world, so the tests
  // need no object definition in script form.
  EffectGame() : game("room hall\n") {
    World& w = game.world();
    w.game.GameWidth = 640;
    w.game.GameHeight = 480;
    w.ObjectCount = 1;
    Robj& leaf = w.Objects[1];
    leaf.name = "leaf";
    leaf.frames[1][1].image1 = "leaf1";
    leaf.frames[1][2].image2 = "leaf1b";
    // Frames are indexed by state and then by frame. This picture is in frame 4 of state 2, which
    // separates two results in the particle test: the emitter counts 2 states, yet all four leaf
    // images are loaded.
    leaf.frames[2][4].image1 = "leaf2";
    leaf.frames[3][1].image2 = "leaf3";
  }
  World& world() { return game.world(); }
  void Exec(const std::string& lines) {
    // Each line is sent as an action of its own, in order and on the same world, so a later
    // command meets the effects that an earlier one left on.
    for (const std::string& line : common::SplitLines(lines)) game.Act("exec " + line);
  }
  Game game;
};

// Colours and strengths keep their alpha in the top byte, so 0x80000000 gives 128.
int Alpha(std::uint32_t value) { return static_cast<int>(value >> 24); }

// The effect fields a row names, as "name=value" words.
std::string Fields(const World& w, const std::string& names) {
  const ScreenEffects& fx = w.ScreenEffects;
  // Several entries pack more than one field into a number, so that a row stays short. An effect
  // that is off reads as 0 whatever level it still stores. The zoom centre is x * 1000 + y, so
  // 100050 means 100 and 50; zoomFade 3 means fading and slow together; flash 10020 is a rise of
  // 10 and a fall of 20.
  const std::map<std::string, int> values = {
      {"post", fx.postProcessing},
      {"ready", fx.postReady},
      {"warmup", fx.postWarmup},
      {"fog", fx.fog},
      {"fogTarget", Alpha(fx.fogTarget)},
      {"fogFade", fx.fogFade},
      {"noise", Alpha(fx.noiseTarget)},
      {"colournoise", Alpha(fx.colourNoiseTarget)},
      {"scanlines", Alpha(fx.scanlinesStrength)},
      {"monitor", Alpha(fx.monitorStrength)},
      {"monitorOffset", fx.monitorOffset},
      {"super8", fx.super8},
      {"slow", fx.slowMotionTarget},
      {"slowLevel", fx.slowMotionLevel},
      {"slowFade", fx.slowMotionFade},
      {"flip", fx.flip},
      {"mirror", fx.mirror},
      {"pixelate", fx.pixelate ? fx.pixelateLevel : 0},
      {"smooth", w.targets.CanvasAntialias},
      {"bloom", fx.bloom ? fx.bloomKind : 0},
      {"bloomStrength", Alpha(fx.bloomStrength)},
      {"bloomFade", fx.bloomFade},
      {"heat", fx.heat},
      {"heatRows", fx.heatRows},
      {"motion", fx.motionBlur ? Alpha(fx.motionAlpha) : 0},
      {"drugged", fx.drugged ? fx.druggedStrength : 0},
      {"settled", fx.quadSettled},
      {"zoom", fx.zoom ? fx.zoomTarget : 0},
      {"zoomAt", fx.zoomX * 1000 + fx.zoomY},
      {"zoomFade", fx.zoomFade + 2 * fx.zoomSlow},
      {"underwater", fx.underwater},
      {"dark", fx.classicDark},
      {"flash", fx.whiteFlash ? fx.whiteFlashRise * 1000 + fx.whiteFlashFall : 0},
  };
  std::ostringstream out;
  std::istringstream in(names);
  for (std::string name; in >> name;) {
    // The output keeps the order of the names asked for, with single spaces between them, because
    // it is compared with the expected text as a whole. An unknown name makes at() throw, so a
    // misspelt field fails the test and cannot pass unnoticed.
    out << (out.tellp() > 0 ? " " : "") << name << "=" << values.at(name);
  }
  return out.str();
}

TEST(EffectCommands, StartEffectSetsItsParameters) {
  struct Case {
    const char* before;
    const char* line;
    // Doubles as the list of fields to read. Only the fields named here are checked, so a side
    // effect on another field goes unnoticed unless the row names it.
    const char* expect;  // "field=value ..."
  };
  // Percentages become alpha out of 255: 20 gives 51 and 40 gives 102. Limits differ by effect:
  // drugged turns 5 into 10 and 900 into 500, motionblur turns 90 into 50, and whiteflash holds
  // both its times at 50. An odd zoom loses one towards zero, so 151 gives 150 and -3 gives -2.
  // Rows with a first command show exclusions, such as heat ending flip and pixelate. The heatRows
  // value of 480 is the fixture's game height.
  const Case cases[] = {
      {"", "starteffect(fog)", "fog=1 fogTarget=127 fogFade=0 post=0"},
      {"", "starteffect(Fog;0;fade)", "fog=1 fogTarget=127 fogFade=1"},
      {"", "starteffect(fog;20)", "fogTarget=51"},
      // Not range-checked: 120 % wraps in the alpha byte.
      {"", "starteffect(fog;120)", "fogTarget=49"},
      {"", "starteffect(fog;1/0)", "fog=0"},
      {"", "starteffect(noise)", "noise=25"},
      {"", "starteffect(colornoise;40)", "colournoise=102"},
      {"", "starteffect(scanlines)", "scanlines=64"},
      {"", "starteffect(monitor)", "monitor=86 monitorOffset=-120"},
      {"", "starteffect(super8)", "super8=1 post=0"},
      {"", "starteffect(slowmotion)", "slow=127 slowLevel=255 slowFade=0"},
      {"", "starteffect(slowmotion;10;fade)", "slow=88 slowFade=1"},
      {"", "starteffect(slowmotion;100)", "slow=254"},
      {"", "starteffect(pixelate;10)", "pixelate=3 smooth=0 post=1"},
      {"", "starteffect(pixelate;0)", "pixelate=1 smooth=0"},
      {"starteffect(pixelate;2)", "starteffect(blur)", "pixelate=1 smooth=1"},
      {"", "starteffect(bloom;-5)", "bloom=1 bloomStrength=50 post=1"},
      {"", "starteffect(bloom)", "bloom=1 bloomStrength=17 bloomFade=0"},
      {"", "starteffect(hell;30;fade)", "bloom=4 bloomStrength=30 bloomFade=1"},
      {"", "starteffect(art;51)", "bloom=5 bloomStrength=50"},
      {"starteffect(motionblur)", "starteffect(whoosh)", "bloom=3 motion=0"},
      {"", "starteffect(motionblur;0)", "motion=30 post=1"},
      {"starteffect(bloom)\nstarteffect(heat)", "starteffect(motionblur;90)",
       "motion=50 bloom=0 heat=0 heatRows=0"},
      {"starteffect(flip)\nstarteffect(pixelate)", "starteffect(heat)",
       "heat=1 heatRows=1 flip=0 pixelate=0 post=1"},
      {"", "starteffect(heat;fade)", "heat=1 heatRows=480"},
      {"starteffect(heat)", "starteffect(mirror)", "mirror=1 heat=0 heatRows=0"},
      {"", "starteffect(drugged)", "drugged=100 settled=0 post=1"},
      {"", "starteffect(drugged;5)", "drugged=10"},
      {"", "starteffect(drugged;900)", "drugged=500"},
      {"", "starteffect(zoom;100;50;151;fade)", "zoom=150 zoomAt=100050 zoomFade=1 post=1"},
      {"", "starteffect(zoom;1;2;-3;fadeslow)", "zoom=-2 zoomFade=3"},
      {"", "starteffect(zoom;1;2;120;Faded)", "zoom=120 zoomFade=1"},
      {"starteffect(flip)\nstarteffect(bloom)", "starteffect(underwater)",
       "underwater=1 flip=0 bloom=0 post=1"},
      {"", "starteffect(classicdark)", "dark=1 post=1"},
      {"", "starteffect(whiteflash)", "flash=10020"},
      {"", "starteffect(whiteflash;100;1000)", "flash=5050"},
      {"", "starteffect(whiteflash;1s)", "flash=0"},
      {"", "starteffect(nothing)", "post=0"},
  };
  for (const Case& c : cases) {
    // Effects switch each other off and leave levels behind, so every row starts from an untouched
    // game.
    EffectGame game;
    game.Exec(c.before);
    game.Exec(c.line);
    // Takes the part before each equals sign, so "fog=1 post=0" becomes "fog post " and Fields
    // answers for the same fields in the same order.
    const std::string names = [&] {
      std::string n;
      std::istringstream words(c.expect);
      for (std::string w; words >> w;) n += w.substr(0, w.find('=')) + " ";
      return n;
    }();
    EXPECT_EQ(Fields(game.world(), names), c.expect) << c.line << " after " << c.before;
  }
}

TEST(EffectCommands, StartEffectMakesTheTargetsAndRestartsAStoppedChain) {
  EffectGame game;
  World& w = game.world();
  // These values imitate a chain that ran earlier. Post-processing itself is off, so the next
  // effect that needs it must begin the warm-up again from 0 and not trust the old ready flag.
  w.ScreenEffects.postReady = true;
  w.ScreenEffects.postWarmup = 3;
  game.Exec("starteffect(pixelate)");
  EXPECT_EQ(Fields(w, "ready warmup"), "ready=0 warmup=0");
  EXPECT_EQ(game.game.Probe("calls"), "MakeEffectTargets pixelate");
  // A running chain goes on counting.
  w.ScreenEffects.postReady = true;
  game.Exec("starteffect(fog)");
  EXPECT_EQ(Fields(w, "ready"), "ready=1");
}

TEST(EffectCommands, HeatBandsChangeOneStepAtATime) {
  EffectGame game;
  game.Exec("starteffect(heat)");
  const ScreenEffects& fx = game.world().ScreenEffects;
  // One entry for each of the 480 lines of the game plus entry 0, which gives the first line a
  // neighbour to be compared with.
  ASSERT_EQ(fx.heatRowBands.size(), 481u);
  int changes = 0;
  for (std::size_t i = 1; i < fx.heatRowBands.size(); ++i) {
    EXPECT_LE(fx.heatRowBands[i], 2);
    // A band may move by at most one between neighbouring rows. A jump from 0 to 2 would pass the
    // range check above but fail here.
    EXPECT_LE(std::abs(fx.heatRowBands[i] - fx.heatRowBands[i - 1]), 1) << "row " << i;
    changes += fx.heatRowBands[i] != fx.heatRowBands[i - 1];
  }
  // Guards against a flat table, which would satisfy both limits in the loop without showing any
  // heat.
  EXPECT_GT(changes, 10);
  EXPECT_EQ(fx.heatBand, fx.heatRowBands[480]);
  game.Exec("starteffect(heat;fade)");
  // The bands filled in by the first command must be gone: the fading form starts with every row
  // at 0.
  EXPECT_EQ(std::count(fx.heatRowBands.begin(), fx.heatRowBands.end(), 0), 481);
}

TEST(EffectCommands, LightningBoltsKeepTheirShapeUntilGivenANewOne) {
  EffectGame game;
  const World& w = game.world();
  game.Exec("starteffect(lightning;3;100;50;300;250;255;128;0;30;10;15)");
  const LightningBolt& bolt = w.LightningBolts[3];
  EXPECT_TRUE(bolt.active);
  // Red goes into the lowest byte: 255, 128 and 0 become FF, 80 and 00, read from the right.
  EXPECT_EQ(bolt.colour, 0x0080FFu);
  EXPECT_EQ(bolt.count, 20);
  EXPECT_EQ(bolt.interval, 10);
  // The kinks lie along the line, each within its spread and a half step of its place.
  for (int i = 1; i <= 20; ++i) {
    // Twenty kinks cut the line into 21 equal steps. Each step is 200 / 21 on either axis, so half
    // a step is 200 / 42, about 4.76. With the spread of 5 a kink may lie some 9.77 from its even
    // place; the extra 0.01 allows for float rounding.
    const double t = i / 21.0;
    EXPECT_NEAR(bolt.points[i].x, 100 + 200 * t, 5 + 200 / 42.0 + 0.01) << i;
    EXPECT_NEAR(bolt.points[i].y, 50 + 200 * t, 5 + 200 / 42.0 + 0.01) << i;
    EXPECT_EQ(bolt.previousPoints[i], bolt.points[i]);
  }
  // A copy and not a reference, because bolt refers to the live slot and the restart below
  // overwrites its points.
  const FloatPoint first = bolt.points[1];
  // With only its number given, the bolt takes its stored end points again but gets new kinks, so
  // the ends must match the first call and the first kink must differ.
  game.Exec("stopeffect(lightning;3)\nstarteffect(lightning;3)");
  EXPECT_TRUE(bolt.active);
  EXPECT_EQ(bolt.x1, 100.0F);
  EXPECT_EQ(bolt.y2, 250.0F);
  EXPECT_NE(bolt.points[1], first);
  // Numbers 11 and 0 must start nothing, even when a full set of parameters comes with them. The
  // loop checks that bolt 3 is still the only active one.
  game.Exec("starteffect(lightning;11;1;1;2;2;0;0;0;5;5;5)\nstarteffect(lightning;0)");
  for (int b = 1; b <= kLightningBolts; ++b) EXPECT_EQ(w.LightningBolts[b].active, b == 3) << b;
}

TEST(EffectCommands, StopEffectTakesOffWhatItNames) {
  struct Case {
    const char* before;
    const char* line;
    const char* expect;
  };
  // Post-processing goes off only when nothing left needs it, so most rows name post beside the
  // stopped effect. The name all has limits: the monitor keeps its strength of 86. Heat stopped
  // that way still has a row count of 1, and post-processing stays on with it. An unknown name
  // changes nothing.
  const Case cases[] = {
      {"starteffect(fog)\nstarteffect(noise)", "stopeffect(Fog)", "fog=0 noise=25"},
      {"starteffect(flip)", "stopeffect(flip)", "flip=0 post=0"},
      // The drugged corners still drift back: post-processing stays on.
      {"starteffect(drugged)\nstarteffect(flip)", "stopeffect(flip)", "flip=0 drugged=100 post=1"},
      {"starteffect(drugged)", "stopeffect(drugged)", "drugged=0 settled=0 post=1"},
      // A bloom fades out: its level keeps post-processing on.
      {"starteffect(bloom)", "stopeffect(bloom)", "bloom=0 post=0"},
      // Classic dark still needs the passes when something else is stopped.
      {"starteffect(classicdark)\nstarteffect(flip)", "stopeffect(flip)", "dark=1 post=1"},
      {"starteffect(pixelate)", "stopeffect(pixelate)", "pixelate=0 smooth=1 post=0"},
      // A zoom that has not moved yet has nothing to wind down.
      {"starteffect(zoom;1;1;150)", "stopeffect(zoom)", "zoom=0 post=0"},
      {"starteffect(fog)\nstarteffect(heat)\nstarteffect(super8)\nstarteffect(whiteflash)",
       "stopeffect(ALL)", "fog=0 heat=0 super8=0 flash=0 heatRows=1 post=1"},
      {"starteffect(underwater)\nstarteffect(monitor)", "stopeffect(all)", "underwater=0 monitor=86 post=0"},
      {"starteffect(flip)", "stopeffect(nothing)", "flip=1 post=1"},
  };
  for (const Case& c : cases) {
    EffectGame game;
    game.Exec(c.before);
    game.Exec(c.line);
    std::string names;
    std::istringstream words(c.expect);
    for (std::string w; words >> w;) names += w.substr(0, w.find('=')) + " ";
    EXPECT_EQ(Fields(game.world(), names), c.expect) << c.line << " after " << c.before;
  }
}

TEST(EffectCommands, StopEffectAllEndsEveryBoltAndSmoothingFollowsTheGameSetting) {
  EffectGame game;
  World& w = game.world();
  game.Exec("starteffect(lightning;1;1;1;9;9;0;0;0;2;2;2)\nstarteffect(lightning;2;1;1;9;9;0;0;0;2;2;2)");
  game.Exec("stopeffect(lightning;2)");
  EXPECT_TRUE(w.LightningBolts[1].active);
  EXPECT_FALSE(w.LightningBolts[2].active);
  // Bolt 2 is started again from its stored parameters, so that two bolts are active when the
  // command without a number has to end both.
  game.Exec("starteffect(lightning;2)\nstopeffect(lightning)");
  EXPECT_FALSE(w.LightningBolts[1].active || w.LightningBolts[2].active);
  game.Exec("starteffect(lightning;4)\nstopeffect(all)");
  EXPECT_FALSE(w.LightningBolts[4].active);

  // In the table above, stopping pixelate turned smoothing on. With the game's own setting off it
  // has to stay off, which shows that stopping restores the setting and not a fixed value.
  w.game.Antialias = false;
  game.Exec("starteffect(blur)\nstopeffect(blur)");
  EXPECT_FALSE(w.targets.CanvasAntialias);
  game.Exec("starteffect(pixelate)\nstopeffect(pixelate)");
  EXPECT_FALSE(w.targets.CanvasAntialias);
  // A zoom on its way back keeps the passes until it is at 100 %.
  game.Exec("starteffect(zoom;1;1;150)");
  // Written by hand to put the zoom part of the way back. Setting the field to 100 later does not
  // switch anything off by itself; the decision is made inside stopeffect, so the command is given
  // again.
  w.ScreenEffects.zoomPercent = 120;
  game.Exec("stopeffect(zoom)");
  EXPECT_TRUE(w.ScreenEffects.postProcessing);
  w.ScreenEffects.zoomPercent = 100;
  game.Exec("stopeffect(zoom)");
  EXPECT_FALSE(w.ScreenEffects.postProcessing);
  // A 320-pixel-wide game draws through the effect passes always.
  w.game.GameWidth = 320;
  game.Exec("starteffect(flip)\nstopeffect(flip)");
  EXPECT_TRUE(w.ScreenEffects.postProcessing);
}

TEST(EffectCommands, FxShapesAndTaskbarTransparency) {
  struct Case {
    const char* line;
    bool shapes;
    int alpha;
    std::uint32_t mask;
  };
  // Transparency is turned into alpha by taking its share of 255 away from 255: 50 leaves 128 and
  // 100 leaves 0. For 120 the share is 306, which gives -51; its low byte is 256 - 51 = 205, or
  // CD. Text that is no number leaves the alpha at 255, and any word but true turns the shapes
  // off, as the row with yes shows.
  const Case cases[] = {
      {"enablefxshape(True)", true, 255, 0xFF000000},
      {"enablefxshape(false)", false, 255, 0xFF000000},
      {"enablefxshape(yes)", false, 255, 0xFF000000},
      {"settransparency(0)", true, 255, 0xFF000000},
      {"settransparency(50)", true, 128, 0x80000000},
      {"settransparency(100)", true, 0, 0},
      // Not clamped: the alpha wraps as a byte of the colour.
      {"settransparency(120)", true, -51, 0xCD000000},
      {"settransparency(half)", true, 255, 0xFF000000},
  };
  for (const Case& c : cases) {
    EffectGame game;
    game.Exec(c.line);
    const World& w = game.world();
    EXPECT_EQ(w.view.EnableFxShape, c.shapes) << c.line;
    EXPECT_EQ(w.game.AnywhereAlpha, c.alpha) << c.line;
    EXPECT_EQ(w.game.AnywhereAlphaMask, c.mask) << c.line;
    // The taskbar has a copy of the same mask, and the two must not drift apart.
    EXPECT_EQ(w.view.TaskbarAlpha, c.mask) << c.line;
  }
}

TEST(ParticleCommands, SetParticlesSetsUpTheEmitter) {
  EffectGame game;
  const World& w = game.world();
  // A reference into the world, so each check below reads what the latest command left there.
  const ParticleEmitter& e = w.ParticleSettings;
  game.Exec("setparticles(Leaf;2;151;0;5;20)");
  // Falling straight down, a particle every step, the leaf's pictures loaded for good.
  EXPECT_EQ(e.object, 1);
  EXPECT_EQ(e.speed, 2);
  // The stored rate runs against the written one: 151 is stored as 0, lowering it by 50 stores 50,
  // and a written 0 stores 150.
  EXPECT_EQ(e.rate, 0);
  EXPECT_EQ(e.spin, 5);
  EXPECT_EQ(e.variance, 20);
  EXPECT_EQ(e.states, 2);
  EXPECT_DOUBLE_EQ(e.windTargetX, 0.0);
  // Direction 0 points down the screen, where y grows, so the whole speed goes into y; direction
  // 90 puts it into x. On the first setup windY takes its target at once, with no easing.
  EXPECT_DOUBLE_EQ(e.windTargetY, 2.0);
  EXPECT_DOUBLE_EQ(e.windY, 2.0);
  EXPECT_EQ(game.game.Probe("calls"),
            "LoadImage \"leaf1 | LoadImage \"leaf1b | LoadImage \"leaf2 | LoadImage \"leaf3");
  // Setting up does not start the emitter; that takes startparticles.
  EXPECT_FALSE(e.active);

  // Relative numbers count from the emitter's values; the wind eases into the new one.
  game.Exec("setparticles(leaf;+1;-50;90;+0;*2)");
  // From the first setup: speed 2 + 1 = 3, spin 5 + 0 = 5 and variance 20 * 2 = 40. The 90 has no
  // sign and replaces the old direction.
  EXPECT_EQ(e.speed, 3);
  EXPECT_EQ(e.rate, 50);
  EXPECT_EQ(e.direction, 90);
  EXPECT_EQ(e.spin, 5);
  EXPECT_EQ(e.variance, 40);
  EXPECT_DOUBLE_EQ(e.windTargetX, 3.0);
  // Compared exactly. A plain cosine of 90 degrees in floating point leaves a tiny remainder, so
  // this checks that the target is a true zero.
  EXPECT_EQ(e.windTargetY, 0.0);
  EXPECT_DOUBLE_EQ(e.windX, 0.0);

  game.Exec("setparticles(leaf;0;0;~30;0;0)");
  // A written speed of 0 is raised to 1, the least a working emitter has here.
  EXPECT_EQ(e.speed, 1);
  EXPECT_EQ(e.rate, 150);
  EXPECT_EQ(e.direction, 1);
}

TEST(ParticleCommands, StartAndStopAndTheLayer) {
  EffectGame game;
  World& w = game.world();
  const ParticleEmitter& e = w.ParticleSettings;
  game.Exec("startparticles()");
  EXPECT_FALSE(e.active);  // never set up
  game.Exec("setparticles(leaf;2;151;0;5;20)\nstartparticles(Fast)");
  EXPECT_TRUE(e.active);
  EXPECT_EQ(w.ParticlePreRun, 500);
  // A live particle placed by hand shows the difference between the two ways to stop. The plain
  // stop only ends the supply and lets it live on; the fast one clears it as well.
  w.Particles[7].active = true;
  game.Exec("stopparticles()");
  EXPECT_FALSE(e.active);
  EXPECT_TRUE(w.Particles[7].active);
  game.Exec("startparticles()\nstopparticles(fast)");
  EXPECT_FALSE(w.Particles[7].active);
  // An unknown object switches the emitter off; it cannot be started again.
  game.Exec("startparticles()\nsetparticles(nothing;2;151;90;5;20)");
  // A speed of -1 marks an emitter that is not set up. The startparticles below must respect it
  // and leave the emitter inactive.
  EXPECT_EQ(e.speed, -1);
  EXPECT_FALSE(e.active);
  EXPECT_EQ(e.object, 0);
  EXPECT_EQ(e.direction, 0);  // the rest as it was
  game.Exec("startparticles()");
  EXPECT_FALSE(e.active);

  struct View {
    const char* line;
    int layer;
  };
  // All rows run on the one game, so the layer carries over from row to row. The number 12 and the
  // word x come after behindfront and find layer 2 in place, so the order of the rows is part of
  // what they expect. The 7 is taken as a layer directly.
  const View views[] = {{"particleview(back)", 4},  {"particleview(Front)", 1},
                        {"particleview(behindmiddle)", 3}, {"particleview(behindfront)", 2},
                        {"particleview(12)", 2}, {"particleview(x)", 2},
                        {"particleview(7)", 7}};
  for (const View& v : views) {
    game.Exec(v.line);
    EXPECT_EQ(e.layer, v.layer) << v.line;
  }
}

}  // namespace
}  // namespace quenplay::script
