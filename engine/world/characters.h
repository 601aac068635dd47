#pragma once
// Character definitions, placed characters and the character picture cache.
//
// Animations are numbered 1..36: 1..3 stand front, back, right; 4..6 walk; 7..9 talk;
// 10..12 walk and talk; 13, 14 bored; 15, 16 take front, right; 17..36 the extra animations
// (33..36 the left stand, walk, talk and walk-talk animations when realLeft). Directions:
// 1 front, 2 back, 3 right, 4 left.
#include <cstdint>
#include <string>

#include "engine/world/objects.h"
#include "engine/world/tables.h"

namespace quenplay {

inline constexpr int kAnimations = 36;
inline constexpr int kAnimationFrames = 30;
inline constexpr int kExtraAnimations = 20;
inline constexpr int kInventoriesPerOwner = 5;

// A character definition (Characters). The 36 x 30 frame grid is allocated on first write.
struct Rcharacter {
  Rcharacter() {
    for (int n = 1; n <= kExtraAnimations; ++n) extraNames[n] = "extra " + std::to_string(n);
  }

  std::string name;  // lower-case; empty = free slot
  FixedArray<std::uint8_t, 1, kAnimations> speed;       // frame delay per animation
  FixedArray<std::uint8_t, 1, kAnimations> frameCount;  // last used frame per animation
  FixedArray<std::uint16_t, 1, kAnimations> width;      // animation box
  FixedArray<std::uint16_t, 1, kAnimations> height;
  std::uint32_t textColor = 0;                     // speech text colour
  FixedArray<IntPoint, 1, kAnimations> footpoint;  // foot point inside the box
  FixedArray<std::string, 1, kExtraAnimations> extraNames;  // animations 17..36, lower-case
  int walkSpeed = 0;         // frames per walk cell
  bool noZoom = false;       // never scaled with depth
  bool realLeft = false;     // animations 33..36 are its own left animations
  bool memResident = false;  // its pictures are never released
  bool ghost = false;        // others walk through it
  std::string walkSound;
  int font = 0;  // font number of its speech; 0 means font 1
  int startZoom = 100;
  LazyArray<FixedArray<Rframe, 1, kAnimationFrames>, 1, kAnimations> frames;  // [anim][frame]

  std::size_t AllocatedBytes() const { return frames.AllocatedBytes(); }
};

// Indexes into Rroomchar::waitRelease: the four script waits, then function slot n at
// kReleaseFunctionBase + n (n = 1..100).
inline constexpr int kReleaseMain = 1;
inline constexpr int kReleaseLoop1 = 2;
inline constexpr int kReleaseLoop2 = 3;
inline constexpr int kReleaseMainScript = 4;
inline constexpr int kReleaseFunctionBase = 4;

inline constexpr int kWaypointLast = 255;
inline constexpr int kNoPendingDirection = 999;

// A placed character (RoomChars); its name is the character's name in scripts.
struct Rroomchar {
  Rroomchar() {
    delayCount.Fill(1);
    frame.Fill(1);
    invFirst.Fill(1);
  }

  std::string arriveCommand;  // run once when the character stands after a walk
  RgbByte tint;               // current tint (moves 7 per step)
  RgbByte tintTarget;
  double depthScale = 1.0;
  int zoom = 100;        // size percent now
  int zoomTarget = 100;  // size percent it moves to (1 per step)
  bool scaleFixed = false;
  std::string charName;  // the Rcharacter shown, lower-case
  std::string name;      // instance name, lower-case; empty = free slot
  std::string room;      // room the character is in, lower-case
  float x = 0.0F;        // foot point in room pixels
  float y = 0.0F;
  std::uint8_t direction = 0;  // 1 front, 2 back, 3 right, 4 left
  int animation = 0;
  bool frameChanged = true;  // the shown frame changed; its script runs once
  bool movable = false;
  FixedArray<std::uint8_t, 1, 10> nextAnims;  // queued animations; 0 = empty
  int resumeAnimation = 0;  // animation to return to when a played queue ends; 0 none
  FixedArray<std::uint8_t, 1, kAnimations> delayCount;
  FixedArray<std::uint8_t, 1, kAnimations> frame;
  StringList script;
  int idleCount = 1000;  // steps until a bored animation
  int idleNumber = 1;    // counts bored animations
  bool turnFrontBeforeIdle = false;
  int talkTime = 0;     // remaining speech time; > 0 while talking
  int talkElapsed = 0;  // steps of the current speech shown so far
  int speechFade = 0;   // fade level of the speech text
  std::string speech;
  int speechFont = 0;    // font of the speech text
  int font = -1;         // the placed character's own font (setfont); -1 none
  int voiceChannel = 0;  // effect channel 1..5 of its last voice
  int walkTargetX = 0;   // walk target cell
  int walkTargetY = 0;
  int stepX = 0;  // last walk step, -2..2
  int stepY = 0;
  bool hasWalkSound = false;
  SoundHandle walkChannel;
  float walkFreq = 0.0F;
  std::string walkSound;
  int lastCellX = 0;  // last walk-map cell entered
  int lastCellY = 0;
  // Script waits released when the character stands: main, loop1, loop2, main script, then
  // the 100 function slots (see kRelease*).
  FixedArray<std::uint8_t, 1, 104> waitRelease;
  IntPoint walkedTarget{-1, -1};  // walk target the current waypoints were planned for
  float subX = 0.0F;  // part of the last step not yet glided; drawn at x - subX, y - subY
  float subY = 0.0F;
  float carryX = 0.0F;  // glide overshoot carried into the next step
  float carryY = 0.0F;
  bool walkSoundPlaying = false;
  int turnDelay = 0;                               // steps before the direction may change
  int pendingDirection = kNoPendingDirection;      // turn to make once standing; 999 none
  int waypointCount = 0;
  bool linked = false;  // follows a room object
  bool running = false;
  std::string linkedObject;
  // Pair 0: the linked object's last rounded position; 1..waypointCount: the planned path,
  // consumed from the highest index.
  FixedArray<IntPoint, 0, kWaypointLast> waypoints;
  FixedArray<StringList, 1, kInventoriesPerOwner> inventories;  // item names
  FixedArray<int, 1, kInventoriesPerOwner> invFirst;            // first shown entry
  FixedArray<IntList, 1, kInventoriesPerOwner> counts;          // aligned with inventories
  int charIndex = -1;  // index of charName in Characters; -1 unknown
};

// The character picture cache of the logic step: three parallel lists. States: "0" in the
// current room, "1" seen outside it, "2" may be released.
struct CharacterCache {
  StringList names;      // instance names
  StringList states;
  StringList charNames;  // character definition names
};

}  // namespace quenplay
