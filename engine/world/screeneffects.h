#pragma once
// Screen-effect state, particles, lightning bolts and the indexes of the render targets.
//
// Colour-like fields hold a 32-bit colour with the alpha in the top byte (a strength is kept
// already multiplied by 2^24 so that it can be added to a colour as its alpha).
#include <cstdint>
#include <vector>

#include "engine/world/tables.h"

namespace quenplay {

using Quad = FixedArray<IntPoint, 1, 4>;  // top-left, top-right, bottom-right, bottom-left

// The one record of screen-effect state (ScreenEffects).
struct ScreenEffects {
  bool postProcessing = false;  // the scene is drawn through the effect passes
  bool postReady = false;       // the chain has run long enough to be shown
  int postWarmup = 0;           // frames counted toward postReady (0..3)

  bool fog = false;
  std::uint32_t fogTarget = 0;
  std::uint32_t fogColour = 0;
  bool fogFade = false;

  bool noise = false;  // grey noise
  std::uint32_t noiseTarget = 0;
  std::uint32_t noiseCurrent = 0;
  bool noiseFade = false;
  int noiseFrame = 0;  // 0..11
  bool colourNoise = false;
  std::uint32_t colourNoiseTarget = 0;
  std::uint32_t colourNoiseCurrent = 0;
  bool colourNoiseFade = false;
  int colourNoiseFrame = 0;

  bool scanlines = false;
  std::uint32_t scanlinesStrength = 0;
  bool monitor = false;
  std::uint32_t monitorStrength = 0;
  int monitorOffset = 0;  // vertical position of the rolling bar
  int monitorFrame = 0;   // frame counter of the monitor overlay

  bool super8 = false;  // old-film look
  FixedArray<int, 1, 3> super8LineX;  // vertical line positions (random within the game width)
  FixedArray<int, 1, 3> super8LineSpeed;
  int super8Flicker = 0;  // 1..5 while the effect runs
  int super8FlickerStep = 0;
  int super8ScratchCountdown = 0;
  FixedArray<Quad, 1, 2> super8Scratches;
  int super8Frame = 0;

  bool slowMotion = false;
  int slowMotionTarget = 0;  // 88..254
  int slowMotionLevel = 0;   // 0..255
  bool slowMotionFade = false;
  double lastTimerSpeed = 50.0;  // timer speed the sound pitches were last set for

  bool flip = false;
  bool mirror = false;
  bool pixelate = false;
  int pixelateLevel = 0;  // 1..3: 1/2, 1/4, 1/8

  bool bloom = false;
  std::uint32_t bloomStrength = 0;  // strength x 2^24
  double bloomLevel = 0.0;          // 0..1
  int bloomKind = 0;                // 1 bloom, 2 darkbloom, 3 whoosh, 4 hell, 5 art
  bool bloomFade = false;
  bool bloomRising = false;

  bool heat = false;
  int heatRows = 0;
  std::vector<std::uint8_t> heatRowBands;  // one band 0..2 per game row, sized when heat starts
  std::uint8_t heatBand = 0;               // next band
  std::uint8_t heatBandCountdown = 0;
  bool heatFlatBand = false;

  bool motionBlur = false;
  int motionSlot = 0;             // 1..5
  std::uint32_t motionAlpha = 0;  // strength x 2^24
  int motionCount = 0;
  bool motionCapture = false;
  FixedArray<Quad, 1, 5> motionQuads;

  bool drugged = false;
  int druggedStrength = 0;  // 10..500
  Quad quadTargets;
  Quad quadOffsets;  // corner offsets of the composited picture
  bool quadSettled = true;

  bool underwater = false;
  int underwaterPhase = 0;  // 1..64
  int underwaterBand = 0;   // 1..4

  bool classicDark = false;

  bool whiteFlash = false;
  int whiteFlashRise = 0;  // steps
  int whiteFlashFall = 0;
  std::uint8_t whiteFlashAlpha = 0;
  std::uint8_t whiteFlashLevel = 0;

  bool zoom = false;
  int zoomX = 0;  // zoom centre
  int zoomY = 0;
  int zoomTarget = 100;  // target percent
  int zoomPercent = 100;
  bool zoomFade = false;
  bool zoomSlow = false;

  int mirrorKind = 0;  // which fx shapes the mask and clip passes handle
  int mirrorShape = 0;
};

// The particle emitter (ParticleSettings).
struct ParticleEmitter {
  bool active = false;
  int rate = 0;  // steps between emissions (151 - amount); below 1: continuous
  int speed = -1;  // -1: never set up
  double windTargetX = 0.0;  // pixels per step
  double windTargetY = 0.0;
  double windX = 0.0;  // moves toward the target by 0.2 a step
  double windY = 0.0;
  int direction = 0;  // degrees
  int variance = 0;   // percent
  int object = 0;     // index in Objects of the particle picture; 0 none
  int states = 0;     // a new particle takes a random state 1..states
  int spin = 0;       // degrees per step
  int counter = 0;
  int layer = 1;  // 4 below the background, 3 below the depth rows, 2 above them, 1 on top
};

inline constexpr int kParticles = 500;

struct Particle {
  Particle() {
    delayCount.Fill(1);
    frame.Fill(1);
  }

  double x = 0.0;  // screen pixels
  double y = 0.0;
  double angle = 0.0;  // radians, 0..2 pi
  int object = 0;
  int state = 0;
  bool active = false;
  FixedArray<int, 1, 10> delayCount;  // per object state
  FixedArray<int, 1, 10> frame;
  double variance = 0.0;
  int grace = 0;  // steps before it may be culled
};

inline constexpr int kLightningBolts = 10;
inline constexpr int kBoltPoints = 20;

struct LightningBolt {
  LightningBolt() {
    points.Fill(FloatPoint{1.0F, 1.0F});
    previousPoints.Fill(FloatPoint{1.0F, 1.0F});
  }

  bool active = false;
  float x1 = 10.0F;  // end points, screen pixels
  float y1 = 10.0F;
  float x2 = 200.0F;
  float y2 = 200.0F;
  std::uint32_t colour = 0xFFFFFF;
  int count = 5;    // inner points, at most 20
  int spread = 20;  // random spread of the points in pixels
  FixedArray<FloatPoint, 1, kBoltPoints> points;          // the current zigzag
  FixedArray<FloatPoint, 1, kBoltPoints> previousPoints;  // the zigzag before it
  int interval = 2;   // steps between two new zigzags, at most 10
  int countdown = 1;  // steps left until the next zigzag
};

// Indexes of the render targets the effects and room changes make on first need (-1: not made
// yet) and the sizes of the scene targets. The device layer owns the targets themselves.
struct RenderTargets {
  int SceneTargets = -1;  // pair
  FixedArray<int, 1, 3> PixelateTargets{};  // three pairs: 1/2, 1/4, 1/8 of the scene size
  int CopyTargetsA = -1;  // two pairs
  int CopyTargetsB = -1;  // two pairs
  int MotionTargets = -1;  // five
  int FadeSnapshotTarget = -1;
  int MaskTarget = -1;
  int FloorMirrorTarget = -1;
  int WallMirrorTargets = -1;  // three
  int SceneParity = 0;     // the pair member shown this frame
  bool WorldPass = false;  // which pass the render handler draws
  bool CanvasAntialias = true;  // the canvas's smoothing (pixelate turns it off)
  int SceneTexWidth = 0;
  int SceneTexHeight = 0;
  int SceneQuadWidth = 0;
  int SceneQuadHeight = 0;

  RenderTargets() { PixelateTargets.Fill(-1); }
};

}  // namespace quenplay
